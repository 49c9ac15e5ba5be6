// The engine against its floor: as many prepared inserts into the same tables as a run wrote rows,
// plus one prepared lookup for each rated point, in one transaction.

#include "app/core/transacao.h"
#include "app/engine/regra.h"
#include "bench/medida.h"
#include "bench/piso.h"
#include "tests/support/banco_de_teste.h"
#include "tests/support/projetos.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace {

/// One statement of the floor, and the query that gives its values once the engine has run.
struct Repeticao {
    QString sql;
    QString origem;
};

struct Cenario {
    std::function<void()> prepara;
    std::function<void()> roda;
    std::vector<Repeticao> escritas; ///< Besides those into `SEL_TABELA`.
    QString pontosAvaliados;
};

Medida contraOPiso(const Cenario& cenario)
{
    Medida medida;
    Piso piso;
    {
        BancoDeTeste banco;
        cenario.prepara();
        const QString ultima = linhasDe("SELECT max(rowid) FROM SEL_TABELA");
        medida.tempo = cronometra(cenario.roda);

        piso.emplace_back(insercao("SEL_TABELA", 13),
                          linhasDaConsulta("SELECT * FROM SEL_TABELA WHERE rowid > " + ultima));
        for (const auto& [sql, origem] : cenario.escritas)
            piso.emplace_back(sql, linhasDaConsulta(origem));
        piso.emplace_back("SELECT CT, CS, PC, VZ FROM SEL_TABELA WHERE cod_capacidade = ? AND cod_tipo = ?"
                          " AND cod_velocidade = ? AND cod_fila = ?"
                          " AND nro_at = ? AND nro_av = ? AND nro_as = ? AND nro_au = ?",
                          linhasDaConsulta(cenario.pontosAvaliados));
    }
    const size_t avaliados = piso.back().second.size();
    if (avaliados == 0)
        throw Erro("Nothing was rated.");
    medida.nota = QString("%1 points, %2 new cached rows").arg(avaliados).arg(piso.front().second.size());

    BancoDeTeste banco;
    cenario.prepara();
    medida.referencia = tempoDoPiso(piso);
    return medida;
}

/// 8 sizes x 3 speeds x 9 dry bulbs x 6 water temperatures x `aguas`, at a wet bulb off the grid.
void calculaDataSheet(const std::vector<Condicoes>& aguas)
{
    clBusRegra regra;
    const auto calculaBloco = [&](const Bloco& bloco) {
        for (float as = 22; as <= 30; ++as) {
            for (float at = 5; at <= 10; ++at) {
                for (const Condicoes& agua : aguas)
                    regra.fDataSheet(1, bloco, {at, agua.av, as, 18, agua.fluxo});
            }
        }
    };
    regra.executa([&] {
        regra.fDeletaDados_Data_Sheet(1);
        for (int capacidade = 1; capacidade <= 8; ++capacidade) {
            for (int velocidade = 1; velocidade <= 3; ++velocidade)
                calculaBloco({capacidade, Tipo::Refrigeracao, velocidade, 3});
        }
    });
}

void porDeltas()
{
    calculaDataSheet({{.av = 3}, {.av = 4}, {.av = 5}, {.av = 6}, {.av = 7}, {.av = 8}});
}

void porFluxos()
{
    calculaDataSheet(
        {{.fluxo = 0.15f}, {.fluxo = 0.2f}, {.fluxo = 0.25f}, {.fluxo = 0.3f}, {.fluxo = 0.35f}});
}

/// The two sheets, each on an empty cache.
Medida fluxosContraDeltas()
{
    const auto sobreVazio = [](const std::function<void()>& roda) {
        BancoDeTeste banco;
        const Tempo tempo = cronometra(roda);
        return std::pair(tempo, int(numeroDe("SELECT count(*) FROM DADOS_DATA_SHEET")));
    };
    const auto [deltas, porDelta] = sobreVazio(porDeltas);
    const auto [fluxos, porFluxo] = sobreVazio(porFluxos);
    return {fluxos, deltas.segundos,
            QString("%1 points by flow, %2 by difference").arg(porFluxo).arg(porDelta)};
}

/// The sheet of `porDeltas` again, each point asked by the flow that it gave there, on an empty cache.
/// A flow's difference seldom is one of the catalogue's, so its point takes a step more than one there.
Medida mesmosPontosPorFluxo()
{
    const auto interpolados = [] {
        return int(numeroDe("SELECT count(*) FROM SEL_TABELA WHERE ind_calculado = 1"));
    };
    std::vector<std::pair<Bloco, Condicoes>> pedidos;
    Tempo deltas;
    int porDelta = 0;
    {
        BancoDeTeste banco;
        deltas = cronometra(porDeltas);
        porDelta = interpolados();
        for (const Linha& ponto : OpenSnapshot(
                 "SELECT cod_capacidade, cod_velocidade, nro_at, nro_as, VZ FROM DADOS_DATA_SHEET")) {
            pedidos.push_back(
                {{ponto.inteiro("cod_capacidade"), Tipo::Refrigeracao, ponto.inteiro("cod_velocidade"), 3},
                 {float(ponto.real("nro_at")), 0, float(ponto.real("nro_as")), 18, float(ponto.real("VZ"))}});
        }
    }
    BancoDeTeste banco;
    clBusRegra regra;
    const Tempo fluxos = cronometra([&] {
        regra.executa([&] {
            regra.fDeletaDados_Data_Sheet(1);
            for (const auto& [bloco, condicoes] : pedidos)
                regra.fDataSheet(1, bloco, condicoes);
        });
    });
    return {fluxos, deltas.segundos,
            QString("%1 points and %2 new cached rows by flow, %3 and %4 by difference")
                .arg(numeroDe("SELECT count(*) FROM DADOS_DATA_SHEET"))
                .arg(interpolados())
                .arg(pedidos.size())
                .arg(porDelta)};
}

Medida dataSheet(const std::function<void()>& prepara, const std::function<void()>& roda)
{
    return contraOPiso({
        .prepara = prepara,
        .roda = roda,
        .escritas = {{insercao("DADOS_DATA_SHEET", 11), "SELECT * FROM DADOS_DATA_SHEET"}},
        .pontosAvaliados =
            "SELECT cod_capacidade, 1, cod_velocidade, 3, nro_at, nro_av, nro_as, 18 FROM DADOS_DATA_SHEET",
    });
}

/// Rooms with both duties, whose air conditions vary in half degrees. Their keys run from 1.
void criaQuartos(int quantos)
{
    QRandomGenerator sorte(1);
    const auto graus = [&](int min, int max) { return sorte.bounded(2 * min, 2 * max + 1) / 2.f; };
    Transacao transacao;
    const int projeto = criaProjeto();
    for (int numero = 1; numero <= quantos; ++numero) {
        criaItem(projeto, {.nroquarto = numero,
                           .frio = {{7, 5, graus(22, 30), graus(15, 21)}, float(sorte.bounded(1500, 8000))},
                           .quente = {{50, 10, graus(15, 24)}, 1000}});
    }
    transacao.confirma();
}

void seleciona(int quantos)
{
    clBusRegra regra;
    regra.executa([&] {
        for (int item = 1; item <= quantos; ++item)
            regra.fBuscaDados(item);
    });
}

Medida quinhentosQuartos()
{
    return contraOPiso({
        .prepara = [] { criaQuartos(500); },
        .roda = [] { seleciona(500); },
        .escritas = {{"INSERT INTO SEL_PROJETO_ITEM (cod_item, cod_capacidade) VALUES (?, ?)",
                      "SELECT cod_item + 500, cod_capacidade FROM SEL_PROJETO_ITEM"},
                     {"INSERT INTO SEL_PROJETO_ITEM_TIPO (cod_item, cod_tipo, nro_av, CT, CS, PC, VZ)"
                      " VALUES (?, ?, ?, ?, ?, ?, ?)",
                      "SELECT cod_item + 500, cod_tipo, nro_av, CT, CS, PC, VZ FROM SEL_PROJETO_ITEM_TIPO"}},
        // Cooling up to the size that was chosen, and heating for that one.
        .pontosAvaliados =
            "SELECT C.cod_capacidade, cod_tipo, 3, 3, nro_at, nro_av, nro_as, nro_au"
            " FROM SEL_PROJETO_ITEM I JOIN SEL_PROJETO_ITEM_TIPO USING (cod_item), SEL_CAPACIDADE C"
            " WHERE C.cod_capacidade = I.cod_capacidade"
            " OR (cod_tipo = 1 AND C.cod_capacidade < I.cod_capacidade)",
    });
}

/// Rooms of both duties, each at conditions of its own in tenths of a degree. Their keys run from 1.
void criaQuartosProprios(int quantos)
{
    QRandomGenerator sorte(7);
    const auto decimos = [&](int min, int max) { return sorte.bounded(10 * min, 10 * max + 1) / 10.f; };
    Transacao transacao;
    const int projeto = criaProjeto();
    for (int numero = 1; numero <= quantos; ++numero) {
        const float as = decimos(22, 30);
        criaItem(projeto, {.nroquarto = numero,
                           .frio = {{decimos(5, 11), decimos(3, 9), as, decimos(15, std::min(21, int(as)))},
                                    float(sorte.bounded(1500, 6000))},
                           .quente = {{decimos(35, 80), decimos(5, 15), decimos(10, 24)}, 1000}});
    }
    transacao.confirma();
}

/// Time, cached rows and growth of the file for rooms that share no conditions.
struct Proprios {
    Tempo tempo;
    double interpolados;
    double megabytes;
};

Proprios quartosProprios(int quantos)
{
    BancoDeTeste banco;
    criaQuartosProprios(quantos);
    const qint64 antes = QFileInfo(banco.arquivo()).size();
    const Tempo tempo = cronometra([&] { seleciona(quantos); });
    return {tempo, numeroDe("SELECT count(*) FROM SEL_TABELA WHERE ind_calculado = 1"),
            (QFileInfo(banco.arquivo()).size() - antes) / 1e6};
}

Medida quartosPropriosContraPoucos(int quantos, int poucosQuartos)
{
    const Proprios poucos = quartosProprios(poucosQuartos), muitos = quartosProprios(quantos);
    const double linhas = muitos.interpolados / poucos.interpolados;
    return {muitos.tempo, poucos.tempo.segundos,
            QString("cached rows %1 x (%2 and %3; target 12 x: %4); file grew %5 MB and %6 MB")
                .arg(linhas, 0, 'f', 2)
                .arg(muitos.interpolados)
                .arg(poucos.interpolados)
                .arg(linhas <= 12 ? "met" : "MISSED")
                .arg(muitos.megabytes, 0, 'f', 1)
                .arg(poucos.megabytes, 0, 'f', 1)};
}

Tempo tempoDeQuartos(int quantos)
{
    BancoDeTeste banco;
    criaQuartos(quantos);
    return cronometra([&] { seleciona(quantos); });
}

const Casos casos{
    {"engine: data sheet by deltas, empty cache", {.vezes = 2}, [] { return dataSheet([] {}, porDeltas); }},
    {"engine: data sheet by deltas, again", {.vezes = 2}, [] { return dataSheet(porDeltas, porDeltas); }},
    {"engine: data sheet by flows, empty cache", {.vezes = 2}, [] { return dataSheet([] {}, porFluxos); }},
    {"engine: data sheet by flows against by deltas", {.vezes = 1.5}, fluxosContraDeltas},
    {"engine: the same points by flow against by delta", {.vezes = 1.5}, mesmosPontosPorFluxo},
    {"engine: 500 rooms", {.vezes = 3}, quinhentosQuartos},
    {"engine: 5,000 rooms against 500",
     {.vezes = 12},
     [] {
         return Medida{tempoDeQuartos(5000), tempoDeQuartos(500).segundos};
     }},
    {"engine: 2,000 rooms of their own against 200",
     {.vezes = 12, .picoEmMB = 0},
     [] { return quartosPropriosContraPoucos(2000, 200); }},
    // What a large project costs, in time, memory and the growth of its file.
    {"engine: 15,000 rooms of their own against 2,000",
     {.vezes = 12, .picoEmMB = 0},
     [] { return quartosPropriosContraPoucos(15000, 2000); }},
};

} // namespace

#include "app/engine/tabela.h"

#include "app/core/comando.h"

#include <QSqlQuery>

#include <algorithm>

namespace motor {

namespace {

const QString doBloco =
    " FROM SEL_TABELA WHERE cod_capacidade = ? AND cod_tipo = ? AND cod_velocidade = ? AND cod_fila = ?";

/// Reads the four results and the free axes. Qt charges for every column, so the fixed ones are left out.
struct Consulta {
    std::vector<Eixo> fixos;
    std::vector<Eixo> livres;
    QString sql;
};

Consulta consultaAoLongoDe(const std::vector<Eixo>& livres)
{
    constexpr std::pair<Eixo, const char*> colunas[] = {{&Coordenadas::at, "nro_at"},
                                                        {&Coordenadas::av, "nro_av"},
                                                        {&Coordenadas::as, "nro_as"},
                                                        {&Coordenadas::au, "nro_au"}};
    Consulta consulta;
    QString campos, filtro;
    for (const auto& [eixo, coluna] : colunas) {
        if (std::ranges::count(livres, eixo) != 0) {
            consulta.livres.push_back(eixo);
            campos += QString(", %1").arg(coluna);
        } else {
            consulta.fixos.push_back(eixo);
            filtro += QString(" AND %1 = ?").arg(coluna);
        }
    }
    consulta.sql = "SELECT CT, CS, PC, VZ" + campos + doBloco + filtro;
    return consulta;
}

/// In the order of `Recorte`.
const Consulta consultas[] = {
    consultaAoLongoDe({}),
    consultaAoLongoDe({&Coordenadas::av}),
    consultaAoLongoDe({&Coordenadas::at, &Coordenadas::av}),
    consultaAoLongoDe({&Coordenadas::as, &Coordenadas::au}),
};

Valores chaveDe(const Bloco& bloco)
{
    return {bloco.capacidade, bloco.tipo, bloco.velocidade, bloco.fila};
}

template <typename QuatroReais>
QuatroReais primeirasQuatro(const QSqlQuery& linha)
{
    const auto real = [&](int coluna) { return linha.value(coluna).toDouble(); };
    return {real(0), real(1), real(2), real(3)};
}

} // namespace

std::vector<Ponto> fSelecionaSel_Tabela(const Bloco& bloco, Recorte recorte, const Coordenadas& onde)
{
    const Consulta& consulta = consultas[int(recorte)];
    Valores valores = chaveDe(bloco);
    for (const Eixo eixo : consulta.fixos)
        valores.push_back(onde.*eixo);

    std::vector<Ponto> pontos;
    Comando(consulta.sql).percorre(valores, [&](const QSqlQuery& linha) {
        Ponto ponto{onde, primeirasQuatro<Desempenho>(linha)};
        for (int coluna = 4; const Eixo eixo : consulta.livres)
            ponto.onde.*eixo = linha.value(coluna++).toDouble();
        pontos.push_back(ponto);
    });
    return pontos;
}

std::vector<Coordenadas> coordenadasDoCatalogo(const Bloco& bloco)
{
    std::vector<Coordenadas> lugares;
    Comando("SELECT nro_at, nro_av, nro_as, nro_au" + doBloco + " AND ind_calculado = 0")
        .percorre(chaveDe(bloco),
                  [&](const QSqlQuery& linha) { lugares.push_back(primeirasQuatro<Coordenadas>(linha)); });
    return lugares;
}

void fInsereSel_Tabela(const Bloco& bloco, const Ponto& ponto, OrigemDoPonto origem)
{
    static const QString sql = "INSERT INTO SEL_TABELA (cod_capacidade, cod_tipo, cod_velocidade, cod_fila,"
                               " nro_at, nro_av, nro_as, nro_au, CT, CS, PC, VZ, ind_calculado)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    const auto& [at, av, as, au] = ponto.onde;
    const auto& [CT, CS, PC, VZ] = ponto.desempenho;
    Comando(sql).executa(
        {bloco.capacidade, bloco.tipo, bloco.velocidade, bloco.fila, at, av, as, au, CT, CS, PC, VZ, origem});
}

void fApagaTabela(const Bloco& bloco)
{
    Comando("DELETE" + doBloco).executa(chaveDe(bloco));
}

Recordset fSelecionaSel_Projeto_Item_Tipo(int velocidade, int fila, const Ponto& ponto)
{
    const auto& [at, av, as, au] = ponto.onde;
    const auto& [CT, CS, PC, VZ] = ponto.desempenho;
    return Comando("SELECT * FROM SEL_TABELA WHERE ? IN (0, cod_velocidade) AND ? IN (0, cod_fila)"
                   " AND ? IN (0, nro_at) AND ? IN (0, nro_av) AND ? IN (0, nro_as) AND ? IN (0, nro_au)"
                   " AND ? IN (0, CT) AND ? IN (0, CS) AND ? IN (0, PC) AND ? IN (0, VZ)")
        .consulta({velocidade, fila, at, av, as, au, CT, CS, PC, VZ});
}

} // namespace motor

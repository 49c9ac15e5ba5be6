/*
 * Lays out a data sheet from a project's stored ranges, has the engine calculate its points, and
 * reads them back into cells. The constructor fixes the lists of sizes, speeds and conditions, on
 * which the later indices depend. `sCarregaCalcula` stores points and `lePontos` fetches them, so
 * a new calculation shows only after both, in that order. `fileira` then turns a row number into a
 * place, and `valor` reads the cell there.
 */
#include "app/projects/folha.h"

#include "app/core/comando.h"
#include "app/core/database.h"
#include "app/engine/regra.h"
#include "app/projects/intervalos_gravados.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>

namespace {

std::vector<ItemDoCatalogo> leItens(const QString& sql, const Valores& valores)
{
    std::vector<ItemDoCatalogo> itens;
    for (const Linha& linha : OpenSnapshot(sql, valores))
        itens.push_back({linha.inteiro("chave"), linha.texto("descricao")});
    return itens;
}

/// A value's place in an ascending list, or -1. The engine stores conditions at seven digits, which
/// gives back the very degrees and hundredths of the lists.
int indiceEm(const std::vector<double>& valores, double valor)
{
    const auto achado = std::ranges::lower_bound(valores, valor);
    return achado != valores.end() && *achado == valor ? int(achado - valores.begin()) : -1;
}

} // namespace

std::vector<ItemDoCatalogo> leCapacidadesEntre(const Projeto& projeto, int ordemIni, int ordemFim)
{
    return leItens(R"(
        SELECT cod_capacidade AS chave, dsc_capacidade AS descricao FROM SEL_CAPACIDADE
        WHERE cod_modelo = ? AND ordem BETWEEN ? AND ? ORDER BY ordem)",
                   {projeto.modelo, ordemIni, ordemFim});
}

std::vector<ItemDoCatalogo> leVelocidades(const Intervalos& intervalos)
{
    return leItens(R"(
        SELECT cod_velocidade AS chave, dsc_velocidade AS descricao FROM SEL_VELOCIDADE
        WHERE cod_velocidade BETWEEN ? AND ? ORDER BY 1)",
                   {intervalos.velocidadeIni, intervalos.velocidadeFim});
}

Folha::Folha(const Projeto& projeto, int ordemIni, int ordemFim)
    : mCodProjeto(projeto.codigo), mCodFila(projeto.fila.value_or(0)),
      mIntervalos(sCarregaParametros(projeto)), mPorDelta(mIntervalos.porDelta())
{
    sMontaVetores(projeto, ordemIni, ordemFim);
    // The counts come from the lists, so these must be loaded first.
    mPontos.resize(mTBS.size() * gruposPorBloco() * blocos());
}

void Folha::sMontaVetores(const Projeto& projeto, int ordemIni, int ordemFim)
{
    mCapacidades = leCapacidadesEntre(projeto, ordemIni, ordemFim);
    mVelocidades = leVelocidades(mIntervalos);
    mTBS = emGraus(mIntervalos.tbs).valores();
    mTAgua = emGraus(mIntervalos.tAgua).valores();
    mDeltasOuFluxos = mIntervalos.deltasOuFluxos().valores();
}

void Folha::sCarregaCalcula() const
{
    clBusRegra regra;
    const auto calcula = [&](const Bloco& bloco) {
        for (const double tbs : mTBS) {
            for (int grupo = 0; grupo < gruposPorBloco(); ++grupo) {
                // An empty wet bulb goes in as 0. Only one of `av` and `fluxo` is set here, the
                // one that the ranges vary.
                Condicoes condicoes{
                    .at = float(tAgua(grupo)), .as = float(tbs), .au = float(mIntervalos.tbu.value_or(0))};
                (mPorDelta ? condicoes.av : condicoes.fluxo) = float(deltaOuFluxo(grupo));
                regra.fDataSheet(mCodProjeto, bloco, condicoes);
            }
        }
    };
    regra.executa([&] {
        // The old points go first, so that none from earlier ranges stays among the new.
        regra.fDeletaDados_Data_Sheet(mCodProjeto);
        for (int bloco = 0; bloco < blocos(); ++bloco)
            calcula({capacidade(bloco).chave, Tipo::Refrigeracao, velocidade(bloco).chave, mCodFila});
    });
}

void Folha::lePontos()
{
    // Points carry catalogue keys and not positions, hence this map from a size and a speed to
    // their block.
    QHash<std::pair<int, int>, int> blocoDasChaves;
    for (int bloco = 0; bloco < blocos(); ++bloco)
        blocoDasChaves.insert({capacidade(bloco).chave, velocidade(bloco).chave}, bloco);

    // The first fields are the quantities, in their order.
    enum Campo { Capacidade = nomes.size(), Velocidade, TAgua, TBS, Fluxo };
    // The columns must keep the order of `Campo`, which goes on from the four quantities:
    // `cod_capacidade` is 4 and `VZ_informado` is 8.
    Comando(R"(SELECT CT, CS, PC, nro_av, cod_capacidade, cod_velocidade, nro_at, nro_as, VZ_informado
               FROM DADOS_DATA_SHEET WHERE cod_projeto = ?)")
        .percorre({mCodProjeto}, [&](const QSqlQuery& ponto) {
            const int bloco =
                blocoDasChaves.value({ponto.value(Capacidade).toInt(), ponto.value(Velocidade).toInt()}, -1);
            const int tAgua = indiceEm(mTAgua, ponto.value(TAgua).toDouble());
            const int agua =
                indiceEm(mDeltasOuFluxos, ponto.value(mPorDelta ? int(Delta) : Fluxo).toDouble());
            const int coluna = indiceEm(mTBS, ponto.value(TBS).toDouble());
            // A point that the current lists lack has no cell and is skipped.
            if (std::min({bloco, tAgua, agua, coluna}) < 0)
                return;
            // The group number undoes what `tAgua` and `deltaOuFluxo` do: with three deltas, water
            // 1 and delta 2 give group 5, and 5 / 3 and 5 % 3 give them back.
            auto& celulas = mPontos[posicao(bloco, tAgua * int(mDeltasOuFluxos.size()) + agua, coluna)];
            for (const Quantidade quantidade : {CT, CS, PC, Delta}) {
                // A stored null leaves the cell empty instead of turning into 0.
                if (const QVariant valor = ponto.value(quantidade); !valor.isNull())
                    celulas[quantidade] = valor.toDouble();
            }
        });
}

// With two groups a block has 2 + 4 * 2 = 10 rows. Row 17 is then row 7 of block 1; past the two
// top rows that leaves 5, which is group 1 and quantity 1, `CS`.
Folha::Fileira Folha::fileira(int linha) const
{
    using enum Fileira::Papel;
    const int bloco = linha / linhasPorBloco(), noBloco = linha % linhasPorBloco();
    if (noBloco < linhasDoTopo)
        return {noBloco == 0 ? Titulo : Cabecalho, bloco};
    const int nosGrupos = noBloco - linhasDoTopo, porGrupo = nomes.size();
    return {Resultado, bloco, nosGrupos / porGrupo, Quantidade(nosGrupos % porGrupo)};
}

// Meant for result rows: a title or heading carries the default group 0 and `CT`, and would read
// that cell.
std::optional<double> Folha::valor(const Fileira& fileira, int coluna, int decimais) const
{
    const std::optional<double> gravado =
        mPontos[posicao(fileira.bloco, fileira.grupo, coluna)][fileira.quantidade];
    if (!gravado)
        return {};
    return arredondaParaPar(*gravado, fileira.quantidade == Delta ? 2 : decimais);
}

size_t Folha::posicao(int bloco, int grupo, int coluna) const
{
    // Columns vary fastest, then groups, then blocks: with two groups and three columns, block 1,
    // group 1, column 2 is (1 * 2 + 1) * 3 + 2 = 11.
    return (size_t(bloco) * gruposPorBloco() + grupo) * mTBS.size() + coluna;
}

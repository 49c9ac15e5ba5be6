/*
 * Builds order codes by joining the model's code with the segments of the positions in
 * `SEL_CODIGO`, in the order of `nro_ordem`. `monta` does the joining, and `segmento` picks where
 * a position's text comes from. The texts are read from `dsc_codigo` columns, and a lookup that
 * finds no row contributes an empty text instead of failing.
 */
#include "app/engine/codigo_de_pedido.h"

#include "app/core/comando.h"
#include "app/engine/regra.h"

namespace motor {

namespace {

const QString itemComProjeto = "SEL_PROJETO_ITEM JOIN SEL_PROJETO USING (cod_projeto)";

// `origem` is everything after FROM, with one `?` for each entry of `valores`, in the same order.
// Just the first row counts.
QString codigoEm(const QString& origem, const Valores& valores)
{
    const auto linha = primeira(Comando("SELECT dsc_codigo FROM " + origem).consulta(valores));
    return linha ? linha->texto("dsc_codigo") : QString();
}

QString codigoDoModelo(int cod_item)
{
    return codigoEm(itemComProjeto + " JOIN SEL_MODELO USING (cod_modelo) WHERE cod_item = ?", {cod_item});
}

QString segmento(Informacao informacao, const Linha& posicao, int cod_item)
{
    switch (informacao) {
    case Informacao::TextoFixo:
        return posicao.texto("dsc_codigo");
    case Informacao::Opcional:
        return fVerificaCodValor(posicao.inteiro("cod_codigo"), cod_item);
    case Informacao::Capacidade:
        return fVerificaCodCapacidade(cod_item);
    case Informacao::Fila:
        return fVerificaCodFila(cod_item);
    }
    return {};
}

enum class Ate { PrimeiroOpcional, Fim };

QString monta(int cod_item, Ate ate)
{
    Comando posicoes("SELECT cod_codigo, ind_informacao, dsc_codigo FROM " + itemComProjeto +
                     " JOIN SEL_CODIGO USING (cod_modelo) WHERE cod_item = ? ORDER BY nro_ordem");
    QString codigo = codigoDoModelo(cod_item);
    for (const Linha& posicao : posicoes.consulta({cod_item})) {
        const std::optional<int> informacao = posicao.opcional<int>("ind_informacao");
        // The short form ends at the first position that is optional or has no kind, and drops the
        // fixed texts behind it too. With model AB, fixed 1, optional X and fixed 2, it gives AB1,
        // and the complete form AB1X2.
        if (ate == Ate::PrimeiroOpcional && (!informacao || Informacao(*informacao) == Informacao::Opcional))
            break;
        // In the complete form, a position without a kind is skipped.
        if (informacao)
            codigo += segmento(Informacao(*informacao), posicao, cod_item);
    }
    return codigo;
}

} // namespace

QString fVerificaCodCapacidade(int cod_item)
{
    return codigoEm("SEL_PROJETO_ITEM JOIN SEL_CAPACIDADE USING (cod_capacidade) WHERE cod_item = ?",
                    {cod_item});
}

QString fVerificaCodFila(int cod_item)
{
    return codigoEm(itemComProjeto + " JOIN SEL_FILA USING (cod_fila) WHERE cod_item = ?", {cod_item});
}

QString fVerificaCodValor(int cod_codigo, int cod_item)
{
    return codigoEm("SEL_PROJETO_ITEM_OPCIONAL O JOIN SEL_VALOR USING (cod_valor)"
                    " WHERE cod_item = ? AND O.cod_codigo = ?",
                    {cod_item, cod_codigo});
}

// Handles only the listed pairs, in the listed direction and in any letter case; other pairs,
// equal units included, give no value. For example, 1000 KCAL/H become 1163 W or 1.163 KW.
std::optional<double> fConverte(float valor, const QString& origem, const QString& destino)
{
    constexpr double wattsPorKcal = 1.163;
    constexpr struct {
        const char* origem;
        const char* destino;
        double fator;
    } conversoes[] = {
        {"KCAL/H", "W", wattsPorKcal},
        {"KCAL/H", "KW", wattsPorKcal / 1000},
        {"KW", "W", 1000},
        {"KW", "KCAL/H", 1000 / wattsPorKcal},
    };
    for (const auto& conversao : conversoes) {
        if (origem.toUpper() == conversao.origem && destino.toUpper() == conversao.destino)
            return decimalDe(valor) * conversao.fator;
    }
    return {};
}

} // namespace motor

using namespace motor;

QString clBusRegra::fCodigoInicial(int cod_item) const
{
    return monta(cod_item, Ate::PrimeiroOpcional);
}

QString clBusRegra::fCodigoCompleto(int cod_item) const
{
    return monta(cod_item, Ate::Fim);
}

QString clBusRegra::fTamanhoSelecionado(int cod_item) const
{
    // The space stays even when one of the two codes is empty.
    return codigoDoModelo(cod_item) + u' ' + fVerificaCodCapacidade(cod_item);
}

/*
 * Rates one size of a room row by row: the generator gives a point for each row, and the first row
 * without a point, or short of its stated capacities when these count, rejects the whole size.
 */
#include "app/engine/quarto.h"

namespace motor {

namespace {

bool cumpre(const Desempenho& desempenho, const LinhaDeCondicoes& linha)
{
    const auto basta = [](double obtido, float exigido) {
        // A requirement of 0 counts as not stated, so anything obtained passes.
        return exigido == 0 || obtido >= decimalDe(exigido);
    };
    return basta(desempenho.CT, linha.CT_INFORMADO) && basta(desempenho.CS, linha.CS_INFORMADO);
}

} // namespace

std::optional<TamanhoAvaliado> Quarto::avalia(GeradorDePontos& gerador, int capacidade,
                                              Exigencias exigencias) const
{
    TamanhoAvaliado escolha{capacidade};
    for (const LinhaDeCondicoes& linha : linhas) {
        const auto ponto = gerador.fGerarTabela(item.bloco(capacidade, linha.tipo), linha.condicoes);
        if (!ponto || (exigencias == Exigencias::Cumpridas && !cumpre(ponto->desempenho, linha)))
            return {};
        escolha.pontos.emplace(linha.tipo, *ponto);
    }
    return escolha;
}

} // namespace motor

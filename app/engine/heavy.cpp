#include "app/engine/heavy.h"

#include "platform/erro.h"

#include <cmath>

namespace motor {

namespace {

/// The factor table keeps those of a three-row coil under other rows.
int filaDosFatores(int fila, int capacidade)
{
    if (fila != 3)
        return fila;
    return capacidade == 3 ? 2 : 1;
}

std::optional<Desempenho> fatoresDe(const Item& item, int capacidade)
{
    if (!item.perdaDeCarga) {
        throw Erro(QString("A unidade %1 não tem pressão estática.").arg(item.nroquarto),
                   Erro::UsoInvalidoDeNulo);
    }
    return fSelecionaSel_Fator_Heavy(*item.perdaDeCarga, capacidade, filaDosFatores(item.fila, capacidade),
                                     item.velocidade);
}

TamanhoAvaliado corrigida(TamanhoAvaliado escolha, const Desempenho& fatores)
{
    for (auto& [tipo, ponto] : escolha.pontos) {
        for (const auto grandeza : grandezas)
            ponto.desempenho.*grandeza = simples(ponto.desempenho.*grandeza * fatores.*grandeza);
    }
    return escolha;
}

/// Empty also when the neighbour has no factors, or cannot be rated for all the room's duties.
std::optional<TamanhoAvaliado> vizinhaCorrigida(GeradorDePontos& gerador, const Quarto& quarto,
                                                int capacidade, double fatorCT)
{
    // The smaller size when the correction does not reduce the capacity, else the larger.
    const std::optional<int> vizinha =
        leCapacidadeVizinha(capacidade, fatorCT >= 1 ? Lado::Menor : Lado::Maior);
    const auto fatores = vizinha ? fatoresDe(quarto.item, *vizinha) : std::nullopt;
    const auto escolha =
        fatores ? quarto.avalia(gerador, *vizinha, Quarto::Exigencias::Ignoradas) : std::nullopt;
    return escolha ? std::optional(corrigida(*escolha, *fatores)) : std::nullopt;
}

float distancia(const TamanhoAvaliado& escolha, float exigido)
{
    return std::abs(exigido - float(escolha.pontos.at(Tipo::Refrigeracao).desempenho.CT));
}

} // namespace

std::optional<TamanhoAvaliado> fCalculoHeavy(GeradorDePontos& gerador, const Quarto& quarto,
                                             const TamanhoAvaliado& escolha)
{
    const auto fatores = fatoresDe(quarto.item, escolha.capacidade);
    if (!fatores)
        return escolha;
    const TamanhoAvaliado atual = corrigida(escolha, *fatores);

    // Only a required cooling capacity looks at the neighbour. Every room, heating alone too, needs a
    // size that is made in the heavy version at its frequency.
    std::vector<TamanhoAvaliado> candidatas{atual};
    const LinhaDeCondicoes& linha = quarto.linhas.front();
    if (const float exigido = linha.CT_INFORMADO; linha.tipo == Tipo::Refrigeracao && exigido != 0) {
        if (const auto vizinha = vizinhaCorrigida(gerador, quarto, atual.capacidade, fatores->CT)) {
            const bool maisPerto = distancia(*vizinha, exigido) < distancia(atual, exigido);
            candidatas.insert(maisPerto ? candidatas.begin() : candidatas.end(), *vizinha);
        }
    }
    for (const TamanhoAvaliado& candidata : candidatas) {
        if (existeNoHeavy(candidata.capacidade, quarto.item.frequencia))
            return candidata;
    }
    return {};
}

} // namespace motor

#pragma once

#include "app/engine/geracao.h"
#include "app/engine/item.h"

namespace motor {

/// A size for a room, with its point for each of the room's duties.
struct TamanhoAvaliado {
    int capacidade;
    std::map<Tipo, Ponto> pontos;
};

/// A room under selection.
struct Quarto {
    Item item;
    std::vector<LinhaDeCondicoes> linhas;

    enum class Exigencias { Ignoradas, Cumpridas };

    /// Rates a size at each row's own conditions. Empty when one of the rows fails.
    std::optional<TamanhoAvaliado> avalia(GeradorDePontos& gerador, int capacidade,
                                          Exigencias exigencias) const;
};

} // namespace motor

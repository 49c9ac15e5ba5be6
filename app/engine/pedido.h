#pragma once

// What the engine is asked to rate.

#include "app/core/codigos.h"

#include <utility> // For <compare>, on which moc stumbles when it is named.

/// One table of the catalogue: a size at one duty, fan speed and number of coil rows.
struct Bloco {
    int capacidade;
    Tipo tipo;
    int velocidade;
    int fila;

    auto operator<=>(const Bloco&) const = default;
};

/// Design conditions. 0 means not given.
struct Condicoes {
    float at = 0;    ///< Entering water.
    float av = 0;    ///< Water temperature difference.
    float as = 0;    ///< Air dry bulb.
    float au = 0;    ///< Air wet bulb; heating has none.
    float fluxo = 0; ///< Water flow. When given, it decides and `av` is ignored.
};

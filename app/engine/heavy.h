#pragma once

// The heavy version works against an external static pressure, and so departs from the catalogue.

#include "app/engine/quarto.h"

namespace motor {

/// The room's choice with corrected figures. It moves to the neighbouring size when that one comes
/// nearer to the required cooling capacity, even from below, or alone exists at the room's frequency.
/// Empty when neither exists. A size without factors stays as it is.
std::optional<TamanhoAvaliado> fCalculoHeavy(GeradorDePontos& gerador, const Quarto& quarto,
                                             const TamanhoAvaliado& escolha);

} // namespace motor

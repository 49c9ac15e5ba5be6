#pragma once

// The heavy version works against an external static pressure, and so departs from the catalogue.

#include "app/engine/quarto.h"

namespace motor {

/// The multipliers of the four results. A static pressure of 0 takes the lowest that has any.
std::optional<Desempenho> fSelecionaSel_Fator_Heavy(float perdaDeCarga, int capacidade, int fila,
                                                    int velocidade);

/// The room's choice with corrected figures. It moves to the neighbouring size when that one comes
/// nearer to the required cooling capacity, even from below, or alone exists at the room's frequency.
/// Empty when neither exists. A size without factors stays as it is.
std::optional<TamanhoAvaliado> fCalculoHeavy(GeradorDePontos& gerador, const Quarto& quarto,
                                             const TamanhoAvaliado& escolha);

} // namespace motor

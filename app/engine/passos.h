#pragma once

// The interpolation step, once for each axis. It makes the point at `onde` from the two points around
// it along the step's axis, and keeps it in the table for later runs. Its figures are held as the table
// stores them, so that what a run has in memory is what a later one reads back.

#include "app/engine/pedido.h"
#include "app/engine/ponto.h"

namespace motor {

using PassoDeEixo = Ponto(const Bloco& bloco, const Coordenadas& onde, const Ponto& inferior,
                          const Ponto& superior);

PassoDeEixo fCalculaAU;
PassoDeEixo fCalculaASRefrigeracao;
PassoDeEixo fCalculaASAquecimento;
PassoDeEixo fCalculaAV;
PassoDeEixo fCalculaAT;

} // namespace motor

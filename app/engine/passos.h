#pragma once

// The interpolation step, once for each axis. It fills the whole plane through `onde` from the planes
// at the two ends of `faixa`: all of it or, after an error, nothing. Points that exist are left alone,
// and so are those that one of the two planes lacks. True when it wrote a point.

#include "app/engine/pedido.h"
#include "app/engine/ponto.h"

namespace motor {

using Passo = bool(const Bloco& bloco, const Coordenadas& onde, Faixa faixa);

// Along an air axis: one point for each water pair.
Passo fCalculaAU;
Passo fCalculaASRefrigeracao;
Passo fCalculaASAquecimento;

// Along a water axis: one point for each air pair.
Passo fCalculaAV;
Passo fCalculaAT;

} // namespace motor

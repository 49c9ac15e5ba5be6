#pragma once

#include "app/engine/geracao.h"
#include "app/engine/item.h"

namespace motor {

/// Gives a room the smallest size that meets all its condition rows, or clears it when there is none.
/// False, with nothing written, when it is no room or has no row for the tube type's duties.
bool fSelecionamento(GeradorDePontos& gerador, const Item& item);

} // namespace motor

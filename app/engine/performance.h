#pragma once

#include "app/engine/geracao.h"
#include "app/engine/item.h"

namespace motor {

/// Replaces the project's results with one item for each size that can be rated at the conditions of
/// the base item. Always false: the outcome is the rows it writes.
bool fPerformance(GeradorDePontos& gerador, const Item& base);

} // namespace motor

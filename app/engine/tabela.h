#pragma once

// `SEL_TABELA`: the catalogue's points, and the interpolated ones that are kept for later runs.

#include "app/core/recordset.h"
#include "app/engine/pedido.h"
#include "app/engine/ponto.h"

namespace motor {

/// The block's points at one place, catalogue and interpolated alike, in no promised order.
std::vector<Ponto> fSelecionaSel_Tabela(const Bloco& bloco, const Coordenadas& onde);

/// The block's catalogue points, without those that the engine interpolated.
std::vector<Ponto> pontosDoCatalogo(const Bloco& bloco);

void fInsereSel_Tabela(const Bloco& bloco, const Ponto& ponto,
                       OrigemDoPonto origem = OrigemDoPonto::Interpolado);

/// Deletes the block's catalogue and interpolated points.
void fApagaTabela(const Bloco& bloco);

/// The rows of any size and duty that match the given values; a 0 matches everything.
/// Nothing in the program calls it. It stays in the engine's interface as its one query of the table
/// by a point's figures as well as its place: the way to find the rows that a figure was read from.
Recordset fSelecionaSel_Projeto_Item_Tipo(int velocidade, int fila, const Ponto& ponto);

} // namespace motor

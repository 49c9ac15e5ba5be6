#pragma once

#include "app/engine/pedido.h"

#include <QString>

/// Replaces a block of the catalogue, and all that was interpolated in it, with the points of a workbook.
/// After an `Erro` the block is as it was.
void fImportaPlanilha(const QString& caminho, const Bloco& bloco);

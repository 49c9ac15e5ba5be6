#pragma once

// The ranges of a project in `DATA_SHEET` and `DATA_SHEET_ITEM`.

#include "app/datasheet/intervalos.h"

/// Empty until they have been saved once.
std::optional<Intervalos> leIntervalos(int cod_projeto);

/// Stores all of them or none. Ranges that are stored already are not written again.
void sGravaDataSheet(int cod_projeto, const Intervalos& intervalos);

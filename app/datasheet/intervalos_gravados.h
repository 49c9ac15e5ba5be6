#pragma once

// The ranges of a project in `DATA_SHEET` and `DATA_SHEET_ITEM`.

#include "app/datasheet/intervalos.h"

/// The defaults, until ranges have been saved once.
Intervalos sCarregaParametros(int cod_projeto);

/// Stores all of them or none. Ranges that are stored already are not written again.
void sGravaDataSheet(int cod_projeto, const Intervalos& intervalos);

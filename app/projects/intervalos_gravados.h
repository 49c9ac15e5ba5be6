#pragma once

// The ranges of a project in `DATA_SHEET` and `DATA_SHEET_ITEM`.

#include "app/projects/intervalos.h"

#include "app/core/projeto.h"

/// Empty until ranges have been saved once.
std::optional<Intervalos> leIntervalos(const Projeto& projeto);

/// The defaults, until ranges have been saved once.
Intervalos sCarregaParametros(const Projeto& projeto);

/// Stores all of them or none, unless another program has changed the project's choices or its ranges
/// since the screen read `lidos`. Ranges that are stored already are not written again.
void sGravaDataSheet(const Projeto& projeto, const std::optional<Intervalos>& lidos,
                     const Intervalos& intervalos);

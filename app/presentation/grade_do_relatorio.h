#pragma once

#include "app/presentation/pagina.h"
#include "app/results/resultados.h"

/// The opening tag of a cell with a value.
inline constexpr char celulaCentrada[] = "<td height=12 align=center class=texto>";

/// The rows of a report's results table: a heading, and the rows of a result with a column for each unit.
void escreveGrade(Pagina& pagina, TipoSimulacao simulacao, const std::vector<Unidade>& unidades);

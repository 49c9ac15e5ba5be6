#pragma once

#include "app/presentation/pagina.h"
#include "app/projects/resultados.h"

/// The opening tag of a cell with a value.
inline constexpr char celulaCentrada[] = "<td height=12 align=center class=texto>";

/// The most units in one part of a results table. Ten fit beside the captions on A4 and Letter in
/// portrait, with the room numbers of hundreds, and leave the figures on one line.
inline constexpr int unidadesPorParte = 10;

/// A report's results table, as parts of at most `unidadesPorParte` units one under the other. Each part
/// is a heading and the rows of a result, with a column for each of its units, between the lines that
/// `abreParte` and `fechaParte` write.
void escreveGrade(Pagina& pagina, TipoSimulacao simulacao, const std::vector<Unidade>& unidades,
                  const std::function<void()>& abreParte, const std::function<void()>& fechaParte);

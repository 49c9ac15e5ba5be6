#pragma once

#include "app/core/projeto.h"
#include "app/presentation/pagina.h"

#include <functional>

class QWidget;

/// Writes the report of a simulation, which is the common frame around `secoes`, and opens it in the
/// browser; without a browser it tells the user where the file is. A failure throws `Erro` and leaves
/// no report of that simulation on disk, not even an earlier one.
void geraRelatorio(QWidget* tela, TipoSimulacao simulacao, const Projeto& projeto,
                   const std::function<void(Pagina&)>& secoes);

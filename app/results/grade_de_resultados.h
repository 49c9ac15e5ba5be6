#pragma once

#include "app/projects/resultados.h"
#include "app/ui/modelo_de_unidades.h"

#include <memory>

/// The filled grid of either results screen.
std::unique_ptr<ModeloDeUnidades> sMontaColunas(const Projeto& projeto, const std::vector<Unidade>& unidades);

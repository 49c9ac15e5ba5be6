#pragma once

#include "app/results/resultados.h"

#include <memory>

/// The filled grid of either results screen.
std::unique_ptr<ModeloDeUnidades> sMontaColunas(const Projeto& projeto, const std::vector<Unidade>& unidades);

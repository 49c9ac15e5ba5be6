#pragma once

#include "app/projects/resultados.h"

/// What a unit is ordered by.
struct CodigoDaUnidade {
    QString tamanho; ///< The model's code, a blank and the size's code.
    QString codigo;  ///< Complete in a Selecionamento; otherwise up to the first option.
};

/// One for each unit, in the same order.
std::vector<CodigoDaUnidade> codigosDe(const Projeto& projeto, const std::vector<Unidade>& unidades);

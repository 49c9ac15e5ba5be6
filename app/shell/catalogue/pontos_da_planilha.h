#pragma once

#include "app/core/codigos.h"
#include "app/shell/catalogue/planilha.h"

#include <vector>

/// The four conditions and four results of a row of SEL_TABELA. Heating has no wet bulb and no CS: both are
/// 0.
struct PontoDoCatalogo {
    double nro_at, nro_av, nro_as, nro_au;
    double CT, CS, PC, VZ;
};

/// The sheet's points in reading order, each once. Throws an Erro that names the cell when a value is no
/// number or two points contradict each other, and when there is no point.
std::vector<PontoDoCatalogo> lePontos(const Planilha& planilha, Tipo tipo);

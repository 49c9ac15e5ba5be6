#pragma once

#include "app/datasheet/intervalos.h"
#include "app/ui/validacao.h"

/// All that the ranges screen checks before it saves.
struct EntradasDaFolha {
    Intervalos intervalos;
    std::optional<double> tbuFim;
    int ordemIni = 0, ordemFim = 0; ///< The catalogue order of the two sizes.
    int blocos = 0;                 ///< The sizes in their range times the fan speeds in theirs.
};

std::optional<Falha> fValidaCampos(const EntradasDaFolha& entradas);

/// The range that this failure refuses for running backwards; null for any other failure.
QualIntervalo intervaloInvertido(const Falha& falha);

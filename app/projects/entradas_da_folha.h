#pragma once

#include "app/projects/intervalos.h"
#include "app/projects/validacao.h"

/// All that the ranges screen checks before it saves.
struct EntradasDaFolha {
    Intervalos intervalos;
    std::optional<double> tbuFim;
    int ordemIni = 0, ordemFim = 0; ///< The catalogue order of the two sizes.
    int blocos = 0;                 ///< The sizes in their range times the fan speeds in theirs.
};

/// A box of the ranges screen: what the screen and its checks know it by.
enum class CaixaDaFolha {
    CapacidadeIni,
    CapacidadeFim,
    VelocidadeIni,
    VelocidadeFim,
    TBSIni,
    TBSFim,
    TBSStep,
    TBUIni,
    TBUFim,
    TAguaIni,
    TAguaFim,
    TAguaStep,
    DeltaIni,
    DeltaFim,
    DeltaStep,
    FluxoIni,
    FluxoFim,
    FluxoStep,
};

/// The name that the screen gives the box.
const char* nomeDaCaixa(CaixaDaFolha qual);

/// Why the ranges are refused. A range that runs backwards is named, since it loses its start and end.
struct FalhaDaFolha : FalhaEm<CaixaDaFolha> {
    QualIntervalo invertido = nullptr;
};

std::optional<FalhaDaFolha> fValidaCampos(const EntradasDaFolha& entradas);

#pragma once

// The rows of a result and their values, for both grids and both reports.

#include "app/core/projeto.h"
#include "app/projects/faixa.h"

#include <span>

enum class Grandeza { Texto, Capacidade, PerdaDeCarga, Temperatura, Fluxo, PressaoExterna, Dimensao };

/// A row of a result, from top to bottom: what the grids, the reports and `leUnidades` know it by.
enum class QualLinha {
    Capacidade,
    CTFrio,
    CSFrio,
    PerdaFrio,
    TBSFrio,
    TBUFrio,
    TAguaFrio,
    DeltaFrio,
    FluxoFrio,
    CTQuente,
    PerdaQuente,
    TBSQuente,
    TAguaQuente,
    DeltaQuente,
    FluxoQuente,
    Velocidade,
    Pressao,
    PressaoValor,
    Altura,
    Largura,
    Profundidade,
};

struct LinhaDoResultado {
    QualLinha qual;
    const char* nome;    ///< The name of the row's boxes.
    const char* legenda; ///< In Portuguese, without the colon.
    const char* unidade;
    Faixa faixa;
    Grandeza grandeza;
    const char* campo; ///< In the query of `leUnidades`.
};

/// In the order of `QualLinha`. `Grandeza::PressaoExterna` is shown only for the heavy version.
std::span<const LinhaDoResultado> linhasDoResultado();

constexpr size_t indiceDe(QualLinha qual)
{
    return size_t(qual);
}

/// The decimals to which a quantity is rounded, halves to even, unless a grid has a rule of its own.
int decimaisDe(Grandeza grandeza);

/// A room of a Selecionamento, or a rated size of a Performance.
struct Unidade {
    int item = 0;
    int capacidade = 0; ///< 0 without a size.
    QString codMontado;
    /// One for each row, at `indiceDe`: a text, a double, or null. All are null without a size, and so are
    /// those of a duty that the tube does not have.
    QVariantList valores;
};

/// The units of the project's simulation as they are stored, in the order of their numbers.
std::vector<Unidade> leUnidades(const Projeto& projeto);

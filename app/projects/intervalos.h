#pragma once

#include <optional>
#include <vector>

/// The three boxes of a range, any of which may be empty.
struct Intervalo {
    std::optional<double> inicio, fim, step;

    bool operator==(const Intervalo&) const = default;
};

/// The values that a range stands for, with its end. They can be counted without being listed.
class Serie {
public:
    /// Start, end and step are each rounded to `decimais`, halves to even; an empty one counts as 0.
    Serie(const Intervalo& intervalo, int decimais);

    bool comecaOuTerminaEmZero() const { return mInicio == 0 || mFim == 0; }

    /// A series that does not advance is empty, rather than endless.
    bool avanca() const { return mStep > 0; }

    double quantos() const;
    std::vector<double> valores() const;

private:
    // In whole units of the last decimal, so that no sum drifts past the end.
    double mEscala, mInicio, mFim, mStep;
};

inline Serie emGraus(const Intervalo& intervalo)
{
    return {intervalo, 0};
}

/// What a data sheet covers.
struct Intervalos {
    std::optional<int> capacidadeIni, capacidadeFim, velocidadeIni, velocidadeFim;
    std::optional<double> tbu;
    Intervalo tbs, tAgua, delta, fluxo;

    bool porDelta() const { return !emGraus(delta).comecaOuTerminaEmZero(); }

    /// What varies at each water temperature.
    Serie deltasOuFluxos() const { return porDelta() ? emGraus(delta) : Serie(fluxo, 2); }

    bool operator==(const Intervalos&) const = default;
};

/// One of the four ranges.
using QualIntervalo = Intervalo Intervalos::*;

/// What a project without stored ranges starts from.
inline constexpr Intervalos intervalosPadrao{.capacidadeIni = 1,
                                             .capacidadeFim = 8,
                                             .velocidadeIni = 1,
                                             .velocidadeFim = 1,
                                             .tbu = 15,
                                             .tbs = {22, 22, 1},
                                             .tAgua = {5, 5, 1},
                                             .delta = {3, 3, 1}};

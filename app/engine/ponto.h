#pragma once

// A point of a block. The engine keeps its points in single precision, and holds each single as the
// seven-digit decimal that the table stores: what it has in memory is what a later run reads back. Only
// the arithmetic of a step, and the inversion of a flow, run in double precision.

#include "platform/numeros.h"

#include <array>

namespace motor {

/// The nearest single, as its decimal.
inline double simples(double valor)
{
    return decimalDe(float(valor));
}

/// Where a point lies. The axes are those of `Condicoes`, but here 0 is a value like any other.
struct Coordenadas {
    double at, av, as, au;

    auto operator<=>(const Coordenadas&) const = default;
};

using Eixo = double Coordenadas::*;

/// The same place, moved along one axis.
inline Coordenadas movida(Coordenadas onde, Eixo eixo, double valor)
{
    onde.*eixo = valor;
    return onde;
}

/// The values of an axis on both sides of a request; twice the same when the request is one of them.
struct Intervalo {
    double min, max;
};

/// Total and sensible capacity, water pressure drop and water flow.
struct Desempenho {
    double CT = 0, CS = 0, PC = 0, VZ = 0;

    bool operator==(const Desempenho&) const = default;
};

inline constexpr std::array grandezas{&Desempenho::CT, &Desempenho::CS, &Desempenho::PC, &Desempenho::VZ};

/// How a step keeps what it makes.
enum class Precisao {
    Plena,     ///< Double, with no rounding: what a flow is inverted on.
    DosPassos, ///< Singles, and the flow at three decimals as every stored flow has them: what the table
               ///< keeps, and so what a rating gives.
};

/// One step of interpolation along an axis: the performance at `valor`, on the line from `inferior` at
/// `intervalo.min` to `superior` at `intervalo.max`. The arithmetic is in double precision whatever is
/// kept of it.
inline Desempenho passo(const Intervalo& intervalo, double valor, const Desempenho& inferior,
                        const Desempenho& superior, Precisao precisao)
{
    const double razao = (valor - intervalo.min) / (intervalo.max - intervalo.min);
    Desempenho novo;
    for (const auto grandeza : grandezas) {
        novo.*grandeza = (superior.*grandeza - inferior.*grandeza) * razao + inferior.*grandeza;
        if (precisao == Precisao::DosPassos)
            novo.*grandeza = simples(novo.*grandeza);
    }
    if (precisao == Precisao::DosPassos)
        novo.VZ = arredondaParaPar(novo.VZ, 3);
    return novo;
}

struct Ponto {
    Coordenadas onde;
    Desempenho desempenho;

    bool operator==(const Ponto&) const = default;
};

} // namespace motor

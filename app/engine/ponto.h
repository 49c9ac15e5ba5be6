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

/// `razao` of the way from one performance to another, in double precision.
inline Desempenho entre(const Desempenho& de, const Desempenho& ate, double razao)
{
    Desempenho novo;
    for (const auto grandeza : grandezas)
        novo.*grandeza = (ate.*grandeza - de.*grandeza) * razao + de.*grandeza;
    return novo;
}

/// As an interpolation step keeps what it makes: singles, and the flow at three decimals as every
/// stored flow has them.
inline Desempenho comoGuardado(Desempenho desempenho)
{
    for (const auto grandeza : grandezas)
        desempenho.*grandeza = simples(desempenho.*grandeza);
    desempenho.VZ = arredondaParaPar(desempenho.VZ, 3);
    return desempenho;
}

struct Ponto {
    Coordenadas onde;
    Desempenho desempenho;

    bool operator==(const Ponto&) const = default;
};

} // namespace motor

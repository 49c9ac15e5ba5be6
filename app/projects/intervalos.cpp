/*
 * Counts and lists the values of a range in whole units of its last decimal.
 */
#include "app/projects/intervalos.h"

#include "platform/numeros.h"

#include <cmath>

Serie::Serie(const Intervalo& intervalo, int decimais) : mEscala(std::pow(10.0, decimais))
{
    const auto unidades = [this](std::optional<double> valor) {
        return arredondaParaPar(valor.value_or(0) * mEscala);
    };
    mInicio = unidades(intervalo.inicio);
    mFim = unidades(intervalo.fim);
    mStep = unidades(intervalo.step);
}

// From 5 to 8 by 2 the count is floor(3 / 2) + 1 = 2, for 5 and 7.
double Serie::quantos() const
{
    return avanca() && mInicio <= mFim ? std::floor((mFim - mInicio) / mStep) + 1 : 0;
}

std::vector<double> Serie::valores() const
{
    std::vector<double> lista;
    for (int i = 0; i < quantos(); ++i)
        lista.push_back((mInicio + i * mStep) / mEscala);
    return lista;
}

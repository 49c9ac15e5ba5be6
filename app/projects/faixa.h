#pragma once

#include "app/core/codigos.h"

/// The block of rows that the side strip of a grid or a report names.
enum class Faixa { Nenhuma, Frio, Quente, Dimensoes };

constexpr Faixa faixaDe(Tipo tipo)
{
    return tipo == Tipo::Refrigeracao ? Faixa::Frio : Faixa::Quente;
}

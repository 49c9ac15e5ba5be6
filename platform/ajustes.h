#pragma once

// The stored settings of a control. A control lists those that are simply a member once:
//
//     template <typename Eu, typename Visita>
//     static void paraCadaAjuste(Eu& eu, Visita visita) { visita("Nome", eu.mMembro, padrao); ... }
//
// and reads or writes them all with the visitors below. A member is loaded as it is, without its
// setter, so that the order of loading changes nothing; the control then applies what it has read.

#include "platform/property_bag.h"

#include <type_traits>

class QPixmap;

namespace detalhe {

/// An enumeration is stored as its number, and an empty picture as nothing.
template <typename Valor>
QVariant paraBag(const Valor& valor)
{
    if constexpr (std::is_enum_v<Valor>)
        return int(valor);
    else if constexpr (std::is_same_v<Valor, QPixmap>)
        return valor.isNull() ? QVariant() : QVariant(valor);
    else
        return QVariant::fromValue(valor);
}

} // namespace detalhe

struct LeAjustes {
    const PropertyBag& bag;

    template <typename Valor>
    void operator()(const char* nome, Valor& membro, const Valor& padrao) const
    {
        membro = qvariant_cast<Valor>(bag.ReadProperty(nome, detalhe::paraBag(padrao)));
    }
};

struct GravaAjustes {
    PropertyBag& bag;

    template <typename Valor>
    void operator()(const char* nome, const Valor& membro, const Valor& padrao) const
    {
        bag.WriteProperty(nome, detalhe::paraBag(membro), detalhe::paraBag(padrao));
    }
};

#pragma once

// What a host needs of the lookup control. It holds no symbols, so hosts include it without linking.

#include "platform/componente.h"

inline constexpr ClasseDeControle classeDorvik{"DorvikKit.Dorvik", "Dorvik20"};

/// How the list is filled: by a query for each search, by one query, or by the host.
/// It travels as an `int`, in the settings and in the property of the same name.
enum class Comportamento { compDinamico, compEstatico, compAddItem };

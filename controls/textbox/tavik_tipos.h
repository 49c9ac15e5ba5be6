#pragma once

// All that a host needs to create and set up the text box without linking to its library.

#include "platform/componente.h"

inline constexpr ClasseDeControle classeTavik{"Morvel.Tavik", "Tavik"};

/// What a field holds.
enum class tTipo { tvTexto, tvinteiro, tvvalor_decimal };

/// The letter case of typed text: upper, lower or as typed.
enum class tCase { tvMaiusculas, tvMinusculas, tvAmbos };

/// On entering the field: select everything, or put the caret at the start or the end.
enum class tFoco { tvAutoMarca, tvInicio, tvFim };

/// The mouse pointer over the control.
enum class tMouse {
    Default,
    Arrow,
    Cross,
    I_Beam,
    Icon,
    nSize,
    Size_Ne_SW,
    Size_N_S,
    Size_NW_SE,
    Size_W_E,
    Up_Arrow,
    Hourglass,
    No_Drop,
    Arrow_And_Hourglass,
    Arrow_And_Question,
    Size_All,
    Custom = 99,
};

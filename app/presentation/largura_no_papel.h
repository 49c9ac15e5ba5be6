#pragma once

#include <QStringView>

// How wide a text prints in a cell of a report. A printed page is static and cannot choose how many
// columns of a table its paper holds, so the report does, from these widths. They follow the print
// rules of the stylesheet, brisaval.css: its font at 9 px, and cells padded by 3 px at either side.

/// The width that every report may fill: that of the narrowest paper, A4 in portrait, between the
/// margins that the stylesheet gives it, in CSS pixels. It keeps some 3% for what the measure misses.
inline constexpr double larguraDoPapel = 190 / 25.4 * 96 * 0.97;

enum class Peso { Normal, Negrito };

/// The width of the narrowest cell that holds `texto` without breaking a word, in CSS pixels: that of
/// its longest word, for the words break only at blanks. A no-break space joins two words into one.
double larguraNoPapel(QStringView texto, Peso peso = Peso::Normal);

#pragma once

// Keys as the events report them to the host, which are not Qt's numbers.

#include <QString>

class QKeyEvent;

/// Key codes. Letters and digits are their upper-case character, F1 to F24 run from 112, and
/// Backspace, Enter and Esc are also the codes of the characters they type.
namespace Tecla {
inline constexpr int Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Ctrl = 17, Alt = 18, Esc = 27,
                     Espaco = 32, End = 35, Home = 36, Esquerda = 37, Cima = 38, Direita = 39, Baixo = 40,
                     Delete = 46, Outra = 255;
} // namespace Tecla

int codigoDaTecla(int teclaDoQt);
int teclaDoQt(int codigo);

/// Shift 1, Ctrl 2 and Alt 4, added up.
int codigoDosModificadores(Qt::KeyboardModifiers modificadores);

/// End, Home, the four arrows and Delete.
bool eCursorOuDelete(int codigo);

/// What the key types, Backspace, Enter and Esc included; empty for movements and shortcuts.
QString caracteresDe(const QKeyEvent& evento);

/// Whether the key is a shortcut that the box answers by changing its text, other than pasting.
bool eAtalhoDeEdicao(const QKeyEvent& evento);

#pragma once

// What may enter a field by typing or pasting. No widget is involved.

#include "controls/textbox/tavik_tipos.h"

#include <optional>

/// The settings that decide what a field accepts.
struct Regras {
    tTipo tipo;
    int decimais; ///< Those that a number shows.
    tCase caixaDasLetras;
    int maxLength; ///< 0 is no limit.
    bool multiLine;
    bool negativo;
    bool espacoUnico;
    bool soDigitos;
    bool digitosComEspacos;
};

/// A box's text with its selection; without one, both ends are the caret.
struct Trecho {
    QString texto;
    qsizetype inicio = 0;
    qsizetype fim = 0;

    bool tudoMarcado() const { return fim - inicio == texto.size(); }
    QString com(const QString& novo) const { return texto.left(inicio) + novo + texto.mid(fim); }
};

/// The character as the field takes it, `tecla` being the key that brought it. A refused character is 0
/// where it still counts as an attempt to edit, and absent where it is as if never typed.
std::optional<char32_t> filtraCaractere(char32_t caractere, int tecla, const Trecho& trecho,
                                        const Regras& regras);

/// What takes the place of the selection when `colado` is pasted into a text field; empty when it is
/// refused. A number is pasted as typed, and so is none of this function's concern.
QString filtraColagem(const QString& colado, const Trecho& trecho, const Regras& regras);

/// The number with the other sign, and the caret beside the same digit.
Trecho trocaSinal(Trecho trecho);

/// Within `MaxLength`, and a number that the box keeps exactly.
bool cabe(const QString& texto, const Regras& regras);

/// Whether the box keeps the number written in `texto` (plain, with either mark) exactly, as its value and
/// as its text. A double carries `algarismosDeUmDouble` significant digits, and the box shows all its
/// decimals: so its digits are counted from the first non-zero one to the last non-zero decimal or to the
/// last decimal shown, whichever comes later. Other texts, and the text of a text field, pass.
bool cabeNumero(const QString& texto, const Regras& regras);

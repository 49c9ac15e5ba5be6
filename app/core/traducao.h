#pragma once

#include "app/core/globais.h"

/// The lookup in the translation tables, whose key is the Portuguese text. Nothing is cached.
struct clsIntl {
    /// The term itself when it has no translation.
    static QString fgsIntl(const QString& vlsTermo, Idioma vlnIdioma);

    /// A day-first date text in the order of the language; empty when it is no date.
    static QString fgsDataIntl(const QString& vlsData, Idioma vlnIdioma);
};

/// The translation of a text without its outer blanks. An empty translation counts as none.
QString fTraduz(const QString& termo, Idioma idioma = vgnIdioma);

#pragma once

#include "app/core/globais.h"

class QWidget;

/// Translates every `Rotulo`, `Botao` and option button inside `tela`. Each keeps its Portuguese
/// caption, for the next change of language.
void sTraduzForm(QWidget* tela, Idioma idioma = vgnIdioma);

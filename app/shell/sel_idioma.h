#pragma once

#include "app/ui/tela.h"

/// The choice of language, which lasts until the program ends.
class SelIdioma : public Tela {
public:
    explicit SelIdioma(PilhaDeTelas& pilha);

    void Seleciona_Idioma(Idioma idioma);
    void TranslateInicial();
    void AbreFormConsulta();
};

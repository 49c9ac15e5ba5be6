#pragma once

#include "app/ui/nomes_das_telas.h"

#include "app/ui/tela.h"

/// The choice of language, which lasts until the program ends.
class SelIdioma : public Tela {
public:
    static constexpr auto nomeDaTela = telas::SelIdioma;

    explicit SelIdioma(PilhaDeTelas& pilha);

    void Seleciona_Idioma(Idioma idioma);
    void TranslateInicial();
    void AbreFormConsulta();
};

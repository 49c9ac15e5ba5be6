#include "app/shell/sel_idioma.h"

#include "app/ui/nomes_das_telas.h"
#include "app/ui/pilha_de_telas.h"
#include "app/ui/traducao_da_tela.h"
#include "platform/medidas.h"

SelIdioma::SelIdioma(PilhaDeTelas& pilha) : Tela(pilha, "ESCOLHA DE IDIOMA")
{
    const struct {
        const char* nome;
        const char* legenda;
        Idioma idioma;
    } idiomas[] = {
        {"btnPortugues", "Português", Idioma::Portugues},
        {"btnIngles", "English", Idioma::Ingles},
        {"btnEspanhol", "Español", Idioma::Espanhol},
    };

    auto* botoes = new QHBoxLayout;
    corpo()->addStretch(1);
    corpo()->addLayout(botoes);
    corpo()->addStretch(2);
    botoes->setSpacing(pixels(600));
    botoes->addStretch();
    for (const auto& opcao : idiomas) {
        auto* botao =
            new Botao(opcao.nome, opcao.legenda, [this, idioma = opcao.idioma] { Seleciona_Idioma(idioma); });
        botao->setMinimumSize(pixels(2100), pixels(900));
        botoes->addWidget(botao);
    }
    botoes->addStretch();
    TranslateInicial();
}

void SelIdioma::Seleciona_Idioma(Idioma idioma)
{
    vgnIdioma = idioma;
    TranslateInicial();
    AbreFormConsulta();
}

void SelIdioma::TranslateInicial()
{
    sTraduzForm(mPilha.window()); // This screen lies inside it.
}

void SelIdioma::AbreFormConsulta()
{
    mPilha.mostra(telas::cdConsProjeto, {.sozinha = true});
}

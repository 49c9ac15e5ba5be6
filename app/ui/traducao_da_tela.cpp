#include "app/ui/traducao_da_tela.h"

#include "app/ui/botao.h"
#include "app/ui/elementos.h"

#include <QRadioButton>

namespace {

template <typename Legendado>
void traduzTodos(QWidget* tela, Idioma idioma)
{
    for (Legendado* controle : tela->findChildren<Legendado*>()) {
        if (controle->property("Tag").toString().isEmpty())
            controle->setProperty("Tag", controle->text());
        controle->setText(traduzLegenda(controle->property("Tag").toString(), idioma));
    }
}

} // namespace

void sTraduzForm(QWidget* tela, Idioma idioma)
{
    traduzTodos<Rotulo>(tela, idioma);
    traduzTodos<Botao>(tela, idioma);
    traduzTodos<QRadioButton>(tela, idioma);
}

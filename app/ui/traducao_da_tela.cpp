#include "app/ui/traducao_da_tela.h"

#include "app/ui/botao.h"
#include "app/ui/elementos.h"

#include <QRadioButton>

namespace {

/// A caption's Portuguese text, the key of its translations, kept beside its widget for the next change
/// of language: by then the widget shows another language.
class LegendaEmPortugues : public QObject {
    Q_OBJECT
public:
    LegendaEmPortugues(QWidget* dono, const QString& texto) : QObject(dono), texto(texto) {}

    const QString texto;
};

template <typename Legendado>
void traduzTodos(QWidget* tela, Idioma idioma)
{
    for (Legendado* controle : tela->findChildren<Legendado*>()) {
        auto* legenda = controle->template findChild<LegendaEmPortugues*>({}, Qt::FindDirectChildrenOnly);
        if (!legenda)
            legenda = new LegendaEmPortugues(controle, controle->text());
        controle->setText(traduzLegenda(legenda->texto, idioma));
    }
}

} // namespace

void sTraduzForm(QWidget* tela, Idioma idioma)
{
    traduzTodos<Rotulo>(tela, idioma);
    traduzTodos<Botao>(tela, idioma);
    traduzTodos<QRadioButton>(tela, idioma);
}

#include "traducao_da_tela.moc"

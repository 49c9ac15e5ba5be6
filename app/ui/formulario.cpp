#include "app/ui/formulario.h"

#include "app/ui/elementos.h"

namespace {
enum { MargemEsquerda, Legendas, Campos, AoLado, MargemDireita };
}

Formulario::Formulario(int larguraDosCampos)
{
    setContentsMargins(0, 16, 0, 8);
    setSpacing(8);
    setColumnStretch(MargemEsquerda, 1);
    setColumnStretch(MargemDireita, 1);
    addItem(new QSpacerItem(larguraDosCampos, 0, QSizePolicy::Preferred, QSizePolicy::Fixed), 0, Campos);
}

void Formulario::linha(const QString& legenda, QWidget* campo, Preenchimento preenchimento)
{
    auto* rotulo = new Rotulo(legenda);
    rotulo->setMargin(3);    // Level with the first line of the field.
    rotulo->setBuddy(campo); // So that a message can name the field.
    addWidget(rotulo, mLinhas, Legendas, Qt::AlignRight | Qt::AlignTop);

    // A field of fixed width has its mark right behind it, and not at the end of the column.
    const bool estreito = campo->maximumWidth() < QWIDGETSIZE_MAX;
    auto* celula = new QHBoxLayout;
    addLayout(celula, mLinhas, Campos);
    celula->addWidget(campo, 1);
    if (preenchimento == Preenchimento::Obrigatorio) {
        auto* marca = new TextoPuro({}, "*");
        estreito ? celula->addWidget(marca) : addWidget(marca, mLinhas, AoLado);
    }
    if (estreito)
        celula->addStretch();
    ++mLinhas;
}

void Formulario::linha(const QString& legenda, QWidget* campo, QWidget* aoLado)
{
    linha(legenda, campo);
    addWidget(aoLado, mLinhas - 1, AoLado, Qt::AlignBottom);
}

void Formulario::rodape(QWidget* widget)
{
    addWidget(widget, mLinhas++, Campos, 1, 2);
}

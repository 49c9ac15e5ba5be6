/*
 * Makes the labels of the screens and translates captions. The helpers start from `TextoPuro` or
 * `Rotulo` and change only their look.
 */
#include "app/ui/elementos.h"

#include "app/core/traducao.h"
#include "app/ui/estilo.h"

TextoPuro::TextoPuro(const QString& nome, const QString& texto)
{
    setObjectName(nome);
    // By default a `QLabel` guesses the format, and data holding tags would be shown as rich text.
    setTextFormat(Qt::PlainText);
    setText(texto);
}

Rotulo::Rotulo(const QString& legenda, const QString& nome) : TextoPuro(nome, legenda)
{
    poeEmNegrito(this);
}

QLabel* comoFaixa(QLabel* rotulo, Qt::Alignment alinhamento)
{
    pinta(rotulo, cor::marinho, cor::branco);
    poeEmNegrito(rotulo);
    rotulo->setAlignment(alinhamento | Qt::AlignVCenter);
    rotulo->setMargin(4);
    return rotulo;
}

QLabel* nota(const QString& legenda)
{
    auto* rotulo = new Rotulo(legenda);
    // An empty font drops the bold set by `Rotulo` and inherits again.
    rotulo->setFont({});
    return rotulo;
}

QLabel* notaDeObrigatorios()
{
    return nota("Obs.: Os campos marcados com * são obrigatórios");
}

QString traduzLegenda(const QString& legenda, Idioma idioma)
{
    // "Ar:" is looked up as "Ar" and gets its colon back, while "A: B:" has two colons and is
    // looked up whole.
    const bool doisPontos = legenda.endsWith(u':') && legenda.count(u':') == 1;
    const QString termo = legenda.chopped(doisPontos ? 1 : 0).trimmed();
    return clsIntl::fgsIntl(termo, idioma) + (doisPontos ? ":" : "");
}

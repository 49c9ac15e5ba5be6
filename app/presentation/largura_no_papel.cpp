#include "app/presentation/largura_no_papel.h"

#include <QFontMetricsF>
#include <QList>
#include <QStringList>

namespace {

constexpr double letraNoPapel = 9, folgaDaCelula = 3;

// Measured a hundred times larger and scaled down, so that no rounding to whole pixels adds up.
constexpr int letraDaMedida = 900;

QFontMetricsF medidas(Peso peso)
{
    QFont fonte;
    // The stylesheet's fonts, which have the same widths.
    fonte.setFamilies(QStringList{"Liberation Sans", "Arial", "Helvetica"});
    fonte.setPixelSize(letraDaMedida);
    fonte.setBold(peso == Peso::Negrito);
    fonte.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetricsF(fonte);
}

} // namespace

double larguraNoPapel(QStringView texto, Peso peso)
{
    const QFontMetricsF letras = medidas(peso);
    double maior = 0;
    for (const QStringView palavra : texto.split(u' ', Qt::SkipEmptyParts))
        maior = std::max(maior, letras.horizontalAdvance(palavra.toString()));
    return maior * letraNoPapel / letraDaMedida + 2 * folgaDaCelula;
}

/*
 * Rounds numbers as decimals, writes them and reads them back in the notation of a locale. Both
 * public roundings share `arredonda`, and both formatters pass through `comAlgarismos`, so they
 * show the same digits. On the way in, `leNumero` checks the grouping, brings the text to a plain
 * form and leaves the conversion to `leNumeroComQualquerMarca`, which is also the second attempt
 * of `leNumeroDigitado`.
 */
#include "platform/numeros.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace {

enum class Metade { ParaPar, ParaLonge };

// Scales the absolute value and looks at what lies above its floor. For 0.145 with two decimals
// the scaled value is 14.5 give or take binary noise, so it counts as a half: `ParaPar` gives
// 0.14, `ParaLonge` 0.15.
double arredonda(double valor, int decimais, Metade metade)
{
    const double escala = std::pow(10.0, decimais);
    const double escalado = std::abs(valor) * escala;
    // Negated so that NaN, for which every comparison is false, leaves here too.
    if (!(escalado < 1e14))
        return valor; // No digit is left to round, or it is not a number.

    const double abaixo = std::floor(escalado);
    const double excesso = escalado - abaixo - 0.5;
    // The tolerance grows with the value, as the spacing of doubles does.
    const bool eMetade = std::abs(excesso) <= escalado * 1e-15;
    const bool sobe = eMetade ? metade == Metade::ParaLonge || std::fmod(abaixo, 2) != 0 : excesso > 0;
    const double modulo = (abaixo + (sobe ? 1 : 0)) / escala;
    // Without the test for zero, -0.004 with two decimals would come back as -0.
    return valor < 0 && modulo != 0 ? -modulo : modulo;
}

// Rounds to so many significant digits by writing them out and reading the nearest double back.
// One digit stands before the point, hence the `- 1`.
template <typename Real>
double comAlgarismos(Real valor, int algarismos)
{
    char texto[32];
    const auto fim =
        std::to_chars(texto, std::end(texto), valor, std::chars_format::scientific, algarismos - 1);
    // Keeps the input if the digits cannot be read back: the largest double, rounded up to fifteen
    // digits, is out of range.
    double resultado = valor;
    std::from_chars(texto, fim.ptr, resultado);
    return resultado;
}

} // namespace

double arredondaParaPar(double valor, int decimais)
{
    return arredonda(valor, decimais, Metade::ParaPar);
}

double arredondaParaLonge(double valor, int decimais)
{
    return arredonda(valor, decimais, Metade::ParaLonge);
}

double decimalDe(float valor)
{
    return comAlgarismos(valor, 7);
}

QString textoGeral(double valor, const QLocale& local)
{
    // So many digits hide the binary noise of sums such as 0.1 + 0.2; adding 0 drops the sign of -0.
    QString texto = QString::number(comAlgarismos(valor, algarismosDeUmDouble) + 0.0, 'f',
                                    QLocale::FloatingPointShortest);
    return texto.contains(u'.') ? texto.replace(u'.', local.decimalPoint()) : texto;
}

QString textoFixo(double valor, int decimais, Milhar milhar, const QLocale& local)
{
    const double arredondado = arredondaParaLonge(valor, decimais);
    // From the same digits as `textoGeral`: a number too large to keep its decimals would otherwise
    // show the binary noise of its last digits.
    QString texto = QString::number(std::abs(comAlgarismos(arredondado, algarismosDeUmDouble)), 'f',
                                    QLocale::FloatingPointShortest);
    qsizetype inteiros = texto.indexOf(u'.');
    if (inteiros < 0) {
        inteiros = texto.size();
        if (decimais > 0)
            texto += u'.';
    }
    // 1234.5 with two decimals has four integer digits, so it is filled up to 4 + 1 + 2
    // characters: 1234.50.
    texto = texto.leftJustified(decimais > 0 ? inteiros + 1 + decimais : inteiros, u'0');
    texto.replace(u'.', local.decimalPoint());
    if (milhar == Milhar::ComSeparador) {
        // From right to left, so that an insertion does not shift the positions still to come.
        for (qsizetype posicao = inteiros - 3; posicao > 0; posicao -= 3)
            texto.insert(posicao, local.groupSeparator());
    }
    // The sign comes last, so that the grouping above counts digits only.
    return arredondado < 0 ? u'-' + texto : texto;
}

std::optional<double> leNumero(QStringView texto, const QLocale& local)
{
    // With a neutral group mark, the pattern is the same in every locale.
    QString neutro = texto.trimmed().toString();
    // An underscore in the input would pass for the neutral mark.
    if (neutro.contains(u'_'))
        return {};
    if (!local.groupSeparator().isEmpty())
        neutro.replace(local.groupSeparator(), "_");

    // The first group may not begin with zero: under Portuguese settings 0.500 is refused, not
    // read as 500.
    static const QRegularExpression agrupado(R"(^[+-]?[1-9]\d{0,2}(_\d{3})+(?![\d_])[^_]*$)");
    if (neutro.contains(u'_') && !agrupado.match(neutro).hasMatch())
        return {};
    // The reader below takes either mark, so a foreign one must be stopped here.
    if (neutro.contains(local.decimalPoint() == u',' ? u'.' : u','))
        return {};
    return leNumeroComQualquerMarca(neutro.remove(u'_').replace(local.decimalPoint(), "."));
}

std::optional<double> leNumeroComQualquerMarca(QStringView texto)
{
    bool lido = false;
    const double numero = texto.trimmed().toString().replace(u',', u'.').toDouble(&lido);
    if (!lido || !std::isfinite(numero))
        return {};
    return numero;
}

std::optional<double> leNumeroDigitado(QStringView texto)
{
    // The locale goes first: under Portuguese settings 1.500 is 1500, and only 1.5, which it
    // refuses, is read with a decimal point.
    const auto numero = leNumero(texto);
    return numero ? numero : leNumeroComQualquerMarca(texto);
}

std::optional<double> comoReal(const QVariant& valor)
{
    if (valor.typeId() == QMetaType::Float)
        return decimalDe(valor.toFloat());
    if (valor.typeId() == QMetaType::Double)
        return valor.toDouble();
    return {};
}

QString comoTexto(const QVariant& valor)
{
    // A null variant of a floating-point type would otherwise show as 0.
    if (valor.isNull())
        return {};
    const auto real = comoReal(valor);
    return real ? textoGeral(*real) : valor.toString();
}

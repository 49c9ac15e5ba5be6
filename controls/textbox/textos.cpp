#include "controls/textbox/textos.h"

#include "platform/numeros.h"

#include <QRegularExpression>

#include <cmath>

QChar separadorDecimal()
{
    return QLocale().decimalPoint().front();
}

bool temFormaDeNumero(const QString& texto)
{
    static const QRegularExpression forma(R"(\A-?[0-9]*\.?[0-9]*\z)");
    return forma.match(QString(texto).replace(separadorDecimal(), u'.')).hasMatch();
}

std::optional<double> comoNumero(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    if (const auto real = comoReal(valor))
        return std::isfinite(*real) ? real : std::nullopt;
    return leNumeroDigitado(valor.toString());
}

QString fRemoveEspacosDuplos(const QString& texto)
{
    return texto.split(u' ', Qt::SkipEmptyParts).join(u' ');
}

QString fExtraiIniciais(const QString& texto)
{
    QString iniciais;
    for (const QString& palavra : texto.split(u' ', Qt::SkipEmptyParts))
        iniciais += palavra.front();
    return iniciais;
}

#include "controls/textbox/textos.h"

#include "platform/numeros.h"

#include <QRegularExpression>

#include <cmath>

namespace {

std::optional<double> comoReal(const QVariant& valor)
{
    if (valor.typeId() == QMetaType::Float)
        return decimalDe(valor.toFloat());
    if (valor.typeId() == QMetaType::Double)
        return valor.toDouble();
    return {};
}

} // namespace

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
    const auto numero = leNumero(valor.toString());
    return numero ? numero : leNumeroComQualquerMarca(valor.toString());
}

QString comoTexto(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    const auto real = comoReal(valor);
    return real ? textoGeral(*real) : valor.toString();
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

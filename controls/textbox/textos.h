#pragma once

// Conversions between what a host assigns, what a box shows and the number it stands for.

#include <QVariant>

#include <optional>

QChar separadorDecimal();

/// Digits with at most a leading sign and one decimal separator: a number, or the start of one.
bool temFormaDeNumero(const QString& texto);

/// The number in a value. Text is read as the locale writes numbers or, failing that, with either decimal
/// mark.
std::optional<double> comoNumero(const QVariant& valor);

/// Trims the text and leaves one space of each run.
QString fRemoveEspacosDuplos(const QString& texto);

/// The first character of each word.
QString fExtraiIniciais(const QString& texto);

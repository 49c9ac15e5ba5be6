#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

#include <optional>

// Rounding is decimal: 0.145 is a half, although the nearest double lies just below it.

/// Any decimal of so many significant digits comes back the same from the double nearest it.
inline constexpr int algarismosDeUmDouble = 15;

/// Halves go to the even digit: 2.5 gives 2, 3.5 gives 4.
double arredondaParaPar(double valor, int decimais = 0);

/// Halves go away from zero: 2.5 gives 3, -2.5 gives -3.
double arredondaParaLonge(double valor, int decimais = 0);

/// The seven-digit decimal that a single stands for: 26.1f gives 26.1, not 26.100000381.
double decimalDe(float valor);

/// The shortest form, without grouping, exponent or trailing zeros: 1234,5.
QString textoGeral(double valor, const QLocale& local = {});

enum class Milhar { SemSeparador, ComSeparador };

/// Exactly so many decimals, halves away from zero: 1.234,50.
QString textoFixo(double valor, int decimais, Milhar milhar, const QLocale& local = {});

/// Reads a number as the locale writes it. Group separators count only between groups of three,
/// so under Portuguese settings 1.500 is a number and 1.5 is none.
std::optional<double> leNumero(QStringView texto, const QLocale& local = {});

/// Reads an ungrouped number whose decimal mark is a point or a comma, whatever the locale.
std::optional<double> leNumeroComQualquerMarca(QStringView texto);

/// Reads a number as the locale writes it or, failing that, with either decimal mark.
std::optional<double> leNumeroDigitado(QStringView texto);

/// The number in a variant of a floating-point type; a single counts as its decimal.
std::optional<double> comoReal(const QVariant& valor);

/// A variant as the user sees it: a real number in its shortest form, and Null as nothing.
QString comoTexto(const QVariant& valor);

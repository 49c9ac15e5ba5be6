#pragma once

// Values as pieces of SQL text, for the data classes. Other code binds its values instead.

#include "app/core/valor.h"

/// Kept for callers that expect the full set of literal helpers; nothing here calls it.
QVariant NullTo(const QVariant& valor, const QVariant& padrao);

/// `padrao` for a null or empty value; otherwise its text between the delimiters, inner ones doubled.
QString SqlQuote(const Valor& valor, const QString& padrao, const QString& delimitador);

/// The number with a decimal point, or "Null" when blank. Anything but a number throws `Erro`.
QString SqlNumber(const Valor& valor);

/// Turns the first comma into a point. Null throws `Erro`.
QString fTrocaVirgula(const Valor& valor);

/// 'yyyy-mm-dd' in every language, or "NULL" for what is no date.
QString SqlDate(const Valor& valor);

/// How the value of a column is written.
enum class Regra { Numero, Texto, Data };

/// The value's literal by its rule. Texts are trimmed, and what is then empty is Null.
QString SqlLiteral(const Valor& valor, Regra regra);

// The lists of an INSERT or UPDATE. An omitted value (a null pointer) leaves the list as it is.
void SqlAddColumn(QStringList& colunas, const Valor* valor, const QString& coluna);
void SqlAddValue(QStringList& valores, const Valor* valor, Regra regra);
void SqlAddSet(QStringList& atribuicoes, const Valor* valor, const QString& coluna, Regra regra);

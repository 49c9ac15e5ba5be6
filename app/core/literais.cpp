/*
 * Turns values into SQL literals and gathers them in the lists from which a statement is built.
 * `SqlLiteral` chooses by rule between quoted text, date and number, and the `SqlAdd` functions
 * append its result, or a column name, unless the value is omitted. As the literals become part of
 * the statement itself, each kind is escaped or checked first.
 */
#include "app/core/literais.h"

#include "app/core/datas.h"
#include "platform/erro.h"

#include <QRegularExpression>

QVariant NullTo(const QVariant& valor, const QVariant& padrao)
{
    return valor.isNull() ? padrao : valor;
}

QString SqlQuote(const Valor& valor, const QString& padrao, const QString& delimitador)
{
    QString texto = valor.variante().toString();
    if (texto.isEmpty())
        return padrao;
    if (texto.contains(QChar::Null))
        throw Erro("O texto contém um caractere nulo.",
                   Erro::TipoIncompativel); // It would end the statement.
    // With "'" as delimiter, D'Avila becomes 'D''Avila'.
    if (!delimitador.isEmpty())
        texto.replace(delimitador, delimitador + delimitador);
    return delimitador + texto + delimitador;
}

QString fTrocaVirgula(const Valor& valor)
{
    if (valor.nulo())
        throw Erro("Uso inválido de Null.", Erro::UsoInvalidoDeNulo);
    QString texto = valor.variante().toString();
    // A second comma stays, and so fails the pattern in `SqlNumber`.
    if (const qsizetype virgula = texto.indexOf(u','); virgula >= 0)
        texto[virgula] = u'.';
    return texto;
}

QString SqlNumber(const Valor& valor)
{
    const QString texto = valor.variante().toString().trimmed();
    if (texto.isEmpty())
        return "Null";
    if (texto == ",")
        return "0";

    // The number goes out without quotes, so only this form may pass: "12,5" becomes 12.5, but
    // "1.234,5" becomes "1.234.5" and throws.
    static const QRegularExpression numero(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)");
    const QString comPonto = fTrocaVirgula(texto);
    if (!numero.match(comPonto).hasMatch())
        throw Erro(QString("\"%1\" não é um número.").arg(texto), Erro::TipoIncompativel);
    return comPonto;
}

QString SqlDate(const Valor& valor)
{
    QDate data = valor.variante().toDate();
    // Text that is not an ISO date is read in the order of the user's language. If that fails too,
    // the invalid date has no text, and `SqlQuote` gives "NULL".
    if (!data.isValid())
        data = leData(valor.variante().toString());
    return SqlQuote(data, "NULL", "'");
}

QString SqlLiteral(const Valor& valor, Regra regra)
{
    if (regra == Regra::Texto)
        return SqlQuote(valor.variante().toString().trimmed(), "Null", "'");
    return regra == Regra::Data ? SqlDate(valor) : SqlNumber(valor);
}

void SqlAddColumn(QStringList& colunas, const Valor* valor, const QString& coluna)
{
    // Pass the same pointer here and to `SqlAddValue`, or columns and values no longer line up.
    if (valor)
        colunas << coluna;
}

void SqlAddValue(QStringList& valores, const Valor* valor, Regra regra)
{
    if (valor)
        valores << SqlLiteral(*valor, regra);
}

void SqlAddSet(QStringList& atribuicoes, const Valor* valor, const QString& coluna, Regra regra)
{
    // A pointer to a null value still writes "= Null", which clears the column; only a null
    // pointer leaves it alone.
    if (valor)
        atribuicoes << coluna + " = " + SqlLiteral(*valor, regra);
}

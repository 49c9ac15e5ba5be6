/*
 * Converts dates between text and `QDate` in two orders: the one of the program's language for the
 * screen, and the one of the regional settings for the helpers. `fConverteData` turns loose
 * day-first input into text in the regional order, which is the order that `fDataMMDDAAAA` and
 * `fDataDDMMAAAA` expect to read.
 */
#include "app/core/datas.h"

#include "app/core/globais.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

enum class Ordem { DiaPrimeiro, MesPrimeiro };

Ordem ordemDoIdioma()
{
    return vgnIdioma == Idioma::Ingles ? Ordem::MesPrimeiro : Ordem::DiaPrimeiro;
}

Ordem ordemDoSistema()
{
    // Any format that does not start with the month counts as day-first, even one that starts with
    // the year.
    return QLocale().dateFormat(QLocale::ShortFormat).startsWith(u'M') ? Ordem::MesPrimeiro
                                                                       : Ordem::DiaPrimeiro;
}

QString escreve(QDate data, Ordem ordem, const QString& separador)
{
    if (!data.isValid())
        return {};
    const auto digitos = [](int numero, int tamanho) {
        return fCompletaEsquerda(QString::number(numero), tamanho, u'0');
    };
    QStringList partes{digitos(data.day(), 2), digitos(data.month(), 2), digitos(data.year(), 4)};
    if (ordem == Ordem::MesPrimeiro)
        partes.swapItemsAt(0, 1);
    return partes.join(separador);
}

QDate le(const QString& texto, Ordem ordem)
{
    static const QRegularExpression forma(R"(^\s*(\d\d?)[^\d_]+(\d\d?)[^\d_]+(\d{4})(\s|$))");
    const QRegularExpressionMatch partes = forma.match(texto);
    const int dia = ordem == Ordem::DiaPrimeiro ? 1 : 2;
    // Groups 1 and 2 are day and month, or the reverse: month-first, "03/04/2020" gives `dia` 2
    // and so 4 March. Without a match the captures are empty, all three numbers are 0 and the date
    // is invalid.
    return {partes.captured(3).toInt(), partes.captured(3 - dia).toInt(), partes.captured(dia).toInt()};
}

int inteiroOu(const QString& texto, int padrao)
{
    bool lido = false;
    // What does not fit a short also falls back to the default, which bounds the months and days
    // added later.
    const short numero = texto.toShort(&lido);
    return lido ? numero : padrao;
}

} // namespace

QString separadorDeData()
{
    static const QRegularExpression pontuacao(R"([./-] ?)");
    // The optional space keeps a separator such as ". " whole.
    const QString separador = pontuacao.match(QLocale().dateFormat(QLocale::ShortFormat)).captured();
    return separador.isEmpty() ? "/" : separador;
}

QString textoDaData(QDate data)
{
    return escreve(data, ordemDoIdioma(), separadorDeData());
}

QDate leData(const QString& texto)
{
    return le(texto, ordemDoIdioma());
}

QString fCompletaEsquerda(const QString& texto, int tamanho, QChar enchimento)
{
    // Justifying never shortens, so the cut is separate: with zeros, "7" to 2 gives "07", and
    // "12345" to 4 gives "2345".
    return texto.rightJustified(tamanho, enchimento).right(tamanho);
}

QString fConverteData(const QString& texto)
{
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty())
        return {};

    // Without a separator the digits are taken by position: "05032021" is 5 March 2021.
    QStringList partes{limpo.mid(0, 2), limpo.mid(2, 2), limpo.mid(4, 4)};
    for (const QChar separador : QStringView(u"./-")) {
        if (limpo.contains(separador)) {
            partes = limpo.section(u' ', 0, 0).split(separador);
            break;
        }
    }
    // Counted from 1 January, a day or month that is too large rolls over.
    const QDate data = QDate(inteiroOu(partes.value(2).left(4), 1800), 1, 1)
                           .addMonths(inteiroOu(partes.value(1), 1) - 1)
                           .addDays(inteiroOu(partes.value(0), 1) - 1);
    // For "31/02/2021", one month and 30 days after 1 January give 3 March.
    const QString dia = escreve(data, ordemDoSistema(), separadorDeData());

    const QString resto = limpo.section(u' ', 1).trimmed();
    const QTime hora = QTime::fromString(resto, resto.count(u':') == 2 ? "H:m:s" : "H:m");
    return hora.isValid() ? dia + ' ' + hora.toString("HH:mm:ss") : dia;
}

QString fDataMMDDAAAA(const QString& texto)
{
    return escreve(le(texto, ordemDoSistema()), Ordem::MesPrimeiro, "/");
}

QString fDataDDMMAAAA(const QString& texto)
{
    return escreve(le(texto, ordemDoSistema()), Ordem::DiaPrimeiro, "/");
}

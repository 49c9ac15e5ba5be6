/*
 * Decides what typing and pasting may put into a field, working only from a `Trecho` and the
 * `Regras` and keeping no state between calls. `filtraCaractere` sends a character down one of
 * three paths, for numbers, for one line or for several, while `filtraColagem` treats the pasted
 * text as a whole. `cabe` and `cabeNumero` judge a finished text, so the result of an edit has to
 * be built before it is checked.
 */
#include "controls/textbox/filtros.h"

#include "controls/textbox/teclas.h"
#include "controls/textbox/textos.h"
#include "platform/numeros.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Only ASCII digits count; QChar::isDigit() would also take those of other scripts.
bool eDigito(char32_t caractere)
{
    return caractere >= '0' && caractere <= '9';
}

bool serveEntreDigitos(char32_t caractere, const Regras& regras)
{
    return eDigito(caractere) || (caractere == ' ' && regras.digitosComEspacos);
}

char32_t filtraNumero(char32_t caractere, const Trecho& trecho, const Regras& regras)
{
    if (caractere == '.' || caractere == ',') {
        // Either mark becomes the separator in use, so '.' typed after "1" gives "1," where that
        // is a comma. A second one is refused unless the whole text is about to be replaced.
        const bool livre = trecho.tudoMarcado() || !trecho.texto.contains(separadorDecimal());
        return regras.tipo == tTipo::tvvalor_decimal && livre ? separadorDecimal().unicode() : 0;
    }
    const bool aceito = eDigito(caractere) || (caractere == '-' && regras.negativo) ||
                        caractere == Tecla::Backspace || caractere == Tecla::Enter || caractere == Tecla::Esc;
    return aceito ? caractere : 0;
}

char32_t naCaixaDoCampo(char32_t caractere, tCase caixa)
{
    if (caixa == tCase::tvMaiusculas)
        return QChar::toUpper(caractere);
    return caixa == tCase::tvMinusculas ? QChar::toLower(caractere) : caractere;
}

bool vemDepoisDe(char16_t letra, const Trecho& trecho)
{
    return trecho.texto.left(trecho.inicio).endsWith(letra);
}

bool juntoDeEspaco(const Trecho& trecho)
{
    return vemDepoisDe(u' ', trecho) || trecho.texto.mid(trecho.fim).startsWith(u' ');
}

std::optional<char32_t> filtraLinha(char32_t caractere, int tecla, const Trecho& trecho, const Regras& regras)
{
    if (regras.espacoUnico && caractere == ' ' && juntoDeEspaco(trecho))
        return {};
    // Editing keys must get past the digits rule, or a wrong entry could not be corrected.
    const bool comando = tecla == Tecla::Delete || caractere == Tecla::Backspace || caractere == Tecla::Enter;
    if (regras.soDigitos && !comando && !serveEntreDigitos(caractere, regras))
        return {};
    return caractere;
}

char32_t filtraVariasLinhas(char32_t caractere, const Trecho& trecho, const Regras& regras)
{
    const bool branco = caractere == ' ' || caractere == Tecla::Enter;
    // At the start of the text nothing counts as repeated. After "a" and a line break, another
    // Enter does.
    const bool repetido = trecho.inicio > 0 && (juntoDeEspaco(trecho) || vemDepoisDe(u'\n', trecho));
    // Enter leads into the box, which selects its text: one Enter too many must not wipe that out.
    const bool apagaTudo = !trecho.texto.isEmpty() && trecho.tudoMarcado();
    return regras.espacoUnico && branco && (repetido || apagaTudo) ? 0 : caractere;
}

} // namespace

std::optional<char32_t> filtraCaractere(char32_t caractere, int tecla, const Trecho& trecho,
                                        const Regras& regras)
{
    if (regras.tipo != tTipo::tvTexto)
        return filtraNumero(caractere, trecho, regras);
    if (caractere == '\'' || (regras.espacoUnico && caractere == ' ' && trecho.inicio == 0))
        return {};
    caractere = naCaixaDoCampo(caractere, regras.caixaDasLetras);
    if (regras.multiLine)
        return filtraVariasLinhas(caractere, trecho, regras);
    return filtraLinha(caractere, tecla, trecho, regras);
}

QString filtraColagem(const QString& colado, const Trecho& trecho, const Regras& regras)
{
    // \R takes a carriage return and line feed as one break, so such line ends add no empty lines.
    static const QRegularExpression quebra(R"(\R)");
    // A null character cannot be seen, and would keep the text from being saved.
    QStringList linhas = QString(colado).remove(QChar::Null).split(quebra);
    if (!regras.multiLine)
        linhas.removeAll(QString());
    QString texto = linhas.join(regras.multiLine ? u'\n' : u' ');

    // All or nothing: with a limit of 4, pasting "345" after "12" would make 5 characters, so
    // nothing goes in.
    if (regras.soDigitos && !regras.multiLine) {
        const auto serve = [&](QChar letra) { return serveEntreDigitos(letra.unicode(), regras); };
        return std::ranges::all_of(texto, serve) && cabe(trecho.com(texto), regras) ? texto : QString();
    }
    // The room is what the unselected text leaves: with a limit of 10 and 7 characters kept, 3 go
    // in. If the kept text is already over the limit, the count is negative and truncate() leaves
    // nothing.
    if (regras.maxLength > 0)
        texto.truncate(regras.maxLength - trecho.com({}).size());
    // The limit may fall between the two halves of a character.
    return texto.isValidUtf16() ? texto : texto.chopped(1);
}

Trecho trocaSinal(Trecho trecho)
{
    const qsizetype antes = trecho.texto.size();
    if (trecho.texto.startsWith(separadorDecimal()))
        trecho.texto.prepend(u'0');
    const QString texto = trecho.texto.startsWith(u'-') ? trecho.texto.mid(1) : u'-' + trecho.texto;

    // Counts an added zero too: with a comma as separator, ",5" with the caret at 2 becomes "-0,5"
    // with it at 4. From "-5" with the caret at 0 this gives -1, as the minus it stood before is
    // gone, and the whole text is selected.
    const qsizetype cursor = trecho.inicio + texto.size() - antes;
    if (trecho.fim > trecho.inicio || cursor < 0)
        return {texto, 0, texto.size()};
    return {texto, cursor, cursor};
}

bool cabe(const QString& texto, const Regras& regras)
{
    return (regras.maxLength <= 0 || texto.size() <= regras.maxLength) && cabeNumero(texto, regras);
}

bool cabeNumero(const QString& texto, const Regras& regras)
{
    static const QRegularExpression partes(R"(\A-?(\d*)[.,]?(\d*?)0*\z)");
    const QRegularExpressionMatch numero = partes.match(texto);
    if (regras.tipo == tTipo::tvTexto || !numero.hasMatch())
        return true;
    // With two decimals, "1,5" gives 150, three digits, and "0,05" gives 005, one digit once the
    // leading zeros are skipped. Padding never shortens, so "1,2345" still counts five.
    const QString algarismos = numero.captured(1) + numero.captured(2).leftJustified(regras.decimais, u'0');
    const auto primeiro = std::ranges::find_if(algarismos, [](QChar algarismo) { return algarismo != u'0'; });
    return algarismos.end() - primeiro <= algarismosDeUmDouble;
}

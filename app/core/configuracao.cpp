/*
 * Reads the program's ini file and sets the company name and the database's folder and file name
 * that the rest of the program uses. The bytes are decoded to text, one section is picked out as a
 * map of keys, and each value is then cut to a maximum length or replaced by a default. No step
 * reports a failure: a file that cannot be opened counts as an empty one.
 */
#include "app/core/configuracao.h"

#include "app/core/globais.h"

#include <QDir>
#include <QHash>
#include <QStringDecoder>

namespace {

QString deWindows1252(const QByteArray& bytes)
{
    // The code page is Latin-1 but for these 32 characters, and Qt has no decoder for it.
    constexpr QStringView de0x80 = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008dŽ\u008f\u0090‘’“”•–—˜™š›œ\u009džŸ";
    // Latin-1 gives each byte the code point of the same number, so only 0x80 to 0x9F go through
    // the table: byte 0x85 takes index 5, the ellipsis.
    QString texto = QString::fromLatin1(bytes);
    for (QChar& c : texto) {
        if (c.unicode() >= 0x80 && c.unicode() < 0xA0)
            c = de0x80[c.unicode() - 0x80];
    }
    return texto;
}

QString leTexto(const QString& caminho)
{
    QFile arquivo(caminho);
    const QByteArray bytes = arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8(bytes);
    // One invalid UTF-8 sequence is enough to have the whole file decoded as Windows-1252.
    return utf8.hasError() ? deWindows1252(bytes) : texto;
}

QString semAspas(const QString& valor)
{
    // The length test keeps a lone quote mark, both first and last character, from counting as a
    // pair.
    const bool entreAspas =
        valor.size() >= 2 && valor.front() == valor.back() && QStringView(u"\"'").contains(valor.front());
    return entreAspas ? valor.mid(1, valor.size() - 2) : valor;
}

/// The keys of one section, in lower case. `QSettings` would mangle commas and backslashes.
QHash<QString, QString> leSecao(const QString& texto, const QString& secao)
{
    // The first of duplicate keys wins. Only the first equals sign splits a line, so "a = b=c"
    // gives "b=c" for "a". `secao` must come in lower case.
    QHash<QString, QString> valores;
    bool dentro = false;
    for (const QString& bruta : texto.split(u'\n')) {
        const QString linha = bruta.trimmed();
        const QString chave = linha.section(u'=', 0, 0).trimmed().toLower();
        if (linha.startsWith(u'['))
            dentro = linha.mid(1).section(u']', 0, 0).trimmed().toLower() == secao;
        else if (dentro && linha.contains(u'=') && !valores.contains(chave))
            valores.insert(chave, semAspas(linha.section(u'=', 1).trimmed()));
    }
    return valores;
}

QString cortadoOu(const QString& valor, int maximo, const QString& seVazio)
{
    return valor.isEmpty() ? seVazio : valor.left(maximo);
}

} // namespace

void sLeConfiguracao()
{
    const auto inicio = leSecao(leTexto(vgsPastaPrograma + "/virudizuvoz.ini"), "inicio");
    // A missing key gives the shorter name, a key left blank the longer one.
    vgsEmpresa = cortadoOu(inicio.value("empresa", "SOLVERA"), 39, "SOLVERA Zurereva");
    vgsCaminhoBase =
        cortadoOu(inicio.value("mdbpath"), 249, QDir::toNativeSeparators(vgsPastaPrograma + '/'));
    vgsNomeBase = cortadoOu(inicio.value("nombase"), 249, "BaseSelecionamento.mdb");
}

/*
 * Stores a file from disk, with its name and content type, in an existing attachment record.
 * `fGravaAnexo` gathers all three values before it issues the update, so a file that cannot be
 * read throws while the record is still untouched. `confereGravacao` then turns an update that
 * reached no row into an error.
 */
#include "app/shell/catalogue/arquivo_do_anexo.h"

#include "app/core/anexos.h"
#include "app/core/conexao.h"
#include "app/core/database.h"
#include "app/core/globais.h"
#include "platform/erro.h"
#include "platform/texto_sql.h"

#include <QFileInfo>
#include <QHash>

#include <sqlite3.h>

namespace {

QString tipoMime(const QString& caminho)
{
    static const QHash<QString, QString> porExtensao = {
        {"html", "text/html"},
        {"htm", "text/html"},
        {"txt", "text/text"},
        {"js", "text/html"},
        {"pdf", "application/pdf"},
        {"sit", "application/x-stuffit"},
        {"avi", "video/avi"},
        {"css", "text/css"},
        {"swf", "application/futuresplash"},
        {"jpg", "image/jpeg"},
        {"xls", "application/vnd.ms-excel"},
        {"doc", "application/vnd.ms-word"},
        {"midi", "audio/midi"},
        {"mp3", "audio/mpeg"},
        {"rm", "application/vnd.realmedia"},
        {"rtf", "application/msword"},
        {"wav", "audio/wav"},
        {"zip", "application/x-tar"},
        {"png", "image/png"},
        {"gif", "image/gif"},
    };
    // Only the part after the last dot counts: "manual.v2.pdf" gives "pdf". Without the test for a
    // dot, `section` would return the whole name, and a file called just "pdf" would pass for one.
    // An unlisted extension gives an empty type.
    return caminho.contains(u'.') ? porExtensao.value(caminho.section(u'.', -1)) : QString();
}

QByteArray conteudoDe(const QString& caminho)
{
    const auto falha = [&](const QString& motivo) {
        return Erro(QString("Não foi possível anexar %1: %2").arg(caminho, motivo), Erro::Arquivo);
    };
    // Before opening it: a pipe would block there, and a device may never end.
    const QFileInfo ficha(caminho);
    if (!ficha.isFile())
        throw falha(ficha.exists() ? "não é um arquivo comum." : "o arquivo não existe.");
    // Compared before reading, so that an oversized file is never loaded into memory. The -1 only
    // asks SQLite for the current limit and leaves it unchanged.
    if (ficha.size() >= sqlite3_limit(conexaoNativa(adoCon), SQLITE_LIMIT_LENGTH, -1))
        throw falha("o arquivo é grande demais para o banco de dados.");

    QFile arquivo(caminho);
    const QByteArray conteudo = arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    // Covers a failed open as well as a read that broke off, both of which could otherwise pass as
    // an empty or shortened file. A file that really is empty has no error and is stored as empty
    // content.
    if (arquivo.error() != QFile::NoError)
        throw falha(arquivo.errorString());
    return conteudo;
}

} // namespace

void fGravaAnexo(int cod_anexo, const QString& caminho)
{
    // The size limit is the connection's, and a failed reopen may have left it closed.
    reabreSeFicouGravavel();
    const Campos arquivo{{"anexo", nomeSemPasta(caminho)},
                         {"anexo_tipo_mme", tipoMime(caminho)},
                         {"anexo_formato", conteudoDe(caminho)}};
    confereGravacao(cod_anexo, atualizaLinhas("SEL_MODELO_ANEXO", arquivo, "cod_anexo = ?", {cod_anexo}));
}

// An UPDATE in SQLite also counts rows whose values stay the same, so storing the same file again
// is not mistaken for a deleted record.
void confereGravacao(int cod_anexo, int linhasAfetadas)
{
    if (linhasAfetadas == 0)
        throw Erro(QString("O anexo %1 foi excluído. Nada foi gravado.").arg(cod_anexo));
}

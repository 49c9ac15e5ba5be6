#include "app/core/erro_do_banco.h"

#include "app/core/globais.h"

#include <QFileInfo>
#include <QHash>

#include <sqlite3.h>

namespace {

/// SQLite gives no cause of its own when the system refuses a file or folder that was writable when
/// the connection opened, as one made immutable since: it cannot write the file, or create its journal.
int causaDoArquivo(int codigo)
{
    if ((codigo & 0xff) != SQLITE_IOERR && (codigo & 0xff) != SQLITE_CANTOPEN)
        return codigo;
    // Not the same `QFileInfo`: once refused, it takes an immutable file for one that is missing.
    const QString arquivo = vgsCaminhoBase + vgsNomeBase;
    const bool protegido = !QFileInfo(arquivo).isWritable() || !QFileInfo(vgsCaminhoBase).isWritable();
    return protegido && QFileInfo::exists(arquivo) ? SQLITE_READONLY : codigo;
}

} // namespace

Erro erroDoBanco(int codigo, const QString& descricao)
{
    // Not translated: the translations lie in the very database that has failed.
    static const QHash<int, QString> causas = {
        {SQLITE_FULL, "Não há espaço no disco do banco de dados."},
        {SQLITE_READONLY, "O banco de dados, ou a sua pasta, está protegido contra gravação."},
        {SQLITE_BUSY, "O banco de dados está em uso por outro programa. Tente outra vez."},
    };
    const QString causa = causas.value(causaDoArquivo(codigo) & 0xff); // The upper bits only refine the code.
    return Erro(causa.isEmpty() ? descricao : causa + "\n\n" + descricao, codigo, "SQLite");
}

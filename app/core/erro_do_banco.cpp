#include "app/core/erro_do_banco.h"

#include <QHash>

#include <sqlite3.h>

Erro erroDoBanco(int codigo, const QString& descricao)
{
    // Not translated: the translations lie in the very database that has failed.
    static const QHash<int, QString> causas = {
        {SQLITE_FULL, "Não há espaço no disco do banco de dados."},
        {SQLITE_READONLY, "O banco de dados, ou a sua pasta, está protegido contra gravação."},
        {SQLITE_BUSY, "O banco de dados está em uso por outro programa. Tente outra vez."},
    };
    const QString causa = causas.value(codigo & 0xff); // The upper bits only refine the code.
    return Erro(causa.isEmpty() ? descricao : causa + "\n\n" + descricao, codigo, "SQLite");
}

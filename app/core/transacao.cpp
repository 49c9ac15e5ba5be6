#include "app/core/transacao.h"

#include "app/core/conexao.h"
#include "app/core/erro_do_banco.h"
#include "app/core/globais.h"
#include "platform/texto_sql.h"

#include <sqlite3.h>

namespace {

// Straight to SQLite: savepoints are frequent, and a `QSqlQuery` would cost more than the work.
int tenta(const char* sql)
{
    return sqlite3_exec(conexaoNativa(adoCon), sql, nullptr, nullptr, nullptr);
}

void executa(const char* sql)
{
    if (const int codigo = tenta(sql); codigo != SQLITE_OK)
        throw erroDoBanco(codigo, sqlite3_errmsg(conexaoNativa(adoCon)));
}

} // namespace

Transacao::Transacao()
{
    reabreSeFicouGravavel(); // Outside a transaction, this may open the connection anew.
    mExterna = sqlite3_get_autocommit(conexaoNativa(adoCon));
    executa(mExterna ? "BEGIN IMMEDIATE" : "SAVEPOINT interna");
}

Transacao::~Transacao()
{
    // This fails only when SQLite has rolled back by itself, as it may on a full disk.
    if (!mConfirmada && adoCon.isOpen())
        tenta(mExterna ? "ROLLBACK" : "ROLLBACK TO interna; RELEASE interna");
}

void Transacao::confirma()
{
    executa(mExterna ? "COMMIT" : "RELEASE interna");
    mConfirmada = true;
}

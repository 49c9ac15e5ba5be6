/*
 * Runs SQL statements on adoCon and reuses prepared ones. The constructor takes a query from the
 * cache or prepares a new one; executa, percorre and, through it, consulta bind and run it with
 * roda, while percorreNumeros drives the SQLite statement directly. After a run the query is
 * finished or reset, which frees it for reuse. Database failures are thrown as what erroDoBanco
 * makes of them.
 */
#include "app/core/comando.h"

#include "app/core/conexao.h"
#include "app/core/erro_do_banco.h"
#include "app/core/globais.h"
#include "platform/texto_sql.h"

#include <QHash>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

namespace {

QHash<QString, std::shared_ptr<QSqlQuery>> preparados;

[[noreturn]] void falha(const QSqlQuery& consulta)
{
    const QSqlError erro = consulta.lastError();
    throw erroDoBanco(erro.nativeErrorCode().toInt(),
                      erro.databaseText().isEmpty() ? erro.driverText() : erro.databaseText());
}

} // namespace

Comando::Comando(const QString& sql) : mConsulta(preparados.value(sql))
{
    // An active query is still in use by another Comando with the same text. This one then
    // prepares its own, which takes over the place in the cache if it has parameters.
    if (mConsulta && !mConsulta->isActive())
        return;
    // A failed reopen leaves the connection closed, and Qt would fail with no reason given. Once the
    // file can be read again, the next statement finds it open.
    if (!adoCon.isOpen())
        ReopenConnection();
    mConsulta = std::make_shared<QSqlQuery>(adoCon);
    mConsulta->setForwardOnly(true);
    if (!mConsulta->prepare(sql))
        falha(*mConsulta);
    // Statements with their values in the text are all different, and would fill the cache.
    if (sqlite3_bind_parameter_count(comandoNativo(*mConsulta)) > 0)
        preparados.insert(sql, mConsulta);
}

void Comando::roda(const Valores& valores)
{
    for (int i = 0; const Valor& valor : valores)
        mConsulta->bindValue(i++, valor.variante());
    if (!mConsulta->exec())
        falha(*mConsulta);
}

int Comando::executa(const Valores& valores)
{
    roda(valores);
    // Read before finish, because an inactive query reports -1.
    const int afetadas = mConsulta->numRowsAffected();
    mConsulta->finish();
    return afetadas;
}

void Comando::percorre(const Valores& valores, const std::function<void(const QSqlQuery&)>& porLinha)
{
    // An unfinished query would keep its read lock, and block the other programs on the file.
    const auto termina = qScopeGuard([this] { mConsulta->finish(); });
    roda(valores);
    while (mConsulta->next())
        porLinha(*mConsulta);
    // The loop ends alike after the last row and on a failure; only lastError tells a broken read
    // from a complete one.
    if (mConsulta->lastError().isValid())
        falha(*mConsulta);
}

void Comando::percorreNumeros(std::span<const double> valores,
                              const std::function<void(std::span<const double>)>& porLinha)
{
    sqlite3_stmt* comando = comandoNativo(*mConsulta);
    const auto termina = qScopeGuard([comando] { sqlite3_reset(comando); });
    // SQLite counts parameters from 1, whereas bindValue in roda counts from 0.
    for (int i = 1; const double valor : valores)
        sqlite3_bind_double(comando, i++, valor);

    std::vector<double> campos(sqlite3_column_count(comando));
    int estado = 0;
    while ((estado = sqlite3_step(comando)) == SQLITE_ROW) {
        // One buffer serves all the rows, so porLinha must copy what it wants to keep. SQLite
        // gives 0 for a null column here.
        for (int i = 0; double& campo : campos)
            campo = sqlite3_column_double(comando, i++);
        porLinha(campos);
    }
    // The exception takes its message before unwinding lets the guard reset the statement.
    if (estado != SQLITE_DONE)
        throw erroDoBanco(estado, sqlite3_errmsg(sqlite3_db_handle(comando)));
}

Recordset Comando::consulta(const Valores& valores)
{
    Recordset linhas;
    QStringList nomes;
    percorre(valores, [&](const QSqlQuery& atual) {
        // The names are read once, from the first row; without rows the result is empty.
        if (nomes.isEmpty()) {
            const QSqlRecord registro = atual.record();
            for (int i = 0; i < registro.count(); ++i)
                nomes << registro.fieldName(i);
        }
        QVariantList campos;
        campos.reserve(nomes.size());
        for (int i = 0; i < nomes.size(); ++i)
            campos << atual.value(i);
        linhas.emplace_back(nomes, std::move(campos));
    });
    return linhas;
}

void Comando::descartaPreparados()
{
    // A Comando that is still alive keeps its query through the shared pointer; only later ones
    // prepare anew.
    preparados.clear();
}

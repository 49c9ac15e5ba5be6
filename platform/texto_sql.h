#pragma once

class QSqlDatabase;
class QSqlQuery;
struct sqlite3;
struct sqlite3_stmt;

/// The SQLite connection under an open handle. Throws `Erro` while it is closed, as after a failed
/// reopen, for SQLite would not survive a null connection, and for another driver.
sqlite3* conexaoNativa(const QSqlDatabase& conexao);

/// The SQLite statement under a prepared query. Throws `Erro` for another driver.
sqlite3_stmt* comandoNativo(const QSqlQuery& consulta);

/// Makes `LIKE` and the collation `NOCASE` ignore the case of accented letters too; SQLite's own
/// know only ASCII. The file stays readable by any SQLite tool, as long as no index uses `NOCASE`.
void ignoraCaixaDosAcentos(const QSqlDatabase& conexao);

/// Lets a statement wait up to `milissegundos` for another program's lock, as SQLite's own time-out
/// does, but under the hourglass from the first wait until the program takes its events again. With 0 it
/// does not wait at all.
void esperaPelasTravas(const QSqlDatabase& conexao, int milissegundos);

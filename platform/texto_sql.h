#pragma once

class QSqlDatabase;
struct sqlite3;

/// The SQLite connection under an open handle.
sqlite3* conexaoNativa(const QSqlDatabase& conexao);

/// Makes `LIKE` and the collation `NOCASE` ignore the case of accented letters too; SQLite's own
/// know only ASCII. The file stays readable by any SQLite tool, as long as no index uses `NOCASE`.
void ignoraCaixaDosAcentos(const QSqlDatabase& conexao);

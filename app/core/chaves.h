#pragma once

// Key drawing, beneath the data classes: the base class draws here for every table with a generated
// key, and `cldbSEQUENCIA.PROCURA_CHAVE`, which the code outside core asks, is this too.

#include <QString>

/// The table of the key counters, one row for each table and key column, and its module in the trace.
namespace sequencia {
inline constexpr char tabela[] = "SEQUENCIA";
inline constexpr char modulo[] = "DB.SEQUENCIA";
} // namespace sequencia

/// The next key of a table's key column. Atomic, also between programs that share the file. An error
/// has the segment of `PROCURA_CHAVE` in its trace, whichever the caller.
int proximaChave(const QString& tabela, const QString& coluna);

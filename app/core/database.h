#pragma once

// The SQL entry points on `adoCon`. A failure throws `Erro` with the statement in its trace.

#include "app/core/recordset.h"
#include "app/core/valor.h"

/// Gives the number of rows affected. Outside a transaction it may first open the connection anew
/// (`reabreSeFicouGravavel`).
int ExecuteSQL(const QString& sql, const Valores& valores = {});

Recordset OpenSnapshot(const QString& sql, const Valores& valores = {});

/// Sets columns, as bound values, in the rows that meet `filtro`, whose own values are `doFiltro`.
int atualizaLinhas(const QString& tabela, const Campos& campos, const QString& filtro,
                   const Valores& doFiltro);

/// Rows of one table that stay attached to it: changes go to the database at once.
struct Dynset {
    QString tabela;
    Recordset linhas; ///< As they were when it was opened.

    void AddNew(const Campos& campos) const;
    void Update(const Linha& linha, const Campos& campos) const;
};

/// `filtro` is an SQL condition, or empty for the whole table.
Dynset OpenDynset(const QString& tabela, const QString& filtro, const Valores& valores = {});

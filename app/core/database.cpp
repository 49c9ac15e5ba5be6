/*
 * Runs SQL through `Comando` and adds the entry point and statement to the trace of an error.
 * Reads go through one helper, while updates and inserts, those of a `Dynset` included, end in
 * `ExecuteSQL`. Table names, column names and filters are pasted into the statement; only values
 * are bound.
 */
#include "app/core/database.h"

#include "app/core/comando.h"
#include "app/core/conexao.h"
#include "app/core/contexto.h"

namespace {

/// In the error's trace, an entry point's procedure is its name with the statement.
Recordset le(const char* entrada, const QString& sql, const Valores& valores)
{
    // Stays set after the read, until `ContextComplete` or `ContextAbort` clears it.
    vgbLeitura = true;
    return comRastro("Database.bas", QString("%1(%2)").arg(entrada, sql),
                     [&] { return Comando(sql).consulta(valores); });
}

std::pair<QStringList, Valores> colunasEValores(const Campos& campos)
{
    std::pair<QStringList, Valores> partes;
    for (const auto& [coluna, valor] : campos) {
        partes.first << coluna;
        partes.second.push_back(valor);
    }
    return partes;
}

} // namespace

int ExecuteSQL(const QString& sql, const Valores& valores)
{
    // It has to come before the `Comando` is made, since reopening drops the prepared statements.
    reabreSeFicouGravavel(); // Outside a transaction, this may open the connection anew.
    return comRastro("Database.bas", "ExecuteSQL(" + sql + ")",
                     [&] { return Comando(sql).executa(valores); });
}

Recordset OpenSnapshot(const QString& sql, const Valores& valores)
{
    return le("OpenSnapshot", sql, valores);
}

int atualizaLinhas(const QString& tabela, const Campos& campos, const QString& filtro,
                   const Valores& doFiltro)
{
    // Marks are bound in order, so the filter's values follow those of the columns: A and B give
    // "A = ?, B = ? WHERE ...". `campos` needs at least one column.
    auto [colunas, valores] = colunasEValores(campos);
    valores.insert(valores.end(), doFiltro.begin(), doFiltro.end());
    return ExecuteSQL("UPDATE " + tabela + " SET " + colunas.join(" = ?, ") + " = ? WHERE " + filtro,
                      valores);
}

Dynset OpenDynset(const QString& tabela, const QString& filtro, const Valores& valores)
{
    const QString condicao = filtro.isEmpty() ? QString() : "  WHERE " + filtro;
    // `Update` finds its row by this `linha` alias of the rowid, so it needs a row that was read
    // here.
    return {tabela, le("OpenDynset", " SELECT rowid AS linha, * FROM " + tabela + condicao, valores)};
}

void Dynset::AddNew(const Campos& campos) const
{
    const auto [colunas, valores] = colunasEValores(campos);
    const QStringList marcas(colunas.size(), "?");
    ExecuteSQL("INSERT INTO " + tabela + " (" + colunas.join(", ") + ") VALUES (" + marcas.join(", ") + ")",
               valores);
}

void Dynset::Update(const Linha& linha, const Campos& campos) const
{
    atualizaLinhas(tabela, campos, "rowid = ?", {linha["linha"]});
}

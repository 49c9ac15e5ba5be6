/*
 * Turns row operations into SQL text for the one table that mTabela describes. Values become
 * literals by the rule of their column: key values go through literaisDaChave, the others through
 * porColuna, which puts them in table order. Updates, deletions and single reads share the WHERE
 * clause of condicao. The public operations run inside comRastro with the module and their own
 * name, so the private helpers add no trace themselves.
 */
#include "app/core/classe_de_dados.h"

#include "app/core/chaves.h"
#include "app/core/contexto.h"
#include "app/core/transacao.h"

#include <algorithm>

/// The given values in the order of the table's columns; null where one is omitted.
std::vector<const Valor*> ClasseDeDados::porColuna(const Campos& campos, Escrita escrita) const
{
    // The pointers lead into campos, which must outlive the result. Names match without regard to
    // case, and a column given twice keeps its last value.
    std::vector<const Valor*> valores(mTabela.colunas.size());
    for (const Campo& campo : campos) {
        const auto coluna = std::ranges::find_if(mTabela.colunas, [&](const Coluna& candidata) {
            return campo.coluna.compare(candidata.nome, Qt::CaseInsensitive) == 0;
        });
        // Unknown columns are refused, not ignored, and so are columns marked soNoUpdate when a
        // row is inserted.
        if (coluna == mTabela.colunas.end() || (coluna->soNoUpdate && escrita == Escrita::Insert))
            throw Erro("Esta operação não grava a coluna " + campo.coluna + ".");
        valores[coluna - mTabela.colunas.begin()] = &campo.valor;
    }
    return valores;
}

QStringList ClasseDeDados::literaisDaChave(const Valores& chave) const
{
    // A key that is too short would otherwise drop a condition from the WHERE clause, and an
    // update or deletion could reach more rows than meant.
    if (chave.size() != mTabela.chave.size())
        throw Erro(QString("A chave de %1 tem %2 coluna(s).").arg(mTabela.nome).arg(mTabela.chave.size()));
    QStringList literais;
    for (size_t i = 0; i < chave.size(); ++i)
        SqlAddValue(literais, &chave[i], mTabela.chave[i].regra);
    return literais;
}

// For numeric key columns A and B with the values 4 and 2 this gives " WHERE A = 4 AND B = 2".
QString ClasseDeDados::condicao(const Valores& chave) const
{
    QStringList igualdades = literaisDaChave(chave);
    for (qsizetype i = 0; i < igualdades.size(); ++i)
        igualdades[i].prepend(QString(mTabela.chave[i].nome) + " = ");
    return " WHERE " + igualdades.join(" AND ");
}

int ClasseDeDados::insere(const Valores& chave, const Campos& campos) const
{
    QStringList literais = literaisDaChave(chave);
    QStringList colunas;
    for (const Coluna& coluna : mTabela.chave)
        colunas << coluna.nome;

    const auto valores = porColuna(campos, Escrita::Insert);
    for (size_t i = 0; i < valores.size(); ++i) {
        // Both calls get the same pointer, null for an omitted column, because the two lists must
        // stay in step: the third name belongs to the third literal.
        SqlAddColumn(colunas, valores[i], mTabela.colunas[i].nome);
        SqlAddValue(literais, valores[i], mTabela.colunas[i].regra);
    }
    // A single arg call replaces the markers in one pass. Chained calls would also replace a %2
    // that happens to stand inside a value's text.
    return ExecuteSQL(QString(" INSERT INTO %1 ( %2) VALUES (%3)")
                          .arg(mTabela.nome, colunas.join(", "), literais.join(", ")));
}

int ClasseDeDados::Insert(const Campos& campos) const
{
    return comRastro(mTabela.modulo, "Insert", [&] {
        if (mTabela.origemDaChave != Chave::Gerada)
            throw Erro(QString("A chave de %1 deve ser informada.").arg(mTabela.nome));
        // A row that is refused, by its fields or by the database, gives its key back.
        Transacao transacao;
        // One key value is drawn, so a generated key needs a table with exactly one key column;
        // literaisDaChave refuses any other.
        const int gerada = proximaChave(mTabela.nome, mTabela.chave.front().nome);
        const int linhas = insere({gerada}, campos);
        transacao.confirma();
        return linhas != 0 ? gerada : 0;
    });
}

int ClasseDeDados::Insert(const Valores& chave, const Campos& campos) const
{
    return comRastro(mTabela.modulo, "Insert", [&] {
        if (mTabela.origemDaChave != Chave::Informada)
            throw Erro(QString("A chave de %1 é gerada.").arg(mTabela.nome));
        return insere(chave, campos);
    });
}

int ClasseDeDados::Update(const Valores& chave, const Campos& campos) const
{
    return comRastro(mTabela.modulo, "Update", [&] {
        QStringList atribuicoes;
        const auto valores = porColuna(campos, Escrita::Update);
        for (size_t i = 0; i < valores.size(); ++i)
            SqlAddSet(atribuicoes, valores[i], mTabela.colunas[i].nome, mTabela.colunas[i].regra);
        return ExecuteSQL(
            QString(" UPDATE %1 SET %2%3").arg(mTabela.nome, atribuicoes.join(", "), condicao(chave)));
    });
}

int ClasseDeDados::Delete(const Valores& chave) const
{
    return comRastro(mTabela.modulo, "Delete",
                     [&] { return ExecuteSQL(QString(" DELETE FROM ") + mTabela.nome + condicao(chave)); });
}

std::optional<Linha> ClasseDeDados::Registro(const Valores& chave) const
{
    return comRastro(mTabela.modulo, "Registro", [&] {
        return primeira(OpenSnapshot(QString(" SELECT * FROM ") + mTabela.nome + condicao(chave)));
    });
}

Recordset ClasseDeDados::lista(const Lista& lista, const QString& camposPadrao, const QString& juncao) const
{
    // The parts of the request are pasted in as they are, and an empty filter or order leaves its
    // clause out. Without strCampos the column list is camposPadrao, so ListagemCompleta needs a
    // table with camposCompletos or a request that names its fields.
    QString sql = " SELECT " + (lista.strCampos.isEmpty() ? camposPadrao : lista.strCampos) + " FROM " +
                  mTabela.nome + juncao;
    if (!lista.strFiltro.isEmpty())
        sql += "  WHERE " + lista.strFiltro;
    if (!lista.strOrderBy.isEmpty())
        sql += " ORDER BY " + lista.strOrderBy;
    return OpenSnapshot(sql);
}

Recordset ClasseDeDados::Listagem(const Lista& pedido) const
{
    return comRastro(mTabela.modulo, "Listagem", [&] { return lista(pedido, "*", {}); });
}

Recordset ClasseDeDados::ListagemCompleta(const Lista& pedido) const
{
    return comRastro(mTabela.modulo, "ListagemCompleta",
                     [&] { return lista(pedido, mTabela.camposCompletos, mTabela.juncao); });
}

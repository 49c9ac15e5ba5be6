#pragma once

#include "app/core/database.h"
#include "app/core/literais.h"

struct Coluna {
    const char* nome;
    Regra regra = Regra::Numero;
    bool soNoUpdate = false;
};

enum class Chave { Gerada, Informada };

/// All that tells one data class from another.
struct Tabela {
    const char* nome;
    const char* modulo; ///< In the error trace.
    Chave origemDaChave;
    std::vector<Coluna> chave;
    std::vector<Coluna> colunas;
    const char* camposCompletos = nullptr; ///< With `juncao`, what `ListagemCompleta` reads.
    const char* juncao = nullptr;
};

/// The parts of a listing, as SQL text. Never user input.
struct Lista {
    QString strFiltro;
    QString strOrderBy;
    QString strCampos;
};

/// Row-by-row access to one table. A key is the values of the key columns, in their order.
class ClasseDeDados {
public:
    explicit ClasseDeDados(Tabela tabela) : mTabela(std::move(tabela)) {}

    /// For a table with a generated key: gives the new key.
    int Insert(const Campos& campos) const;

    /// For a table whose key the caller gives. This and the next two give the number of rows affected.
    int Insert(const Valores& chave, const Campos& campos) const;
    int Update(const Valores& chave, const Campos& campos) const;
    int Delete(const Valores& chave) const;

    std::optional<Linha> Registro(const Valores& chave) const;
    Recordset Listagem(const Lista& lista = {}) const;
    Recordset ListagemCompleta(const Lista& lista = {}) const;

protected:
    const Tabela mTabela;

private:
    enum class Escrita { Insert, Update };

    std::vector<const Valor*> porColuna(const Campos& campos, Escrita escrita) const;
    QStringList literaisDaChave(const Valores& chave) const;
    QString condicao(const Valores& chave) const;
    int insere(const Valores& chave, const Campos& campos) const;
    Recordset lista(const Lista& lista, const QString& camposPadrao, const QString& juncao) const;
};

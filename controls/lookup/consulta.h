#pragma once

#include "controls/lookup/tabela_de_chaves.h"

#include <functional>

class QSqlDatabase;

/// Where a list's rows come from. Every member is SQL written by the host, and is used as it stands.
struct Origem {
    QString chaves;
    QString codigo; ///< The first key column alone.
    QString descricao;
    QString tabela;
    QString filtro;
    QString ordem;
};

/// How a typed text is matched.
struct ModoDeBusca {
    bool emQualquerPosicao;
    bool tambemNaChave;
    QChar curinga;
};

/// SQL and the values of its placeholders, in their order. What the user typed travels only as a value,
/// so that no text can change a statement.
struct Sql {
    QString texto;
    QVariantList valores;
};

/// The statement for the rows that meet both `condicao` and the origin's filter; either may be empty.
Sql instrucao(const Origem& origem, const Sql& condicao = {});

Sql condicaoDeNumero(const Origem& origem, double numero);
Sql condicaoDeTexto(const Origem& origem, const QString& texto, const ModoDeBusca& modo);

/// Hands over the rows one by one, so that those before a failure are kept. Throws `Erro`.
void leEntradas(const QSqlDatabase& conexao, const Sql& instrucao, int nroChaves,
                const std::function<void(const Entrada&)>& recebe);

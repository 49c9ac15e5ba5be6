#pragma once

#include "app/core/database.h"
#include "app/core/traducao.h"

/// An entry of a list to choose from. Catalogue keys and static pressures are all exact in a double.
struct Opcao {
    double chave;
    QString descricao;
};

/// Implicitly shared, so that thousands of cells can hold the same list.
using Opcoes = QList<Opcao>;

/// The rows of a query that selects `chave` and `descricao`, the latter translated and in upper case.
inline Opcoes leOpcoes(const QString& sql, const Valores& valores = {})
{
    Opcoes opcoes;
    for (const Linha& linha : OpenSnapshot(sql, valores))
        opcoes.append({linha.real("chave"), fTraduz(linha.texto("descricao")).toUpper()});
    return opcoes;
}

inline Opcoes opcoesDeVelocidade()
{
    return leOpcoes(
        "SELECT cod_velocidade AS chave, dsc_velocidade AS descricao FROM SEL_VELOCIDADE ORDER BY 1");
}

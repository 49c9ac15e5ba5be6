#pragma once

// The data classes. They hold no state, so there is one constant object for each table.

#include "app/core/classe_de_dados.h"

/// `SEQUENCIA`, the key counters.
class ClasseDeSequencia : public ClasseDeDados {
public:
    ClasseDeSequencia();

    /// Always gives 0.
    int Insert(const Valores& chave, const Campos& campos) const;

    /// `proximaChave`, under the name by which the code outside core draws a key.
    int PROCURA_CHAVE(const QString& TABELA, const QString& CAMPO) const;

    /// Kept so that the counters' class has the whole family of operations; nothing here calls it.
    Dynset RegistrosEdicao(const QString& strFiltro = {}) const;
};

/// `SEL_PROJETO`, whose rows own those of six other tables.
class ClasseDeProjeto : public ClasseDeDados {
public:
    ClasseDeProjeto();

    /// Removes the project with all that belongs to it, or nothing. Gives the number of projects removed.
    int Delete(int cod_projeto) const;
};

/// Removes the items that `condicao` selects in `SEL_PROJETO_ITEM`, with their condition rows and
/// options, or nothing. Gives the number of items removed.
int apagaItens(const QString& condicao, const Valores& valores);

extern const ClasseDeSequencia cldbSEQUENCIA;
extern const ClasseDeProjeto cldbSEL_PROJETO;
extern const ClasseDeDados cldbSEL_PROJETO_ITEM;
extern const ClasseDeDados cldbSEL_PROJETO_I_OP;
extern const ClasseDeDados cldbSEL_PROJETO_ITEM_TIPO;
extern const ClasseDeDados cldbDADOS_DATA_SHEET;
extern const ClasseDeDados cldbDATA_SHEET;
extern const ClasseDeDados cldbDATA_SHEET_ITEM;
extern const ClasseDeDados cldbSEL_FILA;
extern const ClasseDeDados cldbSEL_MODELO;
extern const ClasseDeDados cldbSEL_TUBO;
extern const ClasseDeDados cldbSEL_MODELO_ANEXO;
extern const ClasseDeDados cldbSEL_CAPACIDADE;
extern const ClasseDeDados cldbSEL_VELOCIDADE;

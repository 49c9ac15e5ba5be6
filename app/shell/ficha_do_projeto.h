#pragma once

#include <QDate>
#include <QString>

#include <optional>

/// What the project record shows and saves.
struct FichaDoProjeto {
    QString descricao;
    QDate data;
    QString endereco;
    QString observacao;
    QString cliente;
    QString enderecoDoCliente;
    QString projetista;
};

std::optional<FichaDoProjeto> leFicha(int cod_projeto);

// Both stamp the project with the user and today's date.

/// Gives the new key.
int insereFicha(const FichaDoProjeto& ficha);

/// Throws `Erro` when the project is gone.
void atualizaFicha(int cod_projeto, const FichaDoProjeto& ficha);

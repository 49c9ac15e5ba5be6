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

    bool operator==(const FichaDoProjeto&) const = default;
};

std::optional<FichaDoProjeto> leFicha(int cod_projeto);

// Both stamp the project with the user and today's date.

/// A saved project's key, with its record as stored, which holds its texts without the blanks around them.
struct FichaGravada {
    int codigo;
    FichaDoProjeto ficha;
};

FichaGravada insereFicha(const FichaDoProjeto& ficha);

/// Throws `Erro` when the project is gone, or when another program has saved another record since the
/// screen read `lida`.
FichaGravada atualizaFicha(int cod_projeto, const FichaDoProjeto& lida, const FichaDoProjeto& ficha);

#pragma once

#include "app/core/codigos.h"
#include "app/core/valor.h"

/// What every step and report knows of its project.
struct Projeto {
    int codigo = 0;
    QDate data;
    QString nome;
    std::optional<int> modelo; ///< The choices stay empty until the model choice is saved.
    std::optional<int> tubo;
    std::optional<int> fila;
    Pressao pressao = Pressao::Nenhuma;
    TipoSimulacao tipo = TipoSimulacao::Nenhuma;
    std::optional<int> nroQuartos;
    Tubo funcoes;          ///< The duties of the tube type.
    QString textoDoModelo; ///< Model, tube and coil rows, translated and joined by "/".
};

// Another program on the same file may have deleted the project: all three then throw `Erro`.

Projeto leProjeto(int cod_projeto);
void atualizaProjeto(int cod_projeto, const Campos& campos);

/// For a save to call inside its transaction, so that it never succeeds on nothing.
void exigeProjeto(int cod_projeto);

/// The same for a save of every room, which must also find the rooms of the project's simulation as it
/// read them: choices stored for a room that another program has removed would stay behind.
void exigeQuartos(const Projeto& projeto, std::vector<int> itens);

/// "Performance" and "Selecionamento" translated; "Data Sheet" is the same in every language.
QString nomeDaSimulacao(TipoSimulacao tipo);

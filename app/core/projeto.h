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

/// The same for a save of every room, which must also find the rooms of the project's simulation as its
/// screen read them: the same items under the same numbers, `itens` in the order of the numbers. Another
/// program may have cut the rooms, or cut them and made them again under new keys. Written to the items
/// as read, the user's values would be lost for the rooms that are gone, and the rooms made anew would
/// be rated at conditions that nobody typed for them.
void exigeQuartos(const Projeto& projeto, const std::vector<int>& itens);

/// The same, for rooms held as structs that carry their item's key.
template <typename Quarto>
void exigeQuartos(const Projeto& projeto, const std::vector<Quarto>& quartos, int Quarto::*item)
{
    std::vector<int> itens;
    for (const Quarto& quarto : quartos)
        itens.push_back(quarto.*item);
    exigeQuartos(projeto, itens);
}

/// "Performance" and "Selecionamento" translated; "Data Sheet" is the same in every language.
QString nomeDaSimulacao(TipoSimulacao tipo);

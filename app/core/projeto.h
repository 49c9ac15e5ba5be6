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

// Another program on the same file may have deleted the project: both then throw `Erro`.

Projeto leProjeto(int cod_projeto);
/// Writes without comparing anything first: a save that has compared what it writes over calls it.
void atualizaProjeto(int cod_projeto, const Campos& campos);

// Several programs may work on one file, and each screen shows what it read. A save therefore checks,
// inside its transaction and before it writes, that the file still holds what its screen read: written
// over, the other program's change would be lost without a word, and written beside it, the user's
// entries would be kept for a model, a tube or rooms that they were never typed for.

/// The refusal of such a save; the user goes back and forth to see the other program's change.
[[noreturn]] void alteradoPorOutroPrograma(int cod_projeto);

/// For a save of a step to call inside its transaction: the project is still there, with the model,
/// tube, coil rows, pressure version, simulation and number of rooms that `lido` holds.
void exigeProjeto(const Projeto& lido);

/// A step's save of the project's own columns: all or nothing, once `exigeProjeto` has found `lido`.
void atualizaProjeto(const Projeto& lido, const Campos& campos);

/// The same, and `le` reads now what it read for the screen: the stored values that the save writes,
/// and the rooms and sizes that it builds on.
template <typename Dados>
void exigeLido(const Projeto& projeto, const Dados& lidos, Dados (*le)(const Projeto&))
{
    exigeProjeto(projeto);
    if (le(projeto) != lidos)
        alteradoPorOutroPrograma(projeto.codigo);
}

/// "Performance" and "Selecionamento" translated; "Data Sheet" is the same in every language.
QString nomeDaSimulacao(TipoSimulacao tipo);

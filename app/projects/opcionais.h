#pragma once

// The options that complete each room's ordering code.

#include "app/core/projeto.h"
#include "app/projects/opcao.h"

/// A position of the model's code whose value the user chooses.
struct Posicao {
    int codigo;
    QString legenda;
    bool dependeDaCapacidade;
};

/// In the order of the code, with their captions translated.
std::vector<Posicao> lePosicoes(const Projeto& projeto);

/// What a room has chosen at one position: the value's key, and its description as stored.
struct Escolhido {
    std::optional<int> valor;
    QString descricao;

    bool operator==(const Escolhido&) const = default;
};

/// The choices of the rooms of the project's simulation, by item and position.
std::map<std::pair<int, int>, Escolhido> leEscolhas(const Projeto& projeto);

struct Escolha {
    Opcoes opcoes;            ///< The values that the room may take.
    std::optional<int> valor; ///< As stored; it may no longer be among them.
};

struct OpcionaisDoQuarto {
    int item;
    QString tamanho;
    std::vector<Escolha> escolhas; ///< One for each position.
};

/// What the options' save writes over and builds on, as the file holds it: each room with its size, the
/// frequency that the heavy version's values go by, and its ordering code, and the rooms' choices.
struct OpcionaisGravados {
    struct Quarto {
        int item;
        int capacidade;
        std::optional<int> frequencia;
        std::optional<QString> codigoDaCapacidade;
        QString montado;

        bool operator==(const Quarto&) const = default;
    };
    std::vector<Quarto> quartos; ///< In the order of their numbers.
    std::map<std::pair<int, int>, Escolhido> escolhas;

    bool operator==(const OpcionaisGravados&) const = default;
};

OpcionaisGravados leOpcionaisGravados(const Projeto& projeto);

struct Opcionais {
    std::vector<Posicao> posicoes;
    std::vector<OpcionaisDoQuarto> quartos; ///< As `gravados` has them.
    OpcionaisGravados gravados;
};

Opcionais sCarregaOpcionais(const Projeto& projeto);

/// Stores the choices and the ordering codes that follow from them, all or nothing, unless another
/// program has changed what `opcionais.gravados` holds.
void fGravaOpcionais(const Projeto& projeto, const Opcionais& opcionais);

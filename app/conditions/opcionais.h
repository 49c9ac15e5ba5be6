#pragma once

// The options that complete each room's ordering code.

#include "app/core/projeto.h"
#include "app/ui/opcao.h"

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

struct Opcionais {
    std::vector<Posicao> posicoes;
    std::vector<OpcionaisDoQuarto> quartos;
};

Opcionais sCarregaOpcionais(const Projeto& projeto);

/// Stores the choices and the ordering codes that follow from them, all or nothing.
void fGravaOpcionais(const Projeto& projeto, const Opcionais& opcionais);

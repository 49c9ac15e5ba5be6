#pragma once

// The design conditions in the database. Only the duties that the project's tube has are read and written.

#include "app/core/projeto.h"
#include "app/projects/entradas_das_condicoes.h"
#include "app/projects/opcao.h"

struct CondicoesDoItem {
    int item = 0;
    Entradas entradas; ///< A stored 0 is an empty box.

    bool operator==(const CondicoesDoItem&) const = default;
};

/// In the order of the rooms' numbers.
std::vector<CondicoesDoItem> sCarregaDadosQuartos(const Projeto& projeto);

/// What the defaults' save writes over: the base item's conditions, and those of the other items, which
/// take the defaults.
struct ValoresDefault {
    Entradas base;
    std::vector<CondicoesDoItem> itens;

    bool operator==(const ValoresDefault&) const = default;
};

ValoresDefault sCarregaValoresDefault(const Projeto& projeto);

/// Which condition rows take the defaults. Fan speed, pressure and frequency always reach every item.
enum class Alcance { Todas, SemCondicoes };

// Both saves are all or nothing, and write nothing once another program has changed what their screen
// read, `lidos`.
void fGravaValoresDefault(const Projeto& projeto, const ValoresDefault& lidos, const Entradas& entradas,
                          Alcance alcance);
void fGravaDadosQuartos(const Projeto& projeto, const std::vector<CondicoesDoItem>& lidos,
                        const std::vector<CondicoesDoItem>& quartos);

Opcoes opcoesDePressaoExterna();
Opcoes opcoesDeFrequencia();

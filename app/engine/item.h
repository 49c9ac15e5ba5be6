#pragma once

// What a run reads of a project, and of the catalogue besides its points (those are in tabela.h).

#include "app/engine/pedido.h"
#include "app/engine/ponto.h"

#include <optional>
#include <vector>

namespace motor {

/// A base item or a room, with what its project adds. A Null code reads as 0, which no block has.
struct Item {
    int codigo;
    int projeto;
    TipoSimulacao simulacao;
    int nroquarto;
    int modelo;
    Tubo tubo;
    int fila;
    int velocidade;
    Pressao pressao;
    std::optional<float> perdaDeCarga;
    int frequencia;

    Bloco bloco(int capacidade, Tipo tipo) const { return {capacidade, tipo, velocidade, fila}; }
};

/// A condition row: the conditions of one duty, and the capacities required of it (0 for none).
struct LinhaDeCondicoes {
    Tipo tipo;
    Condicoes condicoes;
    bool fluxoNulo;
    float CT_INFORMADO;
    float CS_INFORMADO;
};

/// Empty when the item, its project or the project's tube type is missing.
std::optional<Item> leItem(int cod_item);

/// The rows of the tube type's duties, cooling first. A tube type without any duty gets them all.
std::vector<LinhaDeCondicoes> leCondicoes(const Item& item);

/// The sizes of the item's model, smallest first.
std::vector<int> leCapacidadesDoModelo(const Item& item);

enum class Lado { Menor, Maior };

/// The size next to this one in its model, on that side.
std::optional<int> leCapacidadeVizinha(int capacidade, Lado lado);

/// Whether the size is made in the heavy version at that frequency.
bool existeNoHeavy(int capacidade, int frequencia);

/// The heavy version's multipliers of the four results. A static pressure of 0 takes the lowest that
/// has any.
std::optional<Desempenho> fSelecionaSel_Fator_Heavy(float perdaDeCarga, int capacidade, int fila,
                                                    int velocidade);

} // namespace motor

#pragma once

#include "app/core/projeto.h"

inline constexpr int maximoDeUnidades = 32767;

/// Stores the project's simulation and gives it the items that it needs, all or nothing. `nroQuartos`
/// counts only for a Selecionamento: rooms above it go, and missing ones are created.
/// Items of the other simulations stay.
/// Nothing is written once another program has changed the project's choices since its step read `lido`.
void gravaSimulacao(const Projeto& lido, TipoSimulacao tipo, int nroQuartos);

/// The rooms that the project has, also while another simulation is chosen.
int contaQuartos(int cod_projeto);

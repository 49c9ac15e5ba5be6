#pragma once

#include "app/core/projeto.h"

/// Runs the engine, as one run: on the base item of a Performance, or on every room of a Selecionamento.
void executaSimulacao(const Projeto& projeto);

#pragma once

// What the runs write into a project. Each routine does all or nothing; finding no row is no error.

#include "app/engine/item.h"
#include "app/engine/ponto.h"

namespace motor {

/// The items of the base item's project and simulation, but the base item itself.
void fDeletaResultados(const Item& base);

/// The item with its condition rows.
void fDeletaSel_Projeto_Item_porITEM(int cod_item);

/// A new item of one unit, with the project, simulation, fan speed and version of the base item.
void fInsereSel_Projeto_Item(int cod_item, const Item& base, int capacidade, int nroquarto,
                             const QString& nome);

void fInsereSel_Projeto_Item_Tipo(int cod_item, Tipo tipo, const Ponto& ponto);
void fUpDateSel_Projeto_Item(int cod_item, int capacidade);

/// An `av` of 0 leaves the row's water difference as it is.
void fUpDateSel_Projeto_Item_Tipo(int cod_item, Tipo tipo, const Desempenho& desempenho, double av);

void fInsereDados_Data_Sheet(int cod_projeto, const Bloco& bloco, const Ponto& ponto, float fluxoInformado);
void fDeletaDados_Data_Sheet(int cod_projeto);

} // namespace motor

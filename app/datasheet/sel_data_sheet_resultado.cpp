/*
 * Calculates the sheet when the screen loads, shows it in the grid and writes the report from the
 * same object.
 */
#include "app/datasheet/sel_data_sheet_resultado.h"

#include "app/datasheet/grade_da_folha.h"
#include "app/datasheet/rel_data_sheet.h"
#include "app/presentation/relatorio.h"
#include "app/projects/folha.h"

SelDataSheetResultado::SelDataSheetResultado(PilhaDeTelas& pilha)
    : Passo(pilha, {.caixaDeCarga = true}), MSHFlexGrid1(new GradeDaFolha("MSHFlexGrid1"))
{
    corpo()->addWidget(MSHFlexGrid1, 1);
}

void SelDataSheetResultado::carrega()
{
    Folha folha(projeto(), mTamanhos.ordemIni, mTamanhos.ordemFim);
    folha.sCarregaCalcula();
    folha.lePontos();
    // The grid takes over the finished sheet, and `sGeraRelDataSheet` reads it from there, so the
    // report needs no second calculation.
    MSHFlexGrid1->sMontaGrid(std::move(folha));
}

void SelDataSheetResultado::sGeraRelDataSheet()
{
    geraRelatorio(this, TipoSimulacao::DataSheet, projeto(),
                  [this](Pagina& pagina) { escreveDataSheet(pagina, MSHFlexGrid1->folha()); });
}

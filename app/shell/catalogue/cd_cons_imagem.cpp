/*
 * Shows the models' attachments in a grid, from which a double click opens one record and the
 * button deletes the marked ones. CarregaGrid is what fills the grid: both the return to this
 * screen and a deletion go through it, so the rows are read from the database again each time.
 */
#include "app/shell/catalogue/cd_cons_imagem.h"

#include "app/core/tabelas.h"
#include "app/ui/auxiliares.h"
#include "app/ui/nomes_das_telas.h"
#include "app/ui/pilha_de_telas.h"

cdconsImagem::cdconsImagem(PilhaDeTelas& pilha)
    : Tela(pilha, "CONSULTA IMAGENS"),
      GridImagem(new ListaComMarcas("GridImagem", {{"Código do Anexo", 3200, "cod_anexo"},
                                                   {"Modelo", 2593, "dsc_modelo"},
                                                   {"Ordem", 1535, "nro_ordem"},
                                                   {"Descrição", 3519, "dsc_anexo"},
                                                   {"Imagem", 3360, "anexo"},
                                                   {"Tipo Imagem", 2858, "anexo_tipo_mme"}}))
{
    corpo()->addWidget(GridImagem, 1);
    corpo()->addWidget(GridImagem->criaContador());

    botaoAEsquerda("btnExcluir", "Excluir", [this] { exclui(); });
    trata(GridImagem, &ListaComMarcas::DblClick,
          [this] { mPilha.abre(telas::cdImagem, GridImagem->atual()); });
}

/// Back from a record, the list shows what changed there, and the cursor stays where it was.
void cdconsImagem::Activate()
{
    // The row number is taken before the reload, which puts new rows in the grid. It is the
    // position that is kept, not the record: if an earlier row has gone, the next record stands
    // there.
    const int linha = GridImagem->currentIndex().row();
    CarregaGrid();
    GridImagem->selectRow(linha);
}

void cdconsImagem::CarregaGrid()
{
    // The columns are named, so that the files' contents stay in the database.
    GridImagem->preenche(cldbSEL_MODELO_ANEXO.ListagemCompleta(
        {.strOrderBy = "SEL_MODELO.dsc_modelo",
         .strCampos = "cod_anexo, dsc_modelo, nro_ordem, dsc_anexo, anexo, anexo_tipo_mme"}));
    if (GridImagem->model()->rowCount() == 0)
        informa(this, "Não existe nenhum registro!");
}

void cdconsImagem::exclui()
{
    const std::vector<int> marcados = GridImagem->marcados();
    // Each pair is a condition that refuses the action and the message for it; with nothing
    // marked, no deletion starts.
    if (!aceita(primeiraFalha({{marcados.empty(), "Selecione pelo menos uma imagem para exclusão!"}})))
        return;
    for (const int anexo : marcados)
        cldbSEL_MODELO_ANEXO.Delete({anexo});
    CarregaGrid();
}

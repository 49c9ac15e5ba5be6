#include "app/shell/cd_cons_projeto.h"

#include "app/core/tabelas.h"
#include "app/ui/carregamento.h"
#include "app/ui/nomes_das_telas.h"
#include "app/ui/pilha_de_telas.h"

cdConsProjeto::cdConsProjeto(PilhaDeTelas& pilha)
    : Tela(pilha, "CONSULTA PROJETO"),
      GridProjetos(new ListaComMarcas("GridProjetos",
                                      {{"Código do Projeto", 2990, "cod_projeto"},
                                       {"Data do Projeto", 2619, "dat_projeto", Formato::Data},
                                       {"Nome do Projeto", 4842, "dsc_projeto"},
                                       {"Cliente", 3598, "nom_cliente"},
                                       {"Última Atualização", 3016, "dat_alteracao", Formato::Data}},
                                      ListaComMarcas::Marcas::Sim, vgnIdioma == Idioma::Espanhol ? 1.25 : 1))
{
    auto* dica =
        new Rotulo("    Selecione o projeto e clique no botão Próximo ou clique duas vezes sobre o projeto");
    dica->setFrameShape(QFrame::StyledPanel);
    dica->setMargin(5);
    dica->setWordWrap(true);
    corpo()->addWidget(dica);
    corpo()->addWidget(GridProjetos, 1);
    corpo()->addWidget(GridProjetos->criaContador());

    botaoADireita("btnProximo", "Próximo", [this] { abreMarcado(); });
    botaoAEsquerda("btnExcluir", "Excluir", [this] { exclui(); });
    trata(GridProjetos, &ListaComMarcas::DblClick,
          [this] { mPilha.abre(telas::cdProjeto, GridProjetos->atual(), {.emLugarDe = this}); });
}

void cdConsProjeto::DisplayRecord()
{
    GridProjetos->preenche(cldbSEL_PROJETO.Listagem(
        {.strOrderBy = "cod_projeto",
         .strCampos = "cod_projeto, dat_projeto, dsc_projeto, nom_cliente, dat_alteracao"}));
}

void cdConsProjeto::exclui()
{
    const std::vector<int> marcados = GridProjetos->marcados();
    if (!aceita(primeiraFalha({{marcados.empty(), "Selecione um projeto para exclusão!"}})))
        return;
    const Espera espera;
    for (const int projeto : marcados)
        cldbSEL_PROJETO.Delete(projeto);
    DisplayRecord();
}

void cdConsProjeto::abreMarcado()
{
    const std::vector<int> marcados = GridProjetos->marcados();
    if (aceita(primeiraFalha({
            {marcados.size() > 1, "Selecione apenas um projeto"},
            {marcados.empty(), "Selecione um projeto"},
        })))
        mPilha.abre(telas::cdProjeto, marcados.front(), {.emLugarDe = this});
}

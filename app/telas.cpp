#include "app/telas.h"

#include "app/conditions/sel_dados_basico.h"
#include "app/conditions/sel_opcional.h"
#include "app/conditions/sel_selecionamento.h"
#include "app/datasheet/sel_data_sheet.h"
#include "app/datasheet/sel_data_sheet_resultado.h"
#include "app/presentation/sel_apresentacao_codigo.h"
#include "app/results/sel_seq.h"
#include "app/shell/catalogue/cd_cons_imagem.h"
#include "app/shell/catalogue/cd_imagem.h"
#include "app/shell/catalogue/pr_imp_tabelas.h"
#include "app/shell/cd_cons_projeto.h"
#include "app/shell/cd_projeto.h"
#include "app/shell/cd_sel_modelo.h"
#include "app/shell/sel_idioma.h"
#include "app/shell/sel_tipo_simulacao.h"
#include "app/ui/pilha_de_telas.h"

void registraTelas(PilhaDeTelas& pilha)
{
    pilha.registra<SelIdioma>("SelIdioma", PilhaDeTelas::Permanencia::Fixa);
    pilha.registra<cdImagem>("cdImagem");
    pilha.registra<cdconsImagem>("cdconsImagem");
    pilha.registra<prImpTabelas>("prImpTabelas");
    pilha.registra<cdConsProjeto>("cdConsProjeto");
    pilha.registra<cdProjeto>("cdProjeto");
    pilha.registra<cdSel_Modelo>("cdSel_Modelo");
    pilha.registra<Sel_Tipo_Simulacao>("Sel_Tipo_Simulacao");
    pilha.registra<SelDadosBasico>("SelDadosBasico");
    pilha.registra<selSelecionamento>("selSelecionamento");
    pilha.registra<SelSeqPerformance>("SelSeqPerformance");
    pilha.registra<SelSeqSelecionamento>("SelSeqSelecionamento");
    pilha.registra<SelOpcional>("SelOpcional");
    pilha.registra<selDataSheet>("selDataSheet");
    pilha.registra<SelDataSheetResultado>("SelDataSheetResultado");
    pilha.registra<SelApresentacaoCodigo>("SelApresentacaoCodigo");
}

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
#include "app/ui/nomes_das_telas.h"
#include "app/ui/pilha_de_telas.h"

void registraTelas(PilhaDeTelas& pilha)
{
    pilha.registra<SelIdioma>(telas::SelIdioma, PilhaDeTelas::Permanencia::Fixa);
    pilha.registra<cdImagem>(telas::cdImagem);
    pilha.registra<cdconsImagem>(telas::cdconsImagem);
    pilha.registra<prImpTabelas>(telas::prImpTabelas);
    pilha.registra<cdConsProjeto>(telas::cdConsProjeto);
    pilha.registra<cdProjeto>(telas::cdProjeto);
    pilha.registra<cdSel_Modelo>(telas::cdSel_Modelo);
    pilha.registra<Sel_Tipo_Simulacao>(telas::Sel_Tipo_Simulacao);
    pilha.registra<SelDadosBasico>(telas::SelDadosBasico);
    pilha.registra<selSelecionamento>(telas::selSelecionamento);
    pilha.registra<SelSeqPerformance>(telas::SelSeqPerformance);
    pilha.registra<SelSeqSelecionamento>(telas::SelSeqSelecionamento);
    pilha.registra<SelOpcional>(telas::SelOpcional);
    pilha.registra<selDataSheet>(telas::selDataSheet);
    pilha.registra<SelDataSheetResultado>(telas::SelDataSheetResultado);
    pilha.registra<SelApresentacaoCodigo>(telas::SelApresentacaoCodigo);
}

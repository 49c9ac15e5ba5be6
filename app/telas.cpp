/*
 * Ties the screen classes to the stack that shows them by name. `registra` is given only a type,
 * so the name comes from the class itself, as with `nomeDaTela` in `Sel_Tipo_Simulacao`. The
 * window's constructor makes the stack and `inicia` shows the first screen, so registration
 * belongs between the two.
 */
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
    // The one screen registered with `Permanencia::Fixa`; the others take the default of
    // `registra`.
    pilha.registra<SelIdioma>(PilhaDeTelas::Permanencia::Fixa);
    pilha.registra<cdImagem>();
    pilha.registra<cdconsImagem>();
    pilha.registra<prImpTabelas>();
    pilha.registra<cdConsProjeto>();
    pilha.registra<cdProjeto>();
    pilha.registra<cdSel_Modelo>();
    pilha.registra<Sel_Tipo_Simulacao>();
    pilha.registra<SelDadosBasico>();
    pilha.registra<selSelecionamento>();
    pilha.registra<SelSeqPerformance>();
    pilha.registra<SelSeqSelecionamento>();
    pilha.registra<SelOpcional>();
    pilha.registra<selDataSheet>();
    pilha.registra<SelDataSheetResultado>();
    pilha.registra<SelApresentacaoCodigo>();
}

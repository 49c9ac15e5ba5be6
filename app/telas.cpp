#include "app/telas.h"

#include "app/shell/cd_cons_projeto.h"
#include "app/shell/cd_projeto.h"
#include "app/shell/cd_sel_modelo.h"
#include "app/shell/sel_idioma.h"
#include "app/shell/sel_tipo_simulacao.h"
#include "app/ui/pilha_de_telas.h"

void registraTelas(PilhaDeTelas& pilha)
{
    pilha.registra<SelIdioma>("SelIdioma", PilhaDeTelas::Permanencia::Fixa);
    pilha.registra<cdConsProjeto>("cdConsProjeto");
    pilha.registra<cdProjeto>("cdProjeto");
    pilha.registra<cdSel_Modelo>("cdSel_Modelo");
    pilha.registra<Sel_Tipo_Simulacao>("Sel_Tipo_Simulacao");
}

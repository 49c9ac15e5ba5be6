#include "app/shell/cd_sel_modelo.h"

#include "app/ui/formulario.h"
#include "app/ui/nomes_das_telas.h"
#include "app/ui/pilha_de_telas.h"

namespace {

constexpr char nenhumTubo[] = "cod_tubo = 0";

QString tubosDoModelo(int modelo)
{
    return QString("cod_tubo IN (SELECT cod_tubo FROM SEL_MODELO_TUBO_FILA WHERE cod_modelo = %1)")
        .arg(modelo);
}

QString pressoesDoModelo(int modelo)
{
    return QString("cod_pressao IN (SELECT cod_pressao FROM SEL_MODELO_PRESSAO WHERE cod_modelo = %1)")
        .arg(modelo);
}

Opcoes filasDe(std::optional<int> modelo, std::optional<int> tubo)
{
    return leOpcoes(R"(
        SELECT cod_fila AS chave, dsc_fila AS descricao FROM SEL_FILA
        WHERE cod_fila IN (SELECT cod_fila FROM SEL_MODELO_TUBO_FILA WHERE cod_modelo = ? AND cod_tubo = ?)
        ORDER BY cod_fila)",
                    {modelo, tubo});
}

} // namespace

cdSel_Modelo::cdSel_Modelo(PilhaDeTelas& pilha)
    : Passo(pilha, {.etapa = Etapa::Modelo}),
      cboModelo(new Combo("cboModelo", {"SEL_MODELO", "cod_modelo", "dsc_modelo"})),
      cboTipo(new Combo("cboTipo", {"SEL_TUBO", "cod_tubo", "dsc_tubo", {}, nenhumTubo})),
      cboFila(new Combo("cboFila")),
      cboPressao(new Combo("cboPressao", {"SEL_PRESSAO", "cod_pressao", "dsc_pressao"}))
{
    auto* campos = new Formulario(360);
    corpo()->addLayout(campos);
    corpo()->addStretch();
    campos->linha("Modelo :", cboModelo, Preenchimento::Obrigatorio);
    campos->linha("Tipo de Tubo :", cboTipo, Preenchimento::Obrigatorio);
    campos->linha("Filas Serpentina :", cboFila, Preenchimento::Obrigatorio);
    campos->linha("Pressão Estática :", cboPressao, Preenchimento::Obrigatorio);
    campos->rodape(notaDeObrigatorios());

    trata(cboModelo, &Combo::Selecao, [this] { modeloEscolhido(); });
    trata(cboModelo, &Combo::AoLimpar, [this] { cboTipo->Requery(nenhumTubo); });
    trata(cboTipo, &Combo::Selecao, [this] { tuboEscolhido(); });
}

void cdSel_Modelo::modeloEscolhido()
{
    const int modelo = cboModelo->chave().value_or(0);
    cboFila->RemoveAll();
    cboTipo->Requery(tubosDoModelo(modelo));
    cboTipo->SelecionaPrimeiro();
    cboPressao->Requery(pressoesDoModelo(modelo));
    cboPressao->SelecionaPrimeiro();
}

void cdSel_Modelo::tuboEscolhido()
{
    sCarregaCombo(cboFila, filasDe(cboModelo->chave(), cboTipo->chave()));
}

void cdSel_Modelo::carrega()
{
    if (!projeto().modelo) {
        cboModelo->SelecionaPrimeiro();
        return;
    }
    // In this order: each choice refills the lists under it.
    cboModelo->Encontrar(*projeto().modelo);
    cboTipo->Encontrar(projeto().tubo.value_or(0));
    cboFila->Encontrar(projeto().fila.value_or(0));
    cboPressao->Encontrar(int(projeto().pressao));
}

void cdSel_Modelo::anterior()
{
    if (!mPilha.abre(telas::cdProjeto, codProjeto(), {.emLugarDe = this}))
        mPilha.fecha(this);
}

void cdSel_Modelo::proximo()
{
    if (!aceita(primeiraFalha({
            {!cboModelo->chave(), "Modelo não informado!", cboModelo},
            {!cboTipo->chave(), "Tipo de Tubo não informado!", cboTipo},
            {!cboFila->chave(), "Filas Serpentina não informada!", cboFila},
            {!cboPressao->chave(), "Pressão não informada!", cboPressao},
        })))
        return;
    atualizaProjeto(projeto(), {{"cod_modelo", cboModelo->chave()},
                                {"cod_tubo", cboTipo->chave()},
                                {"cod_fila", cboFila->chave()},
                                {"cod_pressao", cboPressao->chave()}});
    vaiDepoisDeGravar([&] { vaiPara(telas::Sel_Tipo_Simulacao); });
}

#include "app/shell/catalogue/pr_imp_tabelas.h"

#include "app/shell/catalogue/botao_de_procura.h"
#include "app/shell/catalogue/importacao.h"
#include "app/ui/auxiliares.h"
#include "app/ui/carregamento.h"
#include "app/ui/formulario.h"

#include <QFileInfo>

namespace {
constexpr char nenhumaCapacidade[] = "cod_capacidade = 0";
}

prImpTabelas::prImpTabelas(PilhaDeTelas& pilha)
    : Tela(pilha, "IMPORTA TABELAS TÉCNICAS"),
      cboModelo(new Combo("cboModelo", {"SEL_MODELO", "cod_modelo", "dsc_modelo"})),
      cboCapacidade(new Combo("cboCapacidade",
                              {"SEL_CAPACIDADE", "cod_capacidade", "dsc_capacidade", {}, nenhumaCapacidade})),
      cboFila(new Combo("cboFila", {"SEL_FILA", "cod_fila", "dsc_fila"})),
      cbovelocidade(new Combo("cbovelocidade", {"SEL_VELOCIDADE", "cod_velocidade", "dsc_velocidade"})),
      cboTipo(new Combo("cboTipo", {"SEL_TIPO", "cod_tipo", "dsc_tipo"})),
      txtenviar(new CaixaDeTexto("txtenviar", AjustesDeTexto{}))
{
    auto* campos = new Formulario(460);
    corpo()->addLayout(campos);
    corpo()->addStretch();
    campos->linha("Modelo :", cboModelo, Preenchimento::Obrigatorio);
    campos->linha("Capacidade :", cboCapacidade, Preenchimento::Obrigatorio);
    campos->linha("Fila :", cboFila, Preenchimento::Obrigatorio);
    campos->linha("Vel. Ventilador :", cbovelocidade, Preenchimento::Obrigatorio);
    campos->linha("Tipo :", cboTipo, Preenchimento::Obrigatorio);
    campos->linha("Arquivo :", txtenviar, botaoDeProcura(txtenviar));
    campos->rodape(notaDeObrigatorios());

    botaoADireita("btnEnviar", "Enviar", [this] { envia(); });
    trata(cboModelo, &Combo::Selecao,
          [this] { cboCapacidade->Requery(QString("cod_modelo = %1").arg(cboModelo->chave().value_or(0))); });
    trata(cboModelo, &Combo::AoLimpar, [this] { cboCapacidade->Requery(nenhumaCapacidade); });
}

std::optional<Falha> prImpTabelas::fValidaCampos() const
{
    return primeiraFalha({
        {!cboModelo->chave(), "Por favor, selecione um modelo!", cboModelo},
        {!cboCapacidade->chave(), "Por favor, selecione a capacidade!", cboCapacidade},
        {!cboFila->chave(), "Por favor, selecione uma fila serpentina!", cboFila},
        {!cbovelocidade->chave(), "Por favor, selecione uma velocidade!", cbovelocidade},
        {!cboTipo->chave(), "Por favor, selecione um tipo!", cboTipo},
        {txtenviar->vazia(), "Por favor, selecione o arquivo a ser importado!", txtenviar},
        {!QFileInfo(txtenviar->Text()).isFile(), "Arquivo não encontrado!", txtenviar},
        {!txtenviar->Text().endsWith("xls"), "Arquivo invalido!"},
    });
}

void prImpTabelas::envia()
{
    if (!aceita(fValidaCampos()))
        return;
    {
        const Espera espera;
        fImportaPlanilha(txtenviar->Text(), {.capacidade = *cboCapacidade->chave(),
                                             .tipo = Tipo(*cboTipo->chave()),
                                             .velocidade = *cbovelocidade->chave(),
                                             .fila = *cboFila->chave()});
    }
    informa(this, "Dados importados com sucesso.");
    LimpaCampos();
    cboModelo->setFocus();
}

void prImpTabelas::LimpaCampos()
{
    for (Combo* combo : {cboModelo, cboCapacidade, cboFila, cbovelocidade, cboTipo})
        combo->Clear();
    txtenviar->limpa();
}

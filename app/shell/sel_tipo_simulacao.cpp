#include "app/shell/sel_tipo_simulacao.h"

#include "app/projects/itens_do_projeto.h"
#include "app/ui/estilo.h"
#include "app/ui/formulario.h"
#include "app/ui/nomes_das_telas.h"

#include <QButtonGroup>
#include <QRadioButton>

using enum TipoSimulacao;

Sel_Tipo_Simulacao::Sel_Tipo_Simulacao(PilhaDeTelas& pilha)
    : Passo(pilha, {.etapa = Etapa::TipoDeSimulacao}), optTipoSimulacao(new QButtonGroup(this)),
      txtnroquartos(new CaixaDeTexto("txtnroquartos", AjustesDeInteiro{}))
{
    auto* campos = new Formulario(200);
    corpo()->addLayout(campos);
    corpo()->addStretch();
    for (const auto& [tipo, legenda] : {std::pair{Performance, "Performance"},
                                        {Selecionamento, "Selecionamento"},
                                        {DataSheet, "Data Sheet"}}) {
        auto* opcao = new QRadioButton(legenda);
        opcao->setObjectName(QString("optTipoSimulacao%1").arg(optTipoSimulacao->buttons().size()));
        poeEmNegrito(opcao);
        optTipoSimulacao->addButton(opcao, int(tipo));
        campos->rodape(opcao);
    }
    txtnroquartos->setMaximumWidth(80);
    txtnroquartos->setEnabled(false);
    campos->linha("Número de unidades:", txtnroquartos);

    trata(optTipoSimulacao, &QButtonGroup::idToggled, [this] { opcaoMudou(); });
}

TipoSimulacao Sel_Tipo_Simulacao::escolhido() const
{
    return optTipoSimulacao->checkedButton() ? TipoSimulacao(optTipoSimulacao->checkedId()) : Nenhuma;
}

void Sel_Tipo_Simulacao::opcaoMudou()
{
    // The count starts from the rooms that exist: a 1 that went unnoticed would delete all the others.
    const bool comQuartos = escolhido() == Selecionamento;
    txtnroquartos->setEnabled(comQuartos);
    txtnroquartos->setValue(comQuartos ? std::optional<double>(qMax(1, contaQuartos(codProjeto())))
                                       : std::nullopt);
}

void Sel_Tipo_Simulacao::carrega()
{
    // Only the selection corrects its results for the heavy version.
    vgnPressao = projeto().pressao;
    const bool heavy = vgnPressao == Pressao::Heavy;
    optTipoSimulacao->button(int(Performance))->setVisible(!heavy);
    optTipoSimulacao->button(int(DataSheet))->setVisible(!heavy);

    if (QAbstractButton* opcao = optTipoSimulacao->button(int(heavy ? Selecionamento : projeto().tipo))) {
        opcao->setChecked(true);
        opcao->setFocus();
    }
    if (projeto().tipo == Selecionamento)
        txtnroquartos->setValue(projeto().nroQuartos.value_or(1));
}

void Sel_Tipo_Simulacao::proximo()
{
    const TipoSimulacao tipo = escolhido();
    const double unidades = txtnroquartos->Value().value_or(0);
    if (!aceita(primeiraFalha({
            {tipo == Nenhuma, "Por favor, marque uma das opções!"},
            {tipo == Selecionamento && unidades < 1, "O número de unidades deve ser maior ou igual a 1!"},
            {unidades > maximoDeUnidades, "O número de unidades não pode ser maior que 32767!"},
        })))
        return;
    gravaSimulacao(projeto(), tipo, int(unidades));
    vaiDepoisDeGravar([&] { vaiPara(tipo == DataSheet ? telas::selDataSheet : telas::SelDadosBasico); });
}

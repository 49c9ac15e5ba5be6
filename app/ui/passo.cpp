/*
 * Builds the frame that the wizard steps share and reads their project into it. `PilhaDeTelas`
 * first hands over the project's key through `recebe`, then calls `Activate`, which fills the
 * header band and after it the step's own `carrega`. `mCarregado` records that both went through,
 * and `btnProximo` stays disabled until then.
 */
#include "app/ui/passo.h"

#include "app/core/datas.h"
#include "app/core/traducao.h"
#include "app/ui/carregamento.h"
#include "app/ui/estilo.h"
#include "app/ui/nomes_das_telas.h"
#include "app/ui/pilha_de_telas.h"

#include <QGridLayout>

Passo::Passo(PilhaDeTelas& pilha, const Moldura& moldura) : Tela(pilha, "CADASTRO PROJETO"), mMoldura(moldura)
{
    auto* cabecalho = new QWidget;
    pinta(cabecalho, cor::cinzaClaro);
    corpo()->addWidget(cabecalho);
    auto* grade = new QGridLayout(cabecalho);
    grade->setContentsMargins(10, 6, 10, 6);
    grade->setVerticalSpacing(4);
    // Each field takes two grid columns: `coluna` 1 puts its caption in column 2 and its value in
    // column 3, and only the value stretches.
    const auto campo = [grade](int linha, int coluna, const QString& legenda, TextoPuro* valor) {
        // A long name wraps, and never widens the window.
        valor->setWordWrap(true);
        valor->setMinimumWidth(1);
        grade->addWidget(new Rotulo(legenda), linha, 2 * coluna, Qt::AlignRight);
        grade->addWidget(valor, linha, 2 * coluna + 1);
        grade->setColumnStretch(2 * coluna + 1, 1);
        return valor;
    };
    campo(0, 0, "Data :", lbldataprojeto);
    campo(0, 1, "Projeto :", lblnomprojeto);
    // Labels that the stage does not have stay null, which `sCarregaCabecalho` checks.
    if (moldura.etapa != Etapa::Modelo)
        lblModelo = campo(1, 0, "Modelo :", new TextoPuro("lblModelo", "modelo"));

    btnProximo = botaoADireita("btnProximo", "Próximo", [this] { proximo(); });
    botaoADireita("btnAnterior", "Anterior", [this] { anterior(); });
    if (moldura.etapa == Etapa::Simulacao) {
        lbltiposimulacao = campo(1, 1, "Tipo :", new TextoPuro("lbltiposimulacao", "tipo"));
        botaoAEsquerda("btntiposimulacao", "Tipo Simulação", [this] { vaiPara(telas::Sel_Tipo_Simulacao); });
    }
}

bool Passo::recebe(std::optional<int> chave)
{
    // Without a key the result is false, and the stack leaves the user on the screen they were on.
    if (chave)
        pCodProjeto(*chave);
    return chave.has_value();
}

void Passo::Activate()
{
    // The stack calls this each time the step comes to the front; a second load would overwrite
    // what the user has entered.
    if (mCarregado)
        return;
    // A screen that failed to load must neither save its blanks nor lead on to stale results.
    btnProximo->setEnabled(false);
    std::optional<Carregamento> carregamento;
    if (mMoldura.caixaDeCarga)
        carregamento.emplace(this);
    // The header goes first because it reads `mProjeto`, which `carrega` may use through
    // `projeto()`.
    sCarregaCabecalho();
    carrega();
    // Not reached if either load throws, so the next activation tries again.
    mCarregado = true;
    btnProximo->setEnabled(true);
}

void Passo::vaiPara(NomeDaTela tela)
{
    mPilha.abre(tela, mCodProjeto, {.emLugarDe = this});
}

void Passo::vaiDepoisDeGravar(const std::function<void()>& vai)
{
    if (!protegido(vai)) {
        // Without this, `Activate` would return at once and keep the values read before the save.
        mCarregado = false;
        protegido([this] { Activate(); });
    }
}

void Passo::sCarregaCabecalho()
{
    mProjeto = leProjeto(mCodProjeto);
    lbldataprojeto->setText(textoDaData(mProjeto.data));
    lblnomprojeto->setText(mMoldura.traduzNome ? fTraduz(mProjeto.nome) : mProjeto.nome);
    if (lblModelo)
        lblModelo->setText(mProjeto.textoDoModelo);
    if (lbltiposimulacao)
        lbltiposimulacao->setText(nomeDaSimulacao(mProjeto.tipo));
}

/*
 * Shows the ranges of a data sheet for editing and saves them before the results open. `carrega`
 * fills the lists and then the boxes, from the stored ranges or the defaults. `proximo` gathers
 * the boxes into one value, has it validated, and either stays on the screen or saves and moves
 * on. The four ranges with a step go through `mIntervalos`, which pairs the boxes of each with its
 * member in `Intervalos`.
 */
#include "app/datasheet/sel_data_sheet.h"

#include "app/datasheet/tamanhos_da_folha.h"
#include "app/projects/folha.h"
#include "app/projects/intervalos_gravados.h"
#include "app/ui/auxiliares.h"
#include "app/ui/nomes_das_telas.h"
#include "app/ui/tabela_de_campos.h"

namespace {

using enum CaixaDaFolha;

// Counted from 0 in the key columns `cod_capacidade, ordem` of the size lists.
constexpr int colunaDaOrdem = 1;

} // namespace

Combo* selDataSheet::lista(CaixaDaFolha qual)
{
    return guarda(qual, new Combo(nomeDaCaixa(qual)));
}

Combo* selDataSheet::listaDeCapacidades(CaixaDaFolha qual)
{
    return guarda(qual, new Combo(nomeDaCaixa(qual),
                                  {"SEL_CAPACIDADE", "cod_capacidade, ordem", "dsc_capacidade", "ordem"}));
}

CaixaDeTexto* selDataSheet::decimal(CaixaDaFolha qual)
{
    return guarda(qual, new CaixaDeTexto(nomeDaCaixa(qual), AjustesDeDecimal{}));
}

// Overwrites all three boxes; `Limpa_CX` relies on this to empty them with a blank range.
void selDataSheet::Caixas::mostra(const Intervalo& intervalo) const
{
    ini->setValue(intervalo.inicio);
    fim->setValue(intervalo.fim);
    step->setValue(intervalo.step);
}

selDataSheet::selDataSheet(PilhaDeTelas& pilha)
    : Passo(pilha, {.traduzNome = true}), cboCapacidadeIni(listaDeCapacidades(CapacidadeIni)),
      cboCapacidadeFim(listaDeCapacidades(CapacidadeFim)), cboVelocidadeIni(lista(VelocidadeIni)),
      cboVelocidadeFim(lista(VelocidadeFim)), txtTBUIni(decimal(TBUIni)), txtTBUFim(decimal(TBUFim))
{
    montaTabela();
    // Delta and flow exclude each other, hence a call in each direction. The TBU boxes mirror each
    // other in the same way.
    aoPreencherLimpa(mDelta, mFluxo);
    aoPreencherLimpa(mFluxo, mDelta);
    aoSairCopia(txtTBUIni, txtTBUFim);
    aoSairCopia(txtTBUFim, txtTBUIni);
}

void selDataSheet::montaTabela()
{
    auto* tabela = new TabelaDeCampos({"Início", "Fim", "Step"});
    tabela->linha("Capacidade :", {}, {cboCapacidadeIni, cboCapacidadeFim});
    tabela->linha("Vel. Ventilador :", {}, {cboVelocidadeIni, cboVelocidadeFim});
    tabela->linha("TBS :", "ºC", mTBS.todas(), "*");
    tabela->linha("TBU :", "ºC", {txtTBUIni, txtTBUFim});
    tabela->linha("T Água :", "ºC", mTAgua.todas(), "*");
    tabela->linha("Delta T Água :", "ºC", mDelta.todas(), "**");
    tabela->linha("Fluxo d'água :", "I/s", mFluxo.todas(), "**");
    fAjustaLargura({cboCapacidadeIni, cboCapacidadeFim, cboVelocidadeIni, cboVelocidadeFim}, 1700);

    corpo()->addSpacing(16);
    corpo()->addWidget(tabela, 0, Qt::AlignHCenter);
    corpo()->addWidget(
        nota("Obs.: Os campos marcados com * são obrigatórios e dos marcados com ** é obrigatório apenas um"),
        0, Qt::AlignHCenter);
    corpo()->addStretch();
}

// Only the start and the end are watched, so a step alone clears nothing. Leaving a filled box is
// enough, changed or not: leaving a delta start of 5 empties the start, end and step of the flow.
void selDataSheet::aoPreencherLimpa(const Caixas& preenchidas, const Caixas& outras)
{
    for (CaixaDeTexto* caixa : {preenchidas.ini, preenchidas.fim}) {
        trata(caixa, &Controle::LostFocus, [caixa, outras] {
            if (!caixa->vazia())
                outras.Limpa_CX();
        });
    }
}

void selDataSheet::aoSairCopia(CaixaDeTexto* origem, CaixaDeTexto* destino)
{
    trata(origem, &Controle::LostFocus, [=] {
        // An empty value is copied as well, so clearing one box clears the other.
        destino->setValue(origem->Value());
        // Tab may just have entered it: what is typed next must replace the copy, not extend it.
        if (destino->hasFocus())
            destino->marcaTudo();
    });
}

void selDataSheet::carrega()
{
    // The lists are filled first, because `sCarregaCampos` then looks for the stored keys in them.
    for (Combo* combo : {cboCapacidadeIni, cboCapacidadeFim})
        combo->Requery(QString("cod_modelo = %1").arg(projeto().modelo.value_or(0)));
    for (Combo* combo : {cboVelocidadeIni, cboVelocidadeFim})
        sCarregaCombo(combo, opcoesDeVelocidade());
    // Stays empty when nothing is stored, even though the defaults are shown; `proximo` passes it
    // on with the new ranges.
    mLidos = leIntervalos(projeto());
    sCarregaCampos(mLidos.value_or(intervalosPadrao));
}

void selDataSheet::sCarregaCampos(const Intervalos& intervalos)
{
    cboCapacidadeIni->Encontrar(intervalos.capacidadeIni.value_or(0));
    cboCapacidadeFim->Encontrar(intervalos.capacidadeFim.value_or(0));
    cboVelocidadeIni->Encontrar(intervalos.velocidadeIni.value_or(0));
    cboVelocidadeFim->Encontrar(intervalos.velocidadeFim.value_or(0));
    txtTBUIni->setValue(intervalos.tbu);
    txtTBUFim->setValue(intervalos.tbu);
    for (const auto& [qual, caixas] : mIntervalos)
        caixas.mostra(intervalos.*qual);
}

EntradasDaFolha selDataSheet::entradas() const
{
    // `Intervalos` has room for one TBU, taken from the start box; the end box is returned beside
    // it for the validation.
    Intervalos intervalos{cboCapacidadeIni->chave(), cboCapacidadeFim->chave(), cboVelocidadeIni->chave(),
                          cboVelocidadeFim->chave(), txtTBUIni->Value()};
    for (const auto& [qual, caixas] : mIntervalos)
        intervalos.*qual = caixas.valores();
    const int ordemIni = cboCapacidadeIni->chave(colunaDaOrdem).value_or(0);
    const int ordemFim = cboCapacidadeFim->chave(colunaDaOrdem).value_or(0);
    // One block for each pair of size and fan speed: 3 sizes at 2 speeds give 6.
    const size_t blocos =
        leCapacidadesEntre(projeto(), ordemIni, ordemFim).size() * leVelocidades(intervalos).size();
    return {intervalos, txtTBUFim->Value(), ordemIni, ordemFim, int(blocos)};
}

void selDataSheet::proximo()
{
    const EntradasDaFolha lidas = entradas();
    const auto caixaDe = [this](CaixaDaFolha qual) { return mCaixaDe.at(qual); };
    if (const std::optional<FalhaDaFolha> falha = fValidaCampos(lidas); !aceita(falha, caixaDe)) {
        // In the range that `invertido` names, start and end are emptied and the step is kept.
        for (const auto& [qual, caixas] : mIntervalos) {
            if (qual == falha->invertido)
                caixas.mostra({.step = caixas.step->Value()});
        }
        return;
    }
    // Saving comes before leaving, because the next screen is handed only the two orders and works
    // from the stored ranges.
    sGravaDataSheet(projeto(), mLidos, lidas.intervalos);
    vaiDepoisDeGravar([&] {
        vaiPara(telas::SelDataSheetResultado, TamanhosDaFolha{lidas.ordemIni, lidas.ordemFim});
    });
}

#pragma once

#include "app/projects/entradas_da_folha.h"
#include "app/ui/controles.h"
#include "app/ui/nomes_das_telas.h"
#include "app/ui/passo.h"

/// The ranges of a data sheet: sizes, fan speeds, air and water.
class selDataSheet : public Passo {
public:
    static constexpr auto nomeDaTela = telas::selDataSheet;

    explicit selDataSheet(PilhaDeTelas& pilha);

private:
    /// The start, end and step of a range.
    struct Caixas {
        Caixas(CaixaDaFolha caixaIni, CaixaDaFolha caixaFim, CaixaDaFolha caixaStep);

        QWidgetList todas() const { return {ini, fim, step}; }
        Intervalo valores() const { return {ini->Value(), fim->Value(), step->Value()}; }
        void mostra(const Intervalo& intervalo) const;
        void Limpa_CX() const { mostra({}); }

        CaixaDeTexto *ini, *fim, *step;
    };

    void carrega() override;
    void anterior() override { vaiPara(telas::Sel_Tipo_Simulacao); }
    void proximo() override;

    void montaTabela();
    void aoPreencherLimpa(const Caixas& preenchidas, const Caixas& outras);
    void aoSairCopia(CaixaDeTexto* origem, CaixaDeTexto* destino);
    void sCarregaCampos(const Intervalos& intervalos);
    EntradasDaFolha entradas() const;
    QWidget* caixa(CaixaDaFolha qual) const; ///< Every enumerator has its case, or the build warns.

    Combo *cboCapacidadeIni, *cboCapacidadeFim, *cboVelocidadeIni, *cboVelocidadeFim;
    CaixaDeTexto *txtTBUIni, *txtTBUFim;
    const Caixas mTBS{CaixaDaFolha::TBSIni, CaixaDaFolha::TBSFim, CaixaDaFolha::TBSStep};
    const Caixas mTAgua{CaixaDaFolha::TAguaIni, CaixaDaFolha::TAguaFim, CaixaDaFolha::TAguaStep};
    const Caixas mDelta{CaixaDaFolha::DeltaIni, CaixaDaFolha::DeltaFim, CaixaDaFolha::DeltaStep};
    const Caixas mFluxo{CaixaDaFolha::FluxoIni, CaixaDaFolha::FluxoFim, CaixaDaFolha::FluxoStep};
    const std::pair<QualIntervalo, const Caixas&> mIntervalos[4] = {{&Intervalos::tbs, mTBS},
                                                                    {&Intervalos::tAgua, mTAgua},
                                                                    {&Intervalos::delta, mDelta},
                                                                    {&Intervalos::fluxo, mFluxo}};
    std::optional<Intervalos> mLidos; ///< As the file held them when the screen showed them.
};

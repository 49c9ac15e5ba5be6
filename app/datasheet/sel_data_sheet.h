#pragma once

#include "app/projects/entradas_da_folha.h"
#include "app/ui/controles.h"
#include "app/ui/nomes_das_telas.h"
#include "app/ui/passo.h"

#include <map>

/// The ranges of a data sheet: sizes, fan speeds, air and water.
class selDataSheet : public Passo {
public:
    static constexpr auto nomeDaTela = telas::selDataSheet;

    explicit selDataSheet(PilhaDeTelas& pilha);

private:
    /// The start, end and step of a range.
    struct Caixas {
        Caixas(CaixaDeTexto* ini, CaixaDeTexto* fim, CaixaDeTexto* step) : ini(ini), fim(fim), step(step) {}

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

    /// Keeps a box under its enumerator, for the focus after a refusal.
    template <typename Caixa>
    Caixa* guarda(CaixaDaFolha qual, Caixa* caixa)
    {
        mCaixaDe[qual] = caixa;
        return caixa;
    }
    // Each makes a box, named after its enumerator, and keeps it so.
    Combo* lista(CaixaDaFolha qual);
    Combo* listaDeCapacidades(CaixaDaFolha qual);
    CaixaDeTexto* decimal(CaixaDaFolha qual);

    std::map<CaixaDaFolha, QWidget*> mCaixaDe; ///< Before the boxes, which it takes as they are made.
    Combo *cboCapacidadeIni, *cboCapacidadeFim, *cboVelocidadeIni, *cboVelocidadeFim;
    CaixaDeTexto *txtTBUIni, *txtTBUFim;
    const Caixas mTBS{decimal(CaixaDaFolha::TBSIni), decimal(CaixaDaFolha::TBSFim),
                      decimal(CaixaDaFolha::TBSStep)};
    const Caixas mTAgua{decimal(CaixaDaFolha::TAguaIni), decimal(CaixaDaFolha::TAguaFim),
                        decimal(CaixaDaFolha::TAguaStep)};
    const Caixas mDelta{decimal(CaixaDaFolha::DeltaIni), decimal(CaixaDaFolha::DeltaFim),
                        decimal(CaixaDaFolha::DeltaStep)};
    const Caixas mFluxo{decimal(CaixaDaFolha::FluxoIni), decimal(CaixaDaFolha::FluxoFim),
                        decimal(CaixaDaFolha::FluxoStep)};
    const std::pair<QualIntervalo, const Caixas&> mIntervalos[4] = {{&Intervalos::tbs, mTBS},
                                                                    {&Intervalos::tAgua, mTAgua},
                                                                    {&Intervalos::delta, mDelta},
                                                                    {&Intervalos::fluxo, mFluxo}};
    std::optional<Intervalos> mLidos; ///< As the file held them when the screen showed them.
};

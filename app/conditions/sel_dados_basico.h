#pragma once

#include "app/projects/condicoes_gravadas.h"
#include "app/ui/controles.h"
#include "app/ui/nomes_das_telas.h"
#include "app/ui/passo.h"

#include <map>

class QCheckBox;
class TabelaDeCampos;

/// The default design conditions of a Performance or a Selecionamento.
class SelDadosBasico : public Passo {
public:
    static constexpr auto nomeDaTela = telas::SelDadosBasico;

    explicit SelDadosBasico(PilhaDeTelas& pilha);

private:
    void carrega() override;
    void anterior() override { vaiPara(telas::Sel_Tipo_Simulacao); }
    void proximo() override;

    void montaBloco(Tipo tipo);
    Combo* poeLista(QualCampo qual);
    Entradas entradas() const;

    TabelaDeCampos* mTabela;
    std::vector<std::pair<CampoDeEntrada, CaixaDeTexto*>> mCaixas;
    std::map<QualCampo, QWidget*> mCaixaDe; ///< Every box, lists too, for the focus after a refusal.
    Combo* cbovelocidade;
    Combo* cboPerda_carga;
    Combo* cboFrequencia;
    QCheckBox* chkResetaUnidade;
    ValoresDefault mLidos;
    QWidgetList mSoHeavy; ///< The rows of the lists that only the heavy version shows.
};

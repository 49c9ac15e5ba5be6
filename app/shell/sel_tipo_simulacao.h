#pragma once

#include "app/ui/controles.h"
#include "app/ui/nomes_das_telas.h"
#include "app/ui/passo.h"

class QButtonGroup;

/// The hub of the wizard: the choice of simulation and, for a Selecionamento, the number of rooms.
class Sel_Tipo_Simulacao : public Passo {
public:
    static constexpr auto nomeDaTela = telas::Sel_Tipo_Simulacao;

    explicit Sel_Tipo_Simulacao(PilhaDeTelas& pilha);

private:
    void carrega() override;
    void anterior() override { vaiPara(telas::cdSel_Modelo); }
    void proximo() override;

    TipoSimulacao escolhido() const;
    void opcaoMudou();

    QButtonGroup* optTipoSimulacao; ///< Each button's id is its type code.
    CaixaDeTexto* txtnroquartos;
};

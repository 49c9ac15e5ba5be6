#pragma once

#include "app/ui/nomes_das_telas.h"

#include "app/ui/controles.h"
#include "app/ui/passo.h"

/// The choice of model, tube, coil rows and pressure version. Each list offers only what the
/// catalogue allows with the choices above it.
class cdSel_Modelo : public Passo {
public:
    static constexpr auto nomeDaTela = telas::cdSel_Modelo;

    explicit cdSel_Modelo(PilhaDeTelas& pilha);

private:
    void carrega() override;
    void anterior() override;
    void proximo() override;

    void modeloEscolhido();
    void tuboEscolhido();

    Combo* cboModelo;
    Combo* cboTipo;
    Combo* cboFila;
    Combo* cboPressao;
};

#pragma once

#include "app/ui/nomes_das_telas.h"

#include "app/ui/controles.h"
#include "app/ui/tela.h"

/// Replaces one block of the catalogue with the points of a workbook.
class prImpTabelas : public Tela {
public:
    static constexpr auto nomeDaTela = telas::prImpTabelas;

    explicit prImpTabelas(PilhaDeTelas& pilha);

private:
    std::optional<Falha> fValidaCampos() const;
    void envia();
    void LimpaCampos();

    Combo* cboModelo;
    Combo* cboCapacidade;
    Combo* cboFila;
    Combo* cbovelocidade;
    Combo* cboTipo;
    CaixaDeTexto* txtenviar;
};

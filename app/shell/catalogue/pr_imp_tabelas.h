#pragma once

#include "app/ui/controles.h"
#include "app/ui/tela.h"

/// Replaces one block of the catalogue with the points of a workbook.
class prImpTabelas : public Tela {
public:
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

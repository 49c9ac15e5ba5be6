#pragma once

#include "app/ui/lista_com_marcas.h"
#include "app/ui/tela.h"

/// The list of all models' attachments, from which they are opened and deleted.
class cdconsImagem : public Tela {
public:
    explicit cdconsImagem(PilhaDeTelas& pilha);

    void Activate() override;

private:
    void CarregaGrid();
    void exclui();

    ListaComMarcas* GridImagem;
};

#pragma once

#include "app/ui/nomes_das_telas.h"

#include "app/ui/lista_com_marcas.h"
#include "app/ui/tela.h"

/// The list of all models' attachments, from which they are opened and deleted.
class cdconsImagem : public Tela {
public:
    static constexpr auto nomeDaTela = telas::cdconsImagem;

    explicit cdconsImagem(PilhaDeTelas& pilha);

    void Activate() override;

private:
    void CarregaGrid();
    void exclui();

    ListaComMarcas* GridImagem;
};

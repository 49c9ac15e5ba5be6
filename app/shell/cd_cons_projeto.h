#pragma once

#include "app/ui/nomes_das_telas.h"

#include "app/ui/lista_com_marcas.h"
#include "app/ui/tela.h"

/// The list of projects, from which they are opened and deleted.
class cdConsProjeto : public Tela {
public:
    static constexpr auto nomeDaTela = telas::cdConsProjeto;

    explicit cdConsProjeto(PilhaDeTelas& pilha);

    void Activate() override { DisplayRecord(); }
    void DisplayRecord();

private:
    void exclui();
    void abreMarcado();

    ListaComMarcas* GridProjetos;
};

#pragma once

#include "app/conditions/condicoes_gravadas.h"
#include "app/ui/grade_de_unidades.h"
#include "app/ui/nomes_das_telas.h"
#include "app/ui/passo.h"

/// The required capacities and design conditions of every room.
class selSelecionamento : public Passo {
public:
    explicit selSelecionamento(PilhaDeTelas& pilha);

private:
    void carrega() override;
    void anterior() override { vaiPara(telas::SelDadosBasico); }
    void proximo() override;

    void celulaDeixada(int linha, int quarto);
    void leColunas();
    bool fValidaCampos();

    GradeDeUnidades* mGrade;
    std::vector<CondicoesDoItem> mQuartos;
};

#pragma once

#include "app/projects/condicoes_gravadas.h"
#include "app/ui/grade_de_unidades.h"
#include "app/ui/nomes_das_telas.h"
#include "app/ui/passo.h"

/// The required capacities and design conditions of every room.
class selSelecionamento : public Passo {
public:
    static constexpr auto nomeDaTela = telas::selSelecionamento;

    explicit selSelecionamento(PilhaDeTelas& pilha);

private:
    void carrega() override;
    void anterior() override { vaiPara(telas::SelDadosBasico); }
    void proximo() override;

    void celulaDeixada(int linha, int quarto);
    /// What the rooms' columns hold now.
    std::vector<CondicoesDoItem> leColunas() const;
    bool fValidaCampos(const std::vector<CondicoesDoItem>& quartos);

    GradeDeUnidades* mGrade;
    std::vector<CondicoesDoItem> mQuartos; ///< As the file held them when the screen showed them.
};

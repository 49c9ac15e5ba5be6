#pragma once

#include "app/ui/grade_de_unidades.h"
#include "app/ui/nomes_das_telas.h"
#include "app/ui/passo.h"

// The two results screens. Each runs the engine on every visit, and shows what that left in the database.

/// Every size of the model that can be rated at the default conditions.
class SelSeqPerformance : public Passo {
public:
    static constexpr auto nomeDaTela = telas::SelSeqPerformance;

    explicit SelSeqPerformance(PilhaDeTelas& pilha);

private:
    void carrega() override;
    void anterior() override { vaiPara(telas::SelDadosBasico); }
    void proximo() override { vaiPara(telas::SelApresentacaoCodigo); }

    GradeDeUnidades* mGrade;
    Rotulo* lblmsg;
};

/// The size selected for every room.
class SelSeqSelecionamento : public Passo {
public:
    static constexpr auto nomeDaTela = telas::SelSeqSelecionamento;

    explicit SelSeqSelecionamento(PilhaDeTelas& pilha);

private:
    void carrega() override;
    void anterior() override { vaiPara(telas::selSelecionamento); }
    void proximo() override { vaiPara(telas::SelOpcional); }

    GradeDeUnidades* mGrade;
};

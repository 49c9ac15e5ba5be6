#pragma once

#include "app/projects/opcionais.h"
#include "app/ui/grade_de_unidades.h"
#include "app/ui/nomes_das_telas.h"
#include "app/ui/passo.h"

/// The choice of every room's options. It is saved whichever button leaves the screen.
class SelOpcional : public Passo {
public:
    static constexpr auto nomeDaTela = telas::SelOpcional;

    explicit SelOpcional(PilhaDeTelas& pilha);

private:
    void carrega() override;
    void anterior() override { vaiPara(telas::SelSeqSelecionamento); }
    void proximo() override { vaiPara(telas::SelApresentacaoCodigo); }
    void vaiPara(NomeDaTela tela) override;

    void grava();

    GradeDeUnidades* mGrade;
    Opcionais mOpcionais;
};

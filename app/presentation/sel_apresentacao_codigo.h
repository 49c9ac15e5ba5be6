#pragma once

#include "app/ui/nomes_das_telas.h"

#include "app/ui/passo.h"

class GradeDeUnidades;

/// The last step of a Performance or Selecionamento: each unit's size and ordering code, and the report.
class SelApresentacaoCodigo : public Passo {
public:
    static constexpr auto nomeDaTela = telas::SelApresentacaoCodigo;

    explicit SelApresentacaoCodigo(PilhaDeTelas& pilha);

private:
    void carrega() override;
    void anterior() override;
    void proximo() override;

    bool ePerformance() const { return projeto().tipo == TipoSimulacao::Performance; }

    GradeDeUnidades* picContainer;
};

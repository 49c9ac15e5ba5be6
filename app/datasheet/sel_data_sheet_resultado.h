#pragma once

#include "app/datasheet/tamanhos_da_folha.h"
#include "app/ui/nomes_das_telas.h"
#include "app/ui/passo.h"

class GradeDaFolha;

/// Runs the data sheet of the stored ranges and shows it. "Próximo" opens its report.
class SelDataSheetResultado : public Passo {
public:
    static constexpr auto nomeDaTela = telas::SelDataSheetResultado;

    explicit SelDataSheetResultado(PilhaDeTelas& pilha);

    /// From the ranges screen, which opens this one.
    void recebe(const TamanhosDaFolha& tamanhos) { mTamanhos = tamanhos; }
    using Passo::recebe;

private:
    void carrega() override;
    void anterior() override { vaiPara(telas::selDataSheet); }
    void proximo() override { sGeraRelDataSheet(); }

    void sGeraRelDataSheet();

    TamanhosDaFolha mTamanhos;
    GradeDaFolha* MSHFlexGrid1;
};

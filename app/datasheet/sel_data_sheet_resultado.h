#pragma once

#include "app/datasheet/tamanhos_da_folha.h"
#include "app/ui/nomes_das_telas.h"
#include "app/ui/passo.h"

class GradeDaFolha;

/// Runs the data sheet of the stored ranges and shows it. "Próximo" opens its report.
class SelDataSheetResultado : public Passo {
public:
    explicit SelDataSheetResultado(PilhaDeTelas& pilha);

private:
    friend std::function<void(Tela&)> entregaTamanhos(TamanhosDaFolha tamanhos);

    void carrega() override;
    void anterior() override { vaiPara(telas::selDataSheet); }
    void proximo() override { sGeraRelDataSheet(); }

    void sGeraRelDataSheet();

    TamanhosDaFolha mTamanhos;
    GradeDaFolha* MSHFlexGrid1;
};

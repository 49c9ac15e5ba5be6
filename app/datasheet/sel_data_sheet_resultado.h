#pragma once

#include "app/ui/nomes_das_telas.h"
#include "app/ui/passo.h"

class GradeDaFolha;

/// Runs the data sheet of the stored ranges and shows it. "Próximo" opens its report.
class SelDataSheetResultado : public Passo {
    Q_OBJECT
    // The catalogue order of the first and of the last size.
    Q_PROPERTY(int pOrdemIni MEMBER mOrdemIni)
    Q_PROPERTY(int pOrdemFim MEMBER mOrdemFim)

public:
    explicit SelDataSheetResultado(PilhaDeTelas& pilha);

private:
    void carrega() override;
    void anterior() override { vaiPara(telas::selDataSheet); }
    void proximo() override { sGeraRelDataSheet(); }

    void sGeraRelDataSheet();

    int mOrdemIni = 0;
    int mOrdemFim = 0;
    GradeDaFolha* MSHFlexGrid1;
};

#pragma once

#include "app/projects/entradas_da_folha.h"
#include "tests/support/programa.h"
#include "tests/support/projetos.h"

/// The program, on the ranges screen of a new data-sheet project.
class DataSheet : public Programa {
public:
    explicit DataSheet(Idioma idioma = Idioma::Portugues) : Programa(idioma) { reabre(); }

    void reabre() { abre(telas::selDataSheet, projeto); }

    /// The start, end and step boxes of a row of ranges.
    using Linha = std::array<CaixaDaFolha, 3>;
    static constexpr Linha TBS{CaixaDaFolha::TBSIni, CaixaDaFolha::TBSFim, CaixaDaFolha::TBSStep};
    static constexpr Linha TAgua{CaixaDaFolha::TAguaIni, CaixaDaFolha::TAguaFim, CaixaDaFolha::TAguaStep};
    static constexpr Linha Delta{CaixaDaFolha::DeltaIni, CaixaDaFolha::DeltaFim, CaixaDaFolha::DeltaStep};
    static constexpr Linha Fluxo{CaixaDaFolha::FluxoIni, CaixaDaFolha::FluxoFim, CaixaDaFolha::FluxoStep};

    /// Types start, end and step, as far as given. The focus stays in the last.
    void intervalo(const Linha& linha, const QString& inicioFimEStep)
    {
        for (int i = 0; const QString& valor : inicioFimEStep.split(' '))
            digita(nomeDaCaixa(linha[i++]), valor);
    }

    QString intervalo(const Linha& linha)
    {
        QStringList textos;
        for (const CaixaDaFolha caixa : linha)
            textos << texto(nomeDaCaixa(caixa));
        return textos.join('|');
    }

    QTableView* resultados() { return acha<QTableView>("MSHFlexGrid1"); }

    const int projeto = criaProjeto({.simulacao = TipoSimulacao::DataSheet, .fila = 2});
};

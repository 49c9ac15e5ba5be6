#pragma once

#include "tests/support/programa.h"
#include "tests/support/projetos.h"

/// The program, on the ranges screen of a new data-sheet project.
class DataSheet : public Programa {
public:
    explicit DataSheet(Idioma idioma = Idioma::Portugues) : Programa(idioma) { reabre(); }

    void reabre() { abre(telas::selDataSheet, projeto); }

    /// Types start, end and step of the row "TBS", "TAgua", "Delta" or "Fluxo". The focus stays in the last.
    void intervalo(const QString& linha, const QString& inicioFimEStep)
    {
        for (int i = 0; const QString& valor : inicioFimEStep.split(' '))
            digita("txt" + linha + colunas[i++], valor);
    }

    QString intervalo(const QString& linha)
    {
        QStringList textos;
        for (const char* coluna : colunas)
            textos << texto("txt" + linha + coluna);
        return textos.join('|');
    }

    QTableView* resultados() { return acha<QTableView>("MSHFlexGrid1"); }

    const int projeto = criaProjeto({.simulacao = TipoSimulacao::DataSheet, .fila = 2});

private:
    static constexpr const char* colunas[] = {"Ini", "Fim", "Step"};
};

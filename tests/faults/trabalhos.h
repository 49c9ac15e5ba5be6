#pragma once

// What the user does at each screen that saves or runs, and how to tell that it came out right.

#include "app/engine/pedido.h"
#include "tests/support/programa.h"

#include <span>

struct Trabalho {
    const char* nome;
    NomeDaTela tela;
    std::optional<int> chave;
    void (*preenche)(Programa&);
    const char* botao;
    const char* prova;                  ///< An SQL condition that holds once it is done, and not before.
    std::optional<NomeDaTela> execucao; ///< The screen that the button leads to, if that one runs the engine.

    /// Opens the screen and fills it in, so that only the button is left to press.
    void prepara(Programa& programa) const;
    bool feito() const;
};

std::span<const Trabalho> trabalhos();
const Trabalho& trabalhoChamado(const QString& nome);

/// Deletes the blocks that no job rates, which would only slow down the checks.
void reduzCatalogo();

/// Starts afresh from such a catalogue, with the projects and the workbook that the jobs work on.
void povoa(Programa& programa);
enum { projetoDeSelecao = 1, projetoDePerformance, projetoDeFolha, projetoCalculado };

/// The block that the import replaces, and that the first size of every project is rated from.
inline constexpr Bloco blocoImportado{1, Tipo::Refrigeracao, 3, 1};

/// Writes the workbook to import: that block's present points, with their results multiplied.
void gravaPlanilha(double fator);
inline constexpr double fatorDaPlanilha = 1.25;

/// Two are equal when the database holds the same, apart from keys that were drawn and not used.
QStringList retrato();

/// Empty when the file is intact, no point is stored twice, and every interpolated one follows from the
/// catalogue.
QStringList defeitosDoBanco();

/// Empty when every result of every project follows from the catalogue.
QStringList resultadosErrados();

/// The name of the screen in front, and all that its fields and grids hold.
QStringList entradas(Programa& programa);

inline bool formaLonga()
{
    return qEnvironmentVariableIsSet("VELMORA_LONG_TESTS");
}

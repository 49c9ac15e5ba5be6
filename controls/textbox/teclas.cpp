#include "controls/textbox/teclas.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

/// Keys that follow each other in both numberings.
struct Faixa {
    int primeiraDoQt;
    int primeiroCodigo;
    int quantas = 1;
};

constexpr Faixa faixas[] = {
    {Qt::Key_Backspace, Tecla::Backspace},
    {Qt::Key_Tab, Tecla::Tab},
    {Qt::Key_Backtab, Tecla::Tab},
    {Qt::Key_Return, Tecla::Enter},
    {Qt::Key_Enter, Tecla::Enter},
    {Qt::Key_Shift, Tecla::Shift},
    {Qt::Key_Control, Tecla::Ctrl},
    {Qt::Key_Alt, Tecla::Alt},
    {Qt::Key_Escape, Tecla::Esc},
    {Qt::Key_Space, Tecla::Espaco},
    {Qt::Key_PageUp, 33, 2},
    {Qt::Key_End, Tecla::End},
    {Qt::Key_Home, Tecla::Home},
    {Qt::Key_Left, Tecla::Esquerda, 4},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, Tecla::Delete},
    {Qt::Key_0, '0', 10},
    {Qt::Key_A, 'A', 26},
    {Qt::Key_F1, 112, 24},
    {Qt::Key_Comma, 188, 3},
};

int converte(int tecla, int Faixa::*de, int Faixa::*para, int desconhecida)
{
    for (const Faixa& faixa : faixas) {
        if (tecla >= faixa.*de && tecla < faixa.*de + faixa.quantas)
            return faixa.*para + (tecla - faixa.*de);
    }
    return desconhecida;
}

} // namespace

int codigoDaTecla(int teclaDoQt)
{
    return converte(teclaDoQt, &Faixa::primeiraDoQt, &Faixa::primeiroCodigo, Tecla::Outra);
}

int teclaDoQt(int codigo)
{
    return converte(codigo, &Faixa::primeiroCodigo, &Faixa::primeiraDoQt, Qt::Key_unknown);
}

int codigoDosModificadores(Qt::KeyboardModifiers modificadores)
{
    return (modificadores & Qt::ShiftModifier ? 1 : 0) + (modificadores & Qt::ControlModifier ? 2 : 0) +
           (modificadores & Qt::AltModifier ? 4 : 0);
}

bool eCursorOuDelete(int codigo)
{
    return (codigo >= Tecla::End && codigo <= Tecla::Baixo) || codigo == Tecla::Delete;
}

QString caracteresDe(const QKeyEvent& evento)
{
    const int codigo = codigoDaTecla(evento.key());
    if (codigo == Tecla::Enter || codigo == Tecla::Esc)
        return QChar(codigo);
    // Ctrl together with Alt is how some keyboards report AltGr.
    if ((evento.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier)
        return {};
    if (codigo == Tecla::Backspace)
        return QChar(codigo);
    return evento.text().removeIf([](QChar letra) { return letra.category() == QChar::Other_Control; });
}

bool eAtalhoDeEdicao(const QKeyEvent& evento)
{
    using enum QKeySequence::StandardKey;
    return std::ranges::any_of(std::array{Cut, Undo, Redo, Delete, DeleteStartOfWord, DeleteEndOfWord,
                                          DeleteEndOfLine, DeleteCompleteLine},
                               [&](auto atalho) { return evento.matches(atalho); });
}

#pragma once

#include "controls/textbox/filtros.h"

#include <functional>

/// The edit box inside the control: one face for Qt's single-line and multi-line editors.
/// It has no length limit of its own, which would also cut assigned and formatted text.
class Caixa {
public:
    /// How a box looks and whether it can be edited.
    struct Modo {
        bool travada;
        bool aDireita;
        QString mascara; ///< Its first character is shown in place of every other.
    };

    /// Owned by `pai`.
    static Caixa* cria(bool multiLine, QWidget* pai);
    virtual ~Caixa() = default;

    virtual QWidget* widget() = 0;
    /// The widget that receives the box's mouse events.
    virtual QWidget* areaDoMouse() = 0;
    virtual bool multiLine() const = 0;
    virtual void aplica(const Modo& modo) = 0;

    virtual Trecho trecho() const = 0;
    /// Replaces the text without calling `aoEditar`.
    virtual void poeTexto(const QString& texto) = 0;
    virtual void marca(qsizetype inicio, qsizetype fim) = 0;
    virtual void insere(const QString& texto) = 0;
    virtual void apagaAtras() = 0;

    std::function<void()> aoEditar;
    /// Whether a box of one line keeps the text that one of its own edits, such as Delete, Cut or Undo,
    /// leads to. A refused edit is undone, and the caret and the selection are as they were.
    std::function<bool(const QString&)> aceita;
    /// Receives all pasted text, by whatever way it came; the box itself inserts none.
    std::function<void(const QString&)> aoColar;
};

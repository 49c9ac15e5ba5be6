/*
 * Puts Qt's single-line and multi-line editors behind one interface, so the owner need not know
 * which it holds. The user's edits, `insere` and `apagaAtras` report through `aoEditar`, while
 * `poeTexto` changes the text silently. Pasted text is turned aside to `aoColar`, and the owner
 * decides what to insert. The owner must set `aoEditar` and `aoColar` before the box is used,
 * since calling an empty std::function throws; `aceita` may stay empty.
 */
#include "controls/textbox/caixa.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QValidator>

#include <limits>

namespace {

/// Qt's line editor undoes an edit of its own that its validator finds invalid, before it tells of it.
class Validador : public QValidator {
public:
    Validador(const Caixa& caixa, QObject* pai) : QValidator(pai), mCaixa(caixa) {}
    State validate(QString& texto, int&) const override
    {
        // Without `aceita` every text passes. The answer is never Intermediate, so an edit either
        // stands or is undone.
        return !mCaixa.aceita || mCaixa.aceita(texto) ? Acceptable : Invalid;
    }

private:
    // Held by reference because `aceita` is assigned after the box has built its validator.
    const Caixa& mCaixa;
};

class CaixaDeUmaLinha : public QLineEdit, public Caixa {
public:
    explicit CaixaDeUmaLinha(QWidget* pai) : QLineEdit(pai)
    {
        // Qt's default limit of 32767 characters would cut longer texts.
        setMaxLength(std::numeric_limits<int>::max());
        // A drop would insert text without going through `aoColar`.
        setAcceptDrops(false);
        setValidator(new Validador(*this, this));
        connect(this, &QLineEdit::textChanged, this, [this] { aoEditar(); });
    }

    QWidget* widget() override { return this; }
    QWidget* areaDoMouse() override { return this; }
    bool multiLine() const override { return false; }

    void aplica(const Modo& modo) override
    {
        setReadOnly(modo.travada);
        setAlignment(Qt::AlignVCenter | (modo.aDireita ? Qt::AlignRight : Qt::AlignLeft));
        setEchoMode(modo.mascara.isEmpty() ? Normal : Password);
        if (!modo.mascara.isEmpty()) {
            // The style property takes a character code: a mask of "*" gives 42.
            const int letra = modo.mascara.front().unicode();
            setStyleSheet(QString("QLineEdit { lineedit-password-character: %1 }").arg(letra));
        }
    }

    Trecho trecho() const override
    {
        // Without a selection selectionStart() is -1, so the caret stands in for both ends.
        if (hasSelectedText())
            return {text(), selectionStart(), selectionEnd()};
        return {text(), cursorPosition(), cursorPosition()};
    }

    void poeTexto(const QString& texto) override
    {
        const QSignalBlocker silencio(this);
        setText(texto);
    }

    void marca(qsizetype inicio, qsizetype fim) override
    {
        // Placing the caret drops the old selection; moving on from there marks the text and
        // leaves the caret at its end.
        setCursorPosition(int(inicio));
        cursorForward(true, int(fim - inicio));
    }

    void insere(const QString& texto) override { insert(texto); }
    void apagaAtras() override { backspace(); }

protected:
    // QLineEdit::paste() is not virtual, so each way to it is turned aside here.

    void keyPressEvent(QKeyEvent* evento) override
    {
        if (evento->matches(QKeySequence::Paste))
            cola(QClipboard::Clipboard);
        else
            QLineEdit::keyPressEvent(evento);
    }

    void mouseReleaseEvent(QMouseEvent* evento) override
    {
        if (evento->button() == Qt::MiddleButton)
            cola(QClipboard::Selection);
        else
            QLineEdit::mouseReleaseEvent(evento);
    }

    void contextMenuEvent(QContextMenuEvent* evento) override
    {
        QMenu* menu = createStandardContextMenu();
        for (QAction* acao : menu->actions()) {
            // The label is compared in Qt's own translation, and only its start, because the
            // shortcut may follow it. Qt's connection to paste() is cut before the new one is
            // made, or both would run.
            if (acao->text().startsWith(QLineEdit::tr("&Paste"))) {
                acao->disconnect(this);
                connect(acao, &QAction::triggered, this, [this] { cola(QClipboard::Clipboard); });
            }
        }
        // popup() returns at once, so the menu has to delete itself.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(evento->globalPos());
    }

private:
    void cola(QClipboard::Mode origem) { aoColar(QGuiApplication::clipboard()->text(origem)); }
};

class CaixaDeVariasLinhas : public QPlainTextEdit, public Caixa {
public:
    explicit CaixaDeVariasLinhas(QWidget* pai) : QPlainTextEdit(pai)
    {
        setTabChangesFocus(true);
        setAcceptDrops(false);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        connect(this, &QPlainTextEdit::textChanged, this, [this] { aoEditar(); });
    }

    QSize sizeHint() const override { return {QPlainTextEdit::sizeHint().width(), alturaDeTresLinhas()}; }
    QSize minimumSizeHint() const override
    {
        return {QPlainTextEdit::minimumSizeHint().width(), alturaDeTresLinhas()};
    }

    QWidget* widget() override { return this; }
    QWidget* areaDoMouse() override { return viewport(); }
    bool multiLine() const override { return true; }
    void aplica(const Modo& modo) override { setReadOnly(modo.travada); }

    Trecho trecho() const override
    {
        return {toPlainText(), textCursor().selectionStart(), textCursor().selectionEnd()};
    }

    void poeTexto(const QString& texto) override
    {
        const QSignalBlocker silencio(this);
        setPlainText(texto);
    }

    void marca(qsizetype inicio, qsizetype fim) override
    {
        QTextCursor cursor = textCursor();
        cursor.setPosition(int(inicio));
        cursor.setPosition(int(fim), QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    }

    void insere(const QString& texto) override
    {
        insertPlainText(texto);
        ensureCursorVisible();
    }

    void apagaAtras() override
    {
        // textCursor() is a copy, but its edits go to the shared document and the visible caret
        // follows. A selection is deleted whole.
        textCursor().deletePreviousChar();
        ensureCursorVisible();
    }

protected:
    // Qt routes keyboard, menu and middle-button pastes through this virtual, so one override
    // covers them.
    void insertFromMimeData(const QMimeData* dados) override { aoColar(dados->text()); }

private:
    int alturaDeTresLinhas() const
    {
        // With a line spacing of 16, a frame of 1 and a margin of 4, this is 48 + 10 + 1 = 59.
        return 3 * fontMetrics().lineSpacing() + 2 * (frameWidth() + int(document()->documentMargin())) + 1;
    }
};

} // namespace

Caixa* Caixa::cria(bool multiLine, QWidget* pai)
{
    if (multiLine)
        return new CaixaDeVariasLinhas(pai);
    return new CaixaDeUmaLinha(pai);
}

/*
 * Routes every key through one place, whether the list is open or closed, and tells its owner by
 * signals what the user did. The open list has the keyboard, so `eventFilter` hands its keys to
 * `keyPressEvent`, which tries the keys of the current state and leaves the rest to `digita`. Two
 * positions are kept apart: the combo box's current entry and the row highlighted in the view.
 * Typing clears both, while the text remains.
 */
#include "controls/lookup/campo_com_lista.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace {

// Typed keys and input methods pass here: "d'água" becomes "DÁGUA".
QString comoDigitado(const QString& texto)
{
    return texto.toUpper().remove(u'\'');
}

// Alt+F4 gives false, so it is not taken as a key of the list.
bool abreOuFecha(const QKeyEvent& evento)
{
    if (evento.modifiers().testFlag(Qt::AltModifier))
        return evento.key() == Qt::Key_Down || evento.key() == Qt::Key_Up;
    return evento.key() == Qt::Key_F4;
}

/// The focus comes back by itself from another window or from a menu.
bool ePassageira(const QFocusEvent& evento)
{
    return evento.reason() == Qt::ActiveWindowFocusReason || evento.reason() == Qt::PopupFocusReason;
}

} // namespace

CampoComLista::CampoComLista(QWidget* pai) : QComboBox(pai)
{
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    setSizeAdjustPolicy(AdjustToContents);
    setFocusPolicy(Qt::StrongFocus);
    view()->installEventFilter(this);

    // Through this signal a combo box that loses the focus picks the entry that equals its text.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    // `textEdited` comes only from the user's edits, so texts set by the code never emit
    // `editado`.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& texto) {
        if (texto.contains(QChar::Null))
            tiraNulos();
        largaEntrada();
        emit editado();
    });
}

void CampoComLista::acrescenta(const QString& descricao)
{
    const int linha = currentIndex();
    const QString texto = currentText();
    // Each entry carries its own row as data. Qt makes the first entry of an empty combo box
    // current and overwrites the field, hence the text saved above and put back below.
    addItem(descricao, count());
    if (currentIndex() != linha)
        mostraTexto(texto);
}

void CampoComLista::mostraEntrada(int linha)
{
    setCurrentIndex(linha);
    mostraInicio();
}

void CampoComLista::mostraTexto(const QString& texto)
{
    // Must come before the text is set, as dropping the current entry empties the field.
    setCurrentIndex(nenhuma);
    setEditText(texto);
    mostraInicio();
}

bool CampoComLista::temFoco() const
{
    return isVisible() && window()->focusWidget() == this;
}

bool CampoComLista::aberta() const
{
    return view()->isVisible();
}

void CampoComLista::showPopup()
{
    const int margens = view()->verticalScrollBar()->sizeHint().width() + 2 * view()->frameWidth();
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + margens);
    QComboBox::showPopup();
    realca(currentIndex());
}

/// The open list has the keyboard, and passes it back to the field.
bool CampoComLista::eventFilter(QObject* alvo, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::ShortcutOverride:
        // Accepting the override makes the key arrive as a plain key press, instead of setting off
        // a shortcut of the window.
        break;
    case QEvent::KeyPress:
        keyPressEvent(static_cast<QKeyEvent*>(evento));
        break;
    case QEvent::InputMethod:
        inputMethodEvent(static_cast<QInputMethodEvent*>(evento));
        break;
    case QEvent::Hide: {
        // After a click, the combo box first closes the list and only then asks it for the entry.
        const int clicada = view()->currentIndex().row();
        // The row was read first because a slot of `fechada` may move the highlight; it is then
        // put back for the combo box to read.
        emit fechada();
        realca(clicada);
        return false;
    }
    default:
        return QComboBox::eventFilter(alvo, evento);
    }
    evento->accept();
    return true;
}

void CampoComLista::keyPressEvent(QKeyEvent* evento)
{
    evento->accept();
    if (abreOuFecha(*evento))
        aberta() ? hidePopup() : showPopup();
    else if (!(aberta() ? teclaComListaAberta(*evento) : teclaComListaFechada(*evento)))
        digita(evento);
}

bool CampoComLista::teclaComListaAberta(const QKeyEvent& evento)
{
    switch (evento.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        percorre(evento.key() == Qt::Key_Down ? 1 : -1);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // A page is one row less than the list shows: with 10 visible rows it moves 9, so one
        // stays in sight.
        percorre((evento.key() == Qt::Key_PageDown ? 1 : -1) * (maxVisibleItems() - 1));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Read before closing, since `hidePopup` leads to `fechada`, whose slots may change the
        // highlight.
        const int linha = realcada();
        hidePopup();
        emit enterNaLista(linha);
        return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const int linha = currentIndex();
        hidePopup();
        // Shift+Tab counts as backwards whether it arrives as `Key_Backtab` or as `Key_Tab` with
        // Shift.
        emit tabNaLista(linha,
                        evento.key() == Qt::Key_Tab && !evento.modifiers().testFlag(Qt::ShiftModifier));
        return true;
    }
    case Qt::Key_Escape:
        hidePopup();
        return true;
    default:
        return false;
    }
}

bool CampoComLista::teclaComListaFechada(const QKeyEvent& evento)
{
    switch (evento.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        emit setaComListaFechada(evento.key() == Qt::Key_Down);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit enter();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (currentText().isEmpty())
            emit apagouEmVao();
        // Still false after the signal, so the line edit gets the key as well.
        return false;
    default:
        return false;
    }
}

void CampoComLista::digita(QKeyEvent* evento)
{
    if (evento->text() == "'")
        return;
    QKeyEvent convertido(evento->type(), evento->key(), evento->modifiers(), comoDigitado(evento->text()));
    // Goes straight to the line edit, past the combo box's own key handling. The result is copied
    // back, so a key that the field does not use can go on to the parent.
    lineEdit()->event(&convertido);
    evento->setAccepted(convertido.isAccepted());
}

void CampoComLista::inputMethodEvent(QInputMethodEvent* evento)
{
    evento->setCommitString(comoDigitado(evento->commitString()), evento->replacementStart(),
                            evento->replacementLength());
    QComboBox::inputMethodEvent(evento);
}

void CampoComLista::focusInEvent(QFocusEvent* evento)
{
    QComboBox::focusInEvent(evento);
    // A click has its own place for the cursor, and a passing loss of focus must not disturb the
    // selection.
    if (!ePassageira(*evento) && evento->reason() != Qt::MouseFocusReason)
        mostraInicio();
}

void CampoComLista::focusOutEvent(QFocusEvent* evento)
{
    // Typing goes on in the field while the list is open, so the cursor and the selection stay.
    if (aberta())
        return;
    QComboBox::focusOutEvent(evento);
    if (!ePassageira(*evento)) {
        mostraInicio();
        emit deixado();
    }
}

void CampoComLista::wheelEvent(QWheelEvent* evento)
{
    // Left to the parent, which can scroll, while the entry stays as it is.
    evento->ignore();
}

void CampoComLista::percorre(int passo)
{
    // With nothing highlighted the start is -1, so Down and Up both land on row 0. In 12 entries,
    // 9 down from row 8 stops at 11.
    const int linha = std::clamp(realcada() + passo, 0, count() - 1);
    mostraEntrada(linha);
    realca(linha);
    emit percorrida();
}

int CampoComLista::realcada() const
{
    // With no selection, `value(0)` is an invalid index, whose row is -1, the same as `nenhuma`.
    return view()->selectionModel()->selectedIndexes().value(0).row();
}

void CampoComLista::realca(int linha)
{
    view()->selectionModel()->setCurrentIndex(model()->index(linha, 0), QItemSelectionModel::ClearAndSelect);
    if (linha == nenhuma)
        view()->clearSelection();
}

/// Leaves no entry current, without disturbing the typing.
void CampoComLista::largaEntrada()
{
    realca(nenhuma);
    // With no entry current the text is left untouched; otherwise dropping the entry would empty
    // the field, so text and cursor are saved and put back.
    if (currentIndex() == nenhuma)
        return;
    const QString texto = currentText();
    const int cursor = lineEdit()->cursorPosition();
    setCurrentIndex(nenhuma);
    setEditText(texto);
    lineEdit()->setCursorPosition(cursor);
}

/// A null character cannot be seen, and would end the search where it stands. Keys never bring one;
/// pasting, dropping and input methods all pass here.
void CampoComLista::tiraNulos()
{
    QLineEdit* campo = lineEdit();
    const int cursor = campo->cursorPosition();
    const auto antesDoCursor = campo->text().first(cursor).count(QChar::Null);
    campo->setText(campo->text().remove(QChar::Null));
    // Only the nulls before the cursor shift it: at position 3, after "A", a null and "B", it
    // moves to 2.
    campo->setCursorPosition(cursor - static_cast<int>(antesDoCursor));
}

/// Selected backwards, a long text shows its start, and typing still replaces it.
void CampoComLista::mostraInicio()
{
    const int tamanho = static_cast<int>(currentText().size());
    if (temFoco())
        lineEdit()->setSelection(tamanho, -tamanho);
    else
        lineEdit()->setCursorPosition(0);
}

#pragma once

#include <QComboBox>

/// The text field and its drop-down list. It turns keys, clicks and focus into signals, and never picks
/// an entry by itself, as a plain combo box does when it is filled, wheeled over or left.
class CampoComLista : public QComboBox {
    Q_OBJECT

public:
    static constexpr int nenhuma = -1;

    explicit CampoComLista(QWidget* pai);

    void acrescenta(const QString& descricao);

    /// Makes the entry current and shows its description; `nenhuma` empties the field.
    void mostraEntrada(int linha);

    /// Shows a text that is no entry.
    void mostraTexto(const QString& texto);

    /// Also while its list is open, or while its window has yet to come back from a message box.
    bool temFoco() const;

    void showPopup() override;

signals:
    /// The user changed the text; no entry is current any more.
    void editado();
    /// Backspace or Delete with no text to erase.
    void apagouEmVao();
    void enter();
    /// Enter in the open list, which is closed by then; `linha` was highlighted, and may be `nenhuma`.
    void enterNaLista(int linha);
    /// Tab in the open list, which is closed by then; `linha` was current, and may be `nenhuma`.
    void tabNaLista(int linha, bool adiante);
    /// The arrows or the page keys made another entry of the open list current.
    void percorrida();
    /// Comes before the signal that tells what was chosen, if anything was.
    void fechada();
    void setaComListaFechada(bool adiante);
    void deixado();

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;

private:
    bool aberta() const;
    bool teclaComListaAberta(const QKeyEvent& evento);
    bool teclaComListaFechada(const QKeyEvent& evento);
    void digita(QKeyEvent* evento);
    void percorre(int passo);
    int realcada() const;
    void realca(int linha);
    void largaEntrada();
    void tiraNulos();
    void mostraInicio();
};

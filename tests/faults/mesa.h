#pragma once

#include <QPointer>
#include <QWindow>

#include <deque>
#include <functional>

/// Keyboard, mouse, window manager and clock for a program whose event loop is running. Input is queued,
/// and each event enters through the QWindow once the loop, or a nested one, has nothing else to do.
///
/// Timers stand still between pauses, so that a run does not depend on the machine's speed.
/// QT_LOGGING_RULES=mesa.debug=true lists the events.
class Mesa : public QObject {
public:
    Mesa();

    void tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = {}, const QString& texto = {},
               int repeticoes = 0);
    void digita(const QString& texto);
    void cola(const QString& texto);

    // Places are global.
    void clica(QPoint lugar, Qt::MouseButton botao = Qt::LeftButton, int vezes = 1);
    void arrasta(QPoint de, QPoint ate);
    void roda(QPoint lugar, QPoint angulo);

    void redimensiona(QSize tamanho);
    void fechaJanela();
    void vaiAOutraJanelaEVolta();
    void pausa();

    /// The events queued so far do not wait for the program: they may arrive in the middle of its work.
    void apressa() { mApressados = mFila.size(); }
    void esvazia() { mFila.clear(); }

    /// The dialog in front, or else the main window.
    QWidget* daFrente() const;

    /// Key strokes and clicks delivered.
    int toques() const { return mToques; }

    QPointer<QWidget> principal;
    std::function<void()> emRepouso;  ///< The program has dealt with an event.
    std::function<void()> semEventos; ///< Must queue some.

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void agenda(bool comPressa);
    void entrega(bool comPressa);
    void mouse(QEvent::Type tipo, QPoint lugar, Qt::MouseButton botao, bool logoEmSeguida = false);
    QWindow* janelaEm(QPoint lugar) const;

    std::deque<std::function<void()>> mFila;
    size_t mApressados = 0;
    bool mAgendado = false;
    int mToques = 0;
    quint32 mRelogio = 0;
    Qt::MouseButtons mBotoes;
    QPointer<QWindow> mApertada;
    QWindow mOutraJanela;
};

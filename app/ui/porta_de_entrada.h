#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <optional>

class QKeyEvent;
class QMouseEvent;
class QWidget;

/// What input of the user reaches the screens, decided in one filter of the whole application, before the
/// toolkit hands it to a control. The rules, and who asks for which: docs/architecture.md, "Clicks and keys
/// while the program works".
///
/// A gesture that began on the screen in front and goes on after the next one has come is aimed at the
/// screen that is gone, so that each screen opens with the focus where it puts it, and nothing on it acts:
/// the further presses of a run of clicks, and the repeats of a held key, are dropped. Within one screen, a
/// held key that moves the focus goes on moving it, but acts in no control that it has moved into. While
/// the program works, clicks, and keys unless told otherwise, are dropped, and so is the rest of a run of
/// clicks that began meanwhile.
class PortaDeEntrada : public QObject {
public:
    /// The one gate, which comes into use with the first call.
    static PortaDeEntrada& daAplicacao();

    /// Where the screens lie: a held key moves the focus on only among the controls inside.
    void guardaAsTelas(QWidget* telas) { mTelas = telas; }

    /// Another screen is in front.
    void telaTrocada();

    /// For as long as it lives, clicks, and keys unless `deTeclas` is false, are dropped.
    class Retencao {
    public:
        explicit Retencao(bool deTeclas = true);
        ~Retencao();
        Q_DISABLE_COPY_MOVE(Retencao)

    private:
        bool mDeTeclas;
    };

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    PortaDeEntrada();

    bool retido(QObject* alvo, const QEvent& evento);
    bool toqueDescartado(const QEvent& evento);
    bool teclaDescartada(QObject* alvo, const QKeyEvent& tecla);

    // Runs of clicks on the one mouse of the desktop, such as the two presses of a double click or the
    // three of a triple one.
    struct Toque {
        Qt::MouseButton botao;
        QPointF lugar;
        quint64 momento;
    };
    static bool segue(const Toque& anterior, const Toque& toque);
    bool anota(const QMouseEvent& toque);
    void encerraASerie() { mSerieEncerrada = mSerie; }

    // Held keys.
    bool eRepeticao(const QKeyEvent& evento);
    bool soMoveOFoco(const QKeyEvent& tecla) const;

    QPointer<QWidget> mTelas;
    int mRetencoes = 0;         ///< Clicks are dropped while this is above 0.
    int mRetencoesDeTeclas = 0; ///< And keys.
    int mTrocas = 0;            ///< Counts the screens that have come to the front.

    std::optional<Toque> mUltimoToque;
    int mSerie = 0;              ///< The number of the run of the last press.
    int mSerieEncerrada = 0;     ///< The number of the last run that is over.
    bool mDescartaToque = false; ///< Between a dropped press and its release.

    // Where the key that may now repeat went down.
    int mTrocasNaTecla = 0;
    QPointer<QWidget> mFocoNaTecla;
    /// The last release of a key, which on X may be the first half of a repeat.
    struct Soltura {
        int tecla;
        quint64 momento;
    };
    std::optional<Soltura> mSoltura;
};

/*
 * Queues input as closures and runs at most one each time the event loop has nothing left to do.
 * The dispatcher's signal before it sleeps leads through agenda to a posted call of entrega, which
 * checks the front window, calls the idle callbacks and runs the next closure. Targets are looked
 * up on delivery, because earlier input may have opened or closed windows. Ordinary timer events
 * are swallowed until pausa sends its own.
 */
#include "tests/faults/mesa.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QLoggingCategory>
#include <QTest>
#include <QWidget>

// QTest's own functions for windows process events before they return, which would take the place of
// the program's event loop. Hence the two calls underneath them.

namespace {

Q_LOGGING_CATEGORY(diario, "mesa", QtWarningMsg)

/// For what Qt measures by the wall clock: no machine is this slow.
constexpr int intervaloLongo = 600'000;

// Timers of interval zero are left out, so they keep running by themselves.
QList<int> temporizadoresDe(QObject* objeto)
{
    QList<int> ids;
    for (const auto& temporizador : QAbstractEventDispatcher::instance()->registeredTimers(objeto)) {
        if (temporizador.interval > 0)
            ids << temporizador.timerId;
    }
    return ids;
}

/// Tells the end of a pause from a timer that ran out by itself.
struct FimDaPausa : QTimerEvent {
    using QTimerEvent::QTimerEvent;
};

} // namespace

Mesa::Mesa()
{
    // Item views join typed letters into one search by elapsed time, so a short interval would
    // make the result depend on speed.
    QApplication::setDoubleClickInterval(intervaloLongo);
    QApplication::setKeyboardInputInterval(intervaloLongo);
    qApp->installEventFilter(this);
    // Posting a call at this point wakes the loop again instead of letting it sleep. The
    // QApplication must exist by now.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { agenda(false); });
}

// Returning true drops the event but leaves the timer registered, so pausa can still find it.
bool Mesa::eventFilter(QObject* alvo, QEvent* evento)
{
    return evento->type() == QEvent::Timer && !dynamic_cast<FimDaPausa*>(evento) &&
           temporizadoresDe(alvo).contains(static_cast<QTimerEvent*>(evento)->timerId());
}

void Mesa::agenda(bool comPressa)
{
    // At most one delivery is pending, and the first request decides whether it is hurried.
    if (!std::exchange(mAgendado, true))
        QMetaObject::invokeMethod(
            this, [=, this] { entrega(comPressa); }, Qt::QueuedConnection);
}

void Mesa::entrega(bool comPressa)
{
    // Cleared before anything runs, since the event may open a dialog whose nested loop has to
    // schedule deliveries too.
    mAgendado = false;
    if (!daFrente())
        return;
    if (!comPressa && !mOutraJanela.isVisible()) {
        // The offscreen platform activates a window that opens, but none when it closes.
        if (!QApplication::activePopupWidget() &&
            QGuiApplication::focusWindow() != daFrente()->windowHandle()) {
            // The event stays in the queue and is tried again when the loop next goes idle.
            daFrente()->activateWindow();
            return;
        }
        // Both callbacks must be set, as calling an empty std::function throws.
        emRepouso();
        if (mFila.empty())
            semEventos();
    }
    if (mFila.empty())
        return;
    const auto evento = std::move(mFila.front());
    mFila.pop_front();
    // The next hurried call is posted before this event runs, so work that processes events meets
    // it midway. With three hurried, the first waits for idleness and the other two follow this
    // way.
    if (mApressados > 0 && --mApressados > 0)
        agenda(true);
    qCDebug(diario) << mToques << (comPressa ? "hurried," : "") << "focus on" << QApplication::focusWidget();
    evento();
}

QWidget* Mesa::daFrente() const
{
    if (QWidget* dialogo = QApplication::activeModalWidget())
        return dialogo;
    return principal && principal->isVisible() ? principal : nullptr;
}

QWindow* Mesa::janelaEm(QPoint lugar) const
{
    if (const QWidget* lista = QApplication::activePopupWidget())
        return lista->windowHandle();
    // A place outside the front dialog goes to the main window, as a click beside a modal dialog
    // would. This needs principal set even while a dialog is in front.
    const bool atras = principal->isVisible() && !daFrente()->geometry().contains(lugar);
    return (atras ? principal.data() : daFrente())->windowHandle();
}

void Mesa::tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores, const QString& texto, int repeticoes)
{
    // With two repetitions there are three pairs: presses are marked no, yes, yes and releases
    // yes, yes, no.
    for (int vez = 0; vez <= repeticoes; ++vez) {
        for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
            const bool repetida = tipo == QEvent::KeyPress ? vez > 0 : vez < repeticoes;
            mFila.push_back([=, this] {
                qCDebug(diario) << tipo << tecla << modificadores;
                mToques += tipo == QEvent::KeyPress;
                qt_handleKeyEvent(daFrente()->windowHandle(), tipo, tecla, modificadores, texto, repetida);
            });
        }
    }
}

void Mesa::digita(const QString& texto)
{
    for (const QChar c : texto)
        tecla(Qt::Key(c.toUpper().unicode()), {}, c);
}

void Mesa::cola(const QString& texto)
{
    mFila.push_back([=] {
        qCDebug(diario) << "clipboard" << texto.left(40);
        QApplication::clipboard()->setText(texto);
    });
    tecla(Qt::Key_V, Qt::ControlModifier, "\x16");
}

void Mesa::mouse(QEvent::Type tipo, QPoint lugar, Qt::MouseButton botao, bool logoEmSeguida)
{
    mFila.push_back([=, this] {
        // While a button is down, the window that saw it go down keeps the mouse.
        const bool presa =
            mBotoes && mApertada && mApertada->isVisible() && !QApplication::activePopupWidget();
        QWindow* janela = mApertada = presa ? mApertada.data() : janelaEm(lugar);
        qCDebug(diario) << tipo << botao << lugar << QApplication::widgetAt(lugar);
        const bool aperta = tipo == QEvent::MouseButtonPress;
        mToques += aperta;
        // From zero, a double click moves at 1, presses at 600001, releases at 600002 and presses
        // again at 600003, within the interval. A separate click's press comes more than 600000
        // after the last one.
        mRelogio += aperta && !logoEmSeguida ? intervaloLongo : 1;
        mBotoes = aperta ? mBotoes | botao : mBotoes & ~botao;
        qt_handleMouseEvent(janela, janela->mapFromGlobal(lugar), lugar, mBotoes, botao, tipo, {},
                            int(mRelogio));
    });
}

void Mesa::clica(QPoint lugar, Qt::MouseButton botao, int vezes)
{
    mouse(QEvent::MouseMove, lugar, Qt::NoButton);
    for (int vez = 0; vez < vezes; ++vez) {
        mouse(QEvent::MouseButtonPress, lugar, botao, vez > 0);
        mouse(QEvent::MouseButtonRelease, lugar, botao);
    }
}

void Mesa::arrasta(QPoint de, QPoint ate)
{
    mouse(QEvent::MouseMove, de, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, de, Qt::LeftButton);
    mouse(QEvent::MouseMove, ate, Qt::NoButton);
    mouse(QEvent::MouseButtonRelease, ate, Qt::LeftButton);
}

void Mesa::roda(QPoint lugar, QPoint angulo)
{
    mFila.push_back([=, this] {
        qCDebug(diario) << "wheel" << angulo << lugar;
        QWindow* janela = janelaEm(lugar);
        QWheelEvent evento(janela->mapFromGlobal(lugar), lugar, {}, angulo, {}, {}, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&evento);
        qApp->notify(janela, &evento);
    });
}

void Mesa::redimensiona(QSize tamanho)
{
    mFila.push_back([=, this] {
        qCDebug(diario) << tamanho;
        principal->resize(tamanho);
    });
}

void Mesa::fechaJanela()
{
    mFila.push_back([this] {
        qCDebug(diario) << "closing" << daFrente();
        daFrente()->windowHandle()->close();
    });
}

// While the other window shows, entrega neither takes the focus back nor calls the idle callbacks;
// after it hides, the front window is activated again.
void Mesa::vaiAOutraJanelaEVolta()
{
    for (const bool fora : {true, false}) {
        mFila.push_back([=, this] {
            qCDebug(diario) << "another window" << fora;
            // An open list holds on to keyboard and mouse.
            mOutraJanela.setVisible(fora && !QApplication::activePopupWidget());
        });
    }
}

void Mesa::pausa()
{
    mFila.push_back([this] {
        qCDebug(diario) << "pause";
        const QObjectList todos = principal->findChildren<QObject*>();
        // A handler may delete other objects or its own, hence the guarded pointers and the check
        // before each send. Each listed timer fires once, whatever its interval.
        for (const auto& objeto : QList<QPointer<QObject>>(todos.begin(), todos.end())) {
            for (const int id : objeto ? temporizadoresDe(objeto) : QList<int>()) {
                if (FimDaPausa evento(id); objeto)
                    QApplication::sendEvent(objeto, &evento);
            }
        }
    });
}

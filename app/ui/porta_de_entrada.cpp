#include "app/ui/porta_de_entrada.h"

#include "app/ui/botao.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyleHints>

/// Qt's own rule for the second press of a double click, applied to every press of the run.
bool PortaDeEntrada::segue(const Toque& anterior, const Toque& toque)
{
    const QStyleHints& dicas = *QGuiApplication::styleHints();
    const QPointF distancia = toque.lugar - anterior.lugar;
    return toque.botao == anterior.botao && toque.momento >= anterior.momento &&
           toque.momento - anterior.momento < quint64(dicas.mouseDoubleClickInterval()) &&
           qAbs(distancia.x()) <= dicas.mouseDoubleClickDistance() &&
           qAbs(distancia.y()) <= dicas.mouseDoubleClickDistance();
}

PortaDeEntrada& PortaDeEntrada::daAplicacao()
{
    // Owned by the application, so that it goes with it.
    static QPointer<PortaDeEntrada> porta;
    if (!porta)
        porta = new PortaDeEntrada;
    return *porta;
}

PortaDeEntrada::PortaDeEntrada() : QObject(qApp)
{
    qApp->installEventFilter(this);
}

void PortaDeEntrada::telaTrocada()
{
    ++mTrocas;
    encerraASerie();
}

PortaDeEntrada::Retencao::Retencao(bool deTeclas) : mDeTeclas(deTeclas)
{
    PortaDeEntrada& porta = daAplicacao();
    ++porta.mRetencoes;
    porta.mRetencoesDeTeclas += int(mDeTeclas);
}

PortaDeEntrada::Retencao::~Retencao()
{
    PortaDeEntrada& porta = daAplicacao();
    --porta.mRetencoes;
    porta.mRetencoesDeTeclas -= int(mDeTeclas);
}

/// A run is told by place and time: Qt makes only the second press of a run a double click, and the third a
/// plain press again. Every press that a window is handed is noted, also one that is then dropped: or the
/// press after it would seem to begin a run of its own. False when the press belongs to a run that is over.
bool PortaDeEntrada::anota(const QMouseEvent& evento)
{
    const Toque toque{evento.button(), evento.globalPosition(), evento.timestamp()};
    if (!mUltimoToque || !segue(*mUltimoToque, toque))
        ++mSerie;
    mUltimoToque = toque;
    return mSerie > mSerieEncerrada;
}

/// While the program works. A press dropped here ends its run, which was aimed at what the screen showed
/// before the work.
bool PortaDeEntrada::retido(QObject* alvo, const QEvent& evento)
{
    if (mRetencoes == 0)
        return false;
    const QEvent::Type tipo = evento.type();
    if (tipo == QEvent::MouseButtonPress && alvo->isWindowType()) {
        anota(static_cast<const QMouseEvent&>(evento));
        encerraASerie();
    }
    return tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick ||
           (tipo == QEvent::KeyPress && mRetencoesDeTeclas > 0);
}

bool PortaDeEntrada::toqueDescartado(const QEvent& evento)
{
    switch (evento.type()) {
    case QEvent::MouseButtonPress:
        mDescartaToque = !anota(static_cast<const QMouseEvent&>(evento));
        return mDescartaToque;
    case QEvent::MouseButtonRelease:
        return std::exchange(mDescartaToque, false);
    default:
        return mDescartaToque;
    }
}

/// X makes each repeat of a held key a release and a press at one moment. Qt marks both as repeats only
/// when the press already waits behind the release, which another event, such as the end of a paint, may
/// prevent; so the moment tells too.
bool PortaDeEntrada::eRepeticao(const QKeyEvent& evento)
{
    if (evento.type() == QEvent::KeyRelease) {
        mSoltura = Soltura{evento.key(), evento.timestamp()};
        return evento.isAutoRepeat();
    }
    const bool colada =
        mSoltura && mSoltura->tecla == evento.key() && mSoltura->momento == evento.timestamp();
    mSoltura.reset();
    return evento.isAutoRepeat() || colada;
}

/// Whether the key, where the focus now is on a screen, only moves the focus on or back: all that a repeat
/// may do in a control that the same hold has moved the focus into.
bool PortaDeEntrada::soMoveOFoco(const QKeyEvent& tecla) const
{
    const QWidget* foco = QApplication::focusWidget();
    if (!foco || !mTelas || !mTelas->isAncestorOf(foco) ||
        (tecla.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    const QWidget* acima = foco->parentWidget();
    const auto* lista = qobject_cast<const QComboBox*>(foco);
    if (!lista)
        lista = qobject_cast<const QComboBox*>(acima);
    switch (tecla.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // The toolkit moves the focus before the control sees the key, unless the control keeps Tab.
        const auto* texto = qobject_cast<const QPlainTextEdit*>(foco);
        return !texto || texto->tabChangesFocus();
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        // A closed lookup of the controls moves on with the arrows; an open one, or a plain list of the
        // toolkit, runs down its entries.
        if (lista)
            return lista->inherits("CampoComLista") && !lista->view()->isVisible();
        [[fallthrough]];
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The boxes of one line move on with them. Elsewhere they press, open, tick or break a line.
        return !lista && qobject_cast<const QLineEdit*>(foco);
    default:
        return false;
    }
}

bool PortaDeEntrada::teclaDescartada(QObject* alvo, const QKeyEvent& tecla)
{
    if (!eRepeticao(tecla)) {
        if (tecla.type() == QEvent::KeyPress) {
            mTrocasNaTecla = mTrocas;
            mFocoNaTecla = QApplication::focusWidget();
        }
        return false;
    }
    if (mTrocasNaTecla != mTrocas || (QApplication::focusWidget() != mFocoNaTecla && !soMoveOFoco(tecla)))
        return true;
    if (tecla.isAutoRepeat())
        return false;
    // A repeat that X left unmarked goes on marked, so that a button or a list, which acts once for a held
    // key, knows it too. It passes here again, marked.
    QKeyEvent marcada(tecla.type(), tecla.key(), tecla.modifiers(), tecla.nativeScanCode(),
                      tecla.nativeVirtualKey(), tecla.nativeModifiers(), tecla.text(), true, tecla.count(),
                      tecla.device());
    marcada.setTimestamp(tecla.timestamp());
    QCoreApplication::sendEvent(alvo, &marcada);
    return true;
}

/// Gestures are weighed where the desktop hands them to a window: that is where the input of the user
/// arrives, before the toolkit gives the focus to the control under the pointer. A command button, which
/// leads on, acts once for a gesture: neither the second half of a double click nor the repeats of a held
/// key reach it.
bool PortaDeEntrada::eventFilter(QObject* alvo, QEvent* evento)
{
    if (retido(alvo, *evento))
        return true;
    const QEvent::Type tipo = evento->type();
    if (!alvo->isWindowType()) {
        return qobject_cast<const Botao*>(alvo) &&
               (tipo == QEvent::MouseButtonDblClick ||
                (tipo == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->isAutoRepeat()));
    }
    switch (tipo) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return toqueDescartado(*evento);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return teclaDescartada(alvo, *static_cast<QKeyEvent*>(evento));
    default:
        return false;
    }
}

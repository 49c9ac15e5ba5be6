#include "app/ui/pilha_de_telas.h"

#include "app/core/conexao.h"
#include "app/ui/serie_de_cliques.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

PilhaDeTelas::PilhaDeTelas(NomeDaTela telaInicial) : mTelaInicial(telaInicial)
{
    qApp->installEventFilter(this);
}

Tela* PilhaDeTelas::carregada(NomeDaTela nome) const
{
    for (Tela* tela : mTelas) {
        if (tela->nome() == nome)
            return tela;
    }
    return nullptr;
}

bool PilhaDeTelas::deTrabalho(const Tela* tela) const
{
    return mRegistro[tela->nome()].permanencia == Permanencia::DeTrabalho;
}

Tela* PilhaDeTelas::carrega(NomeDaTela nome)
{
    if (Tela* tela = carregada(nome))
        return tela;
    if (!mRegistro.contains(nome))
        throw Erro("A tela " + nome.texto() + " não existe.");

    // Or each of its lookups would wait for a locked database, and report it, in turn.
    exigeLeitura();
    std::unique_ptr<Tela> nova(mRegistro[nome].cria());
    nova->nomeia(nome);
    nova->concluiMontagem();
    addWidget(nova.get());
    mTelas.prepend(nova.release());
    return mTelas.first();
}

void PilhaDeTelas::ativa(Tela* tela)
{
    mTelas.move(mTelas.indexOf(tela), mTelas.size() - 1);
    ++mTrocas;
    serieDeCliques::encerra();
    // The focus waits here while the screen fills itself, so that no field takes that for typing.
    setFocus();
    setCurrentWidget(tela);
    protegido([tela] { tela->Activate(); });
    if (!tela->isAncestorOf(window()->focusWidget()))
        tela->focaPrimeiroCampo();
}

void PilhaDeTelas::descarrega(Tela* tela)
{
    if (tela == currentWidget())
        setFocus();
    mTelas.removeOne(tela);
    removeWidget(tela);
    tela->deleteLater();
}

void PilhaDeTelas::mostra(NomeDaTela nome, const Abertura& abertura)
{
    traz(nome, abertura, [](Tela*) { return true; });
}

bool PilhaDeTelas::abre(NomeDaTela nome, std::optional<int> chave, const Abertura& abertura)
{
    return traz(nome, abertura, [chave](Tela* tela) { return tela->recebe(chave); });
}

/// The screen is loaded and has taken what it is handed before any other closes, so that a failure
/// leaves the user where they were.
bool PilhaDeTelas::traz(NomeDaTela nome, const Abertura& abertura, const std::function<bool(Tela*)>& recebe)
{
    const bool jaCarregada = carregada(nome);
    Tela* tela = carrega(nome);
    if (!recebe(tela)) {
        if (!jaCarregada)
            descarrega(tela);
        return false;
    }
    if (abertura.prepara)
        abertura.prepara(*tela);
    if (abertura.sozinha)
        fechaAsOutras(tela);
    ativa(tela);
    if (abertura.emLugarDe && abertura.emLugarDe != tela && mTelas.contains(abertura.emLugarDe))
        descarrega(abertura.emLugarDe);
    return true;
}

void PilhaDeTelas::fechaAsOutras(const Tela* manter)
{
    for (Tela* tela : QList(mTelas)) {
        if (tela != manter && deTrabalho(tela))
            descarrega(tela);
    }
}

void PilhaDeTelas::fecha(Tela* tela)
{
    QList<Tela*> outras = mTelas;
    outras.removeOne(tela);
    mostra(!outras.isEmpty() && deTrabalho(outras.last()) ? outras.last()->nome() : mTelaInicial);
    descarrega(tela);
}

/// X makes each repeat of a held key a release and a press at one moment. Qt marks both as repeats only
/// when the press already waits behind the release, which another event, such as the end of a paint, may
/// prevent; so the moment tells too.
bool PilhaDeTelas::eRepeticao(const QKeyEvent& evento)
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
bool PilhaDeTelas::soMoveOFoco(const QKeyEvent& tecla) const
{
    const QWidget* foco = QApplication::focusWidget();
    if (!foco || !isAncestorOf(foco) || (tecla.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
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

/// Only what the desktop hands a window is weighed: that is where the input of the user arrives, before
/// the toolkit gives the focus to the control under the pointer.
bool PilhaDeTelas::eventFilter(QObject* alvo, QEvent* evento)
{
    if (!alvo->isWindowType())
        return false;
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
        mDescartaToque = !serieDeCliques::anota(*static_cast<QMouseEvent*>(evento));
        return mDescartaToque;
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return mDescartaToque;
    case QEvent::MouseButtonRelease:
        return std::exchange(mDescartaToque, false);
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& tecla = *static_cast<QKeyEvent*>(evento);
        if (!eRepeticao(tecla)) {
            if (evento->type() == QEvent::KeyPress) {
                mTrocasNaTecla = mTrocas;
                mFocoNaTecla = QApplication::focusWidget();
            }
            return false;
        }
        if (mTrocasNaTecla != mTrocas || (QApplication::focusWidget() != mFocoNaTecla && !soMoveOFoco(tecla)))
            return true;
        if (tecla.isAutoRepeat())
            return false;
        // A repeat that X left unmarked goes on marked, so that a button or a list, which acts once for a
        // held key, knows it too. It passes here again, marked.
        QKeyEvent marcada(tecla.type(), tecla.key(), tecla.modifiers(), tecla.nativeScanCode(),
                          tecla.nativeVirtualKey(), tecla.nativeModifiers(), tecla.text(), true,
                          tecla.count(), tecla.device());
        marcada.setTimestamp(tecla.timestamp());
        QCoreApplication::sendEvent(alvo, &marcada);
        return true;
    }
    default:
        return false;
    }
}

/*
 * Keeps the control's settings and the box inside it in step. Most setters end in `guarda`, which
 * stores the value, lets `pMostraCaixaAtiva` bring the box in line and then tells the container.
 * When the settings call for the other kind of box, `trocaCaixa` builds it, connects its callbacks
 * to this control and moves text, tab position and focus across. The text lives in the box, not in
 * a member, so reading it needs a box to exist.
 */
#include "controls/textbox/tavik.h"

#include "controls/textbox/frm_about.h"
#include "controls/textbox/textos.h"
#include "platform/ambiente.h"
#include "platform/cores.h"
#include "platform/erro.h"
#include "platform/medidas.h"

#include <QApplication>
#include <QTextDocument>

#include <algorithm>

namespace {

QCursor cursorDe(tMouse ponteiro, const QPixmap& figura)
{
    static const QMap<tMouse, Qt::CursorShape> formas{
        {tMouse::Cross, Qt::CrossCursor},
        {tMouse::I_Beam, Qt::IBeamCursor},
        {tMouse::nSize, Qt::SizeAllCursor},
        {tMouse::Size_Ne_SW, Qt::SizeBDiagCursor},
        {tMouse::Size_N_S, Qt::SizeVerCursor},
        {tMouse::Size_NW_SE, Qt::SizeFDiagCursor},
        {tMouse::Size_W_E, Qt::SizeHorCursor},
        {tMouse::Up_Arrow, Qt::UpArrowCursor},
        {tMouse::Hourglass, Qt::WaitCursor},
        {tMouse::No_Drop, Qt::ForbiddenCursor},
        {tMouse::Arrow_And_Hourglass, Qt::BusyCursor},
        {tMouse::Arrow_And_Question, Qt::WhatsThisCursor},
        {tMouse::Size_All, Qt::SizeAllCursor},
    };
    if (ponteiro == tMouse::Custom && !figura.isNull())
        return QCursor(figura);
    return formas.value(ponteiro, Qt::ArrowCursor);
}

Erro erroDeEscritaNoDesenho()
{
    return Erro("A propriedade não pode ser alterada durante o desenho.", Erro::SomenteLeituraNoDesenho,
                "Tavik");
}

} // namespace

Tavik::Tavik(QWidget* pai) : QFrame(pai)
{
    setFocusPolicy(Qt::StrongFocus);
    resize(width(), pixels(alturaMinima));
    ReadProperties({});
    mNomeControle.clear();
    // In an inactive window the focus moves on without an event for the box that it leaves.
    connect(qApp, &QApplication::focusChanged, this, &Tavik::confereSaida);
}

Tavik::~Tavik()
{
    // ~QWidget gives up the focus, when nothing of this class is left to answer.
    qApp->disconnect(this);
    // The box is a child widget and outlives this class's members, while its callbacks still hold
    // `this`.
    mCaixa->widget()->blockSignals(true);
}

void Tavik::ShowAboutBox()
{
    mostraFrmAbout(window());
}

QSize Tavik::sizeHint() const
{
    return mCaixa->widget()->sizeHint().grownBy(contentsMargins()).expandedTo(minimumSizeHint());
}

QSize Tavik::minimumSizeHint() const
{
    return mCaixa->widget()
        ->minimumSizeHint()
        .grownBy(contentsMargins())
        .expandedTo({0, pixels(alturaMinima)});
}

void Tavik::resizeEvent(QResizeEvent*)
{
    // Raises a height below the minimum. Once the height is enough, this asks for the size already
    // held and Qt sends no further event, so the recursion ends.
    resize(width(), std::max(height(), pixels(alturaMinima)));
    mCaixa->widget()->setGeometry(contentsRect());
}

void Tavik::changeEvent(QEvent* evento)
{
    QFrame::changeEvent(evento);
    if (evento->type() == QEvent::PaletteChange && mCaixa)
        aplicaCores();
}

void Tavik::setNumDecimais(int decimais)
{
    // Out-of-range counts are pulled in rather than refused: 12 is stored as 10. The text shown is
    // not reformatted here.
    guarda(mNumDecimais, std::clamp(decimais, 0, maximoDeDecimais), "cNumDecimais");
}

void Tavik::setPasswordChar(const QString& mascara)
{
    // Only the one-line box can hide its text, so a mask ends multi-line mode first. Numbers never
    // take a mask.
    if (!numerico() && !mascara.isEmpty())
        setMultiLine(false);
    guarda(mPasswordChar, numerico() ? QString() : mascara, "PasswordChar");
}

void Tavik::setEspacoUnico(bool sim)
{
    guarda(mEspacoUnico, sim, "cEspacoUnico");
    if (!numerico() && !text().isEmpty())
        setText(fRemoveEspacosDuplos(text()));
}

void Tavik::setMultiLine(bool sim)
{
    if (numerico())
        Ambiente::atual().mensagem(this, Icone::Informacao, mNomeControle,
                                   "Propriedade inválida para tipo NÚMERO.");
    else
        guarda(mMultiLine, sim, "MultiLine");
}

void Tavik::setTipo(tTipo tipo)
{
    const std::optional<double> numero = comoNumero(text());
    // These are written directly, so that the `guarda` below brings the box in line once, with all
    // of them in place, and reports only `cTipo`. A count of 0 decimals becomes 2, and any other
    // stays.
    if (tipo == tTipo::tvTexto)
        mMultiLine = false;
    if (tipo == tTipo::tvvalor_decimal) {
        mNumDecimais = mNumDecimais == 0 ? 2 : mNumDecimais;
        mMilhar = true;
    }
    guarda(mTipo, tipo, "cTipo");

    if (numerico()) {
        // A number that the box cannot keep is as much out of place as a word.
        if (!atribuiNumero(numero))
            atribuiNumero({});
    } else if (numero) {
        // On the way to text, "12" is cleared while "abc" stays.
        atribui({});
    }
}

void Tavik::setFonte(const QFont& fonte)
{
    setFont(fonte);
    emit PropertyChanged("Font");
}

bool Tavik::habilitado() const
{
    // Asks about the control itself: a disabled container does not make this read false.
    return isEnabledTo(parentWidget());
}

void Tavik::setHabilitado(bool sim)
{
    setEnabled(sim);
    emit PropertyChanged("Enabled");
}

QVariant Tavik::iniciais() const
{
    return numerico() || mMultiLine ? QVariant() : fExtraiIniciais(text());
}

void Tavik::setIniciais(const QVariant&)
{
    if (emDesenho())
        throw erroDeEscritaNoDesenho();
    throw Erro("A propriedade não pode ser alterada durante a execução.", Erro::SomenteLeituraNaExecucao,
               "Tavik");
}

QVariant Tavik::criptografado() const
{
    const bool temValor = numerico() ? mTipo == tTipo::tvinteiro : !mMultiLine;
    return temValor ? QString() : QVariant();
}

void Tavik::setCriptografado(const QVariant& valor)
{
    if (emDesenho())
        throw erroDeEscritaNoDesenho();
    guarda(mCriptografado, valor, "Criptografado");
}

/// A container that is designing its screen says so with a property `UserMode` that is false.
bool Tavik::emDesenho() const
{
    // An absent property gives an invalid QVariant, which differs from false, so a container that
    // says nothing counts as running.
    return parent() && parent()->property("UserMode") == QVariant(false);
}

/// Brings the box, and which kind of box it is, in line with the settings.
void Tavik::pMostraCaixaAtiva()
{
    const bool multiLine = mMultiLine && !numerico();
    // Replaced only when the kind differs: a new box takes over the text, but not the caret, the
    // selection or the undo history.
    if (!mCaixa || mCaixa->multiLine() != multiLine)
        trocaCaixa(multiLine);

    setFrameShape(mBorderStyle == 0 ? NoFrame : Box);
    if (mMousePointer == tMouse::Default)
        unsetCursor();
    else
        setCursor(cursorDe(mMousePointer, mMouseIcon));

    mCaixa->aplica(
        {.travada = mLocked, .aDireita = numerico(), .mascara = numerico() ? QString() : mPasswordChar});
    // A tip that looks like rich text is escaped, so its tags are shown as written.
    mCaixa->widget()->setToolTip(Qt::mightBeRichText(mToolTip) ? Qt::convertFromPlainText(mToolTip)
                                                               : mToolTip);
    // Comes after the frame is set, because the frame's width changes the contents rectangle.
    mCaixa->widget()->setGeometry(contentsRect());
    aplicaCores();
}

void Tavik::trocaCaixa(bool multiLine)
{
    Caixa* antiga = std::exchange(mCaixa, Caixa::cria(multiLine, this));
    QWidget* nova = mCaixa->widget();
    mCaixa->aoEditar = [this] { textoMudou(); };
    mCaixa->aoColar = [this](const QString& colado) { cola(colado); };
    mCaixa->aceita = [this](const QString& texto) { return cabeNumero(texto, regras()); };
    // Without tracking, moves arrive only while a button is held.
    mCaixa->areaDoMouse()->setMouseTracking(true);
    mCaixa->areaDoMouse()->installEventFilter(this);
    // On one line this is the same widget as the mouse area; Qt keeps a filter once per object, so
    // events are not handled twice.
    nova->installEventFilter(this);
    nova->show();

    if (antiga) {
        QWidget* saindo = antiga->widget();
        // Silent, so a change of box does not count as an edit.
        mCaixa->poeTexto(antiga->trecho().texto);
        setTabOrder(saindo, nova);
        // Asked of the window, so that the focus is carried over in an inactive window too. It
        // moves before the old box hides, as hiding a focused widget passes the focus on to
        // another.
        if (window()->focusWidget() == saindo)
            nova->setFocus();
        saindo->hide();
        // The host may be asking for the change from inside one of this box's events.
        saindo->deleteLater();
    }
    setFocusProxy(nova);
    setSizePolicy(nova->sizePolicy());
    updateGeometry();
}

void Tavik::aplicaCores()
{
    pintaCaixa(mCaixa->widget(), mBackColor, mForeColor, palette());
}

#include "controls/textbox/tavik.h"

#include "controls/textbox/teclas.h"
#include "controls/textbox/textos.h"
#include "platform/erro.h"
#include "platform/medidas.h"
#include "platform/numeros.h"

#include <QMouseEvent>

bool Tavik::eventFilter(QObject* alvo, QEvent* evento)
{
    if (alvo == mCaixa->areaDoMouse()) {
        if (const auto* doMouse = dynamic_cast<QMouseEvent*>(evento))
            trataMouse(*doMouse);
    }
    if (alvo != mCaixa->widget())
        return false;

    switch (evento->type()) {
    case QEvent::KeyPress:
        evento->accept();
        return teclaDesceu(*static_cast<QKeyEvent*>(evento));
    case QEvent::KeyRelease:
        teclaSubiu(*static_cast<QKeyEvent*>(evento));
        return false;
    case QEvent::InputMethod:
        return recebeComposicao(*static_cast<QInputMethodEvent*>(evento));
    // The box goes first, or its own idea of what to select would undo ours.
    case QEvent::FocusIn:
        alvo->event(evento);
        recebeFoco(static_cast<QFocusEvent*>(evento)->reason());
        return true;
    case QEvent::FocusOut:
        alvo->event(evento);
        mEntrouPeloMouse = false;
        confereSaida();
        return true;
    default:
        return false;
    }
}

void Tavik::recebeFoco(Qt::FocusReason motivo)
{
    mIgnoraAutoTab = true;
    mUltimaTecla = 0;
    if (std::exchange(mComFoco, true))
        return; // Back from another window or a popup: the user never left the field.

    mEditando = false;
    mEntrouPeloMouse = motivo == Qt::MouseFocusReason;
    if (numerico())
        atribui(comoTexto(mValue));
    marcaAoEntrar();
}

/// The user has left the field only when its window's focus has gone elsewhere.
void Tavik::confereSaida()
{
    if (!mComFoco || window()->focusWidget() == mCaixa->widget())
        return;
    mComFoco = false;
    mEditando = false;

    if (text().isEmpty() && !mPermiteNulo && isVisible())
        setFocus();
    else if (numerico())
        atribuiNumero(comoNumero(mValue));
    else
        mTextoAnterior = text();
}

void Tavik::marcaAoEntrar()
{
    const qsizetype fim = text().size();
    mCaixa->marca(mFoco == tFoco::tvFim ? fim : 0, mFoco == tFoco::tvInicio ? 0 : fim);
}

void Tavik::trataMouse(const QMouseEvent& evento)
{
    const int botao = int(evento.button());
    const int shift = codigoDosModificadores(evento.modifiers());
    const auto x = float(evento.position().x() * twipsPorPixel);
    const auto y = float(evento.position().y() * twipsPorPixel);

    switch (evento.type()) {
    case QEvent::MouseButtonPress:
        mCliqueSimples = true;
        emit MouseDown(botao, shift, x, y);
        break;
    case QEvent::MouseButtonDblClick:
        emit DblClick();
        break;
    case QEvent::MouseButtonRelease:
        // The press that brought the focus has moved the caret since.
        if (std::exchange(mEntrouPeloMouse, false))
            marcaAoEntrar();
        emit MouseUp(botao, shift, x, y);
        if (std::exchange(mCliqueSimples, false) && mCaixa->areaDoMouse()->rect().contains(evento.pos()))
            emit Click();
        break;
    case QEvent::MouseMove:
        try {
            emit MouseMove(evento.buttons().toInt(), shift, x, y);
        } catch (const Erro&) {
            // Reported, a host's failure would come again with every pixel.
        }
        break;
    default:
        break;
    }
}

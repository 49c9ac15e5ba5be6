/*
 * Gives screens and dialogs their message boxes, focus moves and placement. Messages are
 * translated here and then go through `Ambiente::atual()`, so callers pass the untranslated text.
 */
#include "app/ui/auxiliares.h"

#include "app/core/traducao.h"
#include "platform/ambiente.h"
#include "platform/medidas.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

void avisa(QWidget* pai, const QString& mensagem, const QString& complemento)
{
    const QString texto = fTraduz(mensagem);
    // Only the message is translated: "A" with the complement "B" shows the translation of "A", a
    // blank, and "B".
    Ambiente::atual().mensagem(pai, Icone::Exclamacao, vgsEmpresa,
                               complemento.isEmpty() ? texto : texto + ' ' + complemento);
}

void informa(QWidget* pai, const QString& mensagem)
{
    Ambiente::atual().mensagem(pai, Icone::Informacao, vgsEmpresa, fTraduz(mensagem));
}

void abreArquivo(QWidget* pai, const QString& caminho)
{
    if (Ambiente::atual().abre(caminho))
        return;
    Ambiente::atual().mensagem(pai, Icone::Informacao, vgsEmpresa,
                               fTraduz("Nenhum aplicativo abriu o arquivo. Ele está em") + ":\n" +
                                   QDir::toNativeSeparators(caminho));
}

void sSelecionaTexto(QLineEdit* caixa)
{
    // This is the length limit that a `QLineEdit` has by default. Such a box gets its first 20
    // characters selected, while one limited to 5 gets up to 5.
    constexpr int semLimite = 32767;
    caixa->setSelection(0, caixa->maxLength() == semLimite ? 20 : caixa->maxLength());
}

void sProximoCampo()
{
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // Sent at once and not queued, so the focus has moved when this returns. With no focused
    // widget nothing happens.
    if (QWidget* atual = QApplication::focusWidget())
        QApplication::sendEvent(atual, &tab);
}

void sCentralizaForm(QWidget* dialogo)
{
    dialogo->adjustSize();
    dialogo->move(dialogo->screen()->geometry().center() - dialogo->rect().center() - QPoint(0, pixels(400)));
}

void fPosicionaControle(const QWidget* tela, QWidget* controle)
{
    // The position is relative to `tela`, so the control must be its child. In a screen 800 wide,
    // a control of 200 starts at 300.
    controle->move((tela->width() - controle->width()) / 2,
                   tela->height() / 2 - controle->height() - pixels(250));
}

void fAjustaLargura(std::initializer_list<QWidget*> controles, int largura)
{
    for (QWidget* controle : controles)
        controle->setMinimumWidth(pixels(largura));
}

void fMostraControles(QWidget* tela, bool visivel)
{
    for (QWidget* controle : tela->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Dialogs may have the screen as parent, and are left alone.
        if (!controle->isWindow())
            controle->setVisible(visivel);
    }
}

/*
 * Shows that the program is busy and discards the input made meanwhile. Both classes work by
 * scope: construction starts the state and destruction ends it, even when an exception leaves the
 * block.
 */
#include "app/ui/carregamento.h"

#include "app/core/traducao.h"
#include "app/ui/auxiliares.h"
#include "app/ui/elementos.h"
#include "platform/medidas.h"

#include <QApplication>

namespace {

QWidget* CriaObjeto(const QString& sNomeobj)
{
    QLabel* caixa = comoFaixa(new TextoPuro(sNomeobj, fTraduz("Carregando") + "..."));
    QFont fonte = caixa->font();
    fonte.setPointSize(11);
    caixa->setFont(fonte);
    caixa->setFrameShape(QFrame::Box);
    caixa->resize(caixa->sizeHint().expandedTo({pixels(2500), pixels(500)}));
    return caixa;
}

} // namespace

Espera::Espera(bool deTeclas) : mRetencao(deTeclas)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

/// What came meanwhile is handled here, and dropped.
Espera::~Espera()
{
    // Runs while `mRetencao` is still in force, as members are destroyed only after this body.
    QApplication::processEvents();
    QApplication::restoreOverrideCursor();
}

void Espera::descartaCliques()
{
    // Ends at once; its destructor does the work.
    const Espera espera(false);
}

Carregamento::Carregamento(QWidget* tela) : mTela(tela), mTxtMensagem(CriaObjeto("textMsg"))
{
    fMostraControles(tela, false);
    // Joins the screen after the hiding, or it would be hidden too.
    mTxtMensagem->setParent(tela);
    fPosicionaControle(tela, mTxtMensagem.get());
    mTxtMensagem->show();
    QApplication::processEvents();
    tela->repaint();
}

Carregamento::~Carregamento()
{
    // `mEspera` goes after this body, so the screen is back before the waiting input is handled.
    mTxtMensagem.reset();
    fMostraControles(mTela, true);
}

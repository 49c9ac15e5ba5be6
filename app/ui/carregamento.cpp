#include "app/ui/carregamento.h"

#include "app/core/traducao.h"
#include "app/ui/auxiliares.h"
#include "app/ui/elementos.h"
#include "app/ui/serie_de_cliques.h"
#include "platform/medidas.h"

#include <QApplication>
#include <QMouseEvent>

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

Espera::Espera()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    qApp->installEventFilter(this);
}

Espera::~Espera()
{
    QApplication::processEvents();
    QApplication::restoreOverrideCursor();
}

void Espera::descartaCliques()
{
    Espera espera;
    espera.mDescartaTeclas = false;
}

bool Espera::eventFilter(QObject* alvo, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    // The screen stack sees no press that is dropped here, yet the press after it may go on its run, which
    // was aimed at what the screen showed before the work.
    if (tipo == QEvent::MouseButtonPress && alvo->isWindowType()) {
        serieDeCliques::anota(*static_cast<QMouseEvent*>(evento));
        serieDeCliques::encerra();
    }
    return tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick ||
           (tipo == QEvent::KeyPress && mDescartaTeclas);
}

Carregamento::Carregamento(QWidget* tela) : mTela(tela), mTxtMensagem(CriaObjeto("textMsg"))
{
    fMostraControles(tela, false);
    mTxtMensagem->setParent(tela);
    fPosicionaControle(tela, mTxtMensagem.get());
    mTxtMensagem->show();
    QApplication::processEvents();
    tela->repaint();
}

Carregamento::~Carregamento()
{
    mTxtMensagem.reset();
    fMostraControles(mTela, true);
}

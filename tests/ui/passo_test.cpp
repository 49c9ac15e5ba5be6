/*
 * Drives the program from screen to screen while clicks come at awkward moments, a save is refused
 * or the project is gone, and checks the screen, error or data that results. Programa opens the
 * screens and takes the clicks. For timing, AoPintarACaixa runs code at the paint of the loading
 * box, and cliqueAtrasadoEmProximo gives a function that posts a click, which waits in Qt's queue
 * until the program handles events again.
 */
#include "platform/texto_sql.h"
#include "tests/support/programa.h"
#include "tests/support/projetos.h"

#include <QApplication>
#include <QClipboard>
#include <QWindow>

#include <sqlite3.h>

namespace {

/// Calls `acao` when the loading box is painted.
class AoPintarACaixa : public QObject {
public:
    // A filter on the application sees events of objects that don't exist yet, so the spy can be
    // set before the box is made. It ends with this object.
    explicit AoPintarACaixa(std::function<void()> acao) : mAcao(std::move(acao))
    {
        qApp->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        // Runs before the box handles its paint, and again at each repaint.
        if (evento->type() == QEvent::Paint && alvo->objectName() == "textMsg")
            mAcao();
        return false;
    }

    std::function<void()> mAcao;
};

int abreQuartos(Programa& programa)
{
    const int projeto = criaProjeto();
    criaItem(projeto);
    programa.abre(telas::selSelecionamento, projeto);
    return projeto;
}

/// Queues a click where "Próximo" is now, as the desktop does while the program is busy.
std::function<void()> cliqueAtrasadoEmProximo(Programa& programa)
{
    QWidget* janela = programa.janela.get();
    // The place is worked out now, while the button is on screen; the click later hits whatever
    // lies there then.
    return [janela, lugar = programa.acha("btnProximo")->mapTo(janela, QPointF(20, 10))] {
        for (const auto tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Posted to the native window, not to the button, so that the receiver is found on
            // delivery. The queue owns the event.
            QApplication::postEvent(
                janela->windowHandle(),
                new QMouseEvent(tipo, lugar, janela->mapToGlobal(lugar), Qt::LeftButton,
                                tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {}));
        }
    };
}

} // namespace

class PassoTest : public QObject {
    Q_OBJECT

private slots:
    void theLoadingBoxIsPaintedBeforeTheWorkAndSwallowsClicks()
    {
        Programa programa;
        abreQuartos(programa);
        const auto clique = cliqueAtrasadoEmProximo(programa);
        QString tamanhoAoPintar;
        const AoPintarACaixa espia([&] {
            tamanhoAoPintar = linhasDe("SELECT cod_capacidade FROM SEL_PROJETO_ITEM");
            clique();
        });
        programa.clica("btnProximo");
        // Still 0 at the paint, so the box showed before the size was saved.
        QCOMPARE(tamanhoAoPintar, "0");
        QCOMPARE(programa.tela(), telas::SelSeqSelecionamento);
    }

    void aSecondClickDuringASlowSaveSkipsNoStep()
    {
        Programa programa;
        programa.abre(telas::cdSel_Modelo, criaProjeto());
        std::function<void()> clique = cliqueAtrasadoEmProximo(programa);
        // SQLite takes a plain function pointer, so the lambda captures nothing and gets the click
        // through the void pointer. Returning 0 lets the commit go on; another value would turn it
        // into a rollback.
        const auto demora = [](void* acao) {
            (*static_cast<std::function<void()>*>(acao))();
            QTest::qSleep(500);
            return 0;
        };
        // Set once the screen is open, so that commits of the setup queue no click.
        sqlite3_commit_hook(conexaoNativa(adoCon), demora, &clique);
        programa.clica("btnProximo");
        QCOMPARE(programa.tela(), telas::Sel_Tipo_Simulacao);
    }

    void theWheelGoesThroughTheRooms()
    {
        Programa programa;
        const int projeto = criaProjeto();
        for (int quarto = 1; quarto <= 30; ++quarto)
            criaItem(projeto, {.nroquarto = quarto});
        programa.abre(telas::SelSeqSelecionamento, projeto);
        QWheelEvent roda({20, 20}, {}, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(programa.grade()->viewport(), &roda);
        // The first column has left the left edge, so a vertical notch moves the grid sideways.
        // With no column there, columnAt gives -1 and the check fails too.
        QVERIFY(programa.grade()->columnAt(0) > 0);
    }

    void aDoubleClickMovesOneStep()
    {
        Programa programa;
        abreQuartos(programa);
        const QPoint sobreProximo = programa.acha("btnProximo")->mapTo(programa.janela.get(), QPoint(20, 10));
        QTest::mouseDClick(programa.janela->windowHandle(), Qt::LeftButton, {}, sobreProximo);
        QCOMPARE(programa.tela(), telas::SelSeqSelecionamento);
    }

    void afterAnErrorTheUserCanGoBackButNotOn()
    {
        Programa programa;
        abreQuartos(programa);
        {
            // The refusal lasts until the closing brace, so that the second try below can save.
            const Recusa recusa("UPDATE OF cod_capacidade ON SEL_PROJETO_ITEM");
            programa.clica("btnProximo");
        }
        QCOMPARE(programa.erros(), {"Ocorreu um erro.\n\nrecusado"});
        QVERIFY(!programa.janela->findChild<QWidget*>("textMsg") && !QApplication::overrideCursor());
        QVERIFY(!programa.acha("btnProximo")->isEnabled());
        programa.clica("btnAnterior");
        programa.clica("btnProximo");
        QCOMPARE(programa.linha("txtcapacidade"), {"9000 "});
    }

    void copyingFromAGridWithoutACurrentCellCopiesNothing_data()
    {
        QTest::addColumn<NomeDaTela>("tela");
        for (const NomeDaTela tela : {telas::cdConsProjeto, telas::selSelecionamento, telas::selDataSheet})
            QTest::newRow(qPrintable(tela.texto())) << tela;
    }

    void copyingFromAGridWithoutACurrentCellCopiesNothing()
    {
        QFETCH(NomeDaTela, tela);
        Programa programa;
        programa.abre(tela, abreQuartos(programa));
        if (tela == telas::selDataSheet)
            programa.clica("btnProximo");
        // A click beside the cells gives the focus like this.
        auto* grade = programa.janela->pilha().atual()->findChild<QTableView*>();
        QVERIFY(grade);
        grade->setFocus(Qt::MouseFocusReason);
        // Cleared after the focus is set, since an item view without a current cell may choose one
        // on gaining focus.
        grade->setCurrentIndex({});
        QApplication::clipboard()->setText("antes");
        programa.tecla(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), "antes");
    }

    void aProjectDeletedMeanwhileIsReported()
    {
        Programa programa;
        // The rooms are already open on the project when it is deleted.
        cldbSEL_PROJETO.Delete(abreQuartos(programa));
        programa.clica("btnProximo");
        QCOMPARE(programa.erros(), {"Ocorreu um erro.\n\nO projeto 1 não existe mais."});
        QCOMPARE(programa.tela(), telas::selSelecionamento);
    }
};

QTEST_MAIN(PassoTest)
#include "passo_test.moc"

#include "app/core/transacao.h"
#include "app/projects/entradas_das_condicoes.h"
#include "app/ui/lista_com_marcas.h"
#include "tests/support/programa.h"
#include "tests/support/projetos.h"

namespace {

/// A project of the simulation, ready for every step of it, behind a list long enough to lie under any
/// button of the work area.
int projetoDe(TipoSimulacao simulacao)
{
    const int projeto = criaProjeto({.simulacao = simulacao});
    criaItem(projeto, {.nroquarto = 0});
    if (simulacao == TipoSimulacao::Selecionamento) {
        criaItem(projeto, {.nroquarto = 1});
        criaItem(projeto, {.nroquarto = 2});
    }
    Transacao transacao;
    for (int outro = 0; outro < 40; ++outro)
        criaProjeto({.nome = "Outro"});
    transacao.confirma();
    return projeto;
}

/// The screen in front, the control with the focus, and the current row of the list on it, if that has rows.
QString ondeEsta(Programa& programa)
{
    QString onde = programa.tela()->texto() + ' ' + programa.foco();
    const auto* lista = programa.janela->pilha().atual()->findChild<ListaComMarcas*>();
    if (lista && lista->model()->rowCount() > 0)
        onde += ' ' + QString::number(lista->currentIndex().row());
    return onde;
}

/// What `ondeEsta` gives on `tela`.
QString em(NomeDaTela tela, const char* resto)
{
    return tela.texto() + ' ' + resto;
}

} // namespace

class GestosTest : public QObject {
    Q_OBJECT

private slots:
    void aDoubleClickOpensAScreenAsOneClickDoes_data()
    {
        QTest::addColumn<NomeDaTela>("tela");
        QTest::addColumn<TipoSimulacao>("simulacao");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("depois");

        const auto S = TipoSimulacao::Selecionamento, P = TipoSimulacao::Performance,
                   D = TipoSimulacao::DataSheet;
        const struct {
            NomeDaTela tela;
            TipoSimulacao simulacao;
            const char* antes; // Typed first.
            const char* botao;
            QString depois;
        } casos[] = {
            {telas::cdConsProjeto, S, " ", "btnProximo", em(telas::cdProjeto, "txtDescricao")},
            {telas::cdProjeto, S, "", "btnProximo", em(telas::cdSel_Modelo, "cboModelo")},
            {telas::cdProjeto, S, "", "btnAnterior", em(telas::cdConsProjeto, "GridProjetos 0")},
            {telas::cdSel_Modelo, S, "", "btnProximo", em(telas::Sel_Tipo_Simulacao, "optTipoSimulacao1")},
            {telas::cdSel_Modelo, S, "", "btnAnterior", em(telas::cdProjeto, "txtDescricao")},
            {telas::Sel_Tipo_Simulacao, S, "", "btnProximo", em(telas::SelDadosBasico, "txtTBSFrio")},
            {telas::Sel_Tipo_Simulacao, S, "", "btnAnterior", em(telas::cdSel_Modelo, "cboModelo")},
            {telas::SelDadosBasico, S, "", "btnProximo",
             em(telas::selSelecionamento, caixaDoQuarto(QualCampo::CTFrio))},
            {telas::SelDadosBasico, S, "", "btnAnterior", em(telas::Sel_Tipo_Simulacao, "optTipoSimulacao1")},
            {telas::selSelecionamento, S, "", "btnProximo", em(telas::SelSeqSelecionamento, "picContainer")},
            {telas::selSelecionamento, S, "", "btnAnterior", em(telas::SelDadosBasico, "txtTBSFrio")},
            {telas::SelSeqSelecionamento, S, "", "btnProximo", em(telas::SelOpcional, "cboSel4")},
            {telas::SelSeqSelecionamento, S, "", "btnAnterior",
             em(telas::selSelecionamento, caixaDoQuarto(QualCampo::CTFrio))},
            {telas::SelOpcional, S, "", "btnProximo", em(telas::SelApresentacaoCodigo, "picContainer")},
            {telas::SelOpcional, S, "", "btnAnterior", em(telas::SelSeqSelecionamento, "picContainer")},
            {telas::SelApresentacaoCodigo, S, "", "btnAnterior", em(telas::SelOpcional, "cboSel4")},
            {telas::SelDadosBasico, P, "", "btnProximo", em(telas::SelSeqPerformance, "picContainer")},
            {telas::SelDadosBasico, P, "", "btnAnterior", em(telas::Sel_Tipo_Simulacao, "optTipoSimulacao0")},
            {telas::SelSeqPerformance, P, "", "btnProximo", em(telas::SelApresentacaoCodigo, "picContainer")},
            {telas::SelSeqPerformance, P, "", "btnAnterior", em(telas::SelDadosBasico, "txtTBSFrio")},
            {telas::SelApresentacaoCodigo, P, "", "btnAnterior",
             em(telas::SelSeqPerformance, "picContainer")},
            {telas::Sel_Tipo_Simulacao, D, "", "btnProximo", em(telas::selDataSheet, "cboCapacidadeIni")},
            {telas::selDataSheet, D, "", "btnProximo", em(telas::SelDataSheetResultado, "MSHFlexGrid1")},
            {telas::selDataSheet, D, "", "btnAnterior", em(telas::Sel_Tipo_Simulacao, "optTipoSimulacao2")},
            {telas::SelDataSheetResultado, D, "", "btnAnterior", em(telas::selDataSheet, "cboCapacidadeIni")},
            {telas::selSelecionamento, S, "", "btnCadProjeto", em(telas::cdProjeto, "txtDescricao")},
            {telas::selSelecionamento, S, "", "btnConsProjeto", em(telas::cdConsProjeto, "GridProjetos 0")},
            {telas::selSelecionamento, S, "", "btnIdioma", em(telas::SelIdioma, "btnPortugues")},
            {telas::selSelecionamento, S, "", "btnCadImagem", em(telas::cdImagem, "txtDescricao")},
            {telas::selSelecionamento, S, "", "btnConsImagem", em(telas::cdconsImagem, "GridImagem 0")},
            {telas::selSelecionamento, S, "", "btnImpTabelas", em(telas::prImpTabelas, "cboModelo")},
            {telas::SelIdioma, S, "", "btnPortugues", em(telas::cdConsProjeto, "GridProjetos 0")},
        };
        for (const auto& [tela, simulacao, antes, botao, depois] : casos)
            QTest::addRow("%s %s %d", qPrintable(tela.texto()), botao, int(simulacao))
                << tela << simulacao << antes << botao << depois;
    }

    void aDoubleClickOpensAScreenAsOneClickDoes()
    {
        QFETCH(NomeDaTela, tela);
        QFETCH(TipoSimulacao, simulacao);
        QFETCH(QString, antes);
        QFETCH(QString, botao);
        Programa programa;
        programa.abre(tela, projetoDe(simulacao));
        programa.tecla(antes);
        programa.clicaEmSerie(botao, 2);
        QTEST(ondeEsta(programa), "depois");
    }

    /// On the model step and the hub, Próximo lies where the next screen has its own: a run of clicks
    /// that presses it again would pass a step unseen, and save its defaults.
    void aRunOfClicksOpensOneScreen_data()
    {
        QTest::addColumn<NomeDaTela>("tela");
        QTest::addColumn<int>("vezes");
        QTest::addColumn<int>("intervalo");
        QTest::addColumn<QString>("depois");

        const struct {
            NomeDaTela tela;
            QString depois;
        } passos[] = {
            {telas::cdSel_Modelo, em(telas::Sel_Tipo_Simulacao, "optTipoSimulacao1")},
            {telas::Sel_Tipo_Simulacao, em(telas::SelDadosBasico, "txtTBSFrio")},
        };
        for (const auto& [tela, depois] : passos) {
            for (const int vezes : {2, 3}) {
                for (const int intervalo : {40, 120, 250})
                    QTest::addRow("%s %d at %d ms", qPrintable(tela.texto()), vezes, intervalo)
                        << tela << vezes << intervalo << depois;
            }
        }
    }

    void aRunOfClicksOpensOneScreen()
    {
        QFETCH(NomeDaTela, tela);
        QFETCH(int, vezes);
        QFETCH(int, intervalo);
        Programa programa;
        programa.abre(tela, projetoDe(TipoSimulacao::Selecionamento));
        programa.clicaEmSerie("btnProximo", vezes, intervalo);
        QTEST(ondeEsta(programa), "depois");
    }

    /// After a double click has opened the hub, a click that is aimed at it acts.
    void aClickAimedAtTheNewScreenActs_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("depois");
        QTest::addColumn<QString>("onde");

        QTest::newRow("elsewhere, at once") << "btnAnterior" << 40 << em(telas::cdSel_Modelo, "cboModelo");
        QTest::newRow("at the same place, after the interval")
            << "btnProximo" << 450 << em(telas::SelDadosBasico, "txtTBSFrio");
        QTest::newRow("at the same place, within it, is the run")
            << "btnProximo" << 300 << em(telas::Sel_Tipo_Simulacao, "optTipoSimulacao1");
    }

    void aClickAimedAtTheNewScreenActs()
    {
        QFETCH(QString, botao);
        QFETCH(int, depois);
        Programa programa;
        programa.abre(telas::cdSel_Modelo, projetoDe(TipoSimulacao::Selecionamento));
        programa.clicaEmSerie("btnProximo", 2, 40);
        programa.clicaEmSerie(botao, 1, 0, depois);
        QTEST(ondeEsta(programa), "onde");
    }

    /// Próximo of the rooms leads to the results through their loading box, and the results have their own
    /// Próximo at the same place. Presses made while the program works wait for it; those that the loading
    /// box reads are dropped, and so is the rest of their run, on the screen that comes.
    void aRunBegunDuringALoadIsDroppedOnTheScreenThatComes_data()
    {
        QTest::addColumn<int>("durante");
        QTest::addColumn<int>("depoisDoClique");
        QTest::addColumn<int>("apos");
        QTest::addColumn<int>("depoisDaCarga");
        QTest::addColumn<QString>("onde");

        const QString resultados = em(telas::SelSeqSelecionamento, "picContainer");
        QTest::newRow("a run begun in the load, one press after it") << 1 << 700 << 1 << 120 << resultados;
        QTest::newRow("a run begun in the load, two presses after it") << 1 << 700 << 2 << 120 << resultados;
        QTest::newRow("a run mostly in the load, one press after it") << 2 << 700 << 1 << 120 << resultados;
        // The last press is farther from the first than a run allows, but not from the one in the load, which
        // the loading box notes as it drops it.
        QTest::newRow("a triple click, its last press after the load") << 1 << 300 << 1 << 300 << resultados;
        QTest::newRow("a click after the run, aimed at the results")
            << 1 << 700 << 1 << 450 << em(telas::SelOpcional, "cboSel4");
    }

    void aRunBegunDuringALoadIsDroppedOnTheScreenThatComes()
    {
        QFETCH(int, durante);
        QFETCH(int, depoisDoClique);
        QFETCH(int, apos);
        QFETCH(int, depoisDaCarga);
        Programa programa;
        programa.abre(telas::selSelecionamento, projetoDe(TipoSimulacao::Selecionamento));
        programa.clicaDuranteOTrabalho("btnProximo", durante, 120, depoisDoClique);
        QCOMPARE(ondeEsta(programa), em(telas::SelSeqSelecionamento, "picContainer"));
        programa.clicaEmSerie("btnProximo", apos, 120, depoisDaCarga);
        programa.fotografa("aRunBegunDuringALoad " + QString(QTest::currentDataTag()));
        QTEST(ondeEsta(programa), "onde");
    }

    /// Próximo of the codes makes the report and keeps its screen, so that nothing but the button itself
    /// keeps a gesture from making the report twice: a quick report lets the second half of a double click,
    /// or a repeat of Enter, through to it.
    void aCommandButtonActsOncePerGesture_data()
    {
        QTest::addColumn<bool>("segurado");

        QTest::newRow("a double click") << false;
        QTest::newRow("a held Enter") << true;
    }

    void aCommandButtonActsOncePerGesture()
    {
        QFETCH(bool, segurado);
        Programa programa;
        programa.abre(telas::SelApresentacaoCodigo, projetoDe(TipoSimulacao::Selecionamento));
        if (segurado) {
            programa.acha("btnProximo")->setFocus();
            programa.segura(Qt::Key_Return);
        } else {
            programa.clicaEmSerie("btnProximo", 2);
        }
        QCOMPARE(ondeEsta(programa), em(telas::SelApresentacaoCodigo, "btnProximo"));
        QCOMPARE(programa.ambiente.abertos.size(), 1);
    }

    void aHeldKeyActsOnceOnEveryList_data()
    {
        QTest::addColumn<NomeDaTela>("tela");
        QTest::addColumn<int>("chave");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<Qt::Key>("tecla");
        QTest::addColumn<QString>("depois");
        QTest::addColumn<Programa::Repeticoes>("repeticoes");

        for (const auto& [forma, repeticoes] : {std::pair("marked", Programa::Repeticoes::Marcadas),
                                                std::pair("unmarked", Programa::Repeticoes::SoPeloMomento)}) {
            QTest::addRow("a project opens once, %s", forma)
                << telas::cdConsProjeto << 0 << "GridProjetos" << Qt::Key_Return
                << em(telas::cdProjeto, "txtDescricao, 0 opened") << repeticoes;
            QTest::addRow("a tick is set once, %s", forma)
                << telas::cdConsProjeto << 0 << "GridProjetos" << Qt::Key_Space
                << em(telas::cdConsProjeto, "GridProjetos 0, 0 opened, ticked 1") << repeticoes;
            QTest::addRow("an attachment record opens once, %s", forma)
                << telas::cdconsImagem << 0 << "GridImagem" << Qt::Key_Return
                << em(telas::cdImagem, "txtDescricao 0, 0 opened") << repeticoes;
            QTest::addRow("a file opens once, %s", forma)
                << telas::cdImagem << 1 << "GridAnexo" << Qt::Key_Return
                << em(telas::cdImagem, "GridAnexo 0, 1 opened") << repeticoes;
        }
    }

    void aHeldKeyActsOnceOnEveryList()
    {
        QFETCH(NomeDaTela, tela);
        QFETCH(int, chave);
        QFETCH(QString, lista);
        QFETCH(Qt::Key, tecla);
        QFETCH(Programa::Repeticoes, repeticoes);
        Programa programa;
        projetoDe(TipoSimulacao::Selecionamento);
        programa.abre(tela, chave);
        programa.acha(lista)->setFocus();
        programa.segura(tecla, 5, repeticoes);

        QString depois =
            ondeEsta(programa) + ", " + QString::number(programa.ambiente.abertos.size()) + " opened";
        if (const auto* comMarcas =
                programa.janela->pilha().atual()->findChild<ListaComMarcas*>("GridProjetos"))
            depois += ", ticked " + QString::number(comMarcas->marcados().size());
        QTEST(depois, "depois");
    }

    /// Enter and the arrows move on from the boxes of one line, Tab from every box, and Enter makes a line
    /// break in the address. Held, a key goes on moving the focus, as the toolkit's Tab does, but it never
    /// types into a box that it has moved into: a held Enter stops at the address. Where it went down, it
    /// acts.
    void aHeldKeyMovesOnButDoesNotTypeIntoTheBoxItMovedInto_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<Qt::Key>("tecla");
        QTest::addColumn<QString>("depois");

        QTest::newRow("Enter from the description")
            << "txtDescricao" << Qt::Key_Return << "txtendereco, Casa, ";
        QTest::newRow("Enter from the date") << "mskData" << Qt::Key_Return << "txtendereco, Casa, ";
        QTest::newRow("Down from the description") << "txtDescricao" << Qt::Key_Down << "txtendereco, Casa, ";
        QTest::newRow("Up from the designer, to the client's address")
            << "txtNomProjetista" << Qt::Key_Up << "txtEndCliente, Casa, ";
        QTest::newRow("Tab through the address")
            << "txtDescricao" << Qt::Key_Tab << "txtNomProjetista, Casa, ";
        QTest::newRow("Shift+Tab back through the address")
            << "txtNomProjetista" << Qt::Key_Backtab << "txtDescricao, Casa, ";
        QTest::newRow("a letter repeats where it went down")
            << "txtDescricao" << Qt::Key_X << "txtDescricao, Casaxxxxxx, ";
        QTest::newRow("Enter repeats in the address")
            << "txtendereco" << Qt::Key_Return << "txtendereco, Casa, \\n";
    }

    void aHeldKeyMovesOnButDoesNotTypeIntoTheBoxItMovedInto()
    {
        QFETCH(QString, caixa);
        QFETCH(Qt::Key, tecla);
        Programa programa;
        programa.abre(telas::cdProjeto, std::nullopt);
        programa.tecla("Casa");
        programa.acha(caixa)->setFocus();
        programa.segura(tecla);
        QTEST(QStringList({programa.foco(), programa.texto("txtDescricao"), programa.texto("txtendereco")})
                  .join(", ")
                  .replace('\n', "\\n"),
              "depois");
    }

    /// Past the last box of the record, a held Enter comes to Próximo, which it does not press.
    void aHeldEnterStopsAtProximoWithoutSaving()
    {
        Programa programa;
        programa.abre(telas::cdProjeto, std::nullopt);
        programa.tecla("Casa");
        programa.acha("txtNomProjetista")->setFocus();
        programa.segura(Qt::Key_Return);
        programa.fotografa("aHeldEnterStopsAtProximo");
        QCOMPARE(ondeEsta(programa), em(telas::cdProjeto, "btnProximo"));
        QCOMPARE(linhasDe("SELECT count(*) FROM SEL_PROJETO"), "0");
    }

    /// The boxes of the rooms are one grid of boxes: a held key runs through them as through a form.
    void aHeldKeyRunsThroughTheRooms_data()
    {
        QTest::addColumn<Qt::Key>("tecla");
        QTest::addColumn<QString>("depois");

        for (const auto& [nome, tecla] :
             {std::pair("Tab", Qt::Key_Tab), {"Enter", Qt::Key_Return}, {"Down", Qt::Key_Down}})
            QTest::newRow(nome) << tecla << em(telas::selSelecionamento, "txtFluxo1");
    }

    void aHeldKeyRunsThroughTheRooms()
    {
        QFETCH(Qt::Key, tecla);
        Programa programa;
        programa.abre(telas::selSelecionamento, projetoDe(TipoSimulacao::Selecionamento));
        programa.segura(tecla);
        programa.fotografa("aHeldKeyRunsThroughTheRooms " + QString(QTest::currentDataTag()));
        QTEST(ondeEsta(programa), "depois");
    }

    /// As testers found it: a held Enter from the description on, then the address typed, and Próximo.
    void theAddressKeepsWhatWasTypedAfterAHeldEnter()
    {
        Programa programa;
        programa.abre(telas::cdProjeto, std::nullopt);
        programa.tecla("Casa");
        programa.segura(Qt::Key_Return);
        QCOMPARE(programa.foco(), "txtendereco");
        programa.tecla("Rua A");
        QCOMPARE(programa.texto("txtendereco"), "Rua A");
        programa.clica("btnProximo");
        QCOMPARE(programa.tela(), telas::cdSel_Modelo);
        QCOMPARE(linhasDe("SELECT dsc_projeto, end_projeto FROM SEL_PROJETO"), "Casa|Rua A");
    }
};

QTEST_MAIN(GestosTest)
#include "gestos_test.moc"

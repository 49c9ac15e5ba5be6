/*
 * Works the screens from the standard conditions to the results and codes, and compares the cells
 * with figures that Interpolador gives for the same inputs. abrePadroes stores a project with its
 * simulation and opens the first screen; from there the tests type, click and read the grid by row
 * name and unit. Typed keys depend on where the focus is, so the order of the steps matters. The
 * last test opens no screen and reads the grid's model directly.
 */
#include "app/projects/entradas_das_condicoes.h"
#include "app/projects/itens_do_projeto.h"
#include "app/results/grade_de_resultados.h"
#include "tests/support/interpolador.h"
#include "tests/support/programa.h"
#include "tests/support/projetos.h"

namespace {

// The simulation is saved before the screen opens on the project. The tests of performance keep
// quartos at 0, and the selection asks for 4 rooms.
int abrePadroes(Programa& programa, const ProjetoDeTeste& dados, int quartos = 0)
{
    const int projeto = criaProjeto(dados);
    gravaSimulacao(leProjeto(projeto), dados.simulacao, quartos);
    programa.abre(telas::SelDadosBasico, projeto);
    return projeto;
}

/// Whether a cell shows `esperado`, to within the cell's rounding.
bool mostra(Programa& programa, const QString& linha, int unidade, double esperado, double tolerancia = 0.02)
{
    // The unit must exist in the row, as at does not allow an index out of range.
    const QString texto = programa.linha(linha).at(unidade);
    // Text that is not a number counts as -1, so an empty cell fails against the positive figures
    // expected here.
    const bool perto = std::abs(leNumero(texto).value_or(-1) - esperado) <= tolerancia;
    if (!perto)
        qWarning() << linha << unidade << "shows" << texto << "and not" << esperado;
    return perto;
}

} // namespace

class ResultadosTest : public QObject {
    Q_OBJECT

private slots:
    void performanceRatesEverySize_data()
    {
        // Qt Test runs the function of the same name without _data once for each of these rows.
        QTest::addColumn<int>("tubo");
        QTest::newRow("cooling") << int(TuboDeAmostra::Frio);
        QTest::newRow("heating") << int(TuboDeAmostra::Quente);
        QTest::newRow("both") << int(TuboDeAmostra::FrioEQuente);
    }

    void performanceRatesEverySize()
    {
        QFETCH(int, tubo);
        // Written as "not the other one", so that FrioEQuente makes both flags true.
        const bool frio = tubo != int(TuboDeAmostra::Quente);
        const bool quente = tubo != int(TuboDeAmostra::Frio);
        Programa programa;
        abrePadroes(programa,
                    {.simulacao = TipoSimulacao::Performance, .tubo = TuboDeAmostra(tubo), .fila = 2});
        // The keys give 25,3, 18,2, 6.5 and 5,5, with comma and point both accepted as the decimal
        // sign. The same four numbers go to Interpolador below, water and delta first.
        if (frio)
            programa.tecla("25,318,2\n6.5\n5,5\n\n"); // The first box moves on by itself when full.
        // With both pipes these keys carry on from where the cooling keys left the focus; with
        // heating alone they start at the first box.
        if (quente)
            programa.tecla("21\n55\n8\n\n");
        programa.escolhe("cbovelocidade", "MÉDIA");
        programa.clica("btnProximo");
        programa.fotografa(QString("performance-") + QTest::currentDataTag());

        // Each capacity ends in a space, so joining with nothing between still separates them.
        QCOMPARE(programa.linha("txtcapacidade").join(""), "9000 12000 18000 24000 30000 36000 48000 60000 ");
        QCOMPARE(programa.linha("txtLargura").last(), "1900,00");
        QCOMPARE(programa.linha("txtvelocidade").first(), "MÉDIA");
        QCOMPARE(programa.linha(caixaDoQuarto(QualCampo::TBUFrio)).first(), frio ? "18,20" : "");
        QCOMPARE(programa.linha(caixaDoQuarto(QualCampo::DeltaQuente)).first(), quente ? "8,00" : "");
        // The grid counts units from 0 and Interpolador counts sizes from 1. The result of em is
        // dereferenced at once, so the typed conditions must be ones it covers for all eight
        // sizes.
        for (int tamanho = 0; tamanho < 8; ++tamanho) {
            const auto f = *Interpolador({tamanho + 1, Tipo::Refrigeracao, 2, 2}).em(6.5, 5.5, 25.3, 18.2);
            const auto q = *Interpolador({tamanho + 1, Tipo::Aquecimento, 2, 2}).em(55, 8, 21, 0);
            // The tolerances follow the rounding of the cells. Here txtPerda is rounded to tenths,
            // so it may be off by 0.05, and the flow to hundredths, so by 0.005; each gets a
            // little more than that.
            QVERIFY(!frio || (mostra(programa, caixaDoQuarto(QualCampo::CTFrio), tamanho, f.CT) &&
                              mostra(programa, caixaDoQuarto(QualCampo::CSFrio), tamanho, f.CS) &&
                              mostra(programa, "txtPerda", tamanho, f.PC, 0.051) &&
                              mostra(programa, caixaDoQuarto(QualCampo::FluxoFrio), tamanho, f.VZ, 0.007)));
            QVERIFY(!quente ||
                    (mostra(programa, caixaDoQuarto(QualCampo::CTQuente), tamanho, q.CT) &&
                     mostra(programa, "txtPerdaQ", tamanho, q.PC, 0.051) &&
                     mostra(programa, caixaDoQuarto(QualCampo::FluxoQuente), tamanho, q.VZ, 0.007)));
        }
    }

    void outsideTheCatalogueThereIsNoWayForward()
    {
        Programa programa(Idioma::Espanhol);
        abrePadroes(programa, {.simulacao = TipoSimulacao::Performance});
        // Going forward and back first leaves valid results behind, which is what the hidden grid
        // is checked against.
        programa.clica("btnProximo");
        programa.clica("btnAnterior");
        programa.digita("txtTBS", "30"); // Only heating is outside, and the earlier results must not show.
        programa.clica("btnProximo");
        programa.fotografa("performance-vazia");
        QVERIFY(programa.acha("lblmsg")->isVisible());
        QVERIFY(!programa.grade()->isVisible() && !programa.acha("btnProximo")->isVisible());
        // Enter leads back to the conditions, where the rejected value must still be in its box.
        programa.tecla("\n");
        QCOMPARE(programa.texto("txtTBS"), "30,00");
    }

    void aSelectionRunsToItsCodesAndBackWithNothingLost()
    {
        Programa programa(Idioma::Ingles);
        abrePadroes(programa, {}, 4);
        programa.clica("btnProximo");
        // The first two rooms ask for the same cooling, so the heating of the second is what sets
        // them apart. The third asks for more than any size gives, and the fourth adds a flow.
        programa.digitaNaCelula(caixaDoQuarto(QualCampo::CTFrio), 0, "2500");
        programa.digitaNaCelula(caixaDoQuarto(QualCampo::CTFrio), 1, "2500");
        programa.digitaNaCelula(caixaDoQuarto(QualCampo::CTQuente), 1, "6000");
        programa.digitaNaCelula(caixaDoQuarto(QualCampo::CTFrio), 2, "99000");
        programa.digitaNaCelula(caixaDoQuarto(QualCampo::CTFrio), 3, "4000");
        programa.digitaNaCelula(caixaDoQuarto(QualCampo::FluxoFrio), 3, "0,3");
        programa.fotografa("quartos");
        programa.clica("btnProximo");
        programa.fotografa("selecionamento");

        // Room 2 needs a larger size for heating than for cooling.
        const QStringList tamanhos{"12000 ", "30000 ", "", "18000 "};
        QCOMPARE(programa.linha("txtcapacidade"), tamanhos);
        // Size 4, the 24000, falls short of the 6000 asked for in heating, so size 5, the 30000,
        // has to be chosen.
        QVERIFY(Interpolador({4, Tipo::Aquecimento, 3, 3}).em(38, 10, 10, 0)->CT < 6000);
        QVERIFY(mostra(programa, caixaDoQuarto(QualCampo::CTQuente), 1,
                       Interpolador({5, Tipo::Aquecimento, 3, 3}).em(38, 10, 10, 0)->CT));
        QVERIFY(mostra(programa, caixaDoQuarto(QualCampo::CTFrio), 0, 12 * 252));
        // The room for which no size was found must be blank in every row, not only in its
        // capacity.
        for (const LinhaDoResultado& linha : linhasDoResultado())
            QCOMPARE(programa.linha(linha.nome).at(2), "");

        // The fourth room fixes the flow, so its delta has to be derived. a3 and a5 are the flows
        // at deltas 3 and 5, and the delta lies on the straight line between them: a flow equal to
        // a3 gives 3, one equal to a5 gives 5, and one halfway gives 4.
        const Interpolador porFluxo({3, Tipo::Refrigeracao, 3, 3});
        const double a3 = porFluxo.em(7, 3, 26, 19)->VZ, a5 = porFluxo.em(7, 5, 26, 19)->VZ;
        const double delta = 3 + 2 * (a3 - 0.3) / (a3 - a5);
        QVERIFY(mostra(programa, caixaDoQuarto(QualCampo::DeltaFrio), 3, delta, 0.006) &&
                mostra(programa, caixaDoQuarto(QualCampo::FluxoFrio), 3, 0.3, 0));
        QVERIFY(
            mostra(programa, caixaDoQuarto(QualCampo::CTFrio), 3, porFluxo.em(7, delta, 26, 19)->CT, 0.2));

        programa.clica("btnProximo");
        QCOMPARE(programa.linha("txttamselecionado"), QStringList({"AMA 12", "AMA 30", "AMA ", "AMA 18"}));
        programa.tecla("left\n\n380 v\n\n");
        // The option goes to the fourth unit alone, whose code is the only one to end in G4.
        programa.clicaNaCelula("cboSel8", 3);
        programa.escolhe("cboSel8", "DISPOSABLE G4");
        programa.fotografa("opcionais");
        // The room without a size still gets a code, with no number after "AMA-".
        const QStringList codigos{" AMA-12R3E3K-G1 ", " AMA-30R3D2K-G1 ", " AMA-R3D1-G1 ",
                                  " AMA-18R3D1K-G4 "};
        programa.clica("btnProximo");
        QCOMPARE(programa.linha("txtcodigo"), codigos);

        // Three steps back lead from the codes through the options and the selection to the rooms.
        for (int i = 0; i < 3; ++i)
            programa.clica("btnAnterior");
        QCOMPARE(programa.linha(caixaDoQuarto(QualCampo::CTFrio)),
                 QStringList({"2500,00", "2500,00", "99000,00", "4000,00"}));
        QCOMPARE(programa.linha(caixaDoQuarto(QualCampo::FluxoFrio)), QStringList({"", "", "", "0,30"}));
        // Back once more to the conditions, then forward through the rooms to the selection.
        // Nothing is typed again, so equal sizes and codes show that both the requests and the
        // chosen options were kept.
        programa.clica("btnAnterior");
        programa.clica("btnProximo");
        programa.clica("btnProximo");
        QCOMPARE(programa.linha("txtcapacidade"), tamanhos);
        programa.clica("btnProximo");
        programa.clica("btnProximo");
        QCOMPARE(programa.linha("txtcodigo"), codigos);
    }

    void eachGridRoundsByItsOwnRules()
    {
        // Halves go to the even digit: 0.125 shows 0,12 and 0.135 shows 0,14. Performance rounds
        // the txtPerda rows to tenths but prints two decimals, so 12.25 shows 12,20. For heating,
        // 0.12504 still shows 0,12 there, while the selection rounds it up to 0,13. The selection
        // also blanks a heating delta of 0 and puts a point in the thousands of the width.
        const struct {
            const char* linha;
            double gravado;
            const char *performance, *selecionamento;
        } casos[] = {
            {caixaDoQuarto(QualCampo::CTFrio), 2345.665, "2345,66", "2345,66"},
            {"txtPerda", 12.25, "12,20", "12,25"},
            {"txtPerdaQ", 12.755, "12,80", "12,76"},
            {caixaDoQuarto(QualCampo::FluxoFrio), 0.125, "0,12", "0,12"},
            {caixaDoQuarto(QualCampo::FluxoFrio), 0.135, "0,14", "0,14"},
            {caixaDoQuarto(QualCampo::FluxoQuente), 0.12504, "0,12", "0,13"},
            {caixaDoQuarto(QualCampo::DeltaFrio), 5.125, "5,12", "5,12"},
            {caixaDoQuarto(QualCampo::DeltaQuente), 0, "0,00", ""},
            {"txtLargura", 1250.5, "1250,00", "1.250,00"},
        };
        const Programa programa;
        for (const auto& caso : casos) {
            Unidade unidade;
            // The values go by position, in the order of linhasDoResultado, so every other row
            // gets an empty variant to keep the tested one in its place.
            for (const LinhaDoResultado& linha : linhasDoResultado())
                unidade.valores << (QString(linha.nome) == caso.linha ? caso.gravado : QVariant());
            for (const TipoSimulacao tipo : {TipoSimulacao::Performance, TipoSimulacao::Selecionamento}) {
                const auto modelo = sMontaColunas({.tipo = tipo}, {unidade});
                QCOMPARE(modelo->index(modelo->indiceDe(caso.linha), 0).data().toString(),
                         tipo == TipoSimulacao::Performance ? caso.performance : caso.selecionamento);
            }
        }
    }
};

QTEST_MAIN(ResultadosTest)
#include "resultados_test.moc"

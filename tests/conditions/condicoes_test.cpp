/*
 * Drives the condition screens of a Selecionamento by clicks and keys, and checks the focus, the
 * messages, the cells and what the database holds afterwards. Each test starts its own `Programa`
 * before it creates a project. `abreSelecionamento` stops at the default conditions and
 * `abreQuartos` goes one screen further, to the grid with a column for each room. `dosQuartos`
 * then reads back what was saved.
 */
#include "app/projects/entradas_das_condicoes.h"
#include "app/projects/itens_do_projeto.h"
#include "tests/support/programa.h"
#include "tests/support/projetos.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

namespace {

/// A Selecionamento as the hub leaves it, on its default conditions.
int abreSelecionamento(Programa& programa, int quartos, const ProjetoDeTeste& dados = {})
{
    const int projeto = criaProjeto(dados);
    gravaSimulacao(leProjeto(projeto), TipoSimulacao::Selecionamento, quartos);
    programa.abre(telas::SelDadosBasico, projeto);
    return projeto;
}

/// The same Selecionamento, past its default conditions, at those of each room.
int abreQuartos(Programa& programa, int quartos)
{
    const int projeto = abreSelecionamento(programa, quartos);
    // Going on saves the defaults, so tests that start here find them in the rows of each room,
    // such as 26 in `nro_as`.
    programa.clica("btnProximo");
    return projeto;
}

// Gives one line of text for all rooms: columns parted by "|", rooms by "; ", and a database null
// as NULL. The order by room number keeps the expected text stable. `campos` goes into the
// statement as it is, so it must be a list of columns.
QString dosQuartos(const QString& campos, Tipo tipo)
{
    return linhasDe("SELECT " + campos + R"( FROM SEL_PROJETO_ITEM JOIN SEL_PROJETO_ITEM_TIPO USING (cod_item)
        WHERE nroquarto > 0 AND cod_tipo = ? ORDER BY nroquarto)",
                    {tipo});
}

QStringList opcoesDaCelula(Programa& programa, const QString& linha, int quarto)
{
    // The entries are read while the cell is being edited; Escape then ends that without choosing
    // one.
    programa.clicaNaCelula(linha, quarto);
    const QStringList entradas = programa.entradas(linha);
    programa.tecla(Qt::Key_Escape);
    return entradas;
}

} // namespace

class CondicoesTest : public QObject {
    Q_OBJECT

private slots:
    void defaultsTakeEitherDeltaOrFlow()
    {
        Programa programa;
        abreSelecionamento(programa, 1);
        QCOMPARE(programa.foco(), "txtTBSFrio");
        // The box with the focus shows the bare 26 and the other one 19,00, hence the joined text.
        QCOMPARE(programa.texto("txtTBSFrio") + programa.texto("txtTBUFrio"), "2619,00");
        programa.fotografa("padroes");

        programa.digita("txtTAgua", "78");
        programa.clica("btnProximo");
        QCOMPARE(programa.mensagens(), {"A temperatura da Água quente não pode ser superior a 77ºC!"});
        QCOMPARE(programa.foco(), "txtTAgua");
        // Typed without a click, so it reaches the box only because the refusal gave it the focus.
        // The 60 stored below shows that it replaced the 78.
        programa.tecla("60");

        programa.digita("txtFluxoFrio", "0.25"); // Still being typed.
        programa.clica("btnProximo");
        // Of delta and flow, the one not given is stored as 0: cooling has the flow 0.25 and no
        // delta, heating the delta 10 and no flow.
        QCOMPARE(dosQuartos("nro_at, nro_av, VZ_INFORMADO", Tipo::Refrigeracao), "7|0|0.25");
        QCOMPARE(dosQuartos("nro_at, nro_av, VZ_INFORMADO", Tipo::Aquecimento), "60|10|0");
    }

    void threeDefaultBoxesMoveOnOnceFull()
    {
        Programa programa;
        abreSelecionamento(programa, 1);
        // Each pair is the box that gets four digits and the box that must have the focus
        // afterwards. Only `txtTBSFrio`, `txtDeltaFrio` and `txtTAgua` pass it on; the others name
        // themselves.
        const struct {
            QString caixa, foco;
        } casos[] = {
            {"txtTBSFrio", "txtTBUFrio"},     {"txtTBUFrio", "txtTBUFrio"},
            {"txtTAguaFrio", "txtTAguaFrio"}, {"txtDeltaFrio", "txtFluxoFrio"},
            {"txtFluxoFrio", "txtFluxoFrio"}, {"txtTBS", "txtTBS"},
            {"txtTAgua", "txtDelta"},         {"txtDelta", "txtDelta"},
            {"txtFluxo", "txtFluxo"},
        };
        for (const auto& [caixa, foco] : casos) {
            programa.digita(caixa, "1234");
            QCOMPARE(programa.foco(), foco);
        }
    }

    void defaultsReachRoomsWithConditionsOnlyWhenAsked()
    {
        Programa programa;
        const int projeto = abreQuartos(programa, 1);
        programa.digitaNaCelula(caixaDoQuarto(QualCampo::CTFrio), 0, "3000");
        programa.clica("btnProximo");
        // Adds a second room after the first has been saved with a capacity of its own, so one
        // room has conditions and the other has none.
        gravaSimulacao(leProjeto(projeto), TipoSimulacao::Selecionamento, 2);

        // The order matters: the first pass must still find the 3000 that the second one wipes
        // out.
        for (const bool emTodos : {false, true}) {
            programa.abre(telas::SelDadosBasico, projeto);
            programa.digita("txtTBSFrio", "24");
            programa.escolhe("cbovelocidade", "MÉDIA");
            if (emTodos) {
                programa.acha("chkResetaUnidade")->setFocus();
                programa.tecla(Qt::Key_Space);
            }
            programa.clica("btnProximo");
            // Unasked, the new temperature reaches only the second room, while the speed reaches
            // both. When asked, the first room takes 24 as well and loses its capacity.
            QCOMPARE(dosQuartos("nro_as, CT_INFORMADO, cod_velocidade", Tipo::Refrigeracao),
                     emTodos ? "24|NULL|2; 24|NULL|2" : "26|3000|2; 24|NULL|2");
        }
    }

    void aFailedSaveChangesNothingAndKeepsTheEntries()
    {
        Programa programa;
        abreSelecionamento(programa, 2);
        {
            // Updates are refused only while this object lives, so the same click succeeds after
            // the closing brace.
            const Recusa recusa("UPDATE ON SEL_PROJETO_ITEM");
            programa.clica("btnProximo");
            QCOMPARE(programa.erros().size(), 1);
            QCOMPARE(dosQuartos("nro_at", Tipo::Refrigeracao), "0; 0");
        }
        programa.clica("btnProximo");
        programa.digitaNaCelula(caixaDoQuarto(QualCampo::TBSFrio), 0, "24");
        programa.digitaNaCelula(caixaDoQuarto(QualCampo::TBSFrio), 1, "25,5");
        {
            // Only the second room's value is refused. The first room's 24 would be accepted on
            // its own, so finding 26 in both rows shows that the rooms are saved together or not
            // at all.
            const Recusa recusa("UPDATE ON SEL_PROJETO_ITEM_TIPO WHEN new.nro_as = 25.5");
            programa.clica("btnProximo");
            QCOMPARE(programa.erros().size(), 1);
            QCOMPARE(programa.linha(caixaDoQuarto(QualCampo::TBSFrio)), QStringList({"24,00", "25,50"}));
            QCOMPARE(dosQuartos("nro_as", Tipo::Refrigeracao), "26; 26");
        }
        // Nothing is typed again: the values come from the entries that the grid kept.
        programa.clica("btnProximo");
        QCOMPARE(dosQuartos("nro_as", Tipo::Refrigeracao), "24; 25.5");
    }

    void aCatalogueWithoutHeavyDataStillSavesTheStandardVersion()
    {
        Programa programa;
        // Both tables are emptied before the first screen opens, so no screen has read them
        // earlier.
        ExecuteSQL("DELETE FROM SEL_FATOR_HEAVY");
        ExecuteSQL("DELETE FROM SEL_FREQUENCIA");
        abreQuartos(programa, 1);
        programa.clica("btnProximo");
        // Pressure and frequency stay null, but a capacity is still chosen.
        QCOMPARE(dosQuartos("perda_carga, cod_frequencia, cod_capacidade", Tipo::Refrigeracao),
                 "NULL|NULL|1");
    }

    void theKeyboardGoesDownEachRoomAndSkipsALockedBlock()
    {
        Programa programa;
        abreSelecionamento(programa, 2, {.tubo = TuboDeAmostra::Frio});
        programa.fotografa("padroes-frio");
        // One Enter for each of the five cooling boxes, from `txtTBSFrio` to `txtFluxoFrio`.
        programa.tecla("\n\n\n\n\n");
        QCOMPARE(programa.foco(), "cbovelocidade");
        programa.clica("btnProximo");

        // Enter and Tab both go down a room. The bare Enters pass over boxes that keep their
        // defaults, "ba" picks the speed, and the Tab after it leads to the top of the second
        // room, where 3000 is typed. A point and a comma both serve as the decimal mark.
        programa.tecla("2500.5\n1800\t24\n\n\n\n0,2\nba\t3000\n");
        programa.fotografa("quartos-frio");
        // Two steps up lead from below the second room's first box, past its top, to the speed at
        // the foot of the first room.
        programa.tecla(Qt::Key_Up);
        programa.tecla(Qt::Key_Up);
        QCOMPARE(programa.foco(), caixaDoQuarto(QualCampo::Velocidade));
        programa.tecla(Qt::Key_PageDown);
        programa.tecla("m\n\n");
        QCOMPARE(programa.foco(), "btnProximo");
        programa.tecla("\n");
        // Boxes passed over keep 26 and 19, and a capacity not typed is stored as null.
        QCOMPARE(dosQuartos("CT_INFORMADO, CS_INFORMADO, nro_as, nro_au, VZ_INFORMADO, cod_velocidade",
                            Tipo::Refrigeracao),
                 "2500.5|1800|24|19|0.2|1; 3000|NULL|26|19|NULL|2");
        // The heating block is locked by the cold sample tube, so its water temperature is never
        // written.
        QCOMPARE(dosQuartos("nro_at", Tipo::Aquecimento), "0; 0");
    }

    void onlyHeatingDropsTheOtherOfDeltaAndFlow()
    {
        Programa programa;
        abreQuartos(programa, 2);
        programa.digitaNaCelula(caixaDoQuarto(QualCampo::FluxoFrio), 1, "0,2");
        programa.digitaNaCelula(caixaDoQuarto(QualCampo::FluxoQuente), 1, "0,1");
        // Leaves the grid as a whole, which also ends the edit of the last cell.
        programa.tecla(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(programa.foco(), "btnProximo");
        // In cooling, a flow and a delta may stand together: the second room keeps its 5,00. In
        // heating, the flow typed for the second room empties that room's delta and leaves the
        // first room's 10,00 alone.
        QCOMPARE(programa.linha(caixaDoQuarto(QualCampo::DeltaFrio)), QStringList({"5,00", "5,00"}));
        QCOMPARE(programa.linha(caixaDoQuarto(QualCampo::DeltaQuente)), QStringList({"10,00", ""}));

        // The run stores the delta that follows from the flow. Passing through it must not drop the flow.
        programa.clica("btnProximo");
        programa.clica("btnAnterior");
        QVERIFY(!programa.linha(caixaDoQuarto(QualCampo::DeltaQuente))[1].isEmpty());
        programa.clicaNaCelula(caixaDoQuarto(QualCampo::DeltaQuente), 1);
        // Passes through the delta and the flow without typing, so neither may change.
        programa.tecla("\t\t");
        QCOMPARE(programa.linha(caixaDoQuarto(QualCampo::FluxoQuente)), QStringList({"", "0,10"}));
        // A delta really typed does drop the flow.
        programa.digitaNaCelula(caixaDoQuarto(QualCampo::DeltaQuente), 1, "12\t");
        QCOMPARE(programa.linha(caixaDoQuarto(QualCampo::FluxoQuente)), QStringList({"", ""}));
    }

    void aRefusedRoomComesIntoView()
    {
        Programa programa;
        abreQuartos(programa, 300);
        // Two rooms are left incomplete, far apart, but only the cell of column 150 is to be
        // reported and shown.
        programa.digitaNaCelula(caixaDoQuarto(QualCampo::TBUFrio), 299, "");
        programa.digitaNaCelula(caixaDoQuarto(QualCampo::TBSQuente), 150, "");
        // Brings the grid back to its first column, so that the refused cell is out of sight
        // before the click.
        programa.clicaNaCelula(caixaDoQuarto(QualCampo::CTFrio), 0);

        const QModelIndex celula = programa.grade()->modelo()->index(
            programa.indiceDaLinha(caixaDoQuarto(QualCampo::TBSQuente)), 150);
        bool aVista = false;
        // Looks while the message is up: the cell must already be visible then, not only once the
        // user has closed it.
        programa.ambiente.aoMostrarMensagem = [&](const QString&) {
            aVista = programa.grade()->viewport()->rect().contains(programa.grade()->visualRect(celula));
        };
        programa.clica("btnProximo");
        QCOMPARE(programa.mensagens(), {"Preencha os valores de TBS!"});
        QVERIFY(aVista);
        // Goes to the refused cell without a click, which shows that it also has the focus.
        programa.tecla("20");
        programa.fotografa("quartos-muitos");
        QCOMPARE(celula.data().toString(), "20,00");
    }

    void aHeadingPartlyScrolledStaysInItsColumn()
    {
        Programa programa;
        abreQuartos(programa, 20);
        QHeaderView* cabecalho = programa.grade()->horizontalHeader();
        QScrollBar* barra = programa.grade()->horizontalScrollBar();
        const int coluna = cabecalho->sectionSize(0);
        // Through one column a few pixels at a time: no heading may touch either end of the band.
        for (int deslocamento = coluna * 3; deslocamento <= coluna * 4; deslocamento += 3) {
            barra->setValue(deslocamento);
            const QImage faixa = cabecalho->grab().toImage();
            // The two outermost pixel columns at each end must be dark over the full height; a
            // light pixel there would belong to a heading cut off by the edge.
            for (const int x : {0, 1, faixa.width() - 2, faixa.width() - 1}) {
                for (int y = 0; y < faixa.height(); ++y)
                    QVERIFY2(faixa.pixelColor(x, y).lightness() < 128,
                             qPrintable(QString::number(deslocamento)));
            }
        }
        // Two thirds of the fourth column are scrolled away, so the picture shows a heading in
        // what is left of it.
        barra->setValue(coluna * 3 + coluna * 2 / 3);
        programa.fotografa("quartos-rolados");
    }

    void aClickLeavesACellsListOpen()
    {
        Programa programa;
        abreQuartos(programa, 2);
        programa.clicaNaCelula(caixaDoQuarto(QualCampo::Velocidade), 1);
        // The list must still be open once the whole click, release included, is over.
        QVERIFY(QApplication::activePopupWidget());
    }

    void typingNeverGoesOnOutOfSight()
    {
        Programa programa;
        abreQuartos(programa, 300);
        QScrollBar* barra = programa.grade()->horizontalScrollBar();
        // Scrolls the current cell, in the first column, out of sight without moving the focus.
        barra->setValue(barra->maximum());
        programa.tecla("2");
        // The first key must bring the cell being typed in back into view.
        QCOMPARE(barra->value(), 0);
    }

    void theHeavyVersionHasItsOwnRowsAndOptions()
    {
        Programa programa;
        abreSelecionamento(programa, 2, {.pressao = Pressao::Heavy});
        QCOMPARE(programa.texto("cboPerda_carga"), "8");
        programa.fotografa("padroes-heavy");
        programa.clica("btnProximo");
        QVERIFY(programa.grade()->isRowHidden(programa.indiceDaLinha(caixaDoQuarto(QualCampo::CTQuente))));

        // At 26/19 and 7/12 each size gives its nominal 252 kcal/h per thousand BTU/h; the factor is
        // 0.97 for the first room and 1.075 for the second.
        programa.digitaNaCelula(caixaDoQuarto(QualCampo::CTFrio), 0, "4400");
        // 18 x 252 x 0.97 is 4399.92 and 30 x 252 x 1.075 is 8127. The sizes expected below
        // therefore fall slightly short of the 4400 and 8200 asked for.
        programa.digitaNaCelula(caixaDoQuarto(QualCampo::CTFrio), 1, "8200");
        // Only the second room gets a pressure of its own; the first keeps the default 8.
        programa.digitaNaCelula(caixaDoQuarto(QualCampo::PressaoExterna), 1, "4\n");
        programa.clicaNaCelula("cboFrequencia", 1);
        programa.escolhe("cboFrequencia", "60");
        programa.fotografa("quartos-heavy");
        programa.clica("btnProximo");
        programa.fotografa("selecionamento-heavy");
        QCOMPARE(programa.linha("txtcapacidade"), QStringList({"18000 ", "30000 "}));
        // After the run the row shows what the chosen size yields, no longer what was typed.
        QCOMPARE(programa.linha(caixaDoQuarto(QualCampo::CTFrio)), QStringList({"4399,92", "8127,00"}));
        QCOMPARE(programa.linha("txtPressaoValor"), QStringList({"8", "4"}));

        programa.clica("btnProximo");
        // The entries depend on the size chosen for the room, so they are read cell by cell.
        QCOMPARE(opcoesDaCelula(programa, "cboSel5", 0),
                 QStringList({"220 V MONOFÁSICO", "380 V TRIFÁSICO"}));
        QCOMPARE(opcoesDaCelula(programa, "cboSel5", 1), {"220 V MONOFÁSICO"});
        QCOMPARE(programa.linha("cboSel6"), QStringList({"REFORÇADO 180 W", "REFORÇADO 550 W"}));
    }

    void aFailedSaveOfTheOptionsKeepsChoicesAndCodesTogether()
    {
        Programa programa;
        const int projeto = criaProjeto();
        criaItem(projeto, {.nroquarto = 2});
        criaItem(projeto, {.nroquarto = 7});
        programa.abre(telas::SelSeqSelecionamento, projeto);
        // Going on and back stores a first set of options, against which the failed save is
        // compared.
        programa.clica("btnProximo");
        programa.clica("btnAnterior");
        // Reads the assembled code of each item beside its option 4, so that one text shows
        // whether the two still agree.
        const auto gravado = [] {
            return linhasDe(R"(SELECT cod_montado, cod_valor FROM SEL_PROJETO_ITEM
                               JOIN SEL_PROJETO_ITEM_OPCIONAL USING (cod_item) WHERE cod_codigo = 4)");
        };
        QCOMPARE(gravado(), " AMA-09R3D1K-G1 |4;  AMA-09R3D1K-G1 |4");

        programa.clica("btnProximo");
        programa.tecla("esq");
        // Refuses only the code of room 7. Whatever was written for room 2 or for the options
        // before that must be undone with it.
        const Recusa recusa("UPDATE OF cod_montado ON SEL_PROJETO_ITEM WHEN new.nroquarto = 7");
        programa.clica("btntiposimulacao");
        QCOMPARE(programa.erros().size(), 1);
        // The failed save is reported but does not keep the user on the screen.
        QCOMPARE(programa.tela(), telas::Sel_Tipo_Simulacao);
        QCOMPARE(gravado(), " AMA-09R3D1K-G1 |4;  AMA-09R3D1K-G1 |4");
    }
};

// Supplies a QApplication, which the widgets need. As the test class is declared in a source file,
// its moc output has to be included after it.
QTEST_MAIN(CondicoesTest)
#include "condicoes_test.moc"

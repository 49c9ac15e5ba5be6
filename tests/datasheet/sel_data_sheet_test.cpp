/*
 * Drives the ranges screen of a data sheet and checks what it saves, restores and refuses. The
 * cases type into the boxes, where leaving a box may change others, then click "btnProximo" to
 * validate and save, and "btnAnterior" to go back. gravados reads both tables as one text, so that
 * a case can see at once whether a save went through whole or left nothing behind.
 */
#include "tests/datasheet/data_sheet.h"
#include "tests/support/tabela_de_dados.h"

namespace {

/// The sizes, speeds and wet bulb, and then the ranges of water, delta, dry bulb and flow.
QString gravados()
{
    // Columns are parted by "|" and rows by "; ", so two empty tables read " / ".
    return linhasDe("SELECT cod_capacidade_ini, cod_capacidade_fim, cod_velocidade_ini, cod_velocidade_fim,"
                    " nro_au FROM DATA_SHEET") +
           " / " +
           linhasDe("SELECT valor_inicial, valor_final, step FROM DATA_SHEET_ITEM ORDER BY cod_tipo_item");
}

// What an untouched screen saves: sizes 1 to 8, speed 1, wet bulb 15, then water 5, delta 3 and
// dry bulb 22, each as a range of one value. The flow is NULL, as delta and flow exclude each
// other.
constexpr char padrao[] = "1|8|1|1|15 / 5|5|1; 3|3|1; 22|22|1; NULL|NULL|NULL";

} // namespace

class SelDataSheetTest : public QObject {
    Q_OBJECT

private slots:
    void theRangesAreSavedAndComeBack()
    {
        DataSheet programa;
        QCOMPARE(programa.texto("lbltiposimulacao"), "Data Sheet");
        QCOMPARE(programa.entradas("cboCapacidadeFim").size(), 8);
        programa.clica("btnProximo");
        QCOMPARE(programa.tela(), telas::SelDataSheetResultado);
        QCOMPARE(gravados(), padrao);

        programa.clica("btnAnterior");
        programa.escolhe("cboCapacidadeIni", "12000 BTU/h");
        programa.escolhe("cboVelocidadeFim", "ALTA");
        // Each tab moves to the next box. After the dry bulbs and the wet bulb 18, one tab skips
        // the wet bulb's end, and after the water three skip the delta, which the flow then
        // clears.
        programa.digita("txtTBSIni", "23\t27,5\t2\t18\t\t6\t7\t1\t\t\t\t0,1\t0,25\t0,05");
        programa.clica("btnProximo");
        QCOMPARE(gravados(), "2|8|1|3|18 / 6|7|1; NULL|NULL|NULL; 23|27.5|2; 0.1|0.25|0.05");

        programa.clica("btnAnterior");
        QCOMPARE(programa.texto("cboCapacidadeIni") + programa.texto("cboVelocidadeFim"), "12000 BTU/hALTA");
        // Values read back from the table are shown with two decimals, whatever was typed.
        QCOMPARE(programa.intervalo(DataSheet::TBS), "23,00|27,50|2,00");
        QCOMPARE(programa.texto("txtTBUFim"), "18,00");
        QCOMPARE(programa.intervalo(DataSheet::Delta), "||");
        QCOMPARE(programa.intervalo(DataSheet::Fluxo), "0,10|0,25|0,05");

        const QString antes = gravados();
        // Going back from this screen drops what was typed, so 24 must not reach the table.
        programa.intervalo(DataSheet::TBS, "24");
        programa.clica("btnAnterior");
        QCOMPARE(programa.tela(), telas::Sel_Tipo_Simulacao);
        QCOMPARE(gravados(), antes);
    }

    void leavingABoxAppliesItsRule()
    {
        DataSheet programa;
        // The two tabs lead to the flow's step. A step alone does not yet choose the flow, so the
        // delta stays.
        programa.digita("txtFluxoIni", "\t\t0,1\t");
        QCOMPARE(programa.intervalo(DataSheet::Delta), "3,00|3,00|1,00");
        // A start or end does choose it and empties the delta, and the same holds the other way
        // round below.
        programa.digita("txtFluxoFim", "0,3\t");
        QCOMPARE(programa.intervalo(DataSheet::Delta), "||");
        programa.digita("txtDeltaIni", "4\t");
        QCOMPARE(programa.intervalo(DataSheet::Fluxo), "||");

        // Leaving either wet bulb box copies its value to the other. The end box now has the focus
        // and so shows the plain 17 without decimals.
        programa.digita("txtTBUIni", "17\t");
        QCOMPARE(programa.texto("txtTBUFim"), "17");
        // These keys go to the end box, where the tab above left the focus.
        programa.tecla("19\t");
        QCOMPARE(programa.texto("txtTBUIni"), "19,00");
    }

    void whatIsStillBeingTypedCounts()
    {
        DataSheet programa;
        // The box is not left before the click, so the screen itself must take over the pending
        // text.
        programa.digita("txtTBUFim", "17,5");
        programa.acha<Botao>("btnProximo")->click(); // As on a desktop whose buttons take no focus.
        QCOMPARE(numeroDe("SELECT nro_au FROM DATA_SHEET"), 17.5);

        programa.reabre();
        // The step comes first and the start last, so the start is still pending when the button
        // is clicked. It must count as a flow, which clears the delta and makes the missing end an
        // error.
        programa.digita("txtFluxoStep", "0,1");
        programa.digita("txtFluxoIni", "0,2");
        programa.clica("btnProximo");
        QCOMPARE(programa.mensagens(), {"Por favor, digite o intervalo do Fluxo d'água!"});
        QCOMPARE(programa.intervalo(DataSheet::Delta), "||");
    }

    // Every row types one range and gives the start of the message, the box that gets the focus
    // and the three boxes afterwards. A box with the focus shows its plain number, the others two
    // decimals. A space at the start or a double one leaves a box empty.
    void aRefusalSavesNothing_data()
    {
        const auto caso = colunas<DataSheet::Linha, QString, QString, QString, QString>(
            {"linha", "digitado", "mensagem", "foco", "depois"});
        // A reversed range loses its start and end but keeps its step.
        caso("dry bulb reversed", DataSheet::TBS, "25 20 2", "O intervalo do TBS não existe!", "txtTBSIni",
             "||2,00");
        caso("flow without a start", DataSheet::Fluxo, " 0,3 0,1", "O intervalo do Fluxo d'água não existe!",
             "txtFluxoIni", "||0,10");
        caso("flow without an end", DataSheet::Fluxo, "0,1  0,1",
             "Por favor, digite o intervalo do Fluxo d'água!", "txtFluxoFim", "0,10||0,10");
        caso("flow step of 0", DataSheet::Fluxo, "0,1 0,3 0", "O Step do Fluxo d'água não", "txtFluxoStep",
             "0,10|0,30|0");
        // The step is rounded to a whole number, and 0,5 goes to the even 0, which would never
        // reach the end.
        caso("water step rounds to 0", DataSheet::TAgua, "5 9 0,5", "O Step é arredondado", "txtTAguaStep",
             "5,00|9,00|0,5");
        caso("delta of 0", DataSheet::Delta, "0 5 1", "O Delta T Água é arredondado", "txtDeltaIni",
             "0|5,00|1,00");
        // Too much only for the eight sizes together.
        caso("too many flows", DataSheet::Fluxo, "0 11 0,01", "O Data Sheet teria mais de 32767",
             "txtFluxoStep", "0,00|11,00|0,01");
        // With the deltas 3 to 6 set by the test, 9999 dry bulbs by 4 deltas by 8 sizes are 319968
        // points. One size alone would have 39996.
        caso("too many dry bulbs", DataSheet::TBS, "1 9999 1", "O Data Sheet teria mais de 250000",
             "txtTBSStep", "1,00|9.999,00|1");
    }

    void aRefusalSavesNothing()
    {
        QFETCH(DataSheet::Linha, linha);
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        DataSheet programa;
        programa.intervalo(DataSheet::Delta, "3 6");
        programa.intervalo(linha, digitado);
        programa.clica("btnProximo");
        // Only the start is compared, as the table holds shortened messages.
        QCOMPARE(programa.mensagens().join('|').left(mensagem.size()), mensagem);
        QTEST(programa.foco(), "foco");
        QTEST(programa.intervalo(linha), "depois");
        QCOMPARE(gravados(), " / ");
    }

    /// Each box that a refusal names and the table above leaves out, with the focus elsewhere before.
    void aRefusalPutsTheFocusOnItsBox()
    {
        const struct {
            std::function<void(DataSheet&)> entra;
            QString mensagem, foco;
        } casos[] = {
            {[](DataSheet& programa) {
                 programa.escolhe("cboCapacidadeIni", "12000 BTU/h");
                 programa.escolhe("cboCapacidadeFim", programa.entradas("cboCapacidadeFim").first());
             },
             "O intervalo de capacidade não existe!", "cboCapacidadeIni"},
            {[](DataSheet& programa) { programa.escolhe("cboVelocidadeIni", "ALTA"); },
             "O intervalo de velocidade não existe!", "cboVelocidadeIni"},
            {[](DataSheet& programa) { programa.digita("txtTBUFim", ""); },
             "Por favor, digite um valor para TBU!", "txtTBUIni"},
            {[](DataSheet& programa) { programa.intervalo(DataSheet::TAgua, "9 5"); },
             "O intervalo da T Água não existe!", "txtTAguaIni"},
            {[](DataSheet& programa) { programa.digita("txtDeltaStep", ""); },
             "Por favor, digite um valor o Step do Delta T Água!", "txtDeltaStep"},
        };
        for (const auto& [entra, mensagem, foco] : casos) {
            DataSheet programa;
            entra(programa);
            // This takes the focus away from the box just changed, so the refusal has to bring it
            // back.
            programa.digita("txtFluxoStep", "");
            programa.clica("btnProximo");
            QCOMPARE(programa.mensagens().join('|') + " @" + programa.foco(), mensagem + " @" + foco);
        }
    }

    void sizesGoByTheCatalogueOrder()
    {
        DataSheet programa;
        // The order is turned round while the codes stay, so the default range from size 1 to size
        // 8 now runs backwards.
        ExecuteSQL("UPDATE SEL_CAPACIDADE SET ordem = 12 - ordem WHERE cod_modelo = 1");
        programa.reabre();
        programa.clica("btnProximo");
        QCOMPARE(programa.mensagens(), {"O intervalo de capacidade não existe!"});

        programa.escolhe("cboCapacidadeIni", "18000 BTU/h");
        programa.escolhe("cboCapacidadeFim", "12000 BTU/h");
        programa.clica("btnProximo");
        // Code 3 comes before 2 here, and rowid shows that the sizes were also calculated in that
        // order.
        QCOMPARE(linhasDe("SELECT cod_capacidade FROM DADOS_DATA_SHEET ORDER BY rowid"), "3; 2");
    }

    void theSaveIsWholeOrNothing()
    {
        DataSheet programa;
        programa.clica("btnProximo");
        // The flow has the highest type, so the other ranges may already be written when this
        // update is refused.
        const Recusa recusa("UPDATE ON DATA_SHEET_ITEM WHEN new.cod_tipo_item = 4");
        programa.clica("btnAnterior");
        programa.clica("btnProximo"); // Unchanged, so nothing is written.
        QCOMPARE(programa.tela(), telas::SelDataSheetResultado);

        programa.clica("btnAnterior");
        // This changes the wet bulb and the water, both of which must be back at their old values
        // after the failure.
        programa.digita("txtTBUIni", "19\t\t7\t7");
        programa.clica("btnProximo");
        QCOMPARE(programa.erros().filter("recusado").size(), 1);
        QCOMPARE(programa.tela(), telas::selDataSheet);
        QCOMPARE(gravados(), padrao);

        // Saving for a project that is gone must give an error and leave no ranges behind.
        cldbSEL_PROJETO.Delete(programa.projeto);
        programa.semTraducao << "Hotel";
        programa.clica("btnProximo");
        QCOMPARE(programa.erros().size(), 1);
        QCOMPARE(gravados(), " / ");
    }

    void aNewFlowIsSavedBesideALeftoverDelta()
    {
        DataSheet programa;
        programa.intervalo(DataSheet::Fluxo, "0,1 0,3 0,1");
        programa.clica("btnProximo");
        // A delta from 0 would be refused if typed. Put straight into the table beside a flow, it
        // must neither block the save nor be changed by it.
        ExecuteSQL("UPDATE DATA_SHEET_ITEM SET valor_inicial = 0, valor_final = 5, step = 1 WHERE "
                   "cod_tipo_item = 2");
        programa.clica("btnAnterior");
        programa.digita("txtFluxoStep", "0,2");
        programa.clica("btnProximo");
        QCOMPARE(gravados(), "1|8|1|1|15 / 5|5|1; 0|5|1; 22|22|1; 0.1|0.3|0.2");
    }
};

QTEST_MAIN(SelDataSheetTest)
#include "sel_data_sheet_test.moc"

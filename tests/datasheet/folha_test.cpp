/*
 * Runs data sheets through the program's screens and checks the results grid and the HTML report.
 * A case types the ranges, clicks "btnProximo" to calculate and fill the grid, and clicks it again
 * to have the report written and opened. For the larger sheets Interpolador works out the expected
 * figures apart from the program, while rodaFolhaPequena plants its own in the catalogue, so that
 * rounding can be compared digit by digit. fileirasDe reduces the page to rows of text, which are
 * compared in the same form as the grid's.
 */
#include "app/core/pastas.h"
#include "app/ui/estilo.h"
#include "tests/datasheet/data_sheet.h"
#include "tests/support/interpolador.h"

#include <QRegularExpression>
#include <QScrollBar>

namespace {

QVariant celula(const QTableView* grade, int linha, int coluna, int papel = Qt::DisplayRole)
{
    return grade->model()->index(linha, coluna).data(papel);
}

// An empty cell leaves nothing between its bars, so a row that ends in "|" has no figure in its
// last column.
QString fileira(const QTableView* grade, int linha)
{
    QStringList textos;
    for (int coluna = 0; coluna < grade->model()->columnCount(); ++coluna)
        textos << celula(grade, linha, coluna).toString();
    return textos.join('|');
}

/// The four cells of a group against the figures expected; without any, they must be empty.
void confereGrupo(const QTableView* grade, int linha, int coluna,
                  const std::optional<Interpolador::Resultado>& esperado, double delta, double folga)
{
    // The order is that of the grid's rows, from the top of the group down. The zeros only fill
    // the array when nothing is expected, since then just the emptiness of the cells is checked.
    const double valores[] = {esperado ? esperado->CT : 0, esperado ? esperado->CS : 0,
                              esperado ? esperado->PC : 0, delta};
    for (const double valor : valores) {
        // The row moves on here, which is why the message below counts one back.
        const QString texto = celula(grade, linha++, coluna).toString();
        const auto onde =
            QString("row %1, column %2: %3 for %4").arg(linha - 1).arg(coluna).arg(texto).arg(valor);
        QVERIFY2(texto.isEmpty() == !esperado, qPrintable(onde));
        // The grid shows one decimal, so rounding alone can be 0.05 off. The share in folga is
        // added for large figures. Text that is no number counts as -1, which is too far from any
        // figure expected here to pass.
        QVERIFY2(!esperado || std::abs(leNumero(texto).value_or(-1) - valor) <= 0.06 + valor * folga,
                 qPrintable(onde));
    }
}

/// One size and speed, water 5 and 7 by delta 3, and dry bulbs 22 and 32, the last outside the catalogue.
/// Its figures lie half-way between those that grid and report can show.
void rodaFolhaPequena(DataSheet& programa)
{
    ExecuteSQL("UPDATE SEL_TABELA SET CT = 1234.5, CS = 1235.5, PC = 2.5 WHERE nro_at = 5");
    ExecuteSQL("UPDATE SEL_TABELA SET CT = 1000.25, CS = 900.35, PC = 3.5 WHERE nro_at = 7");
    // The end box starts at the largest size, so it is brought down to the first.
    programa.escolhe("cboCapacidadeFim", programa.texto("cboCapacidadeIni"));
    // From 22 by steps of 10 the points are 22 and 32, as 42 would pass the end of 32,5.
    programa.intervalo(DataSheet::TBS, "22 32,5 10");
    programa.intervalo(DataSheet::TAgua, "5 7 2");
    programa.clica("btnProximo");
}

/// Clicks "Próximo", and gives the page that the browser got.
QString relatorio(DataSheet& programa)
{
    programa.clica("btnProximo");
    // When no page was opened the path is empty, the file does not open and the caller gets an
    // empty text.
    QFile arquivo(programa.ambiente.abertos.value(0));
    return arquivo.open(QFile::ReadOnly) ? QString(arquivo.readAll()) : QString();
}

/// The words of each row that has any, from the title of the ranges on, with "|" between its cells.
QStringList fileirasDe(QString html)
{
    // The search finds the middle of a tag, and section drops what is left of it up to its ">".
    html = html.mid(html.indexOf("colspan=15 width=20%>")).section(u'>', 1);
    // Arrows and row ends must be replaced before the tags are stripped below, or they would
    // vanish with them.
    html.replace(QRegularExpression("<img[^>]*seta.gif\">"), "→").replace("</tr>", "¶");
    html.replace(QRegularExpression(R"(</td>\s*<td[^>]*>)"), "|");
    // Entities other than the space are kept, so that escaped text can be told from real tags.
    html.replace(QRegularExpression("<[^>]*>|&nbsp;?"), " ");
    QStringList fileiras;
    for (const QString& fileira : html.split(u'¶')) {
        if (!fileira.trimmed().isEmpty())
            fileiras << fileira.simplified().replace(QRegularExpression(R"( ?\| ?)"), "|");
    }
    return fileiras;
}

} // namespace

class FolhaTest : public QObject {
    Q_OBJECT

private slots:
    void aSheetByDeltaShowsTheCatalogueInterpolated()
    {
        DataSheet programa;
        programa.clica("btnProximo"); // Its points must not outlive the next run.
        programa.clica("btnAnterior");
        programa.escolhe("cboCapacidadeIni", "12000 BTU/h");
        programa.escolhe("cboCapacidadeFim", "18000 BTU/h");
        programa.escolhe("cboVelocidadeIni", "MÉDIA");
        programa.escolhe("cboVelocidadeFim", "ALTA");
        programa.intervalo(DataSheet::TBS, "23 31 4");
        programa.digita("txtTBUIni", "17,5");
        programa.intervalo(DataSheet::TAgua, "6 12 3");
        programa.intervalo(DataSheet::Delta, "4 10 3");
        programa.clica("btnProximo");

        const QTableView* grade = programa.resultados();
        // Four pairs of size and speed, each with a title, a header and nine groups of four rows
        // (three waters by three deltas), make 152 rows.
        QCOMPARE(grade->model()->rowCount(), 4 * (2 + 9 * 4));
        // Points outside the catalogue are shown empty but not stored. Of the 27 points of a pair,
        // two waters, two deltas and two dry bulbs have figures, which makes 8 rows a pair and 32
        // in the table.
        QCOMPARE(numeroDe("SELECT count(*) FROM DADOS_DATA_SHEET"), 4 * 2 * 2 * 2);
        int linha = 0, grupos = 0;
        // The speed changes faster than the size, and linha runs on from one block to the next.
        for (const auto& [capacidade, velocidade, titulo] : {std::tuple{2, 2, "12000 BTU/h - MÉDIA"},
                                                             {2, 3, "12000 BTU/h - ALTA"},
                                                             {3, 2, "18000 BTU/h - MÉDIA"},
                                                             {3, 3, "18000 BTU/h - ALTA"}}) {
            const Interpolador catalogo({capacidade, Tipo::Refrigeracao, velocidade, 2});
            // The title covers the label column and the three dry bulbs.
            QCOMPARE(grade->columnSpan(linha, 0), 4);
            QCOMPARE(celula(grade, linha++, 0), titulo);
            QCOMPARE(fileira(grade, linha++), "  Temperatura Água|  23 C°|  27 C°|  31 C°");
            for (const int at : {6, 9, 12}) {
                for (const int delta : {4, 7, 10}) {
                    // The label gives the water temperature entering and leaving, so water 6 with
                    // delta 4 reads "6 -> 10".
                    QCOMPARE(celula(grade, linha, 0), QString("%1 -> %2 CT  kcal/h").arg(at).arg(at + delta));
                    // The shade changes with each group of four rows and is read in the group's
                    // last row and column. The count is not reset at a title: with nine groups to
                    // a block, the second block starts on the other shade.
                    QCOMPARE(celula(grade, linha + 3, 3, Qt::BackgroundRole),
                             grupos++ % 2 ? cor::faceDeBotao : cor::cinzaClaro);
                    // Columns 1 to 3 stand for the dry bulbs 23, 27 and 31.
                    for (int coluna = 1; coluna <= 3; ++coluna)
                        confereGrupo(grade, linha, coluna, catalogo.em(at, delta, 19 + 4 * coluna, 17.5),
                                     delta, 1e-5);
                    linha += 4;
                }
            }
        }
    }

    void aSheetByFlowFindsEveryFlowsPoints()
    {
        DataSheet programa;
        programa.escolhe("cboCapacidadeIni", "60000 BTU/h");
        programa.intervalo(DataSheet::TBS, "24 25 1");
        programa.digita("txtTBUIni", "19");
        programa.intervalo(DataSheet::TAgua, "6 8 1"); // The catalogue has 5, 7 and 9.
        programa.intervalo(DataSheet::Fluxo, "0,1 0,7 0,1");
        programa.clica("btnProximo");

        const QTableView* grade = programa.resultados();
        // A step of 0,1 has no exact binary value, but the seventh flow, 0,7, must not be lost: 2
        // + 3 * 7 * 4 is 86 rows.
        QCOMPARE(grade->model()->rowCount(), 2 + 3 * 7 * 4);
        const Interpolador catalogo({8, Tipo::Refrigeracao, 1, 2});
        int linha = 2, dentro = 0;
        for (const int at : {6, 7, 8}) {
            for (int decimos = 1; decimos <= 7; ++decimos, linha += 4) {
                // By flow the label holds the flow in place of the leaving temperature, as in "6
                // -> 0,1".
                QCOMPARE(celula(grade, linha + 3, 0), QString("%1 -> 0,%2 Delta  Cº").arg(at).arg(decimos));
                for (const int tbs : {24, 25}) {
                    // The delta is now a result, found from the flow. If the catalogue has none
                    // for it, delta 0 is looked up instead.
                    const auto delta = catalogo.deltaDoFluxo(at, tbs, 19, decimos / 10.0);
                    dentro += delta.has_value();
                    confereGrupo(grade, linha, tbs - 23, catalogo.em(at, delta.value_or(0), tbs, 19),
                                 delta.value_or(0), 1e-3);
                }
            }
        }
        // Of the 42 points 32 must have a delta, so the loop cannot pass on empty cells alone.
        QCOMPARE(dentro, 32);

        // Run again on what the first run left in the table.
        const auto todas = [&] {
            // The view is looked up at each call, because the second run may have replaced it.
            QStringList fileiras;
            for (int linha = 0; linha < programa.resultados()->model()->rowCount(); ++linha)
                fileiras << fileira(programa.resultados(), linha);
            return fileiras;
        };
        const QStringList primeira = todas();
        programa.clica("btnAnterior");
        programa.clica("btnProximo");
        QCOMPARE(todas(), primeira);

        const QStringList fileiras = fileirasDe(relatorio(programa));
        // Rows 7 and 8 of the report are the delta and flow ranges. Typing a flow empties the
        // delta boxes, which the report shows as zeros.
        QCOMPARE(fileiras.mid(7, 2),
                 QStringList({"Delta T Água:|ºC|0|0|0", "Fluxo d'água:|I/s|0,1|0,7|0,1"}));
        // Grid and report word the label differently, so it is cut off before the figures are
        // compared.
        QCOMPARE(fileiras.last(), "8 → 0,7 Delta °C|" + primeira.last().section(u'|', 1));
    }

    void halvesGoToTheEvenDigitInGridAndReport()
    {
        DataSheet programa;
        rodaFolhaPequena(programa);
        QStringList naGrade;
        // Title and header take the first two rows.
        for (int linha = 2; linha < programa.resultados()->model()->rowCount(); ++linha)
            naGrade << fileira(programa.resultados(), linha);
        // One decimal is kept and a half goes to the even digit: 1000.25 gives 1000,2 and 900.35
        // gives 900,4. The last cell is empty because 32 is outside the catalogue.
        QCOMPARE(naGrade,
                 QStringList({"5 -> 8 CT  kcal/h|1234,5|", "5 -> 8 CS  kcal/h|1235,5|", "5 -> 8 PC  kPa|2,5|",
                              "5 -> 8 Delta  Cº|3|", "7 -> 10 CT  kcal/h|1000,2|",
                              "7 -> 10 CS  kcal/h|900,4|", "7 -> 10 PC  kPa|3,5|", "7 -> 10 Delta  Cº|3|"}));

        const QString html = relatorio(programa);
        QCOMPARE(programa.ambiente.abertos, {pastaTemporaria() + "/reldatasheet.html"});
        QCOMPARE(programa.tela(), telas::SelDataSheetResultado);
        // The report has whole numbers, rounded from the figures themselves and again to even:
        // 1234.5 gives 1234, 1235.5 gives 1236, 2.5 gives 2 and 3.5 gives 4.
        QCOMPARE(fileirasDe(html), QStringList({
                                       "FILTROS",
                                       "|Unidades|Início|Fim|Step",
                                       "Capacidade:||9000 BTU/h|9000 BTU/h|",
                                       "Vel Ventilador:||Baixa|Baixa|",
                                       "TBS:|ºC|22|32,5|10",
                                       "TBU:|ºC|15|15|",
                                       "T Água:|ºC|5|7|2",
                                       "Delta T Água:|ºC|3|3|1",
                                       "Fluxo d'água:|I/s|0|0|0",
                                       "RESULTADOS",
                                       "9000 BTU/h - BAIXA",
                                       "Temperatura Água|22 C°|32 C°",
                                       "5 → 8 CT kcal/h|1234|",
                                       "5 → 8 CS kcal/h|1236|",
                                       "5 → 8 PC kPa|2|",
                                       "5 → 8 Delta °C|3|",
                                       "7 → 10 CT kcal/h|1000|",
                                       "7 → 10 CS kcal/h|900|",
                                       "7 → 10 PC kPa|4|",
                                       "7 → 10 Delta °C|3|",
                                   }));
        const QString tdRotulo = ">\r\n<td height=12 align=left class=texto colspan=4 width=150>\r\n&nbsp;";
        // The row class alternates by group, so the four rows of water 5 share one class and those
        // of water 7 the other.
        QCOMPARE(html.count("<tr class=tr3" + tdRotulo + '5'), 4);
        QCOMPARE(html.count("<tr class=tr2" + tdRotulo + '7'), 4);
    }

    void theReportIsTranslatedAndEscaped()
    {
        DataSheet programa(Idioma::Ingles);
        ExecuteSQL("UPDATE SEL_CAPACIDADE SET dsc_capacidade = '9 <b>&' WHERE cod_capacidade = 1");
        ExecuteSQL("UPDATE TERMOS_LINGUAS SET TRADUCAO = '<rise>' WHERE TRADUCAO = 'Delta'");
        // The boxes were filled before the size was renamed, so the screen is opened again.
        programa.reabre();
        rodaFolhaPequena(programa);
        // The grid shows the name as it is, and only the page needs it escaped.
        QCOMPARE(celula(programa.resultados(), 0, 0), "9 <b>& - LOW");

        const QStringList fileiras = fileirasDe(relatorio(programa));
        QCOMPARE(fileiras.mid(0, 4),
                 QStringList({"RANGES", "|Units|From|To|Step",
                              "Capacity:||9 &lt;b&gt;&amp;|9 &lt;b&gt;&amp;|", "Fan Speed:||Low|Low|"}));
        QCOMPARE(fileiras.mid(9, 3),
                 QStringList({"RESULTS", "9 &lt;b&gt;&amp; - LOW", "Water Temperature|22 C°|32 C°"}));
        // The replaced translation is expected in the first group, while the second keeps "Delta".
        QCOMPARE(fileiras.mid(12).filter("°C"),
                 QStringList({"5 → 8 &lt;rise&gt; °C|3|", "7 → 10 Delta °C|3|"}));
    }

    void aFailedRunShowsNoFiguresAndOffersNoReport()
    {
        DataSheet programa;
        // Sizes 1 and 2 come before the refused one, so the run fails after part of it has been
        // calculated.
        const Recusa recusa("INSERT ON DADOS_DATA_SHEET WHEN new.cod_capacidade = 3");
        programa.clica("btnProximo");
        QCOMPARE(programa.erros().filter("recusado").size(), 1);
        // No cell may lie near the top left corner, so the grid has no rows left from sizes 1 and
        // 2.
        QVERIFY(!programa.resultados()->indexAt({5, 5}).isValid());
        QVERIFY(!programa.acha("btnProximo")->isEnabled());
        programa.clica("btnAnterior");
        QCOMPARE(programa.tela(), telas::selDataSheet);
    }

    void sixColumnsShareTheWidthAndMoreScroll()
    {
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Ingles, Idioma::Espanhol}) {
            DataSheet programa(idioma);
            // The step stays at 1, so "22 24" gives three dry bulbs and, with the label, four
            // columns.
            for (const auto& [tbs, colunas] : {std::pair{"22 24", 4}, {"22 26", 6}, {"10 30", 22}}) {
                programa.intervalo(DataSheet::TBS, tbs);
                programa.fotografa(QString("data_sheet_ranges_%1").arg(int(idioma)));
                programa.clica("btnProximo");
                programa.fotografa(QString("data_sheet_grid_%1_%2").arg(int(idioma)).arg(colunas));
                const QTableView* grade = programa.resultados();
                // Up to six columns divide the view between them. Beyond that each keeps a sixth
                // of it, and the rest is reached by scrolling.
                QVERIFY(std::abs(grade->columnWidth(colunas - 1) -
                                 grade->viewport()->width() / qMin(colunas, 6)) <= 5);
                QCOMPARE(grade->horizontalScrollBar()->isVisible(), colunas > 6);
                // The label column must hold its header text in whichever language is on.
                QVERIFY(grade->columnWidth(0) >= static_cast<const QAbstractItemView*>(grade)
                                                     ->sizeHintForIndex(grade->model()->index(1, 0))
                                                     .width());
                programa.clica("btnAnterior");
            }
        }
    }
};

QTEST_MAIN(FolhaTest)
#include "folha_test.moc"

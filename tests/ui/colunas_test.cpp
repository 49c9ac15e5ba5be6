#include "tests/support/programa.h"
#include "tests/support/projetos.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>

namespace {

constexpr int quartos = 3;

/// Three rooms of one size, the base item besides.
int criaQuartos()
{
    const int projeto = criaProjeto();
    criaItem(projeto, {.nroquarto = 0});
    for (int quarto = 1; quarto <= quartos; ++quarto)
        criaItem(projeto, {.nroquarto = quarto});
    ExecuteSQL("UPDATE SEL_PROJETO_ITEM SET cod_capacidade = 4 WHERE nroquarto > 0");
    return projeto;
}

/// A value of position `posicao`, with blanks as descriptions have, from 40 letters at the first position to
/// 184 at the last, which is wider than the view.
QString descricaoComprida(int posicao, int valor)
{
    const QString texto = QString("Valor %1 <G4> da posição %2: gabinete em aço galvanizado com pintura "
                                  "eletrostática, isolamento termoacústico de espuma elastomérica e "
                                  "bandeja de condensado em polímero antichama para montagem aparente")
                              .arg(valor)
                              .arg(posicao);
    return texto.left(40 + 12 * posicao).trimmed();
}

/// The model's options replaced by 13 positions of two long values each. Room n has chosen value n % 2.
/// Gives the names of their rows.
QStringList posicoesCompridas(Programa& programa)
{
    ExecuteSQL("DELETE FROM SEL_CODIGO WHERE cod_modelo = 1 AND ind_informacao = 1");
    ExecuteSQL("DELETE FROM SEL_VALOR");
    QStringList linhas;
    for (int posicao = 0; posicao < 13; ++posicao) {
        const QString legenda = QString("Opção %1").arg(posicao + 1);
        ExecuteSQL("INSERT INTO SEL_CODIGO VALUES (1, ?, ?, 1, NULL, ?, 0)",
                   {100 + posicao, 10 + posicao, legenda});
        programa.semTraducao << legenda;
        linhas << QString("cboSel%1").arg(100 + posicao);
        for (int valor = 0; valor < 2; ++valor) {
            ExecuteSQL("INSERT INTO SEL_VALOR VALUES (?, ?, ?, 'X')",
                       {100 * posicao + valor, 100 + posicao, descricaoComprida(posicao, valor)});
            programa.semTraducao << descricaoComprida(posicao, valor);
        }
        ExecuteSQL("INSERT INTO SEL_PROJETO_ITEM_OPCIONAL SELECT cod_item, ?, ? + nroquarto % 2"
                   " FROM SEL_PROJETO_ITEM WHERE nroquarto > 0",
                   {100 + posicao, 100 * posicao});
    }
    return linhas;
}

/// An ordering code of 169 characters, the blanks before and after included, that begins with its room.
QString codigoComprido(int quarto)
{
    QString codigo = QString(" AMA-%1R3").arg(quarto);
    for (int posicao = 1; codigo.size() < 168; ++posicao)
        codigo += QString("-P%1X%2").arg(posicao).arg(quarto);
    return codigo.left(168) + ' ';
}

/// The options screen with 13 positions of long values, or the codes screen with codes of 169 characters.
/// Gives the rows of the values that may be too wide for a column.
QStringList abreComprida(Programa& programa, NomeDaTela tela)
{
    const int projeto = criaQuartos();
    if (tela == telas::SelOpcional) {
        const QStringList linhas = posicoesCompridas(programa);
        programa.abre(tela, projeto);
        return linhas;
    }
    for (int quarto = 1; quarto <= quartos; ++quarto)
        ExecuteSQL("UPDATE SEL_PROJETO_ITEM SET cod_montado = ? WHERE nroquarto = ?",
                   {codigoComprido(quarto), quarto});
    programa.abre(tela, projeto);
    return {"txtcodigo"};
}

/// The same screens on the sample catalogue, with its short values and codes.
QStringList abreCurta(Programa& programa, NomeDaTela tela)
{
    const int projeto = criaQuartos();
    ExecuteSQL("UPDATE SEL_PROJETO_ITEM SET cod_montado = ' AMA-24R3D1K-G1 '");
    programa.abre(tela, projeto);
    return tela == telas::SelOpcional ? QStringList{"cboSel4", "cboSel5", "cboSel6", "cboSel8"}
                                      : QStringList{"txtcodigo"};
}

/// Where the grid has painted text, in navy, inside `area` of its viewport.
QRect tinta(const QImage& imagem, const QRect& area)
{
    QRect achada;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (imagem.pixelColor(x, y).lightness() < 110)
                achada |= QRect(x, y, 1, 1);
        }
    }
    return achada;
}

/// The cell's part in view, less the lines of its frame.
QRect aVista(GradeDeUnidades& grade, const QModelIndex& celula)
{
    return grade.visualRect(celula).intersected(grade.viewport()->rect()).adjusted(0, 3, 0, -3);
}

/// The text of the tooltip that the cell at `linha`, `quarto` gives once the pointer rests on its middle,
/// without the blanks around it, which no tooltip shows; empty for none.
QString dicaDe(Programa& programa, const QString& linha, int quarto)
{
    GradeDeUnidades& grade = *programa.grade();
    const QModelIndex celula = grade.modelo()->index(programa.indiceDaLinha(linha), quarto);
    grade.scrollTo(celula);
    const QPoint meio = grade.visualRect(celula).intersected(grade.viewport()->rect()).center();
    QHelpEvent ajuda(QEvent::ToolTip, meio, grade.viewport()->mapToGlobal(meio));
    const bool mostrou = QApplication::sendEvent(grade.viewport(), &ajuda);
    QTextDocument dica;
    dica.setHtml(mostrou && QToolTip::isVisible() ? QToolTip::text() : QString());
    QToolTip::hideText();
    return dica.toPlainText();
}

const QStringList linhasDaUnidade{"txtindentificacao", "txttamselecionado"};

} // namespace

class ColunasTest : public QObject {
    Q_OBJECT

private slots:
    void eachScreen_data()
    {
        QTest::addColumn<NomeDaTela>("tela");
        QTest::newRow("options") << telas::SelOpcional;
        QTest::newRow("codes") << telas::SelApresentacaoCodigo;
    }

    void theRoomAndSizeShowInWhateverPartOfItsColumnIsInView_data() { eachScreen_data(); }

    void theRoomAndSizeShowInWhateverPartOfItsColumnIsInView()
    {
        QFETCH(NomeDaTela, tela);
        Programa programa;
        abreComprida(programa, tela);
        GradeDeUnidades& grade = *programa.grade();
        QScrollBar& barra = *grade.horizontalScrollBar();
        const int vista = grade.viewport()->width();
        QVERIFY(barra.maximum() > 0);

        for (int quarto = 0; quarto < quartos; ++quarto) {
            const int coluna = grade.horizontalHeader()->sectionSize(quarto);
            QVERIFY2(coluna <= vista, qPrintable(QString("%1 > %2").arg(coluna).arg(vista)));
            const int inicio = grade.horizontalHeader()->sectionPosition(quarto);
            // Each step leaves at least 40 pixels of the column in view, at either side of the viewport.
            for (int rolagem = qMax(0, inicio + 40 - vista);
                 rolagem <= qMin(barra.maximum(), inicio + coluna - 40); rolagem += 23) {
                barra.setValue(rolagem);
                const QImage imagem = grade.viewport()->grab().toImage();
                for (const QString& linha : linhasDaUnidade) {
                    const QModelIndex celula = grade.modelo()->index(programa.indiceDaLinha(linha), quarto);
                    const QRect parte = aVista(grade, celula);
                    const QRect escrita = tinta(imagem, parte);
                    const QString onde = QString("%1 of room %2 at %3").arg(linha).arg(quarto).arg(rolagem);
                    QVERIFY2(!escrita.isEmpty(), qPrintable(onde));
                    // Where there is room for it, the text is whole rather than shortened.
                    const int largura = grade.fontMetrics().horizontalAdvance(celula.data().toString());
                    if (parte.width() >= largura + 16)
                        QVERIFY2(escrita.width() >= largura - 4, qPrintable(onde));
                }
            }
        }
        barra.setValue(grade.horizontalHeader()->sectionPosition(1) + vista / 2);
        programa.fotografa(tela == telas::SelOpcional ? "opcionais-compridos" : "codigos-compridos");
    }

    void aValueWiderThanItsColumnIsReadAndCopiedWhole_data() { eachScreen_data(); }

    void aValueWiderThanItsColumnIsReadAndCopiedWhole()
    {
        QFETCH(NomeDaTela, tela);
        Programa programa;
        const QStringList linhasDosValores = abreComprida(programa, tela);
        int cortados = 0;
        for (const QString& linha : linhasDosValores) {
            for (int quarto = 0; quarto < quartos; ++quarto) {
                const QString valor = programa.linha(linha).at(quarto);
                const QModelIndex celula =
                    programa.grade()->modelo()->index(programa.indiceDaLinha(linha), quarto);
                const bool cabe = programa.grade()->fontMetrics().horizontalAdvance(valor) + 40 <
                                  programa.grade()->visualRect(celula).width();
                QCOMPARE(dicaDe(programa, linha, quarto), cabe ? QString() : valor.trimmed());
                cortados += !cabe;
            }
        }
        QVERIFY(cortados >= quartos);

        if (tela == telas::SelApresentacaoCodigo) {
            for (int quarto = 0; quarto < quartos; ++quarto) {
                programa.clicaNaCelula("txtcodigo", quarto);
                programa.tecla(Qt::Key_C, Qt::ControlModifier);
                QCOMPARE(QApplication::clipboard()->text(), codigoComprido(quarto + 1));
            }
        } else {
            // The open list offers the values unshortened.
            programa.clicaNaCelula("cboSel112", 0);
            QCOMPARE(programa.entradas("cboSel112"),
                     QStringList({descricaoComprida(12, 0).toUpper(), descricaoComprida(12, 1).toUpper()}));
            programa.tecla(Qt::Key_Escape);
        }
    }

    void shortValuesAreCentredWholeAndWithoutTooltips_data() { eachScreen_data(); }

    void shortValuesAreCentredWholeAndWithoutTooltips()
    {
        QFETCH(NomeDaTela, tela);
        Programa programa;
        const QStringList linhasDosValores = abreCurta(programa, tela);
        GradeDeUnidades& grade = *programa.grade();
        QCOMPARE(grade.horizontalScrollBar()->maximum(), 0);
        const QImage imagem = grade.viewport()->grab().toImage();
        for (int quarto = 0; quarto < quartos; ++quarto) {
            for (const QString& linha : linhasDaUnidade) {
                const QModelIndex celula = grade.modelo()->index(programa.indiceDaLinha(linha), quarto);
                const QRect escrita = tinta(imagem, aVista(grade, celula));
                QVERIFY(qAbs(escrita.center().x() - grade.visualRect(celula).center().x()) <= 2);
                QVERIFY(escrita.width() >=
                        grade.fontMetrics().horizontalAdvance(celula.data().toString()) - 4);
            }
            for (const QString& linha : linhasDaUnidade + linhasDosValores)
                QCOMPARE(dicaDe(programa, linha, quarto), QString());
        }
        programa.fotografa(tela == telas::SelOpcional ? "opcionais-curtos" : "codigos-curtos");
    }
};

QTEST_MAIN(ColunasTest)
#include "colunas_test.moc"

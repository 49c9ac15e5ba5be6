/*
 * Drives the screen that shows the product codes and writes the HTML report, then checks the
 * report as it stands on disk. The helpers set a project's results straight through SQL, so the
 * figures are known without rating anything. relatorioDe presses the button and returns the text
 * of the file that was opened. linhasDaPagina turns that text into rows of cells, which the tests
 * compare whole or, through faltamEm, just for the rows they name.
 */
#include "app/core/pastas.h"
#include "app/presentation/pagina.h"
#include "tests/support/programa.h"
#include "tests/support/projetos.h"

#include <QDir>
#include <QRegularExpression>

namespace {

/// Gives a unit a size and results that lie on the halfway marks of their roundings.
int criaUnidade(int projeto, int nroquarto, int capacidade)
{
    // For size 2, CT becomes 2345.678 in cooling and 2000 in heating; for size 4, 4345.678 and
    // 4000, so a value under the wrong unit shows. The reports round halves to even: 12.25 gives
    // 12,2, 0.35 gives 0,4, 0.135 gives 0,14 and 0.125 gives 0,12.
    const int item = criaItem(projeto, {.nroquarto = nroquarto, .perdaDeCarga = 6.125f});
    ExecuteSQL("UPDATE SEL_PROJETO_ITEM SET cod_capacidade = ? WHERE cod_item = ?", {capacidade, item});
    ExecuteSQL(
        "UPDATE SEL_PROJETO_ITEM_TIPO SET CT = 1000 * ? + iif(cod_tipo = 1, 345.678, 0), CS = 1234.5,"
        " PC = iif(cod_tipo = 1, 12.25, 0.35), VZ = iif(cod_tipo = 1, 0.135, 0.125) WHERE cod_item = ?",
        {capacidade, item});
    return item;
}

int criaPerformance(const ProjetoDeTeste& dados = {.simulacao = TipoSimulacao::Performance})
{
    const int projeto = criaProjeto(dados);
    criaItem(projeto, {.nroquarto = 0});
    criaUnidade(projeto, 1, 2);
    criaUnidade(projeto, 2, 4);
    // The first unit loses its height, which leaves one cell blank. Its depth is 551.5 + 1 = 552.5
    // and the other's 551.5 + 2 = 553.5, which round to the even 552 and 554.
    ExecuteSQL("UPDATE SEL_CAPACIDADE SET dim_H = iif(ordem = 2, NULL, dim_H), dim_D = 551.5 + ordem / 2");
    return projeto;
}

/// Rooms 2, 5 and 9, made out of order: the first lacks its heating row, the second a size and a code.
int criaSelecionamento(Pressao pressao = Pressao::Standard)
{
    const int projeto = criaProjeto({.pressao = pressao});
    criaItem(projeto, {.nroquarto = 0});
    // Rooms 9, 2 and 5 are created in that order, so a report that followed creation rather than
    // room number would differ.
    const int terceiro = criaUnidade(projeto, 9, 4);
    const int primeiro = criaUnidade(projeto, 2, 2);
    criaUnidade(projeto, 5, 0);
    ExecuteSQL("DELETE FROM SEL_PROJETO_ITEM_TIPO WHERE cod_item = ? AND cod_tipo = 2", {primeiro});
    ExecuteSQL(
        "UPDATE SEL_PROJETO_ITEM SET cod_montado = ' AMA-' || nroquarto || ' ' WHERE cod_capacidade > 0");
    // Each group is an item, an option code and a value. The value 99 prints nothing: room 9 shows
    // neither voltage nor motor in the expected report.
    ExecuteSQL("INSERT INTO SEL_PROJETO_ITEM_OPCIONAL VALUES (?, 4, 5), (?, 8, 11), (?, 4, 4), (?, 5, 99)",
               {primeiro, primeiro, terceiro, terceiro});
    // Order 0 brings the filter column to the front of the options, ahead of the piping side.
    ExecuteSQL("UPDATE SEL_CODIGO SET nro_ordem = 0 WHERE cod_codigo = 8");
    return projeto;
}

QString conteudoDe(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QFile::ReadOnly) ? QString(arquivo.readAll()) : QString();
}

QString relatorioDe(Programa& programa, int projeto)
{
    programa.abre(telas::SelApresentacaoCodigo, projeto);
    programa.clica("btnProximo");
    // A test may ask for several reports, so the last file opened is the one of this click. With
    // none opened, value(-1) gives an empty path and the result is empty.
    return conteudoDe(programa.ambiente.abertos.value(programa.ambiente.abertos.size() - 1));
}

/// The rows that have some text, each as its cells joined by "|".
QStringList linhasDaPagina(QString html)
{
    // Non-breaking spaces go entirely, so a label joined by one comes out as "Modelo1", while one
    // with a plain space stays "Modelo 1".
    html.remove(QRegularExpression("&nbsp;?|\r\n"));
    QStringList linhas;
    // mid(1) drops what comes before the first tag, here and for the cells. An empty cell still
    // counts, so a row may end in "|".
    for (const QString& tr : html.split(QRegularExpression("<tr[^>]*>")).mid(1)) {
        QStringList celulas = tr.split(QRegularExpression("<td[^>]*>")).mid(1);
        for (QString& celula : celulas)
            celula = celula.remove(QRegularExpression("<[^>]*>")).trimmed();
        if (!celulas.join("").isEmpty())
            linhas << celulas.join('|');
    }
    return linhas;
}

QStringList faltamEm(const QString& html, QStringList linhas)
{
    linhas.removeIf(
        [daPagina = linhasDaPagina(html)](const QString& linha) { return daPagina.contains(linha); });
    return linhas;
}

} // namespace

class ApresentacaoTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheCodesByRank()
    {
        Programa programa;
        programa.abre(telas::SelApresentacaoCodigo, criaPerformance());
        QCOMPARE(programa.linha("txtcodigo"), QStringList({"AMA-12R3", "AMA-24R3"}));

        // Rooms 2, 5 and 9 appear as models 1 to 3, so the label is the unit's place in the order
        // and not its room number. The unit without a size keeps its place.
        programa.abre(telas::SelApresentacaoCodigo, criaSelecionamento());
        QCOMPARE(programa.linha("txtindentificacao"), QStringList({"Modelo 1", "Modelo 2", "Modelo 3"}));
        QCOMPARE(programa.linha("txttamselecionado"), QStringList({"AMA 12", "AMA ", "AMA 24"}));
        QCOMPARE(programa.linha("txtcodigo"), QStringList({" AMA-2 ", "", " AMA-9 "}));
        programa.fotografa("codigos");
    }

    void goesBackToTheStepBeforeIt()
    {
        Programa programa;
        programa.abre(telas::SelApresentacaoCodigo, criaPerformance());
        programa.clica("btnAnterior");
        QCOMPARE(programa.tela(), telas::SelSeqPerformance);
        programa.abre(telas::SelApresentacaoCodigo, criaSelecionamento());
        programa.clica("btnAnterior");
        QCOMPARE(programa.tela(), telas::SelOpcional);
    }

    void writesThePerformanceReport()
    {
        Programa programa;
        const QString html = relatorioDe(programa, criaPerformance());
        QCOMPARE(programa.ambiente.abertos, {pastaTemporaria() + "/relperformance.html"});
        QCOMPARE(programa.tela(), telas::SelApresentacaoCodigo);
        const QStringList esperadas{
            "CADASTRO PROJETO",
            "Data:|15/03/2024|Projeto:|Hotel",
            "Modelo:|Amostra A - Dutado/4 Tubos - Frio e Quente/3 Filas|Tipo:|Performance",
            "CÓDIGO MONTADO",
            "Identificação:|Tamanho Selecionado:|Código:|",
            "Modelo1|AMA 12|AMA-12R3|",
            "Modelo2|AMA 24|AMA-24R3|",
            "RESULTADOS",
            "||Unidades|Modelo 1|Modelo 2",
            "|Capacidade:|BTU/h|12000|24000",
            "FRIO|Capacidade Total:|kcal/h|2345,68|4345,68",
            "Capacidade Sensível:|kcal/h|1234,5|1234,5",
            "Perda de carga:|kPa|12,2|12,2",
            "TBS:|ºC|26|26",
            "|TBU:|ºC|19|19",
            "|T Água:|ºC|7|7",
            "|Delta T Água:|ºC|5|5",
            "|Fluxo d'água:|I/s|0,14|0,14",
            "QUENTE|Capacidade Total:|kcal/h|2000|4000",
            "Perda de carga:|kPa|0,4|0,4",
            "TBS:|ºC|20|20",
            "T Água|°C|50|50",
            "Delta T água:|°C|10|10",
            "Fluxo d'água:|I/s|0,12|0,12",
            "|Vel Ventilador:||ALTA|ALTA",
            "|Pressão estática:|Pa|0-30 Standard|0-30 Standard",
            "D|Altura:|mm||270",
            "I|Largura:|mm|830|1200",
            "M|Profundidade:|mm|552|554",
            "IMAGENS",
            "Desenho dimensional",
        };
        QCOMPARE(linhasDaPagina(html), esperadas);
        // Equal counts mean that no line feed stands without its carriage return.
        QCOMPARE(html.count('\n'), html.count("\r\n"));
        QVERIFY(html.startsWith("<html>\r\n") && html.endsWith("</html>\r\n"));
        // linhasDaPagina strips both the non-breaking spaces and the line ends, so these are
        // looked for in the raw text.
        QVERIFY(html.contains("\r\n0,14&nbsp;\r\n") && html.contains("\r\n0,12\r\n"));
    }

    void writesTheSelecionamentoReportWithEachValueUnderItsRoom()
    {
        Programa programa;
        const QString html = relatorioDe(programa, criaSelecionamento(Pressao::Heavy));
        QCOMPARE(programa.ambiente.abertos, {pastaTemporaria() + "/relselecionamento.html"});
        // Room 5 has no size and yet keeps its column, blank, between the other two. Room 2 has no
        // heating row, so 4000 must stay under Modelo3 and not move to the left.
        const QStringList esperadas{
            "CADASTRO PROJETO",
            "Data:|15/03/2024|Projeto:|Hotel",
            "Modelo:|Amostra A - Dutado/4 Tubos - Frio e Quente/3 Filas|Tipo:|Selecionamento",
            "OPCIONAIS",
            "Identificação:|Tamanho:|Filtro:|Lado da hidráulica:|Tensão:|Motor:",
            "Modelo1|AMA 12|Descartável G4|Esquerda||",
            "Modelo2|AMA||||",
            "Modelo3|AMA 24||Direita||",
            "CÓDIGO MONTADO",
            "Identificação:|Produto - Tamanho:|Código:|",
            "Modelo1|AMA 12|AMA-2|",
            "Modelo2|AMA||",
            "Modelo3|AMA 24|AMA-9|",
            "Resultados",
            "||Unidades|Modelo1|Modelo2|Modelo3",
            "|Capacidade:|BTU/h|12000||24000",
            "FRIO|Capacidade Total:|kcal/h|2345,68||4345,68",
            "Capacidade sensível:|kcal/h|1234,5||1234,5",
            "Perda de carga:|kPa|12,2||12,2",
            "TBS:|ºC|26||26",
            "|TBU:|ºC|19||19",
            "|T Água:|ºC|7||7",
            "|Delta T água:|ºC|5||5",
            "|Fluxo d'água:|I/s|0,14||0,14",
            "QUENTE|Capacidade Total:|kcal/h|||4000",
            "Perda de carga:|kPa|||0,4",
            "*TBS:|ºC|||20",
            "T Água:|ºC|||50",
            "Delta T água:|ºC|||10",
            "Fluxo d'água:|I/s|||0,12",
            "|Vel Ventilador:||ALTA||ALTA",
            "|Pressão estática:|Pa|40-120 Heavy||40-120 Heavy",
            "||mm ca|6,125||6,125",
            "D|Altura:|mm|240||270",
            "I|Largura:|mm|830||1200",
            "M|Profundidade:|mm|470||520",
            "IMAGENS",
            "Desenho dimensional",
        };
        QCOMPARE(linhasDaPagina(html), esperadas);
        // The mm ca row carries the 6.125 of perdaDeCarga for Heavy; a Standard project has no
        // such row.
        QVERIFY(!relatorioDe(programa, criaSelecionamento()).contains("mm ca"));
    }

    void translatesCaptionsButKeepsTheDecimalComma()
    {
        Programa programa(Idioma::Ingles);
        // This locale has a decimal point, so the comma in 2345,68 shows that those figures do not
        // follow it. The mm ca row does use the point here, as 6.125.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QString html = relatorioDe(programa, criaPerformance());
        QCOMPARE(faltamEm(html, {"Date:|03/15/2024|Project:|Hotel", "ORDERING CODE",
                                 "||Units|Model 1|Model 2", "COOLING|Total Capacity:|kcal/h|2345,68|4345,68",
                                 "TBS:|ºC|26|26", "|Fan Speed:||HIGH|HIGH", "Dimensional drawing"}),
                 QStringList());
        QVERIFY(html.contains("value=\"Print\""));

        html = relatorioDe(programa, criaSelecionamento(Pressao::Heavy));
        QCOMPARE(
            faltamEm(html, {"Identification:|Size:|Filter:|Piping Side:|Voltage:|Motor:",
                            "Model1|AMA 12|Disposable G4|Left||", "HEATING|Total Capacity:|kcal/h|||4000",
                            "Pressure Drop:|kPa|12,2||12,2", "||mm ca|6.125||6.125"}),
            QStringList());
    }

    void leavesOutWhatTheProjectDoesNotHave()
    {
        Programa programa;
        // With heating alone, the cooling rows stay but their cells are blank. Performance has no
        // mm ca row even with Heavy.
        QString html = relatorioDe(programa, criaPerformance({.simulacao = TipoSimulacao::Performance,
                                                              .tubo = TuboDeAmostra::Quente,
                                                              .pressao = Pressao::Heavy}));
        QCOMPARE(
            faltamEm(html, {"FRIO|Capacidade Total:|kcal/h||", "QUENTE|Capacidade Total:|kcal/h|2000|4000"}),
            QStringList());
        QVERIFY(!html.contains("mm ca"));

        // A project with no units still gets its headings, which then have no column for a unit.
        html = relatorioDe(programa, criaProjeto({.simulacao = TipoSimulacao::Performance}));
        QCOMPARE(faltamEm(html, {"||Unidades", "M|Profundidade:|mm"}), QStringList());

        // This model has neither options nor attachments.
        QCOMPARE(linhasDaPagina(relatorioDe(programa, criaProjeto({.modelo = 3}))).mid(3),
                 QStringList({"CÓDIGO MONTADO", "Identificação:|Produto - Tamanho:|Código:|", "Resultados",
                              "||Unidades", "|Capacidade:|BTU/h", "IMAGENS"}));
    }

    void neverReadsDataAsMarkupOrPlaceholder()
    {
        Programa programa(Idioma::Ingles);
        const int projeto = criaSelecionamento();
        const QString hostil = "<x>\"&{{tipo}}";
        programa.semTraducao << hostil;
        const std::pair<QString, QString> textos[] = {
            {"SEL_PROJETO", "dsc_projeto"},    {"SEL_PROJETO_ITEM", "cod_montado"},
            {"SEL_MODELO", "dsc_modelo"},      {"SEL_MODELO", "dsc_codigo"},
            {"SEL_CODIGO", "obs_codigo"},      {"SEL_VALOR", "dsc_valor"},
            {"SEL_PRESSAO", "dsc_pressao"},    {"SEL_CAPACIDADE", "dsc_capacidade"},
            {"SEL_MODELO_ANEXO", "dsc_anexo"}, {"TERMOS_LINGUAS", "TRADUCAO"},
        };
        for (const auto& [tabela, coluna] : textos)
            ExecuteSQL(QString("UPDATE %1 SET %2 = ?").arg(tabela, coluna), {hostil});

        const QString html = relatorioDe(programa, projeto);
        // Case is ignored because fTextoVertical turns its text into capitals.
        QVERIFY(!html.contains("<x>", Qt::CaseInsensitive));
        QVERIFY(html.contains("value=\"&lt;x&gt;&quot;&amp;{{tipo}}\""));
        // Each escaped tag must still be followed by a literal {{tipo}}; one that had been filled
        // in would make the first count smaller.
        QCOMPARE(html.count("&amp;{{tipo}}"), html.count("&lt;x&gt;"));
        QCOMPARE(fTextoVertical("í<"), "&nbsp;Í<br>&nbsp;&lt;<br>");
    }

    void givesEachAttachmentItsOwnFileInsideTheFolder()
    {
        Programa programa;
        const QStringList nomes{"a.png", "a.png",     "../../fora.png",      "..\\fora.png",
                                "..",    "/etc/fora", "relperformance.html", "a \"b\" #?%20&amp;é.png"};
        ExecuteSQL("UPDATE SEL_MODELO_ANEXO SET anexo = NULL");
        // Keys fall from 20 to 13 while nro_ordem rises from 0 to 7, so sorting by key would
        // reverse the result. The content of each file is its own number, which tells the files
        // apart when names repeat.
        for (int i = 0; i < nomes.size(); ++i) {
            ExecuteSQL("INSERT INTO SEL_MODELO_ANEXO (cod_anexo, cod_modelo, nro_ordem, anexo, anexo_formato)"
                       " VALUES (?, 1, ?, ?, ?)",
                       {20 - i, i, nomes[i], QByteArray::number(i)});
        }

        const QString html = relatorioDe(programa, criaPerformance());
        QStringList conteudos;
        for (const auto& imagem : QRegularExpression("<img src=\"([^\"]*)\">").globalMatch(html)) {
            // The escape of & is undone first, as a browser would, and then QUrl decodes the
            // percent signs.
            const QString caminho = QUrl(imagem.captured(1).replace("&amp;", "&")).toLocalFile();
            // cleanPath resolves ".." before the comparison, and the slash keeps out a sibling
            // folder whose name starts the same.
            QVERIFY2(QDir::cleanPath(caminho).startsWith(pastaTemporaria() + '/'), qPrintable(caminho));
            conteudos << conteudoDe(caminho);
        }
        QCOMPARE(conteudos.join(' '), "0 1 2 3 4 5 6 7");
        QVERIFY(!html.contains("Desenho dimensional"));
    }

    void leavesNoReportAfterAFailure()
    {
        Programa programa;
        QVERIFY(!relatorioDe(programa, criaPerformance()).isEmpty());
        // Taken off the list, so that the last check sees just what the second click opened.
        const QString caminho = programa.ambiente.abertos.takeFirst();

        // The attachments, which come last, need the project's catalogue rows.
        ExecuteSQL("DELETE FROM SEL_FILA");
        programa.clica("btnProximo");
        QCOMPARE(programa.erros().size(), 1);
        // The report of the first click must be gone as well, or it could be taken for the new
        // one.
        QVERIFY(!QFile::exists(caminho));
        QCOMPARE(programa.ambiente.abertos, QStringList());
    }

    void tellsWhereTheReportIsWithoutABrowser()
    {
        Programa programa;
        programa.ambiente.temAplicativo = false;
        QVERIFY(!relatorioDe(programa, criaPerformance()).isEmpty());
        // The path is recorded even with no application to open it, so the message can be compared
        // with it.
        QVERIFY(programa.mensagens().value(0).endsWith(programa.ambiente.abertos.first()));
    }
};

QTEST_MAIN(ApresentacaoTest)
#include "apresentacao_test.moc"

/*
 * Works the table import window as a user would, then checks the messages, the fields and the rows
 * of SEL_TABELA. The slots open a Programa, fill the choices and the path through importa or
 * through single clicks and keys, and press btnEnviar. Workbooks come from planilhas/ or are built
 * from an xls::Tabela and written to the folder of the test database. Where the effect on ratings
 * matters, avalia runs a Performance around the import.
 */
#include "app/core/pastas.h"
#include "app/engine/regra.h"
#include "tests/support/programa.h"
#include "tests/support/projetos.h"
#include "tests/support/xls_de_teste.h"

#include <QApplication>

namespace {

// The order matters: importa pairs the first five with escolhas plus the type by position, and
// asksForEachMissingEntryInTurn expects the focus to follow the same sequence. The path comes last
// because it is not chosen from a list.
const QStringList campos{"cboModelo", "cboCapacidade", "cboFila", "cbovelocidade", "cboTipo", "txtenviar"};
const QStringList sucesso{"Dados importados com sucesso."};

// Four different keys, so that none can stand in for another unnoticed.
const QStringList escolhas{"Amostra A - Dutado", "24000 BTU/h", "3 Filas", "Média"};
// Selects in SQL the size that escolhas picks on screen. It leaves cod_tipo out, so cooling and
// heating both match unless a query adds it. Being a bare AND chain, it needs parentheses before
// it can be negated.
const QString doTamanho = "cod_capacidade = 4 AND cod_fila = 3 AND cod_velocidade = 2";

/// Two blocks of three cooling points.
const xls::Tabela seisPontos = {
    {"", "", "", "", 24, 26, 28},     {"", "", "", "", 17, 19, 21},
    {7, 5, "", "", 3500, 3700, 3900}, {"", "", "", "", 2400, 2600, 2800},
    {"", "", "", "", 16, 18, 20},     {"", "", "", "", 0.17, 0.18, 0.19},
    {9, 5, "", "", 3000, 3200, 3400}, {"", "", "", "", 2100, 2300, 2500},
    {"", "", "", "", 12, 14, 15},     {"", "", "", "", 0.14, 0.15, 0.16},
};

// QFINDTESTDATA is a macro that searches relative to the source file it is expanded in, and gives
// an empty string when nothing is found.
QString amostra(const QString& nome)
{
    return QFINDTESTDATA("planilhas/" + nome);
}

// The default filter "1" is true for every row. Ordering by rowid makes two snapshots comparable
// as plain text, and a row deleted and inserted again may show as a change.
QString pontos(const QString& filtro = "1")
{
    return linhasDe("SELECT * FROM SEL_TABELA WHERE " + filtro + " ORDER BY rowid");
}

QStringList textos(Programa& programa)
{
    QStringList mostrados;
    for (const QString& campo : campos)
        mostrados << programa.texto(campo);
    return mostrados;
}

// Leaves the result unread, so the caller can ask for either messages or errors. The type goes in
// as the fifth choice, after the four of the size.
void importa(Programa& programa, const QString& tipo, const QString& arquivo)
{
    programa.clica("btnImpTabelas");
    for (int i = 0; const QString& escolha : escolhas + QStringList{tipo})
        programa.escolhe(campos[i++], escolha);
    // Must be set before the click on btnBrowse, which takes the path from here.
    programa.ambiente.arquivoEscolhido = arquivo;
    programa.clica("btnBrowse");
    programa.clica("btnEnviar");
}

/// Runs a Performance, and gives what it found for the imported size: cooling, then heating.
QString avalia(const Condicoes& frio, const Condicoes& quente)
{
    // A new project for each call keeps the query below from seeing the items of an earlier
    // evaluation.
    const int projeto = criaProjeto({.simulacao = TipoSimulacao::Performance});
    clBusRegra().fBuscaDados(
        criaItem(projeto, {.nroquarto = 0, .frio = {frio}, .quente = {quente}, .velocidade = 2}));
    // Rounding drops the noise of the calculation, and ordering by cod_tipo puts cooling (1)
    // before heating (2), as in "3770|2430; 2730|0".
    return linhasDe(
        "SELECT round(CT), round(CS) FROM SEL_PROJETO_ITEM JOIN SEL_PROJETO_ITEM_TIPO USING (cod_item)"
        " WHERE cod_projeto = ? AND cod_capacidade = 4 ORDER BY cod_tipo",
        {projeto});
}

} // namespace

// Each slot creates its own Programa, so no slot relies on choices or imported rows left by
// another.
class ImportacaoTest : public QObject {
    Q_OBJECT

private slots:
    void theNextRunRatesFromTheImportedPoints()
    {
        Programa programa;
        // Neither condition is a point of the sample workbooks, so the ratings have to be worked
        // out between points. Cooling gives 900 + 300 * (19 - 7 - 2.5) + 20 * (25 - 24) = 3770,
        // and heating 130 * (38 - 5 - 12) = 2730.
        constexpr Condicoes frio{7, 5, 25, 19}, quente{38, 10, 12};
        const QString antes = avalia(frio, quente);
        // Both types must start with calculated rows; otherwise the zero sum of ind_calculado
        // further down would prove nothing.
        QCOMPARE(linhasDe("SELECT DISTINCT cod_tipo FROM SEL_TABELA WHERE ind_calculado AND " + doTamanho +
                          " ORDER BY 1"),
                 "1; 2");
        // Taken before the first import and compared after the second, to show that other sizes
        // are left alone.
        const QString outros = pontos("NOT (" + doTamanho + ")");

        // The capacities expected are those of the formulas in planilhas/README.md.
        importa(programa, "Refrigeração", amostra("refrigeracao.xls"));
        QCOMPARE(programa.mensagens(), sucesso);
        // section("; ", 1) keeps everything after the first separator, that is the heating part
        // from before: importing cooling must not touch it.
        QCOMPARE(avalia(frio, quente), "3770|2430; " + antes.section("; ", 1));
        // Success empties the form, so the second import has to choose everything again.
        QCOMPARE(textos(programa).join(""), "");
        QCOMPARE(programa.entradas("cboCapacidade"), QStringList());
        QCOMPARE(programa.foco(), "cboModelo");

        importa(programa, "Aquecimento", amostra("aquecimento.xls"));
        QCOMPARE(programa.mensagens(), sucesso);
        // 27 is 3 water temperatures by 3 differences by 3 air temperatures. The zeros show that
        // no calculated row is left among them, and that heating has neither a wet bulb nor a
        // sensible capacity.
        QCOMPARE(linhasDe("SELECT count(*), sum(ind_calculado), sum(nro_au), sum(CS) FROM SEL_TABELA"
                          " WHERE cod_tipo = 2 AND " +
                          doTamanho),
                 "27|0|0|0");
        QCOMPARE(avalia(frio, quente), "3770|2430; 2730|0");
        QCOMPARE(pontos("NOT (" + doTamanho + ")"), outros);
    }

    void computedConditionsAreFoundAsTheyAreTyped()
    {
        Programa programa;
        // The apostrophe, the accent and the double space must all survive on the way from the
        // field to the reader.
        const QString arquivo = programa.banco.pasta() + "/d'água  fria.xls";
        // Sums and quotients carry binary noise that nobody would type. They are stored with seven
        // significant digits, 20.0 / 3 as 6.666667 and 2.0 / 9 as 0.2222222, and the text "12,5"
        // is read with its decimal comma.
        gravaArquivo(arquivo, xls::arquivo(xls::Tabela{{"", "", "", "", 26.099999999999998},
                                                       {"", "", "", "", 19.300000000000004},
                                                       {20.0 / 3, 0.1 + 5.1, "", "", 4000},
                                                       {"", "", "", "", 3000},
                                                       {"", "", "", "", "12,5"},
                                                       {"", "", "", "", 2.0 / 9}}));
        importa(programa, "Refrigeração", arquivo);
        QCOMPARE(programa.mensagens(), sucesso);
        // Looks the point up by the short decimals a user enters; without the rounding on import,
        // an exact comparison would miss it.
        clBusRegra().fDataSheet(1, {4, Tipo::Refrigeracao, 2, 3}, {6.666667f, 5.2f, 26.1f, 19.3f});
        QCOMPARE(linhasDe("SELECT CT, CS FROM DADOS_DATA_SHEET"), "4000|3000");
        QCOMPARE(pontos("cod_tipo = 1 AND " + doTamanho),
                 "4|1|2|3|6.666667|5.2|26.1|19.3|4000|3000|12.5|0.2222222|0");
    }

    void aRefusalKeepsTheBlockAndTheChoices()
    {
        Programa programa;
        // Gives the size calculated rows, so that a refused import has something to lose.
        avalia({7, 5, 25, 19}, quenteNominal);
        const QString antes = pontos(doTamanho);
        const QString renomeado = programa.banco.pasta() + "/texto.xls";
        QFile::copy(amostra("refrigeracao.csv"), renomeado);
        // Rejects only rows with water at 9, the last third of the sample. Reading succeeds in
        // that case and the failure comes from the database, so whatever was already replaced must
        // be rolled back.
        const Recusa ultimosPontos("INSERT ON SEL_TABELA WHEN new.nro_at = 9");

        const std::pair<QString, QString> casos[] = {
            {amostra("celula_ruim.xls"), "F7"},        {amostra("sem_pontos.xls"), "nenhum ponto"},
            {amostra("aquecimento.xls"), "A3"},        {renomeado, "não está no formato"},
            {amostra("refrigeracao.xls"), "recusado"},
        };
        for (const auto& [arquivo, motivo] : casos) {
            importa(programa, "Refrigeração", arquivo);
            QVERIFY2(programa.erros().join("").contains(motivo), qPrintable(motivo));
            QCOMPARE(programa.mensagens(), QStringList());
            QCOMPARE(pontos(doTamanho), antes);
            // The path stays too, so the user can correct the file and send it again at once.
            QCOMPARE(textos(programa), escolhas + QStringList({"Refrigeração", arquivo}));
            QVERIFY(!haTransacaoAberta() && !QApplication::overrideCursor());
        }
    }

    // Programs that write workbooks without calculating them leave formulas with no number as their result.
    void aFormulaSavedWithoutANumberIsRefusedByName()
    {
        using xls::Formula;
        // Row and column count from 1, as in the cell name, and refer to seisPontos, whose second
        // block starts in row 7.
        const struct {
            const char* nome;
            int linha, coluna;
        } lugares[] = {
            {"E7", 7, 5}, // The capacity that decides whether the sheet goes on,
            {"G7", 7, 7}, // and whether the row does.
            {"A7", 7, 1}, {"B7", 7, 2}, {"G1", 1, 7}, {"G2", 2, 7},
        };
        const QString semResultado =
            "contém uma fórmula salva sem um número. Calcule e salve a planilha de novo, "
            "ou digite o valor no lugar da fórmula";
        const struct {
            const char* caso;
            Formula formula;
            QString defeito; ///< Empty when the formula is read as the number 7.25.
        } casos[] = {
            {"saved number", {.numero = 7.25}, {}},
            {"saved text of a number", {Formula::Texto, 0, "7,25"}, {}},
            {"never calculated",
             {.numero = 0},
             "contém uma fórmula salva com resultado 0. Digite o valor no lugar da fórmula"},
            {"no saved result", {Formula::SemTexto}, semResultado},
            {"empty text marked", {Formula::TextoVazio}, semResultado},
            {"empty text saved", {Formula::Texto}, semResultado},
            {"text", {Formula::Texto, 0, "sem dados"}, "não contém um número"},
            {"logical value", {Formula::Logico, 1}, "não contém um número"},
            {"error", {Formula::Erro, 7}, "contém um erro de fórmula"},
        };

        Programa programa;
        const QString arquivo = programa.banco.pasta() + "/exportada.xls";
        const QString doBloco = "cod_tipo = 1 AND " + doTamanho;
        for (const auto& lugar : lugares) {
            // Starts from a fresh copy of seisPontos, so exactly one cell differs at a time. The
            // parameter has the cell type of a Tabela and takes a number or a Formula alike.
            const auto importaCom = [&](const xls::Tabela::value_type::value_type& valor) {
                xls::Tabela tabela = seisPontos;
                tabela[lugar.linha - 1][lugar.coluna - 1] = valor;
                gravaArquivo(arquivo, xls::arquivo(tabela));
                importa(programa, "Refrigeração", arquivo);
            };
            // The plain number comes first: its rows are the reference for the formulas that
            // follow in the same cell.
            importaCom(7.25);
            QCOMPARE(programa.mensagens(), sucesso);
            const QString comONumero = pontos(doBloco);
            QCOMPARE(comONumero.count("; ") + 1, 6);

            for (const auto& [caso, formula, defeito] : casos) {
                const QByteArray onde = QString("%1 in %2").arg(caso, lugar.nome).toUtf8();
                importaCom(formula);
                if (defeito.isEmpty()) {
                    QVERIFY2(programa.mensagens() == sucesso, onde);
                } else {
                    QCOMPARE(programa.erros(),
                             {QString("Ocorreu um erro.\n\nA célula %1 %2.").arg(lugar.nome, defeito)});
                    QVERIFY2(programa.mensagens().isEmpty(), onde);
                }
                // One comparison serves both outcomes: an accepted formula must store the same
                // rows as the typed number, and a refused one must leave the rows of the import
                // before it.
                QVERIFY2(pontos(doBloco) == comONumero, onde);
            }
        }
    }

    void asksForEachMissingEntryInTurn()
    {
        Programa programa;
        // QCOMPARE returns from the lambda alone, so after a mismatch the slot goes on, although
        // it is recorded as failed.
        const auto recusa = [&](const QString& mensagem, const QString& foco) {
            programa.clica("btnEnviar");
            QCOMPARE(programa.mensagens(), {mensagem});
            QCOMPARE(programa.foco(), foco);
        };
        programa.clica("btnImpTabelas");
        const QStringList pedidos{"um modelo", "a capacidade", "uma fila serpentina", "uma velocidade",
                                  "um tipo"};
        // Sends before choosing, so round i has the entries before i filled and must be told about
        // entry i.
        for (int i = 0; const QString& escolha : escolhas + QStringList{"Aquecimento"}) {
            recusa("Por favor, selecione " + pedidos[i] + "!", campos[i]);
            programa.escolhe(campos[i++], escolha);
        }
        recusa("Por favor, selecione o arquivo a ser importado!", "txtenviar");
        // A folder exists but is no file, so it has to be refused like a missing path.
        programa.digita("txtenviar", programa.banco.pasta());
        recusa("Arquivo não encontrado!", "txtenviar");
        // Both copies hold a readable workbook, so the refusal rests on the name alone: even the
        // capital .XLS is turned down.
        for (const char* nome : {"/quente.XLS", "/quente.xlsx"}) {
            QFile::copy(amostra("aquecimento.xls"), programa.banco.pasta() + nome);
            programa.digita("txtenviar", programa.banco.pasta() + nome);
            recusa("Arquivo invalido!", "btnEnviar");
        }

        programa.clica("btnBrowse"); // Cancelled.
        QVERIFY(programa.texto("txtenviar").endsWith(".xlsx"));

        // A size of the earlier model must not stay chosen under the new one.
        programa.escolhe("cboModelo", "Amostra C - Parede");
        QCOMPARE(programa.entradas("cboCapacidade").size(), 4);
        recusa("Por favor, selecione a capacidade!", "cboCapacidade");
    }

    void worksByKeyboardInEveryLanguage()
    {
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Ingles, Idioma::Espanhol}) {
            Programa programa(idioma);
            programa.clica("btnImpTabelas");
            programa.ambiente.arquivoEscolhido = amostra("aquecimento.xls");
            // The same lower-case beginnings serve all three languages, and "m" has to find
            // "Média".
            for (const QString inicio : {"amostra a", "24000 b", "3 f", "m", "a"})
                programa.tecla(inicio + "\n\n");
            // The path is never typed: Return on the browse button brings it in, and the Return
            // after the picture sends the form.
            programa.tecla("\t\n\t");
            programa.fotografa(QString("importacao%1").arg(int(idioma)));
            programa.tecla("\n");
            QCOMPARE(programa.mensagens(), {fTraduz(sucesso.first())});
            QCOMPARE(numeroDe("SELECT count(*) FROM SEL_TABELA WHERE cod_tipo = 2 AND " + doTamanho), 27);
        }
    }
};

// Creates the QApplication that the windows, the key presses and the cursor check need.
QTEST_MAIN(ImportacaoTest)
#include "importacao_test.moc"

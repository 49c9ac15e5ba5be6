/*
 * Checks the reading of .xls workbooks at three depths: the container that yields the record
 * stream, the records that become cells, and the cells that lePontos turns into catalogue points.
 * Input is either a sample from planilhas/ or bytes composed with the xls helpers, which lets a
 * test bend a single record or link. Refusals arrive as Erro exceptions, and recusaDe turns them
 * into text so that they can be compared with the expected message.
 */
#include "app/shell/catalogue/conteiner_xls.h"
#include "app/shell/catalogue/pontos_da_planilha.h"
#include "tests/support/xls_de_teste.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using xls::celula, xls::Formula, xls::pasta, xls::real, xls::registro, xls::u16, xls::u32;

namespace {

QString amostra(const QString& nome)
{
    return QFINDTESTDATA("planilhas/" + nome);
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray conteudoDe(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

/// The message with which the reading is refused; empty when it succeeds.
QString recusaDe(const std::function<void()>& leitura)
{
    // Only Erro counts as a refusal. Another exception passes through and fails the test.
    try {
        leitura();
        return {};
    } catch (const Erro& erro) {
        return erro.descricao();
    }
}

// Goes one column beyond the expected cells. There value() returns a default CelulaDaPlanilha, so
// a surplus cell after the last one is noticed as well.
void comparaPrimeiraLinha(const QByteArray& registros, const QList<CelulaDaPlanilha>& esperadas)
{
    const Planilha planilha = Planilha::dosRegistros(registros);
    for (int coluna = 1; coluna <= esperadas.size() + 1; ++coluna)
        QVERIFY2(planilha.celula({1, coluna}) == esperadas.value(coluna - 1), QByteArray::number(coluna));
}

// Flow and loss in the samples follow from the capacity, so they are checked by formula: CT 3575
// with a difference of 5 gives 3575 / 18000, about 0.1986. The loss is rounded to one decimal.
void comparaVazaoEPerda(const PontoDoCatalogo& ponto)
{
    QCOMPARE(ponto.VZ, ponto.CT / (3600 * ponto.nro_av));
    QCOMPARE(ponto.PC, std::round(3000 * std::pow(ponto.VZ, 1.8)) / 10);
}

// Water temperature, water difference, dry bulb and wet bulb, the order in which the tests write a
// condition.
QList<double> condicoesDe(const PontoDoCatalogo& ponto)
{
    return {ponto.nro_at, ponto.nro_av, ponto.nro_as, ponto.nro_au};
}

/// A file whose directory is a root and that many entries, each the sibling of the one before.
QByteArray comEntradasEncadeadas(int quantas)
{
    // An entry takes 128 bytes: 64 for the name, the name length, the type, the left and right
    // siblings and the child, then 48 more. With three entries the root's child is 1, 1 leads to
    // 2, 2 to 3, and 3 to none. The tree is thus a list as deep as it is long, the worst case for
    // a reader that recurses over siblings.
    constexpr quint32 nenhuma = ~0u;
    const auto entrada = [](int tipo, quint32 irmao, quint32 filho) {
        return QByteArray(64, '\0') + u16(0) + u16(tipo) + u32(nenhuma) + u32(irmao) + u32(filho) +
               QByteArray(48, '\0');
    };
    QByteArray diretorio = entrada(5, nenhuma, 1);
    for (int i = 1; i <= quantas; ++i)
        diretorio += entrada(2, i < quantas ? i + 1 : nenhuma, nenhuma);
    // Written as a stream, it starts in sector 0; the header then names that as the directory's.
    return xls::arquivo(diretorio).replace(48, 4, u32(0));
}

// Two heating blocks with two air temperatures each. Heating has one header row and three rows to
// a block (capacity, loss, flow), where cooling has two header rows and four to a block.
const xls::Tabela quatroPontos = {
    {"", "", "", "", 5, 15},      {35, 5, "", "", 3500, 2200}, {"", "", "", "", 16, 7},
    {"", "", "", "", 0.19, 0.12}, {45, 5, "", "", 4800, 3500}, {"", "", "", "", 28, 16},
    {"", "", "", "", 0.27, 0.19},
};

} // namespace

// The slots share one temporary folder, and abre overwrites the same file in it, so a sheet has to
// be read before the next one is written.
class PlanilhaTest : public QObject {
    Q_OBJECT

    QTemporaryDir mPasta;

    // Goes through a real file whose name has an accent and a space. WriteOnly truncates, so a
    // short content leaves no tail of a longer one, and closing flushes the bytes before they are
    // read.
    Planilha abre(const QByteArray& conteudo)
    {
        QFile arquivo(mPasta.filePath("tabela técnica.xls"));
        arquivo.open(QIODevice::WriteOnly);
        arquivo.write(conteudo);
        arquivo.close();
        return Planilha::doArquivo(arquivo.fileName());
    }

    std::vector<PontoDoCatalogo> aquecimentoDe(const xls::Tabela& tabela)
    {
        return lePontos(abre(xls::arquivo(tabela)), Tipo::Aquecimento);
    }

private slots:
    void readsARealCoolingWorkbook()
    {
        // The nested loops repeat the order of reading: down the blocks, and across the columns
        // within each. 3 * 3 * 2 * 3 gives 54 points. The first, 6/4/24/18, has CT 900 + 300 * (18
        // - 6 - 2) = 3900 and CS 300 + 140 * (24 - 6 - 2) = 2540.
        const auto pontos = lePontos(Planilha::doArquivo(amostra("refrigeracao.xls")), Tipo::Refrigeracao);
        QCOMPARE(pontos.size(), 54u);
        auto ponto = pontos.begin();
        for (double agua : {6.0, 7.5, 9.0})
            for (double delta : {4.0, 5.5, 7.0})
                for (double tbs : {24, 27})
                    for (double tbu : {18, 20, 22}) {
                        QCOMPARE(condicoesDe(*ponto), QList({agua, delta, tbs, tbu}));
                        QCOMPARE(ponto->CT, 900 + 300 * (tbu - agua - delta / 2) + 20 * (tbs - 24));
                        QCOMPARE(ponto->CS, 300 + 140 * (tbs - agua - delta / 2) - 40 * (tbu - 18));
                        comparaVazaoEPerda(*ponto++);
                    }
    }

    void readsRealHeatingWorkbooks()
    {
        // Both workbooks must give the same 27 points, the first being 130 * (35 - 2.5 - 5) =
        // 3575. The wet bulb and CS, which heating does not use, come out as 0.
        for (const char* nome : {"aquecimento.xls", "muitos_textos.xls"}) {
            const auto pontos = lePontos(Planilha::doArquivo(amostra(nome)), Tipo::Aquecimento);
            QCOMPARE(pontos.size(), 27u);
            auto ponto = pontos.begin();
            for (double agua : {35, 45, 60})
                for (double delta : {5.0, 7.5, 12.0})
                    for (double tbs : {5, 15, 20}) {
                        QCOMPARE(condicoesDe(*ponto), QList({agua, delta, tbs, 0.0}));
                        QCOMPARE(ponto->CT, 130 * (agua - delta / 2 - tbs));
                        QCOMPARE(ponto->CS, 0);
                        comparaVazaoEPerda(*ponto++);
                    }
        }
    }

    void readsEveryFormOfCell()
    {
        // The two low bits of a packed number say "integer" and "in hundredths".
        const QByteArray compactos =
            u32(0x401E0001) + u16(0) + u32(-12 * 4 + 2) + u16(0) + u32(-2610 * 4 + 3);
        // A number cell holds a full 8-byte double, here 0.1.
        QByteArray registros = celula(0x0203, 1, 1, real(0.1));
        registros += celula(0x027E, 1, 2, u32(0x401E0000));
        // One record for a run of cells, closed by the zero-based index of its last column: 4
        // means column 5, so it fills 3 to 5. The first packed value is the top of the double 7.5,
        // in hundredths 0.075. The second is the integer -12, and the third the integer -2610 in
        // hundredths, -26.1.
        registros += celula(0x00BD, 1, 3, compactos + u16(4));
        // The zero byte after the length says one byte per character, so \xC1 is "Á".
        registros += celula(0x0204, 1, 6, u16(4) + '\0' + "\xC1gua");
        // The text is followed by one formatting run, which must be skipped and not taken for
        // characters.
        registros += celula(0x00D6, 1, 7, xls::texto("ΔT") + u16(1) + u32(0));
        // The low byte is the value and the high byte tells an error from a logical value: 0x0001
        // is true, 0x0107 is error 7.
        registros += celula(0x0205, 1, 8, u16(0x0001));
        registros += celula(0x0205, 1, 9, u16(0x0107));
        comparaPrimeiraLinha(pasta({{registros}}), {0.1, 7.5, 0.075, -12.0, -26.1, QString("Água"),
                                                    QString("ΔT"), true, ErroDeFormula{}});
    }

    void readsTheSavedResultsOfFormulas()
    {
        // A shared formula definition may stand between a formula and its text result, so the
        // reader has to look past it.
        const QByteArray definicaoPartilhada = registro(0x04BC, QByteArray(10, '\0'));
        const QByteArray textoEmDuasPartes =
            registro(0x0207, u16(3) + '\0' + "7,") + registro(0x003C, u16('5' << 8));
        // Column 9 has its text after the definition, cut in two: the continuation opens with its
        // own width byte, which is why '5' is shifted into the high byte. Column 10 has a
        // definition but no text, so it must end up without a result and not borrow one.
        const QByteArray registros =
            xls::celulas(
                {{Formula{.numero = -0.25}, Formula{Formula::Logico, 1}, Formula{Formula::Erro, 7},
                  Formula{.numero = 0}, Formula{Formula::Texto, 0, "quente"}, Formula{Formula::TextoVazio},
                  Formula{Formula::Texto}, Formula{Formula::SemTexto}}}) +
            xls::formula(1, 9, {Formula::SemTexto}) + definicaoPartilhada + textoEmDuasPartes +
            xls::formula(1, 10, {Formula::SemTexto}) + definicaoPartilhada;
        comparaPrimeiraLinha(pasta({{registros}}),
                             {-0.25, true, ErroDeFormula{}, FormulaZerada{}, QString("quente"),
                              FormulaSemResultado{}, FormulaSemResultado{}, FormulaSemResultado{},
                              QString("7,5"), FormulaSemResultado{}});
    }

    // The first string begins narrow as "ab" and goes on wide with "Δd", since a cut inside
    // characters brings a new width byte. The second has 2 runs of 4 bytes and 3 extra bytes: the
    // 8 bytes "12345678" are cut without such a byte, and "abc" ends them. The fourth is announced
    // as wide before the cut but continues narrow as "26". The last starts a part of its own, with
    // no additional byte before its length.
    void joinsSharedStringsWhereverTheyAreCut()
    {
        // Cut where the characters widen, within the formats, before a first character and between strings.
        const QByteArray partes[] = {
            u16(4) + '\0' + "ab",
            '\1' + u16(u'Δ') + u16('d') + u16(1) + '\x0C' + u16(2) + u32(3) + "x" + "12345",
            "678" + QByteArray("abc") + u16(0) + '\0' + u16(2) + '\1',
            '\0' + QByteArray("26"),
            xls::texto("fim"),
        };
        QByteArray textos, celulas;
        // The table record comes first with its two counts; the later parts are continuation
        // records.
        for (const QByteArray& parte : partes)
            textos += textos.isEmpty() ? registro(0x00FC, u32(5) + u32(5) + parte) : registro(0x003C, parte);
        // Cells refer to the strings by zero-based index, so one miscounted byte would shift every
        // later text.
        for (int indice = 0; indice < 5; ++indice)
            celulas += celula(0x00FD, 1, indice + 1, u32(indice));
        comparaPrimeiraLinha(pasta({{celulas}}, textos),
                             {QString("abΔd"), QString("x"), QString(), QString("26"), QString("fim")});
    }

    void readsOnlyTheFirstWorksheet()
    {
        // The nines stand wherever nothing may be read: in a chart sheet before the worksheet, in
        // a chart embedded in it, and in the worksheet after it. Reading must resume after the
        // embedded chart to find the 2.
        const QByteArray outras = xls::celulas({{9, 9, 9}});
        const QByteArray comGrafico =
            xls::celulas({{1}}) + xls::secao(xls::Grafico, outras) + xls::celulas({{"", 2}});
        comparaPrimeiraLinha(pasta({{outras, xls::Grafico}, {comGrafico}, {outras}}), {1.0, 2.0});
    }

    void refusesFilesThatItCannotReadWhole()
    {
        const QByteArray a1 = xls::celulas({{1}});
        const QByteArray boa = pasta({{a1}});
        const auto com = [](const QByteArray& registros, const QByteArray& globais = {}) {
            return xls::arquivo(pasta({{registros}}, globais));
        };
        // mid(3) drops the length and the width byte, leaving the name as the directory stores it.
        // The left sibling link lies 68 bytes from its start, and the root may not have one.
        QByteArray raizComIrmao = xls::arquivo(boa);
        raizComIrmao.replace(raizComIrmao.indexOf(xls::texto("Root Entry").mid(3)) + 68, 4, u32(1));
        // Several cases differ from boa in a single detail. The version sits at byte 4 of the
        // stream, just after the first record's header. Column 257 is one past IV. The short run
        // claims columns 1 and 2 but carries one value, and the endless table announces 4294967295
        // strings without any. A chain of 4000 entries must still be walked to its end, while
        // 200'000 must be refused before it exhausts the stack.
        const struct {
            const char* caso;
            QByteArray conteudo;
            Motivo motivo;
        } casos[] = {
            {"empty", {}, Motivo::OutroFormato},
            {"renamed text", conteudoDe(amostra("aquecimento.csv")), Motivo::OutroFormato},
            {"renamed document", xls::arquivo(boa, "WordDocument"), Motivo::OutroFormato},
            {"old stream", xls::arquivo(boa, "Book"), Motivo::FormatoAntigo},
            {"old version", xls::arquivo(QByteArray(boa).replace(4, 2, u16(0x0500))), Motivo::FormatoAntigo},
            {"encrypted", com(a1, registro(0x002F, u16(1))), Motivo::Protegida},
            {"encrypted xlsx", xls::arquivo(boa, "EncryptedPackage"), Motivo::Protegida},
            {"huge", xls::arquivo(boa) + QByteArray(32 << 20, '\0'), Motivo::GrandeDemais},
            {"only a chart", xls::arquivo(pasta({{a1, xls::Grafico}})), Motivo::SemPlanilha},
            {"half a file", conteudoDe(amostra("refrigeracao.xls")).first(6000), Motivo::Danificada},
            {"a sibling of the root", raizComIrmao, Motivo::Danificada},
            {"many entries, no workbook", comEntradasEncadeadas(4000), Motivo::OutroFormato},
            {"entries enough to overflow the stack", comEntradasEncadeadas(200'000), Motivo::Danificada},
            {"zeroed cells", com(a1 + QByteArray(512, '\0')), Motivo::Danificada},
            {"a cell twice", com(a1 + a1), Motivo::Danificada},
            {"beyond the last column", com(celula(0x0203, 1, 257, real(1))), Motivo::Danificada},
            {"half a number", com(celula(0x0203, 1, 2, u32(1)) + a1), Motivo::Danificada},
            {"a short run", com(celula(0x00BD, 1, 1, u32(2) + u16(1))), Motivo::Danificada},
            {"unknown string", com(celula(0x00FD, 1, 1, u32(0))), Motivo::Danificada},
            {"endless strings", com(a1, registro(0x00FC, u32(~0u) + u32(~0u))), Motivo::Danificada},
        };
        // Compares the whole message, so a refusal for a different reason fails too.
        for (const auto& [caso, conteudo, motivo] : casos)
            QVERIFY2(recusaDe([&] { abre(conteudo); }) == erroDe(motivo).descricao(), caso);
        QVERIFY(recusaDe([&] { Planilha::doArquivo(mPasta.filePath("nada.xls")); }).contains("abrir"));
    }

    // Past 7 MB the header no longer lists the whole allocation table, and past 15 MB one extension does not.
    void findsTheDirectoryOfALargeFile()
    {
        // The header lists 109 table sectors, each mapping 128 sectors of 512 bytes, about 6.8 MB.
        // An extension sector adds 127 more, up to about 14.8 MB. So 8 needs one extension and 16
        // needs two. The padding lies after the end of the sheet and must not disturb the cell.
        for (const int megabytes : {8, 16}) {
            const QByteArray registros = pasta({{xls::celulas({{1}})}}) + QByteArray(megabytes << 20, '\0');
            QVERIFY(abre(xls::arquivo(registros)).celula({1, 1}) == CelulaDaPlanilha(1.0));
        }
    }

    void aStreamCutShortIsNeverAShorterSheet()
    {
        const QByteArray registros = registrosDoXls(amostra("aquecimento.xls"));
        // Ensures that the stream ends exactly with its closing record. With padding after it, a
        // cut could lose nothing, and the loop below would wrongly expect an error.
        QVERIFY(registros.endsWith(registro(0x000A)));
        // Covers each length from empty to one byte short, so cuts fall on record boundaries as
        // well as inside records.
        for (qsizetype tamanho = 0; tamanho < registros.size(); ++tamanho)
            QVERIFY_THROWS_EXCEPTION(Erro, Planilha::dosRegistros(registros.first(tamanho)));
    }

    void readingEndsAtTheFirstEmptyCapacity()
    {
        xls::Tabela tabela = quatroPontos;
        // Moves 2200 from F2 to G2. The first block ends at the empty F2 and keeps one point; the
        // second keeps its two.
        tabela[1].insert(5, "");
        QCOMPARE(aquecimentoDe(tabela).size(), 3u);

        // With three blocks, an empty E5 ends the whole sheet, so the third is never reached. Its
        // water is set to 60 so that, if it were read, its points would count as new and not as
        // repeats of the first block.
        tabela = quatroPontos + quatroPontos.mid(1, 3);
        tabela[4][4] = "";
        tabela[7][0] = 60;
        QCOMPARE(aquecimentoDe(tabela).size(), 2u);
    }

    void namesTheCellThatIsNoNumber()
    {
        // A lone space is text, not an empty cell, and "inf" is no number even though number
        // parsers may accept it. 1e39 fits a double but exceeds the range of a float, about
        // 3.4e38, whether it comes as a number or as text.
        const struct {
            Endereco endereco;
            xls::Tabela::value_type::value_type valor;
            const char* mensagem;
        } casos[] = {
            {{7, 6}, "", "A célula F7 está vazia."},
            {{5, 1}, "", "A célula A5 está vazia."},
            {{1, 6}, "15 graus", "A célula F1 não contém um número."},
            {{5, 5}, " ", "A célula E5 não contém um número."},
            {{2, 2}, "inf", "A célula B2 não contém um número."},
            {{3, 5}, -1e39, "A célula E3 contém um número fora dos limites."},
            {{3, 6}, "1e39", "A célula F3 contém um número fora dos limites."},
            {{4, 5}, qQNaN(), "A célula E4 contém um número fora dos limites."},
        };
        for (const auto& caso : casos) {
            xls::Tabela tabela = quatroPontos;
            tabela[caso.endereco.linha - 1][caso.endereco.coluna - 1] = caso.valor;
            QCOMPARE(recusaDe([&] { aquecimentoDe(tabela); }), caso.mensagem);
        }
        // Z to AA is where the letters double, and IV65536 is the last cell of an .xls sheet.
        QCOMPARE((Endereco{1, 26}.nome() + Endereco{2, 27}.nome() + Endereco{65536, 256}.nome()),
                 "Z1AA2IV65536");
    }

    void refusesRealWorkbooksWithABadCellOrNoPoint()
    {
        const auto recusa = [](const char* nome, Tipo tipo) {
            return recusaDe([&] { lePontos(Planilha::doArquivo(amostra(nome)), tipo); });
        };
        QCOMPARE(recusa("celula_ruim.xls", Tipo::Refrigeracao), "A célula F7 contém um erro de fórmula.");
        QCOMPARE(recusa("formula_de_texto.xls", Tipo::Aquecimento),
                 "A célula E4 contém uma fórmula salva com resultado 0. Digite o valor no lugar da fórmula.");
        QCOMPARE(recusa("sem_pontos.xls", Tipo::Refrigeracao),
                 "A planilha não contém nenhum ponto: a célula E3 está vazia.");
        // Choosing the wrong type shows at the first block: cooling expects its water in A3, where
        // a heating sheet is already inside a block, and heating expects it in A2, still a header
        // row of cooling.
        QCOMPARE(recusa("aquecimento.xls", Tipo::Refrigeracao), "A célula A3 está vazia.");
        QCOMPARE(recusa("refrigeracao.xls", Tipo::Aquecimento), "A célula A2 não contém um número.");
    }

    void aRepeatedPointMustAgreeWithItself()
    {
        xls::Tabela tabela = quatroPontos + quatroPontos.mid(1, 3);
        // 35.0000001 and 35 are the same float, so the third block repeats the first. Its results
        // agree, and its points are dropped: 4 remain, not 6.
        tabela[7][0] = 35.0000001;
        QCOMPARE(aquecimentoDe(tabela).size(), 4u);

        // Changes only the flow, in F10 against 0.12 in F4. The message still names F8 and F2, the
        // capacity cells that identify the two points.
        tabela[9][5] = 0.13;
        QCOMPARE(
            recusaDe([&] { aquecimentoDe(tabela); }),
            "O ponto da célula F8 repete as condições do ponto da célula F2, mas com outros resultados.");
    }

    // Stray reads and leaks show under the sanitize preset.
    void survivesDamageInSilence()
    {
        // Static, because the handler must convert to a plain function pointer and so cannot
        // capture a local variable.
        static int avisos = 0;
        const GLogFunc anterior = g_log_set_default_handler([](auto...) { ++avisos; }, nullptr);
        // A fixed seed gives the same damage on every run, so a failure can be repeated.
        QRandomGenerator sorteio(2024);
        int recusadas = 0;
        for (const char* nome : {"aquecimento.xls", "muitos_textos.xls"}) {
            const QByteArray original = conteudoDe(amostra(nome));
            const int tamanho = original.size();
            for (int vez = 0; vez < 600; ++vez) {
                QByteArray danificada = original;
                // The container keeps its tables at both ends of the file.
                const std::pair<int, int> trechos[] = {{0, tamanho}, {24, 1100}, {tamanho - 1024, tamanho}};
                // Takes the whole file, its start and its last 1024 bytes in turn.
                const auto [de, ate] = trechos[vez % 3];
                // The upper bound is exclusive: 1 to 19 bytes are overwritten, sometimes with the
                // value they already had.
                for (int danos = sorteio.bounded(1, 20); danos > 0; --danos)
                    danificada[sorteio.bounded(de, ate)] = char(sorteio.generate());
                // Every tenth copy is also cut, possibly down to nothing.
                if (vez % 10 == 0)
                    danificada.truncate(sorteio.bounded(tamanho));
                recusadas += !recusaDe([&] { lePontos(abre(danificada), Tipo::Aquecimento); }).isEmpty();
            }
        }
        // Restores the earlier handler before the checks, which return from the slot when they
        // fail.
        g_log_set_default_handler(anterior, nullptr);
        QCOMPARE(avisos, 0);
        // Of 2 * 600 readings, more than 300 must be refused and at least one must succeed;
        // otherwise the damage would be too light or too heavy to test much.
        QVERIFY(recusadas > 300 && recusadas < 1200);
    }
};

// No window is opened here, so the test runs without a display.
QTEST_GUILESS_MAIN(PlanilhaTest)
#include "planilha_test.moc"

#include "app/engine/regra.h"
#include "tests/datasheet/data_sheet.h"

#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <unistd.h>

namespace {

const QString nomeHostil = "Praça <script>window.invadido = true</script>";

/// Added to the end of a report, it replaces the page with what the browser made of it.
constexpr char sonda[] = R"(<script>
onload = () => {
    const visiveis = () => [...document.querySelectorAll('input')].filter(b => b.offsetWidth).length;
    const visto = {
        texto: document.body.innerText,
        invadido: 'invadido' in window,
        fundoDoTitulo: getComputedStyle(document.querySelector('.titulo1')).backgroundColor,
        figuras: [...new Set([...document.images].filter(i => i.naturalWidth).map(i => i.src.split('/').pop()))]
            .sort().join(' '),
        quebradas: [...document.images].filter(i => !i.naturalWidth).length,
        botoes: visiveis(),
    };
    // On paper: the rules for print, in the width that A4 leaves between its margins.
    for (const regra of [...document.styleSheets].flatMap(folha => [...folha.cssRules])) {
        if (regra.media)
            regra.media.mediaText = regra.media.mediaText == 'print' ? 'all' : 'not all';
    }
    document.body.style.width = '190mm';
    visto.botoesNoPapel = visiveis();
    visto.foraDoPapel = [...document.querySelectorAll('td, img')]
        .filter(e => e.getBoundingClientRect().right > document.body.offsetWidth + 1).length;
    document.body.textContent = '@@' + encodeURIComponent(JSON.stringify(visto)) + '@@';
};
</script>)";

QByteArray saidaDe(const QString& programa, const QStringList& argumentos)
{
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(120'000) || processo.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(programa), processo.readAllStandardError().constData());
    return processo.readAllStandardOutput();
}

QVariantMap noNavegador(const QString& relatorio)
{
    QFile arquivo(relatorio);
    if (!arquivo.open(QFile::Append) || arquivo.write(sonda) < 0)
        return {};
    arquivo.close();

    const QTemporaryDir perfil;
    QStringList argumentos{"--headless",
                           "--disable-gpu",
                           "--disable-quic",
                           "--no-first-run",
                           "--disable-background-networking",
                           "--disable-component-update",
                           "--disable-sync",
                           "--allow-file-access-from-files", // For the probe to read the stylesheet.
                           "--user-data-dir=" + perfil.path(),
                           "--dump-dom",
                           QUrl::fromLocalFile(relatorio).toEncoded()};
    if (geteuid() == 0)
        argumentos.prepend("--no-sandbox"); // It does not start as root otherwise.
    const QString visto = QString(saidaDe("chromium", argumentos)).section("@@", 1, 1);
    return QJsonDocument::fromJson(QByteArray::fromPercentEncoding(visto.toUtf8())).toVariant().toMap();
}

// Each of these leaves the program on the screen whose "Próximo" writes the report.

std::unique_ptr<Programa> performance()
{
    auto programa = std::make_unique<Programa>();
    const int projeto = criaProjeto({.simulacao = TipoSimulacao::Performance, .nome = nomeHostil});
    clBusRegra().fBuscaDados(criaItem(projeto, {.nroquarto = 0}));
    programa->abre("SelApresentacaoCodigo", projeto);
    return programa;
}

std::unique_ptr<Programa> dozeQuartos()
{
    auto programa = std::make_unique<Programa>();
    const int projeto = criaProjeto({.nome = nomeHostil});
    for (int numero = 1; numero <= 12; ++numero) {
        const int item =
            criaItem(projeto, {.nroquarto = numero, .frio = {{7, 5, 26.3f, 19.1f}, 1200.f * numero}});
        clBusRegra().fBuscaDados(item);
        ExecuteSQL("INSERT INTO SEL_PROJETO_ITEM_OPCIONAL SELECT ?, cod_codigo, min(cod_valor) FROM SEL_VALOR"
                   " GROUP BY cod_codigo",
                   {item});
        ExecuteSQL("UPDATE SEL_PROJETO_ITEM SET cod_montado = ? WHERE cod_item = ?",
                   {clBusRegra().fCodigoCompleto(item), item});
    }
    programa->abre("SelApresentacaoCodigo", projeto);
    return programa;
}

std::unique_ptr<Programa> dataSheet()
{
    auto programa = std::make_unique<DataSheet>();
    programa->semTraducao << "Hotel";
    ExecuteSQL("UPDATE SEL_PROJETO SET dsc_projeto = ?", {nomeHostil});
    programa->intervalo("TBS", "20 32 1");
    programa->digita("txtTBUIni", "18");
    programa->intervalo("TAgua", "6 7");
    programa->intervalo("Delta", "4 5");
    programa->clica("btnProximo");
    return programa;
}

using Preparo = std::function<std::unique_ptr<Programa>()>;

} // namespace

class ChromiumTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("chromium").isEmpty())
            QSKIP("chromium is not on PATH: the reports were not tried in a browser");
    }

    void showsTheReport_data()
    {
        QTest::addColumn<Preparo>("prepara");
        QTest::addColumn<QString>("figuras");
        const QString comAnexo = "barra.gif dimensoes.png logo.jpg pix.gif";
        QTest::newRow("Performance") << Preparo(performance) << comAnexo;
        QTest::newRow("Selecionamento") << Preparo(dozeQuartos) << comAnexo;
        QTest::newRow("Data Sheet") << Preparo(dataSheet) << "barra.gif logo.jpg pix.gif seta.gif";
    }

    void showsTheReport()
    {
        QFETCH(Preparo, prepara);
        QFETCH(QString, figuras);
        const std::unique_ptr<Programa> programa = prepara();
        QVERIFY(vgsPastaPrograma.contains(QRegularExpression(R"( .*[^\x00-\x7f]|[^\x00-\x7f].* )")));
        saidaDe(CMAKE_TOOL,
                {"--install", BUILD_FOLDER, "--component", "reports", "--prefix", vgsPastaPrograma});
        programa->clica("btnProximo");
        QCOMPARE(programa->ambiente.abertos.size(), 1);

        const QVariantMap visto = noNavegador(programa->ambiente.abertos.first());
        QVERIFY(visto["texto"].toString().contains(nomeHostil));
        QVERIFY(visto["texto"].toString().contains("Fluxo d'água"));
        QCOMPARE(visto["invadido"], false);
        QCOMPARE(visto["fundoDoTitulo"], "rgb(23, 44, 113)");
        QCOMPARE(visto["figuras"], figuras);
        QCOMPARE(visto["quebradas"], 0);
        QCOMPARE(visto["botoes"], 2);
        QCOMPARE(visto["botoesNoPapel"], 0);
        QCOMPARE(visto["foraDoPapel"], 0);
    }
};

QTEST_MAIN(ChromiumTest)
#include "chromium_test.moc"

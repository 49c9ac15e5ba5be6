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

bool acrescenta(const QString& caminho, const QByteArray& html)
{
    QFile arquivo(caminho);
    return arquivo.open(QFile::Append) && arquivo.write(html) == html.size();
}

/// What headless Chromium gives for the page when asked for one job, such as {"--dump-dom"}.
QByteArray doChromium(const QString& pagina, const QStringList& tarefa)
{
    const QTemporaryDir perfil;
    QStringList argumentos{"--headless",
                           "--disable-gpu",
                           "--disable-quic",
                           "--no-first-run",
                           "--disable-background-networking",
                           "--disable-component-update",
                           "--disable-sync",
                           "--allow-file-access-from-files", // For the probe to read the stylesheet.
                           "--user-data-dir=" + perfil.path()};
    argumentos << tarefa << QUrl::fromLocalFile(pagina).toEncoded();
    if (geteuid() == 0)
        argumentos.prepend("--no-sandbox"); // It does not start as root otherwise.
    return saidaDe("chromium", argumentos);
}

QVariantMap noNavegador(const QString& relatorio)
{
    if (!acrescenta(relatorio, sonda))
        return {};
    const QString visto = QString(doChromium(relatorio, {"--dump-dom"})).section("@@", 1, 1);
    return QJsonDocument::fromJson(QByteArray::fromPercentEncoding(visto.toUtf8())).toVariant().toMap();
}

/// A word as pdftotext finds it on a page, with its box in points from the page's top left corner.
struct Palavra {
    QString texto;
    int pagina;
    double xMin, yMin, xMax, yMax;

    double meio() const { return (yMin + yMax) / 2; }
};

/// A report printed by headless Chromium as a person would with its print dialog.
struct Impresso {
    QString texto; ///< Laid out as on the pages, and without the pages' header and footer.
    QList<Palavra> palavras;
    QList<QSizeF> folhas; ///< The size of each page, in points.
    int tinta = 0;        ///< How far down the last page anything is painted, in CSS pixels.

    /// What follows `inicio`, a caption and its unit, on every line that holds it: the figures of that
    /// row of the table in every part of it, joined with single blanks.
    QString aoLadoDe(const QString& inicio) const
    {
        QStringList figuras;
        for (const QString& linha : texto.split('\n')) {
            const QString junta = linha.simplified() + ' ';
            if (const qsizetype onde = junta.indexOf(inicio + ' '); onde >= 0) {
                if (const QString resto = junta.mid(onde + inicio.size()).trimmed(); !resto.isEmpty())
                    figuras << resto;
            }
        }
        return figuras.join(' ');
    }

    /// Each page, as its lines with their blanks simplified.
    QList<QStringList> paginas() const
    {
        QList<QStringList> paginas;
        for (const QString& pagina : texto.split('\f', Qt::SkipEmptyParts)) {
            paginas << pagina.split('\n');
            for (QString& linha : paginas.back())
                linha = linha.simplified();
        }
        return paginas;
    }

    /// The height of the word where it is printed smallest; 0 if it is not printed.
    double altura(const QString& texto) const
    {
        double menor = 0;
        for (const Palavra& palavra : palavras) {
            if (palavra.texto == texto)
                menor = menor ? std::min(menor, palavra.yMax - palavra.yMin) : palavra.yMax - palavra.yMin;
        }
        return menor;
    }

    /// The pieces that a word without blanks is printed in, each on the next line of its cell; none when
    /// it is not on paper whole.
    QList<Palavra> pedacosDe(const QString& texto) const
    {
        for (const Palavra& inicio : palavras) {
            QList<Palavra> pedacos{inicio};
            for (qsizetype lido = 0; texto.mid(lido).startsWith(pedacos.back().texto);) {
                if ((lido += pedacos.back().texto.size()) == texto.size())
                    return pedacos;
                const Palavra* seguinte = nullptr;
                for (const Palavra& palavra : palavras) {
                    if (palavra.pagina == inicio.pagina && palavra.yMin > pedacos.back().yMax - 1 &&
                        palavra.xMin < pedacos.back().xMax && palavra.xMax > pedacos.back().xMin &&
                        (!seguinte || palavra.yMin < seguinte->yMin))
                        seguinte = &palavra;
                }
                if (!seguinte)
                    break;
                pedacos << *seguinte;
            }
        }
        return {};
    }

    /// The pages, counted from 1, that hold no word: blank, or holding only the closing bar or the footer.
    QList<int> semPalavras() const
    {
        QList<int> paginas;
        for (int pagina = 0; pagina < folhas.size(); ++pagina) {
            if (std::ranges::none_of(palavras, [&](const Palavra& p) { return p.pagina == pagina; }))
                paginas << pagina + 1;
        }
        return paginas;
    }

    bool noPapel(const Palavra& palavra) const
    {
        const QSizeF folha = folhas.value(palavra.pagina);
        return palavra.xMin >= 0 && palavra.yMin >= 0 && palavra.xMax <= folha.width() &&
               palavra.yMax <= folha.height();
    }

    /// The words `texto` on page `pagina`.
    QList<Palavra> na(int pagina, const QString& texto) const
    {
        QList<Palavra> achadas;
        for (const Palavra& palavra : palavras) {
            if (palavra.pagina == pagina && palavra.texto == texto)
                achadas << palavra;
        }
        return achadas;
    }
};

/// The words of pdftotext's -bbox output, and the pages' sizes.
void leCaixas(const QString& caixas, Impresso& impresso)
{
    static const QRegularExpression elemento(
        QString("<page width=%1 height=%1>|<word xMin=%1 yMin=%1 xMax=%1 yMax=%1>([^<]*)<")
            .arg(R"-("([\d.]+)")-"));
    for (const QRegularExpressionMatch& achado : elemento.globalMatch(caixas)) {
        if (achado.capturedLength(1)) {
            impresso.folhas << QSizeF(achado.captured(1).toDouble(), achado.captured(2).toDouble());
            continue;
        }
        QString texto = achado.captured(7);
        texto.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
        impresso.palavras << Palavra{texto,
                                     int(impresso.folhas.size()) - 1,
                                     achado.captured(3).toDouble(),
                                     achado.captured(4).toDouble(),
                                     achado.captured(5).toDouble(),
                                     achado.captured(6).toDouble()};
    }
}

/// How far down the page anything is painted, in CSS pixels.
int fimDaTinta(const QString& pdf, int pagina)
{
    const QString numero = QString::number(pagina);
    const QImage imagem =
        QImage::fromData(saidaDe("pdftoppm", {"-f", numero, "-l", numero, "-r", "96", "-gray", "-png", pdf}));
    for (int y = imagem.height() - 1; y >= 0; --y) {
        for (int x = 0; x < imagem.width(); ++x) {
            if (qGray(imagem.pixel(x, y)) < 255)
                return y + 1;
        }
    }
    return 0;
}

/// Prints on `papel`, such as "A4 portrait" or "Letter landscape", which may go on with other properties
/// of the page, and keeps the PDF in the folder named by VELMORA_SCREENSHOTS, if set.
Impresso imprime(const QString& relatorio, const QString& papel)
{
    static const QRegularExpression separadores("\\W+");
    const QTemporaryDir pasta;
    const QString copia = pasta.filePath(QFileInfo(relatorio).completeBaseName() + '-' +
                                         QString(papel).replace(separadores, "-"));
    if (!QFile::copy(relatorio, copia + ".html") ||
        !acrescenta(copia + ".html", "<style>@page { size: " + papel.toUtf8() + " }</style>"))
        return {};
    doChromium(copia + ".html", {"--print-to-pdf=" + copia + ".pdf", "--no-pdf-header-footer"});
    if (const QString fotos = qEnvironmentVariable("VELMORA_SCREENSHOTS"); !fotos.isEmpty()) {
        const QString guardado = fotos + '/' + QFileInfo(copia).fileName() + ".pdf";
        QFile::remove(guardado);
        QFile::copy(copia + ".pdf", guardado);
    }
    Impresso impresso{saidaDe("pdftotext", {"-layout", copia + ".pdf", "-"})};
    leCaixas(saidaDe("pdftotext", {"-bbox", copia + ".pdf", "-"}), impresso);
    impresso.tinta = fimDaTinta(copia + ".pdf", int(impresso.folhas.size()));
    return impresso;
}

// Each of these leaves the program on the screen whose "Próximo" writes the report.

std::unique_ptr<Programa> performance(const QString& nome = nomeHostil)
{
    auto programa = std::make_unique<Programa>();
    const int projeto = criaProjeto({.simulacao = TipoSimulacao::Performance, .nome = nome});
    clBusRegra().fBuscaDados(criaItem(projeto, {.nroquarto = 0}));
    programa->abre(telas::SelApresentacaoCodigo, projeto);
    return programa;
}

/// Rooms 1 to `quantos` of the sample's first model, whose drawing the report shows.
std::unique_ptr<Programa> quartos(int quantos)
{
    auto programa = std::make_unique<Programa>();
    const int projeto = criaProjeto({.nome = nomeHostil});
    for (int numero = 1; numero <= quantos; ++numero) {
        const int item =
            criaItem(projeto, {.nroquarto = numero, .frio = {{7, 5, 26.3f, 19.1f}, 1200.f * numero}});
        clBusRegra().fBuscaDados(item);
        ExecuteSQL("INSERT INTO SEL_PROJETO_ITEM_OPCIONAL SELECT ?, cod_codigo, min(cod_valor) FROM SEL_VALOR"
                   " GROUP BY cod_codigo",
                   {item});
        ExecuteSQL("UPDATE SEL_PROJETO_ITEM SET cod_montado = ? WHERE cod_item = ?",
                   {clBusRegra().fCodigoCompleto(item), item});
    }
    programa->abre(telas::SelApresentacaoCodigo, projeto);
    return programa;
}

/// Types the dry bulbs, a wet bulb of 18, the water temperatures and their deltas, each range as "start
/// end step", into the ranges of a data sheet, and goes on to its results.
std::unique_ptr<Programa> escreveFolha(std::unique_ptr<DataSheet> programa, const QString& tbs,
                                       const QString& agua, const QString& delta)
{
    programa->intervalo(DataSheet::TBS, tbs);
    programa->digita("txtTBUIni", "18");
    programa->intervalo(DataSheet::TAgua, agua);
    programa->intervalo(DataSheet::Delta, delta);
    programa->clica("btnProximo");
    return programa;
}

std::unique_ptr<Programa> dataSheet()
{
    auto programa = std::make_unique<DataSheet>();
    programa->semTraducao << "Hotel";
    ExecuteSQL("UPDATE SEL_PROJETO SET dsc_projeto = ?", {nomeHostil});
    return escreveFolha(std::move(programa), "20 32 1", "6 7", "4 5");
}

/// The sample's sizes from the first to `ultimo`, with the ranges of `escreveFolha`.
std::unique_ptr<Programa> folhaAte(const QString& ultimo, const QString& tbs, const QString& agua,
                                   const QString& delta)
{
    auto programa = std::make_unique<DataSheet>();
    programa->escolhe("cboCapacidadeFim", ultimo);
    return escreveFolha(std::move(programa), tbs, agua, delta);
}

/// Units 1 to `quantas` whose sizes follow the catalogue order through 16 sizes and again, each with a
/// sensible capacity of its own: 5001 for the first. A size is as deep as 600 mm and its place.
std::unique_ptr<Programa> unidades(TipoSimulacao simulacao, int quantas)
{
    auto programa = std::make_unique<Programa>();
    ExecuteSQL(
        "INSERT INTO SEL_CAPACIDADE SELECT cod_capacidade + 100, cod_modelo, 6 * (ordem + 8) || '000 BTU/h',"
        " 6 * (ordem + 8), dim_H, dim_W, dim_D, ordem + 8 FROM SEL_CAPACIDADE WHERE cod_modelo = 1");
    ExecuteSQL("UPDATE SEL_CAPACIDADE SET dim_D = 600 + ordem");
    const int projeto = criaProjeto({.simulacao = simulacao});
    criaItem(projeto, {.nroquarto = 0});
    for (int numero = 1; numero <= quantas; ++numero) {
        const int item = criaItem(projeto, {.nroquarto = numero});
        ExecuteSQL("UPDATE SEL_PROJETO_ITEM SET cod_montado = ' AMA-24R3D2K-G4 ', cod_capacidade ="
                   " (SELECT cod_capacidade FROM SEL_CAPACIDADE WHERE cod_modelo = 1 AND ordem = ?)"
                   " WHERE cod_item = ?",
                   {1 + (numero - 1) % 16, item});
        ExecuteSQL("UPDATE SEL_PROJETO_ITEM_TIPO SET CT = 9000 + ?, CS = 5000 + ?, PC = 12.25, VZ = 0.135"
                   " WHERE cod_item = ?",
                   {numero, numero, item});
    }
    ExecuteSQL("INSERT INTO SEL_PROJETO_ITEM_OPCIONAL SELECT cod_item, cod_codigo, min(cod_valor)"
               " FROM SEL_PROJETO_ITEM, SEL_VALOR WHERE nroquarto > 0 GROUP BY 1, 2");
    programa->abre(telas::SelApresentacaoCodigo, projeto);
    return programa;
}

/// One size, dry bulbs 5 to 30, and water 6 and 7 by deltas 4 and 5. Only 22 to 30 lie in the
/// catalogue, whose total capacities here are 1000 and the dry bulb.
std::unique_ptr<Programa> folhaLarga()
{
    auto programa = std::make_unique<DataSheet>();
    ExecuteSQL("UPDATE SEL_TABELA SET CT = 1000 + nro_as");
    programa->escolhe("cboCapacidadeFim", programa->texto("cboCapacidadeIni"));
    return escreveFolha(std::move(programa), "5 30 1", "6 7", "4 5");
}

/// `quantos` rooms of one size, on a model with `posicoes` option positions whose captions are long
/// words. At position p, room n has the value "Tipo" followed by a letter, A to C by n + p, and by p.
std::unique_ptr<Programa> opcionais(int posicoes, int quantos)
{
    auto programa = unidades(TipoSimulacao::Selecionamento, quantos);
    ExecuteSQL("UPDATE SEL_PROJETO_ITEM SET cod_capacidade = 4");
    ExecuteSQL("DELETE FROM SEL_CODIGO WHERE cod_modelo = 1 AND ind_informacao = 1");
    ExecuteSQL("DELETE FROM SEL_VALOR");
    ExecuteSQL("DELETE FROM SEL_PROJETO_ITEM_OPCIONAL");
    for (int posicao = 1; posicao <= posicoes; ++posicao) {
        const QString legenda = QString("Compartimentação%1").arg(posicao);
        ExecuteSQL("INSERT INTO SEL_CODIGO VALUES (1, ?, ?, 1, NULL, ?, 0)",
                   {100 + posicao, 100 + posicao, legenda});
        programa->semTraducao << legenda;
        for (int letra = 0; letra < 3; ++letra) {
            const QString valor = QString("Tipo%1%2").arg(QChar('A' + letra)).arg(posicao);
            ExecuteSQL("INSERT INTO SEL_VALOR VALUES (?, ?, ?, NULL)",
                       {3 * posicao + letra, 100 + posicao, valor});
            programa->semTraducao << valor;
        }
        ExecuteSQL("INSERT INTO SEL_PROJETO_ITEM_OPCIONAL SELECT cod_item, ?, 3 * ? + (nroquarto + ?) % 3"
                   " FROM SEL_PROJETO_ITEM WHERE nroquarto > 0",
                   {100 + posicao, posicao, posicao});
    }
    return programa;
}

/// The captions of `opcionaisCompridos`, with blanks and long words, and how many letters its values
/// have.
const std::pair<QString, int> posicoesCompridas[] = {
    {"Acabamento do gabinete", 36},     {"Identificação do motor", 39},
    {"Lado da hidráulica", 43},         {"Tensão", 46},
    {"Referência do filtro de ar", 50}, {"Compartimentação", 53},
    {"Peça de reposição", 150},
};

/// The value of room `quarto` at position `posicao` of `opcionaisCompridos`: a word without blanks, as
/// part numbers and some descriptions are written, that begins with its room and position. Every other
/// position is in capitals, which print wider.
QString palavraComprida(int quarto, int posicao)
{
    static const QString letras = "GabineteEmAcoGalvanizadoComPinturaEletrostaticaEIsolamentoTermoacustico"
                                  "DeEspumaElastomericaDeCelulaFechadaParaMontagemAparenteOuEmbutidaNoForro"
                                  "ComBandejaDeCondensadoEmPolimeroAntichamaEFiltroLavavel";
    const QString inicio = QString("Q%1P%2").arg(quarto).arg(posicao);
    const QString palavra = inicio + letras.left(posicoesCompridas[posicao].second - inicio.size());
    return posicao % 2 ? palavra.toUpper() : palavra;
}

constexpr int quartosCompridos = 30;

/// 30 rooms of one size, on a model whose seven option positions hold a word of 36 to 53 letters
/// for each room, and at the last one of 150, which no paper holds on one line.
std::unique_ptr<Programa> opcionaisCompridos()
{
    auto programa = unidades(TipoSimulacao::Selecionamento, quartosCompridos);
    ExecuteSQL("UPDATE SEL_PROJETO_ITEM SET cod_capacidade = 4");
    ExecuteSQL("DELETE FROM SEL_CODIGO WHERE cod_modelo = 1 AND ind_informacao = 1");
    ExecuteSQL("DELETE FROM SEL_VALOR");
    ExecuteSQL("DELETE FROM SEL_PROJETO_ITEM_OPCIONAL");
    for (int posicao = 0; posicao < std::ssize(posicoesCompridas); ++posicao) {
        const QString& legenda = posicoesCompridas[posicao].first;
        ExecuteSQL("INSERT INTO SEL_CODIGO VALUES (1, ?, ?, 1, NULL, ?, 0)",
                   {100 + posicao, 100 + posicao, legenda});
        programa->semTraducao << legenda;
        for (int quarto = 1; quarto <= quartosCompridos; ++quarto) {
            const QString valor = palavraComprida(quarto, posicao);
            ExecuteSQL("INSERT INTO SEL_VALOR VALUES (?, ?, ?, NULL)",
                       {1000 * posicao + quarto, 100 + posicao, valor});
            programa->semTraducao << valor;
        }
        ExecuteSQL("INSERT INTO SEL_PROJETO_ITEM_OPCIONAL SELECT cod_item, ?, 1000 * ? + nroquarto"
                   " FROM SEL_PROJETO_ITEM WHERE nroquarto > 0",
                   {100 + posicao, posicao});
    }
    return programa;
}

/// Two sizes, dry bulbs 5 to 30, water 4 to 12 and deltas 2 to 10, on a catalogue stretched to hold
/// them all. A point of size 1 or 2 has CT 1000 or 2000 and CS 500 or 1000 plus its dry bulb, and PC
/// its water temperature, plus 100 for size 2.
std::unique_ptr<Programa> folhaComprida()
{
    auto programa = std::make_unique<DataSheet>();
    ExecuteSQL(
        "UPDATE SEL_TABELA SET nro_at = 2 * nro_at - 7, nro_av = 2 * nro_av - 5, nro_as = 4 * nro_as - 86,"
        " CT = 1000 * cod_capacidade + 4 * nro_as - 86, CS = 500 * cod_capacidade + 4 * nro_as - 86,"
        " PC = 2 * nro_at - 7 + 100 * (cod_capacidade - 1) WHERE cod_tipo = 1");
    programa->escolhe("cboCapacidadeFim", "12000 BTU/h");
    return escreveFolha(std::move(programa), "5 30 1", "4 12 1", "2 10 1");
}

using Preparo = std::function<std::unique_ptr<Programa>()>;

/// Writes the report of the screen that `programa` has in front, with the stylesheet beside it.
QString relatorioDe(Programa& programa)
{
    saidaDe(CMAKE_TOOL, {"--install", BUILD_FOLDER, "--component", "reports", "--prefix", vgsPastaPrograma});
    programa.clica("btnProximo");
    return programa.ambiente.abertos.value(0);
}

/// The report of the screen that `prepara` leaves in front, printed on `papel` with the stylesheet.
Impresso imprimeORelatorio(const Preparo& prepara, const QString& papel)
{
    const std::unique_ptr<Programa> programa = prepara();
    return imprime(relatorioDe(*programa), papel);
}

/// Captions with their units, and the figures that must stand beside them on paper.
using Figuras = QList<std::pair<QString, QString>>;

/// The texts for `primeiro` to `ultimo`, joined with single blanks.
QString serie(int primeiro, int ultimo, const std::function<QString(int)>& texto)
{
    QStringList textos;
    for (int numero = primeiro; numero <= ultimo; ++numero)
        textos << texto(numero);
    return textos.join(' ');
}

/// A table as it must stand on paper: the lines that head it on every page that holds its rows, and
/// its rows in groups that a page must not split.
struct TabelaImpressa {
    QStringList cabecalho;
    QList<QStringList> grupos;
};
using Tabelas = QList<TabelaImpressa>;

/// The tables of `opcionais(30, 120)`: six parts of the options, as five of their captions fit across A4
/// in portrait, the codes, and the sensible capacities in the parts of the results, beside the "R" of
/// "FRIO" written downwards.
Tabelas tabelasDosOpcionais()
{
    Tabelas tabelas;
    for (int primeira = 1; primeira <= 30; primeira += 5) {
        TabelaImpressa& parte = tabelas.emplace_back();
        parte.cabecalho << "Identificação: Tamanho: " + serie(primeira, primeira + 4, [](int p) {
                               return QString("Compartimentação%1:").arg(p);
                           });
        for (int quarto = 1; quarto <= 120; ++quarto) {
            parte.grupos << QStringList(
                QString("Modelo%1 AMA 24 ").arg(quarto) + serie(primeira, primeira + 4, [&](int p) {
                    return QString("Tipo%1%2").arg(QChar('A' + (quarto + p) % 3)).arg(p);
                }));
        }
    }
    TabelaImpressa& codigos =
        tabelas.emplace_back(TabelaImpressa{{"Identificação: Produto - Tamanho: Código:"}, {}});
    for (int quarto = 1; quarto <= 120; ++quarto)
        codigos.grupos << QStringList(QString("Modelo%1 AMA 24 AMA-24R3D2K-G4").arg(quarto));
    for (int primeiro = 1; primeiro <= 120; primeiro += 10) {
        tabelas.push_back(
            {{"Unidades " + serie(primeiro, primeiro + 9, [](int n) { return QString("Modelo%1").arg(n); })},
             {{"R Capacidade sensível: kcal/h " +
               serie(5000 + primeiro, 5009 + primeiro, [](int n) { return QString::number(n); })}}});
    }
    return tabelas;
}

/// The tables of `folhaComprida`, two parts of each block, under the block's size and fan speed. Only
/// the rows of the deltas are alike in both blocks.
Tabelas tabelasDaFolha()
{
    Tabelas tabelas;
    for (const auto& [tamanho, titulo] : {std::pair(1, "9000 BTU/h - BAIXA"), {2, "12000 BTU/h - BAIXA"}}) {
        for (const auto& [primeiro, ultimo] : {std::pair(5, 19), std::pair(20, 30)}) {
            const auto colunas = [&](const std::function<QString(int)>& texto) {
                return serie(primeiro, ultimo, texto);
            };
            TabelaImpressa& parte = tabelas.emplace_back();
            parte.cabecalho << titulo << "Temperatura Água " + colunas([](int tbs) {
                                             return QString("%1 C°").arg(tbs);
                                         });
            for (int agua = 4; agua <= 12; ++agua) {
                for (int delta = 2; delta <= 10; ++delta) {
                    const QString grupo = QString("%1 %2 ").arg(agua).arg(agua + delta);
                    parte.grupos << QStringList{
                        grupo + "CT kcal/h " +
                            colunas([&](int tbs) { return QString::number(1000 * tamanho + tbs); }),
                        grupo + "CS kcal/h " +
                            colunas([&](int tbs) { return QString::number(500 * tamanho + tbs); }),
                        grupo + "PC kPa " +
                            colunas([&](int) { return QString::number(agua + 100 * (tamanho - 1)); }),
                        grupo + "Delta °C " + colunas([&](int) { return QString::number(delta); }),
                    };
                }
            }
        }
    }
    return tabelas;
}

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
        QTest::newRow("Performance") << Preparo([] { return performance(); }) << comAnexo;
        QTest::newRow("Selecionamento") << Preparo([] { return quartos(12); }) << comAnexo;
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

    void endsOnTheLastPageWithContent_data()
    {
        QTest::addColumn<Preparo>("prepara");
        QTest::addColumn<QString>("papel");
        for (const QString papel : {"A4 portrait", "A4 landscape", "Letter portrait", "Letter landscape"}) {
            QTest::addRow("Performance, %s", qPrintable(papel))
                << Preparo([] { return performance(); }) << papel;
            QTest::addRow("Selecionamento, 12 rooms, %s", qPrintable(papel))
                << Preparo([] { return quartos(12); }) << papel;
            QTest::addRow("Data Sheet, %s", qPrintable(papel)) << Preparo(dataSheet) << papel;
        }
        // Reports whose content ends so near the foot of a page that what follows it once went on to a
        // page of its own.
        QTest::newRow("Selecionamento, 3 rooms and the drawing, A4 portrait")
            << Preparo([] { return quartos(3); }) << "A4 portrait";
        QTest::newRow("Performance, a name of two lines, A4 portrait") << Preparo([] {
            return performance("Edifício Comercial Praça das Águas, Torres Norte e Sul, com Pavimentos"
                               " Técnicos e Garagens");
        }) << "A4 portrait";
        QTest::newRow("Data Sheet, 2 sizes by 23 dry bulbs, A4 portrait")
            << Preparo([] { return folhaAte("12000 BTU/h", "8 30 1", "6 7", "5 5"); }) << "A4 portrait";
        QTest::newRow("Data Sheet, 3 sizes by 23 dry bulbs, 7 pages, Letter portrait")
            << Preparo([] { return folhaAte("18000 BTU/h", "5 27 1", "6 8", "3 7"); }) << "Letter portrait";
        QTest::newRow("Selecionamento, 13 positions by 40 rooms, Letter portrait")
            << Preparo([] { return opcionais(13, 40); }) << "Letter portrait";
    }

    void endsOnTheLastPageWithContent()
    {
        QFETCH(Preparo, prepara);
        QFETCH(QString, papel);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is not on PATH: the reports were not read on paper");
        QCOMPARE(imprimeORelatorio(prepara, papel).semPalavras(), QList<int>());
    }

    void endsWhereItsPaintEnds_data()
    {
        QTest::addColumn<Preparo>("prepara");
        QTest::newRow("Performance") << Preparo([] { return performance(); });
        QTest::newRow("Selecionamento") << Preparo([] { return quartos(12); });
        QTest::newRow("Data Sheet") << Preparo(dataSheet);
    }

    /// What follows the content unpainted, as a spacer, would take a page of its own where the content
    /// ends at the foot of a page. Here it ends there for certain: on a page as tall as what is painted.
    void endsWhereItsPaintEnds()
    {
        QFETCH(Preparo, prepara);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is not on PATH: the reports were not read on paper");
        const std::unique_ptr<Programa> programa = prepara();
        const QString relatorio = relatorioDe(*programa);
        const QString papel = "210mm %1px; margin-bottom: 0";
        const Impresso alto = imprime(relatorio, papel.arg(8000));
        QCOMPARE(alto.folhas.size(), 1);
        const Impresso justo = imprime(relatorio, papel.arg(alto.tinta + 1));
        QCOMPARE(justo.folhas.size(), 1);
    }

    void printsEveryFigureInPortrait_data()
    {
        QTest::addColumn<Preparo>("prepara");
        QTest::addColumn<QString>("papel");
        QTest::addColumn<Figuras>("figuras");
        const auto numero = [](int n) { return QString::number(n); };
        const Figuras quartos{
            {"Unidades", serie(1, 40, [](int n) { return QString("Modelo%1").arg(n); })},
            {"Capacidade sensível: kcal/h", serie(5001, 5040, numero)},
            {"Profundidade: mm", serie(1, 40, [](int n) { return QString::number(601 + (n - 1) % 16); })},
        };
        const Figuras tamanhos{
            {"Unidades", serie(1, 16, [](int n) { return QString("Modelo %1").arg(n); })},
            {"Capacidade Sensível: kcal/h", serie(5001, 5016, numero)},
            {"Profundidade: mm", serie(601, 616, numero)},
        };
        const Figuras tbs{
            {"Temperatura Água", serie(5, 30, [](int n) { return QString("%1 C°").arg(n); })},
            {"CT kcal/h", QStringList(4, serie(1022, 1030, numero)).join(' ')},
        };
        for (const QString papel : {"A4 portrait", "Letter portrait"}) {
            QTest::addRow("Selecionamento, 40 rooms, %s", qPrintable(papel))
                << Preparo([] { return unidades(TipoSimulacao::Selecionamento, 40); }) << papel << quartos;
            QTest::addRow("Performance, 16 sizes, %s", qPrintable(papel))
                << Preparo([] { return unidades(TipoSimulacao::Performance, 16); }) << papel << tamanhos;
            QTest::addRow("Data Sheet, 26 dry bulbs, %s", qPrintable(papel))
                << Preparo(folhaLarga) << papel << tbs;
        }
    }

    void printsEveryFigureInPortrait()
    {
        QFETCH(Preparo, prepara);
        QFETCH(QString, papel);
        QFETCH(Figuras, figuras);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is not on PATH: the reports were not read on paper");
        const Impresso impresso = imprimeORelatorio(prepara, papel);
        for (const auto& [inicio, esperadas] : figuras)
            QCOMPARE(impresso.aoLadoDe(inicio), esperadas);
        // Chromium shrinks a page that is wider than the paper. The stylesheet prints figures at 9 px,
        // which pdftotext boxes 7.5 points high.
        const QString ultima = figuras.last().second.section(' ', -1);
        QVERIFY2(impresso.altura(ultima) > 7, qPrintable(QString::number(impresso.altura(ultima))));
        QCOMPARE(impresso.semPalavras(), QList<int>());
    }

    void printsEveryPartOfATableUnderItsHeading_data()
    {
        QTest::addColumn<Preparo>("prepara");
        QTest::addColumn<QString>("papel");
        QTest::addColumn<Tabelas>("tabelas");
        for (const QString papel : {"A4 portrait", "Letter portrait"}) {
            QTest::addRow("Selecionamento, 120 rooms, 30 options, %s", qPrintable(papel))
                << Preparo([] { return opcionais(30, 120); }) << papel << tabelasDosOpcionais();
        }
        for (const QString papel : {"A4 portrait", "Letter portrait", "A4 landscape", "Letter landscape"}) {
            QTest::addRow("Data Sheet, 2 sizes, 81 groups, 26 dry bulbs, %s", qPrintable(papel))
                << Preparo(folhaComprida) << papel << tabelasDaFolha();
        }
    }

    void printsEveryPartOfATableUnderItsHeading()
    {
        QFETCH(Preparo, prepara);
        QFETCH(QString, papel);
        QFETCH(Tabelas, tabelas);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is not on PATH: the reports were not read on paper");
        const Impresso impresso = imprimeORelatorio(prepara, papel);
        const QList<QStringList> paginas = impresso.paginas();
        QSet<QString> impressas;
        for (const QStringList& linhas : paginas)
            impressas.unite(QSet<QString>(linhas.begin(), linhas.end()));

        // A page holding a row that only one table has must show that table's heading.
        QHash<QString, int> tabelasDaLinha;
        for (const TabelaImpressa& tabela : tabelas) {
            QSet<QString> linhas;
            for (const QStringList& grupo : tabela.grupos)
                linhas.unite(QSet<QString>(grupo.begin(), grupo.end()));
            for (const QString& linha : linhas)
                ++tabelasDaLinha[linha];
        }
        QStringList semCabecalho, divididos;
        for (const TabelaImpressa& tabela : tabelas) {
            for (const QStringList& grupo : tabela.grupos)
                QCOMPARE(QSet<QString>(grupo.begin(), grupo.end()).subtract(impressas), QSet<QString>());
            for (int numero = 0; numero < paginas.size(); ++numero) {
                const QStringList& pagina = paginas[numero];
                const bool comLinhas = std::ranges::any_of(tabela.grupos, [&](const QStringList& grupo) {
                    return std::ranges::any_of(grupo, [&](const QString& linha) {
                        return tabelasDaLinha[linha] == 1 && pagina.contains(linha);
                    });
                });
                for (const QString& cabecalho : tabela.cabecalho) {
                    if (comLinhas && !pagina.contains(cabecalho))
                        semCabecalho << QString("page %1: %2").arg(numero + 1).arg(cabecalho);
                }
                for (const QStringList& grupo : tabela.grupos) {
                    if (pagina.contains(grupo.first()) &&
                        !std::ranges::all_of(grupo,
                                             [&](const QString& linha) { return pagina.contains(linha); }))
                        divididos << QString("page %1: %2").arg(numero + 1).arg(grupo.first());
                }
            }
        }
        QCOMPARE(semCabecalho, QStringList());
        QCOMPARE(divididos, QStringList());
        QVERIFY2(paginas.size() > 10, qPrintable(QString::number(paginas.size())));
        const QString ultima = tabelas.first().cabecalho.last().section(' ', -1);
        QVERIFY2(impresso.altura(ultima) > 7, qPrintable(QString::number(impresso.altura(ultima))));
        QCOMPARE(impresso.semPalavras(), QList<int>());
    }

    void printsEveryOptionWholeInsideThePageInItsRoomsRow_data()
    {
        QTest::addColumn<QString>("papel");
        for (const char* papel : {"A4 portrait", "A4 landscape", "Letter portrait", "Letter landscape"})
            QTest::newRow(papel) << papel;
    }

    void printsEveryOptionWholeInsideThePageInItsRoomsRow()
    {
        QFETCH(QString, papel);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is not on PATH: the reports were not read on paper");
        const Impresso impresso = imprimeORelatorio(opcionaisCompridos, papel);
        QStringList faltas;
        for (int quarto = 1; quarto <= quartosCompridos; ++quarto) {
            for (int posicao = 0; posicao < std::ssize(posicoesCompridas); ++posicao) {
                const QString valor = palavraComprida(quarto, posicao);
                const QList<Palavra> pedacos = impresso.pedacosDe(valor);
                const auto falta = [&](const char* qual) { faltas << QString("%1: %2").arg(valor, qual); };
                if (pedacos.isEmpty()) {
                    falta("not on paper");
                    continue;
                }
                // Only a word that no paper holds on one line may break.
                if (pedacos.size() > 1 && posicoesCompridas[posicao].second < 100)
                    falta("broken");
                if (!std::ranges::all_of(pedacos, [&](const Palavra& p) { return impresso.noPapel(p); }))
                    falta("off the page");

                // Beside the room and its size, each on one line; below the caption, unbroken.
                const int pagina = pedacos.first().pagina;
                const auto aoLado = [&](const Palavra& palavra) {
                    return palavra.xMax < pedacos.first().xMin && palavra.meio() > pedacos.first().yMin &&
                           palavra.meio() < pedacos.last().yMax;
                };
                if (!std::ranges::any_of(impresso.na(pagina, QString("Modelo%1").arg(quarto)), aoLado))
                    falta("not in its room's row");
                const bool tamanhoNumaLinha =
                    std::ranges::any_of(impresso.na(pagina, "AMA"), [&](const Palavra& ama) {
                        return aoLado(ama) &&
                               std::ranges::any_of(impresso.na(pagina, "24"), [&](const Palavra& p) {
                                   return std::abs(p.yMin - ama.yMin) < 0.5 && p.xMin > ama.xMax;
                               });
                    });
                if (!tamanhoNumaLinha)
                    falta("its size not on one line beside it");
                QStringList legendas =
                    QString("Identificação: Tamanho: %1:").arg(posicoesCompridas[posicao].first).split(' ');
                if (!std::ranges::all_of(legendas,
                                         [&](const QString& p) { return !impresso.na(pagina, p).isEmpty(); }))
                    falta("under a broken caption");
            }
        }
        QVERIFY2(faltas.isEmpty(), qPrintable(QString("%1 faults, such as\n").arg(faltas.size()) +
                                              faltas.mid(0, 12).join('\n')));
        const QString ultima = palavraComprida(quartosCompridos, 0);
        QVERIFY2(impresso.altura(ultima) > 7, qPrintable(QString::number(impresso.altura(ultima))));
        QCOMPARE(impresso.semPalavras(), QList<int>());
    }
};

QTEST_MAIN(ChromiumTest)
#include "chromium_test.moc"

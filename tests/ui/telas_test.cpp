/*
 * Compile-time checks come first: a screen can be opened only through a typed name, never through
 * text. The tests then walk the running program through its screens in three languages and two
 * window sizes, show the error dialog with messages of different shapes, and search the
 * application's sources for texts without a translation. The first two share one measure of
 * whether a caption has the room it needs. It reads live geometry, so the window must be shown
 * before it is called.
 */
#include "app/datasheet/tamanhos_da_folha.h"
#include "app/ui/gr_erro.h"
#include "tests/support/programa.h"
#include "tests/support/projetos.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// A screen is asked for by one of the names of `telas`: no text converts to one, however it is spelt.
static_assert(!std::is_constructible_v<NomeDaTela, const char*> &&
              !std::is_constructible_v<NomeDaTela, QString>);
static_assert(
    !std::is_invocable_v<decltype(&PilhaDeTelas::mostra), PilhaDeTelas&, const char*, const Abertura&>);
// The concept tries the call itself, so a call that does not compile makes it false instead of
// stopping the build.
template <typename Nome>
concept abrePor = requires(PilhaDeTelas& pilha, Nome nome)
{
    pilha.abre(nome, std::optional<int>(), Abertura());
};
static_assert(abrePor<NomeDaTela> && !abrePor<QString> && !abrePor<const char*>);

// And only the screen named to take the data sheet's sizes is handed them.
template <typename Nome>
concept entregaTamanhosA = requires(PilhaDeTelas& pilha, Nome nome)
{
    pilha.abre(nome, 1, TamanhosDaFolha());
};
// The positive half matters too: if the call in the concept were malformed for every name, the
// negative half alone would still pass.
static_assert(entregaTamanhosA<decltype(telas::SelDataSheetResultado)> &&
              !entregaTamanhosA<decltype(telas::selDataSheet)>);
static_assert(!std::is_invocable_v<decltype(&Programa::abre), Programa&, const char*, std::optional<int>>);

/// The captions that have less room than their text needs.
QStringList cortadas(const QWidget* janela)
{
    QStringList textos;
    for (const QWidget* controle : janela->findChildren<QWidget*>()) {
        const auto* rotulo = qobject_cast<const QLabel*>(controle);
        // Hidden widgets are skipped, as their layout may not be up to date.
        if (!controle->isVisible() || !(rotulo || qobject_cast<const QAbstractButton*>(controle)))
            continue;
        // A wrapped label can trade width for height, so only the height it needs at its present
        // width counts; the 0 leaves its width unjudged.
        const QSize preciso = rotulo && rotulo->wordWrap() ? QSize(0, rotulo->heightForWidth(rotulo->width()))
                                                           : controle->minimumSizeHint();
        // Nested widgets have positions relative to their parents, so each is mapped to the window
        // before being compared with the window's rectangle.
        const QRect lugar(controle->mapTo(janela, QPoint()), controle->size());
        if (lugar.width() < preciso.width() || lugar.height() < preciso.height() ||
            !janela->rect().contains(lugar))
            textos << controle->property("text").toString();
    }
    return textos;
}

} // namespace

/// What holds for every screen.
class TelasTest : public QObject {
    Q_OBJECT

private slots:
    void everyScreenFitsInEveryLanguage_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QSize>("tamanho");
        for (const auto& [sigla, idioma] :
             {std::pair{"pt", Idioma::Portugues}, {"en", Idioma::Ingles}, {"es", Idioma::Espanhol}}) {
            // Displays of 1024 x 768 and 1920 x 1080, less a title bar.
            QTest::addRow("%s-1024", sigla) << int(idioma) << QSize(1024, 738);
            QTest::addRow("%s-1920", sigla) << int(idioma) << QSize(1920, 1050);
        }
    }

    void everyScreenFitsInEveryLanguage()
    {
        QFETCH(int, idioma);
        QFETCH(QSize, tamanho);
        Programa programa{Idioma(idioma)};
        programa.janela->resize(tamanho);

        // Three copies of 36 characters make 108; the cut at 100 falls just after a space, so the
        // trimmed name has 99.
        const QString nome = QString("Hotel Serra da Mantiqueira, bloco B ").repeated(3).left(100).trimmed();
        const int selecao = criaProjeto({.pressao = Pressao::Heavy, .nome = nome});
        // Seven items, with the cooling value rising from 1000 in room 0 to 11800 in room 6.
        for (int quarto = 0; quarto <= 6; ++quarto)
            criaItem(selecao, {.nroquarto = quarto,
                               .frio = {frioNominal, 1000.0f + 1800 * quarto},
                               .perdaDeCarga = 8,
                               .frequencia = 60});
        const int performance = criaProjeto({.simulacao = TipoSimulacao::Performance});
        criaItem(performance, {.nroquarto = 0});
        const int dataSheet = criaProjeto({.simulacao = TipoSimulacao::DataSheet});

        QStringList vistas;
        // The picture is taken before the size and the captions are compared, so a screen that
        // fails there still leaves one. A failed QCOMPARE returns from this lambda only, and the
        // walk goes on.
        const auto confere = [&] {
            vistas << programa.tela()->texto();
            QCOMPARE(programa.janela->pilha().atual()->objectName(), vistas.last());
            programa.fotografa(QString("%1-%2-%3")
                                   .arg(QTest::currentDataTag())
                                   .arg(vistas.size(), 2, 10, QChar('0'))
                                   .arg(vistas.last()));
            // Qt enlarges a window whose layout needs more than it was given, so a changed size
            // means the screen does not fit.
            QCOMPARE(programa.janela->size(), tamanho);
            QCOMPARE(cortadas(programa.janela.get()).join('|'), "");
        };
        // Checks the screen opened and then the one after each step, so 7 steps give 8 checks and
        // 0 steps give one.
        const auto avanca = [&](NomeDaTela tela, int chave, int passos) {
            programa.abre(tela, chave);
            for (confere(); passos-- > 0; confere())
                programa.clica("btnProximo");
        };

        for (const char* botao : {"btnConsProjeto", "btnIdioma", "btnConsImagem", "btnImpTabelas"}) {
            programa.clica(botao);
            confere();
        }
        avanca(telas::cdImagem, 1, 0);
        avanca(telas::cdProjeto, selecao, 7);
        avanca(telas::SelSeqPerformance, performance, 0);
        avanca(telas::selDataSheet, dataSheet, 1);
        // The checks number 4 + 1 + 8 + 1 + 2 = 16. The set drops repeats, so 16 also demands that
        // no screen came up twice.
        QCOMPARE(QSet(vistas.begin(), vistas.end()).size(), 16);
    }

    /// `Programa` checks each text that a test makes the program look up. This finds the rest, such as
    /// the messages that no screen test provokes.
    void theErrorDialogShowsItsWholeMessageOnTheDisplay_data()
    {
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("rola");
        QTest::newRow("short") << "Não foi possivel inserir o projeto\n\nO projeto 1 não existe mais."
                               << false;
        // The path has over 2000 characters but also spaces, so it wraps into many lines and needs
        // vertical scrolling.
        const QString caminho = QString("/uma pasta de rede com um nome longo").repeated(60) + "/Base.mdb";
        QTest::newRow("a long path") << "Não foi possível abrir " + caminho + "\n\nPermissão negada. FIM"
                                     << true;
        QTest::newRow("a name without a break")
            << "Não foi possível abrir " + QString("x").repeated(250) + ".mdb\n\nPermissão negada. FIM"
            << false;
    }

    void theErrorDialogShowsItsWholeMessageOnTheDisplay()
    {
        QFETCH(QString, mensagem);
        QFETCH(bool, rola);
        grErro dialogo(mensagem, "[Database.bas]  OpenSnapshot", nullptr);
        dialogo.show();
        // The sizes and visible regions read below are settled only once the window is on the
        // display.
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        const auto* rotulo = dialogo.findChild<QLabel*>("lblDscErro");
        QCOMPARE(rotulo->text(), mensagem);
        // Sideways scrolling depends on the font and the display, so it is measured here, not
        // fixed in the data rows.
        const bool deLado = rotulo->width() > rotulo->parentWidget()->width();
        // A label larger than its viewport is reported as cut, and must then be the only caption
        // reported.
        QCOMPARE(cortadas(&dialogo), rola || deLado ? QStringList{mensagem} : QStringList()); // It scrolls.
        QVERIFY(dialogo.screen()->availableGeometry().contains(dialogo.frameGeometry()));

        // The keyboard reaches the end of the message, and OK stays the default.
        auto* rolagem = dialogo.findChild<QScrollArea*>("rolDscErro");
        QCOMPARE(rolagem->verticalScrollBar()->maximum() > 0, rola);
        // No word is cut at the edge: the longest is reached sideways.
        for (const QString& palavra : mensagem.split(QRegularExpression("\\s+")))
            QVERIFY(rotulo->width() >= rotulo->fontMetrics().horizontalAdvance(palavra));
        QCOMPARE(rolagem->horizontalScrollBar()->maximum() > 0, deLado);
        QCOMPARE(rolagem->focusPolicy() == Qt::StrongFocus, rola || deLado);
        // Pages beyond the end have no effect, so 20 is just an upper bound.
        for (int vez = 0; vez < 20; ++vez)
            QTest::keyClick(rolagem, Qt::Key_PageDown);
        // Rows count from 0, so the label's last one is height - 1; it must be among those the
        // viewport leaves visible.
        QCOMPARE(rotulo->visibleRegion().boundingRect().bottom(), rotulo->height() - 1);
        QTest::keyClick(rolagem, Qt::Key_Return);
        QVERIFY(!dialogo.isVisible());
    }

    void everyTextInTheSourcesIsTranslated()
    {
        const BancoDeTeste banco;
        // Three forms are sought, each with its own capture group: a literal passed to one of the
        // listed calls, a literal ending in an exclamation mark, and a {{texto:...}} mark in a
        // page.
        const QRegularExpression procurado(
            R"re((?:fTraduz\(|traduzLegenda\(|Rotulo\(|nota\(|(?:avisa|informa)\(\w+,)\s*"([^"]+)"|"([^"\n]+!)"|\{\{texto:([^}]+)\}\})re");
        int textos = 0;
        for (QDirIterator fontes(SOURCE_FOLDER "/app", {"*.cpp", "*.html"}, QDir::Files,
                                 QDirIterator::Subdirectories);
             fontes.hasNext();) {
            QFile fonte(fontes.next());
            QVERIFY(fonte.open(QIODevice::ReadOnly));
            for (const QRegularExpressionMatch& achado :
                 procurado.globalMatch(QString::fromUtf8(fonte.readAll()))) {
                // Only the group of the form that matched is filled, and it is the last captured
                // one. A final colon is dropped, so "Nome:" is looked up as "Nome".
                const QString termo =
                    achado.captured(achado.lastCapturedIndex()).remove(QRegularExpression(":$")).trimmed();
                QVERIFY2(estaTraduzido(termo), qUtf8Printable(fonte.fileName() + ": " + termo));
                ++textos;
            }
        }
        // Without this, a wrong folder or a pattern that finds nothing would pass. Repeated texts
        // count each time.
        QVERIFY(textos > 50);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the code moc generates for it is included
// after it.
QTEST_MAIN(TelasTest)
#include "telas_test.moc"

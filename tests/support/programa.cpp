/*
 * Runs the application's real main window inside a Qt test and plays the user on it. The
 * constructor hooks the application's events and the SQL connection before it shows the window,
 * and the destructor unhooks the connection, closes the window and then judges what was gathered.
 * In between, an action finds its control through `procura`, sends key or mouse events, and lets
 * `assenta` settle the consequences before the next action. Dialog texts collect in `mErros` and
 * looked-up terms in `mTermos`, while simulated mouse time runs on in `QTest::lastMouseTimestamp`.
 */
#include "tests/support/programa.h"

#include "app/telas.h"
#include "app/ui/estilo.h"
#include "app/ui/traducao_da_tela.h"
#include "platform/texto_sql.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <sqlite3.h>

#include <cstring>

namespace {

// SQLite calls this as a statement starts. `sql` still has its placeholders, so the match is on
// the query's form; the bound term shows only in the expanded text.
int anotaTermo(unsigned, void* termos, void* comando, void* sql)
{
    if (std::strstr(static_cast<const char*>(sql), "FROM TERMOS AS T")) {
        char* completo = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(comando));
        // Takes what lies between the first and the last quote, then undoubles the quotes inside:
        // `= 'D''agua'` gives `D'agua`. This relies on the term being the statement's only quoted
        // text.
        static_cast<QSet<QString>*>(termos)->insert(
            QString(completo).section(u'\'', 1, -2).replace("''", "'"));
        // The expanded text belongs to the caller and must go back to SQLite's own allocator.
        sqlite3_free(completo);
    }
    return 0;
}

QString textoDe(const std::optional<NomeDaTela>& tela)
{
    return tela ? tela->texto() : "no screen";
}

// An open popup takes the keys before the focus widget does. Null when nothing has the focus.
QWidget* quemTemOTeclado()
{
    QWidget* lista = QApplication::activePopupWidget();
    return lista && lista->focusWidget() ? lista->focusWidget() : QApplication::focusWidget();
}

} // namespace

// QCOMPARE releases the result with `delete[]`, so it has to come from `QTest::toString`, which
// allocates it that way.
char* toString(NomeDaTela tela)
{
    return QTest::toString(tela.texto());
}

char* toString(const std::optional<NomeDaTela>& tela)
{
    return QTest::toString(textoDe(tela));
}

void calaAPlataforma()
{
    // Static for two reasons: the captureless lambda can read it, and a second call installs
    // nothing. Installed twice, the handler would become its own predecessor and call itself
    // without end.
    static const QtMessageHandler anterior =
        qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
            if (!texto.startsWith("This plugin does not support"))
                anterior(tipo, contexto, texto);
        });
}

Programa::Programa(Idioma idioma, Inicio inicio)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    calaAPlataforma();
    aplicaEstilo();
    // On the application object the filter sees the events of all the widgets, so dialogs need no
    // registration. It must be in place before the window can open one.
    qApp->installEventFilter(this);
    vgnIdioma = idioma;
    janela = std::make_unique<SisPrincipal>();
    registraTelas(janela->pilha());
    // Terms are noted from here on only. SQLite keeps the bare pointer to `mTermos`, so the
    // destructor has to detach the trace before the set goes.
    sqlite3_trace_v2(conexaoNativa(adoCon), SQLITE_TRACE_STMT, anotaTermo, &mTermos);
    // A manual start leaves the window built and its screens registered, but neither translated,
    // initialised nor shown.
    if (inicio == Inicio::Manual)
        return;

    sTraduzForm(janela.get());
    janela->inicia();
    janela->showNormal();
    janela->resize(1024, 738);
    janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(janela.get()));
}

Programa::~Programa()
{
    // Detached before the checks, because a term query made by `confereTraducoes` would otherwise
    // insert into the set it is walking.
    sqlite3_trace_v2(conexaoNativa(adoCon), 0, nullptr, nullptr);
    // Closed before the comparisons, so that an error or message raised by the closing still
    // counts.
    janela.reset();
    // Outside a test function there is no test to report a failure to.
    if (!QTest::currentTestFunction())
        return;
    QCOMPARE(erros(), QStringList());
    QCOMPARE(mensagens(), QStringList());
    confereTraducoes();
}

void Programa::confereTraducoes()
{
    for (const QString& termo : std::as_const(mTermos)) {
        // The empty test comes first because `front()` needs a character. Terms that begin with a
        // digit are not checked.
        if (termo.isEmpty() || termo.front().isDigit() || semTraducao.contains(termo))
            continue;
        // A project's name may be looked up like any term, but it is the test's data and needs no
        // translation.
        const bool nomeDeProjeto =
            numeroDe("SELECT count(*) FROM SEL_PROJETO WHERE dsc_projeto = ?", {termo}) > 0;
        QVERIFY2(nomeDeProjeto || estaTraduzido(termo), qUtf8Printable("Not translated: " + termo));
    }
}

bool Programa::eventFilter(QObject* alvo, QEvent* evento)
{
    auto* dialogo = evento->type() == QEvent::Show ? qobject_cast<QDialog*>(alvo) : nullptr;
    if (!dialogo)
        return false;
    // The show event arrives before the dialog is ready for input, so the work waits for the next
    // turn of the event loop, which for a modal dialog is its own. With the dialog as context, the
    // call is dropped if it is destroyed first.
    QTimer::singleShot(0, dialogo, [this, dialogo] {
        if (aoAbrirDialogo) {
            QVERIFY(QTest::qWaitForWindowActive(dialogo));
            aoAbrirDialogo(dialogo);
        } else if (const auto* lblDscErro = dialogo->findChild<QLabel*>("lblDscErro")) {
            mErros << lblDscErro->text();
        }
        // A modal dialog left open would keep its `exec()` from returning, and the test would
        // hang.
        if (dialogo->isVisible())
            dialogo->reject();
    });
    return false;
}

/// What the event loop and the desktop would do between two actions of the user.
void Programa::assenta()
{
    QApplication::processEvents();
    // Under a modal dialog the main window must not be activated, and objects awaiting deletion
    // may still be in use further up the stack.
    if (QApplication::activeModalWidget())
        return;
    // `processEvents` does not by itself carry out a `deleteLater` made outside a running event
    // loop, so these are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (janela->isVisible() && !janela->isActiveWindow()) {
        janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
    }
}

std::optional<NomeDaTela> Programa::tela()
{
    const Tela* atual = janela->pilha().atual();
    return atual ? std::optional(atual->nome()) : std::nullopt;
}

void Programa::abre(NomeDaTela tela, std::optional<int> chave)
{
    // Set before the screen opens, from the project's own row. Without a key the query asks for
    // project 0.
    vgnPressao =
        Pressao(numeroDe("SELECT cod_pressao FROM SEL_PROJETO WHERE cod_projeto = ?", {chave.value_or(0)}));
    janela->pilha().fechaAsOutras();
    janela->pilha().abre(tela, chave);
    assenta();
}

// The first match wins: a name on the modal dialog hides the same name on the screen, and that one
// hides the main window's. Hidden controls are found too. It ends the process rather than return
// null, so callers do not test the result.
QWidget* Programa::procura(const QString& nome)
{
    QWidget* const lugares[] = {QApplication::activeModalWidget(), janela->pilha().atual(), janela.get()};
    for (const QWidget* lugar : lugares) {
        if (QWidget* controle = lugar ? lugar->findChild<QWidget*>(nome) : nullptr)
            return controle;
    }
    qFatal("There is no %s on %s. %s", qPrintable(nome), qPrintable(textoDe(tela())),
           qPrintable(mErros.join(' ')));
}

void Programa::clica(const QString& nome)
{
    QWidget* controle = procura(nome);
    QVERIFY2(controle->isVisible(), qPrintable(nome));
    // The left end is live on every kind of button.
    QTest::mouseClick(controle, Qt::LeftButton, {}, QPoint(6, controle->height() / 2));
    assenta();
}

// Gives a fixed point of the window, so that later clicks of a run land there even if the control
// has moved or gone. It uses `qFatal` since QVERIFY cannot return from a function with a result.
QPoint Programa::lugarDoClique(const QString& nome)
{
    const QWidget* controle = procura(nome);
    if (!controle->isVisible())
        qFatal("%s is hidden on %s.", qPrintable(nome), qPrintable(textoDe(tela())));
    // The left end is live on every kind of button.
    return controle->mapTo(janela.get(), QPoint(6, controle->height() / 2));
}

/// Through the window, as the desktop delivers it: at once, or into the window's queue.
void Programa::toca(const QPoint& lugar, quint64 momento, bool naFila)
{
    QWindow* janelaDoDesktop = janela->windowHandle();
    const QPointF global = janelaDoDesktop->mapToGlobal(lugar);
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons botoes = tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        if (!naFila) {
            qt_handleMouseEvent(janelaDoDesktop, lugar, global, botoes, Qt::LeftButton, tipo, {},
                                int(momento));
            continue;
        }
        // On the heap because `postEvent` takes ownership and deletes the event after delivery.
        auto* toque = new QMouseEvent(tipo, lugar, lugar, global, Qt::LeftButton, botoes, {});
        toque->setTimestamp(momento);
        QCoreApplication::postEvent(janelaDoDesktop, toque);
    }
}

void Programa::clicaEmSerie(const QString& nome, int vezes, int intervalo, int depois)
{
    const QPoint lugar = lugarDoClique(nome);
    for (int vez = 0; vez < vezes; ++vez) {
        // Only the stamps advance; nothing waits. With the last stamp at 1000, `depois` 600 and
        // `intervalo` 1, three clicks come at 1600, 1601 and 1602.
        QTest::lastMouseTimestamp += vez == 0 ? depois : intervalo;
        toca(lugar, QTest::lastMouseTimestamp, false);
        assenta();
    }
}

void Programa::clicaDuranteOTrabalho(const QString& nome, int vezes, int intervalo, int depois)
{
    const QPoint lugar = lugarDoClique(nome);
    const quint64 clique = QTest::lastMouseTimestamp + QTest::mouseDoubleClickInterval;
    for (int vez = 0; vez < vezes; ++vez) {
        // For a click at 2000, `depois` 100 and `intervalo` 50, the queued ones are stamped 2100,
        // 2150 and so on.
        QTest::lastMouseTimestamp = clique + depois + quint64(vez * intervalo);
        toca(lugar, QTest::lastMouseTimestamp, true);
    }
    // The earliest click is sent last, and at once: the later ones already lie in the queue when
    // its work begins. Posted afterwards, they would miss that work.
    toca(lugar, clique, false);
    assenta();
}

void Programa::segura(Qt::Key tecla, int repeticoes, Repeticoes repeticao)
{
    // Keys without a character, such as the arrows, give 0 and so an empty text.
    const char ascii = QTest::keyToAscii(tecla);
    const QString texto = ascii ? QString(QChar::fromLatin1(ascii)) : QString();
    // The toolkit stamps these events with the millisecond, and on a keyboard a key that has just come up
    // cannot go down again within the same one: that is a repeat.
    QTest::qSleep(2);
    QTest::simulateEvent(janela->windowHandle(), true, tecla, {}, texto, false);
    assenta();
    for (int vez = 0; vez < repeticoes; ++vez) {
        // The toolkit cannot stamp two of its events with one moment, as X does these; so they go to the
        // window with a moment of their own, far from any that it gives.
        static quint64 momento = quint64(1) << 40;
        // One new moment for each repeat, shared by its release and its press; that pairing is
        // what marks a repeat when the flag is off.
        ++momento;
        for (const QEvent::Type tipo : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent evento(tipo, tecla, {}, texto, repeticao == Repeticoes::Marcadas);
            evento.setTimestamp(momento);
            QCoreApplication::sendEvent(janela->windowHandle(), &evento);
        }
        assenta();
    }
    QTest::simulateEvent(janela->windowHandle(), false, tecla, {}, texto, false);
    assenta();
}

void Programa::tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores)
{
    // As on a real keyboard, the key comes up wherever the focus has gone meanwhile.
    QTest::keyPress(quemTemOTeclado(), tecla, modificadores);
    // The press may have closed the widget that had the focus, leaving none to take the release.
    if (QWidget* agora = quemTemOTeclado())
        QTest::keyRelease(agora, tecla, modificadores);
    assenta();
}

void Programa::tecla(const QString& teclas)
{
    const QHash<QChar, Qt::Key> especiais{
        {u'\n', Qt::Key_Return}, {u'\t', Qt::Key_Tab}, {u'\b', Qt::Key_Backspace}};
    for (const QChar c : teclas) {
        if (especiais.contains(c)) {
            tecla(especiais[c]);
            continue;
        }
        // Qt's codes for Latin letters are those of the capitals, while the text keeps its case:
        // `b` is sent as `Key_B` with the text "b".
        QTest::sendKeyEvent(QTest::Click, quemTemOTeclado(), Qt::Key(c.toUpper().unicode()), c,
                            Qt::NoModifier);
        assenta();
    }
}

void Programa::substituiTexto(const QString& teclas)
{
    tecla(Qt::Key_A, Qt::ControlModifier);
    tecla(Qt::Key_Delete);
    tecla(teclas);
}

void Programa::digita(const QString& nome, const QString& teclas)
{
    procura(nome)->setFocus();
    substituiTexto(teclas);
}

void Programa::escolhe(const QString& nome, const QString& entrada)
{
    auto* combo = procura(nome)->findChild<QComboBox*>();
    // F4 would close a list that is already open.
    if (!combo->view()->isVisible()) {
        combo->setFocus();
        tecla(Qt::Key_F4);
    }
    const QModelIndex indice = combo->model()->index(combo->findText(entrada), 0);
    // An unknown entry gives row -1 from `findText`, hence an invalid index, and fails here by its
    // name.
    QVERIFY2(indice.isValid(), qPrintable(entrada));
    const QPoint lugar = combo->view()->visualRect(indice).center();
    // A list that has just opened ignores the release, unless the mouse has moved or pressed in it.
    QTest::mouseMove(combo->view()->viewport(), lugar);
    QTest::mouseClick(combo->view()->viewport(), Qt::LeftButton, {}, lugar);
    assenta();
}

QStringList Programa::entradas(const QString& nome)
{
    const auto* combo = procura(nome)->findChild<QComboBox*>();
    QStringList textos;
    for (int i = 0; i < combo->count(); ++i)
        textos << combo->itemText(i);
    return textos;
}

QString Programa::texto(const QString& nome)
{
    const QWidget* controle = procura(nome);
    if (const auto* caixa = qobject_cast<const CaixaDeTexto*>(controle))
        return caixa->Text();
    if (const auto* combo = qobject_cast<const Combo*>(controle))
        return combo->Text();
    return controle->property("text").toString();
}

QString Programa::foco()
{
    QWidget* comFoco = QApplication::focusWidget();
    // The focus often sits in an inner editor, so the nearest enclosing `Controle` gives the name;
    // failing that, the widget's own.
    for (QWidget* acima = comFoco; acima; acima = acima->parentWidget()) {
        if (qobject_cast<Controle*>(acima))
            return acima->objectName();
    }
    return comFoco ? comFoco->objectName() : QString();
}

int Programa::indiceDaLinha(const QString& nome)
{
    if (!grade()->modelo())
        qFatal("The grid of %s is empty. %s", qPrintable(textoDe(tela())), qPrintable(mErros.join(' ')));
    return grade()->modelo()->indiceDe(nome);
}

void Programa::clicaNaCelula(const QString& linha, int unidade)
{
    const QModelIndex celula = grade()->modelo()->index(indiceDaLinha(linha), unidade);
    // Scrolled first, since `visualRect` below depends on the scroll position and a cell out of
    // view could not be clicked.
    grade()->scrollTo(celula);
    // Through the window, which hands the release to a list that the press has opened.
    QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {},
                      grade()->viewport()->mapTo(janela.get(), grade()->visualRect(celula).center()));
    assenta();
}

void Programa::digitaNaCelula(const QString& linha, int unidade, const QString& teclas)
{
    clicaNaCelula(linha, unidade);
    // The keys go to whatever the click has given the focus, so the click has to come first.
    substituiTexto(teclas);
}

QStringList Programa::linha(const QString& nome)
{
    const int indice = indiceDaLinha(nome);
    QStringList textos;
    for (int unidade = 0; unidade < grade()->modelo()->columnCount(); ++unidade)
        textos << grade()->modelo()->index(indice, unidade).data().toString();
    return textos;
}

void Programa::fotografa(const QString& nome, QWidget* janelaOuDialogo)
{
    // An unset and an empty variable both mean no picture.
    if (const QString pasta = qEnvironmentVariable("VELMORA_SCREENSHOTS"); !pasta.isEmpty()) {
        QApplication::processEvents();
        (janelaOuDialogo ? janelaOuDialogo : janela.get())->grab().save(pasta + '/' + nome + ".png");
    }
}

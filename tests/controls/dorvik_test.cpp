/*
 * Drives the lookup control as a user would, with key, paste and mouse events sent to a shown
 * window, and checks what its host can observe. A test builds a `Tela`, fills the list through
 * `AddItem` or the SQLite connection named lookup, runs a string of steps and compares the event
 * log, the focus and the state. Most cases are table rows: the `_data` functions combine shared
 * and specific paths with the three behaviours, and `percorre` runs one row. The connection has to
 * be opened in `initTestCase` before a `Tela` is built, because its constructor hands that
 * connection to the control.
 */
#include "controls/lookup/dorvik_tipos.h"
#include "platform/texto_sql.h"
#include "tests/support/ajustes_gravados.h"
#include "tests/support/ambiente_de_teste.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using enum Comportamento;

namespace {

// Messages enter the same log as events, so a row expects this text joined by a blank, as in
// `AoLimpar ` followed by the message.
const QString naoEncontrado = "Não foi encontrado nenhum registro!";
// This is the fixed start of the message. The tests append the cause, or compare just this start
// where the cause is not part of the check.
const QString erroNoProcesso = "Ocorreu um erro no processo!\r\n";

/// A shown screen with the control between two fields. It logs events and messages in their order.
class Tela : public QWidget {
    Q_OBJECT

public:
    // The extra settings are applied before the connection is assigned, because a static control
    // has its list ready right after that assignment and must have loaded it with the row's
    // filter, order and table. The focus is set last, so a path starts in the control's field.
    explicit Tela(Comportamento comportamento, const QVariantMap& propriedades = {})
    {
        dorvik = criaControle(classeDorvik,
                              {{"Comportamento", static_cast<int>(comportamento)},
                               {"Chaves", "cod"},
                               {"Codigo", "cod"},
                               {"Descricao", "dsc"},
                               {"Tabela", "velocidade"}},
                              this);
        // Both boxes are found by object name, so renaming them in the control breaks these
        // lookups at run time, not at compile time.
        combo = dorvik->findChild<QComboBox*>("cmbFk");
        caixaDaChave = dorvik->findChild<QLineEdit*>("txtFk");
        for (const auto& [nome, valor] : propriedades.asKeyValueRange())
            define(qPrintable(nome), valor);
        // The control is held as a plain `QWidget`, so its signals can be connected by name only.
        // They must keep these exact signatures, since Qt checks the strings when the line runs.
        connect(dorvik, SIGNAL(Selecao()), this, SLOT(aoSelecionar()));
        connect(dorvik, SIGNAL(AoLimpar()), this, SLOT(aoLimpar()));
        // Messages go into the same list as the events. That lets a row check their relative
        // order, such as `AoLimpar` before the message that nothing was found.
        ambiente.aoMostrarMensagem = [this](const QString& texto) { mEventos << texto; };

        auto* coluna = new QVBoxLayout(this);
        for (QWidget* campo : {antes, dorvik, depois})
            coluna->addWidget(campo);
        antes->setObjectName("before");
        depois->setObjectName("after");
        // Assigning the connection makes a static control read its table, so this must follow the
        // settings above.
        define("ConexaoDB", QVariant::fromValue(QSqlDatabase::database("lookup")));
        show();
        activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(this));
        QCoreApplication::processEvents(); // Line edits answer the activation one turn later.
        dorvik->setFocus();
    }

    // Deletes the control while the log and `ambiente` still exist. Left to the `QWidget`
    // destructor, it would die after these members, and anything it reported while closing would
    // reach destroyed objects.
    ~Tela() override { delete dorvik; }

    // `setProperty` returns false for a name the control does not declare, so a mistyped setting
    // in a row fails here instead of being silently ignored.
    void define(const char* propriedade, const QVariant& valor)
    {
        QVERIFY(dorvik->setProperty(propriedade, valor));
    }

    void chama(const char* metodo) { QVERIFY(QMetaObject::invokeMethod(dorvik, metodo)); }

    // The argument is passed as a `QVariant` with its type kept. A call written in a step
    // therefore passes text, as `Encontrar(3)` sends "3", while a test that calls this directly
    // can pass a real number or a null.
    void chama(const char* metodo, const QVariant& argumento)
    {
        QVERIFY(QMetaObject::invokeMethod(dorvik, metodo, Q_ARG(QVariant, argumento)));
    }

    // The result stays an invalid `QVariant` if the call does not fill it, which `estado` shows as
    // an empty last part.
    QVariant cr(int coluna = 0) const
    {
        QVariant chave;
        QMetaObject::invokeMethod(dorvik, "CR", Q_RETURN_ARG(QVariant, chave), Q_ARG(int, coluna));
        return chave;
    }

    /// Steps are separated by blanks: a key's name, `'text` to type, `+text` to paste, `#row` to click,
    /// or a call such as `Clear()` and `Encontrar(3)`.
    void faz(const QString& passos)
    {
        // Blanks separate the steps, so neither typed text nor an argument can contain one. An
        // empty string of steps does nothing.
        for (const QString& passo : passos.split(u' ', Qt::SkipEmptyParts)) {
            const QString resto = passo.mid(1);
            if (passo.startsWith(u'\'')) {
                // Each character is sent as its own press and release, with its text but no real
                // key code, so accented letters such as é can be typed too. Sending to the window
                // lets Qt route the event as it would for a user.
                for (const QChar letra : resto)
                    QTest::sendKeyEvent(QTest::Click, windowHandle(), Qt::Key_unknown, letra, {});
            } else if (passo.startsWith(u'+')) {
                // Pasted text does not arrive letter by letter and keeps its case: `+x` leaves x
                // in the field, where `'x` leaves X.
                QApplication::clipboard()->setText(resto);
                QTest::keySequence(windowHandle(), QKeySequence::Paste);
            } else if (passo.startsWith(u'#')) {
                clica(resto.toInt());
            } else if (passo.endsWith(u')')) {
                // `Encontrar(3)` loses its last bracket and splits into `Encontrar` and 3.
                // `Clear()` yields an empty second part, which selects the overload without an
                // argument.
                const QStringList partes = passo.chopped(1).split(u'(');
                partes[1].isEmpty() ? chama(qPrintable(partes[0])) : chama(qPrintable(partes[0]), partes[1]);
            } else {
                QTest::keySequence(windowHandle(), QKeySequence(passo));
            }
        }
    }

    /// Takes the row's steps, then compares with the row what the host has been told, the focus and the
    /// state. No key that the control handles may reach the screen.
    void percorre()
    {
        // The current row must have the columns of `colunasDoCaso`, and `AutoTab`, filters and
        // other settings must already be in force when this is called.
        QFETCH(QString, passos);
        faz(passos);
        QTEST(eventos(), "eventos");
        QTEST(foco(), "foco");
        QTEST(estado(), "estado");
        QCOMPARE(teclasRecebidas, 0);
    }

    // Reading the log also empties it, so a second call returns only what has happened since the
    // first. Tests that check several stages rely on this.
    QString eventos() { return std::exchange(mEventos, {}).join(u' '); }

    QString foco() const
    {
        // The open list is tested first, because it counts as the answer whichever widget holds
        // the focus below it.
        if (combo->view()->isVisible())
            return "list";
        return dorvik->hasFocus() ? "field" : focusWidget()->objectName();
    }

    /// The field, the key box and `CR`.
    QString estado() const
    {
        // With ALTA chosen this gives `ALTA|42|42`, and with nothing typed or chosen `||`. Text
        // typed over a choice gives `X|3|`: the key box still shows 3 but `CR` is already empty.
        return dorvik->property("Text").toString() + '|' + caixaDaChave->text() + '|' + cr().toString();
    }

    // The number of rows comes from the control's own `LinhasRetornadas`, so that count is checked
    // together with the texts.
    QString entradas() const
    {
        QStringList descricoes;
        for (int linha = 0; linha < dorvik->property("LinhasRetornadas").toInt(); ++linha)
            descricoes << combo->itemText(linha);
        return descricoes.join(u',');
    }

    AmbienteDeTeste ambiente;
    // This field has its parent before the constructor body creates the control, while `depois`
    // gets its parent from the layout afterwards. New children join the end of the focus chain, so
    // Tab runs from `antes` to the control to `depois`. Giving `depois` a parent here would change
    // that order.
    QWidget* antes = new QLineEdit(this);
    QWidget* dorvik;
    QWidget* depois = new QLineEdit;
    QComboBox* combo;
    QLineEdit* caixaDaChave;
    int teclasRecebidas = 0;

protected:
    // Qt passes a key on to the parent when the focused widget ignores it, so this counts keys
    // that the control let go. A row should send these keys only while the control has the focus,
    // since a plain line edit can pass them on as well.
    void keyPressEvent(QKeyEvent* evento) override
    {
        const QList<int> doControle{Qt::Key_Return, Qt::Key_Up, Qt::Key_Down, Qt::Key_F4, Qt::Key_Escape};
        teclasRecebidas += doControle.contains(evento->key());
    }

private slots:
    void aoSelecionar() { mEventos << "Selecao"; }
    void aoLimpar() { mEventos << "AoLimpar"; }

private:
    // Rows count from 0, so `#1` clicks BAIXA, the second entry. The list must be open, and the
    // click goes to the viewport because `visualRect` gives a position in its coordinates.
    void clica(int linha)
    {
        QAbstractItemView* lista = combo->view();
        const QPoint ponto = lista->visualRect(combo->model()->index(linha, 0)).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
    }

    QStringList mEventos;
};

/// A path through the control: the steps for `Tela::faz`, and then what the host has been told, where
/// the focus is and `Tela::estado`. The settings are those that the path needs beyond its test's own.
struct Caso {
    const char* nome;
    // Rows fill these by position, so the order is part of how every table below is read.
    QString passos, eventos, foco, estado;
    // A row that leaves this out gets an empty map, and so the control's settings as the `Tela`
    // constructor gives them.
    QVariantMap propriedades;
};

/// Declares the columns of a path, after those that a test adds before them.
void colunasDoCaso()
{
    // This order must match the order in which `completa` streams the values. A test that adds a
    // column of its own has to do so before calling this, and start its rows with that value.
    QTest::addColumn<Comportamento>("comportamento");
    QTest::addColumn<QVariantMap>("propriedades");
    QTest::addColumn<QString>("passos");
    QTest::addColumn<QString>("eventos");
    QTest::addColumn<QString>("foco");
    QTest::addColumn<QString>("estado");
}

/// Ends a row that holds the test's own columns with those of the path.
void completa(QTestData& linha, Comportamento comportamento, const Caso& caso)
{
    // The name of the case is not streamed, since it has already become part of the row's name.
    linha << comportamento << caso.propriedades << caso.passos << caso.eventos << caso.foco << caso.estado;
}

} // namespace

class DorvikTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests, which all read these tables through the one named connection.
    void initTestCase()
    {
        QSqlDatabase banco = QSqlDatabase::addDatabase("QSQLITE", "lookup");
        banco.setDatabaseName(mPasta.filePath("lookup.db"));
        QVERIFY(banco.open());
        // SQLite by itself folds the case of ASCII letters only. Rows such as `'mé`, which the
        // field turns into MÉ, must still find the stored Média.
        ignoraCaixaDosAcentos(banco);
        // The rows are inserted out of alphabetical order, so a list that is not sorted shows at
        // once. They also hold the awkward values that the tests need: blanks around ALTA and X1,
        // an apostrophe in D'ÁGUA, a null weight, a null description and keys with decimals.
        for (const char* sql :
             {"CREATE TABLE velocidade (cod INTEGER, dsc TEXT)",
              "INSERT INTO velocidade VALUES (3, 'BAIXA'), (42, ' ALTA '), (7, 'BAIXÍSSIMA'), (5, 'Média')",
              "CREATE TABLE peca (cod TEXT, peso REAL, dsc TEXT)",
              "INSERT INTO peca VALUES (' X1 ', 4.5, 'D''ÁGUA'), ('Y2', NULL, 'XALE'), ('Z', 1, NULL)",
              "CREATE TABLE fracao (cod REAL, dsc TEXT)",
              "INSERT INTO fracao VALUES (4, 'QUATRO'), (4.5, 'MEIO'), (0.5, 'METADE')",
              "CREATE TABLE capacidade (cod INTEGER, dsc TEXT)",
              "INSERT INTO capacidade VALUES (9, '12000 BTU/h'), (12, '36000 BTU/h'), (7, '48000 BTU/h'), "
              "(2, '4800 BTU/h')",
              "CREATE TABLE sozinha (cod INTEGER, dsc TEXT)",
              "INSERT INTO sozinha VALUES (3, '3 FILAS'), (1, '0-30 Standard'), (9, '12000 BTU/h')"})
            QVERIFY(QSqlQuery(banco).exec(sql));
    }

    // Qt Test calls this before each row. Two tests change the default locale, and without this
    // reset their last choice would carry over into the tests after them.
    void init() { QLocale::setDefault(QLocale("pt_BR")); }

    // The first list below holds what the three behaviours must do alike. In it, typing over a
    // choice keeps the old key on display, and `AoLimpar` comes only when the field is left or
    // cleared: `'baixa Tab` ends as `BAIXA||`, since leaving the field does not search.
    void whatTheHostSees_data()
    {
        colunasDoCaso();
        const QVariantMap preserva{{"PreservaString", true}};
        const QVariantMap semAutoTab{{"AutoTab", false}};
        const QVariantMap abreAoEnter{{"SeVazioAbreAoEnter", true}};
        // The filter drops the row whose description is null. The keys are text such as X1, hence
        // `ChaveTexto`.
        const QVariantMap pecas{{"cTabela", "peca"}, {"cFiltro", "cod <> 'Z'"}, {"ChaveTexto", true}};

        // The entries are ALTA 42, BAIXA 3, BAIXÍSSIMA 7 and Média 5.
        const QList<Caso> emTodos{
            {"capitals, no apostrophe", "'a'é", "", "field", "AÉ||"},
            {"number found", "'42 Return", "Selecao", "after", "ALTA|42|42"},
            {"number not found", "'99 Return", "AoLimpar " + naoEncontrado, "field", "||"},
            {"number kept", "'99 Enter", "AoLimpar " + naoEncontrado, "field", "99||", preserva},
            {"number beyond 32 bits", "'2147483648 Return", "Estouro.", "field", "2147483648||"},
            {"no AutoTab", "'42 Return Return", "Selecao", "field", "ALTA|42|42", semAutoTab},
            {"Up", "Up", "", "before", "||", semAutoTab},
            {"Down", "'3 Return Down", "Selecao", "after", "BAIXA|3|3", semAutoTab},
            {"Tab skips the key box", "Tab", "", "after", "||"},
            {"Shift+Tab", "Shift+Backtab", "", "before", "||"},
            {"Enter on nothing", "Return", "AoLimpar", "after", "||"},
            {"Enter on a choice", "'3 Return Shift+Backtab Return", "Selecao", "after", "BAIXA|3|3"},
            {"erased", "'3 Return Shift+Backtab Del", "Selecao AoLimpar", "field", "||"},
            {"typing keeps the key box", "'3 Return Shift+Backtab 'x", "Selecao", "field", "X|3|"},
            {"typing in the middle", "'3 Return Shift+Backtab Home Right 'xy", "Selecao", "field",
             "BXYAIXA|3|"},
            {"left after typing", "'3 Return Shift+Backtab 'baixa Tab", "Selecao AoLimpar", "after",
             "BAIXA||"},
            {"left after pasting", "'3 Return Shift+Backtab +x Down", "Selecao AoLimpar", "after", "x||"},
            {"left with no key shown", "'alta Tab", "", "after", "ALTA||"},
            {"blank, Enter", "Backspace Return", "AoLimpar", "after", "||", abreAoEnter},
            {"Clear", "'3 Return Shift+Backtab Clear()", "Selecao AoLimpar", "field", "||"},
            {"Requery", "'3 Return Shift+Backtab Requery()", "Selecao AoLimpar", "field", "||"},
        };
        // These paths need the whole list in memory, so the dynamic behaviour does not run them.
        // Moving through the list changes the state but tells the host nothing until it is
        // confirmed: `Alt+Down Down Down Down Up` passes ALTA, BAIXA and BAIXÍSSIMA, returns to
        // BAIXA and logs no event. Esc and F4 restore what was there before, while Return, Tab and
        // a click confirm.
        const QList<Caso> comListaCheia{
            {"click", "F4 #1", "Selecao", "after", "BAIXA|3|3"},
            {"click after arrows", "Encontrar(5) F4 Up #0", "Selecao Selecao", "after", "ALTA|42|42"},
            {"arrows", "Alt+Down Down Down Down Up", "", "list", "BAIXA|3|3"},
            {"page keys", "F4 PgDown PgDown", "", "list", "Média|5|5"},
            {"page keys, closed", "Encontrar(3) PgDown", "Selecao", "field", "BAIXA|3|3"},
            {"Enter in the list", "F4 Down Return", "Selecao", "after", "ALTA|42|42"},
            {"Enter on no entry", "F4 Return", "AoLimpar", "after", "||"},
            {"Esc takes back", "Encontrar(3) F4 Down Esc", "Selecao", "field", "BAIXA|3|3"},
            {"F4 takes back", "F4 Down F4", "", "field", "||"},
            {"Tab confirms", "F4 Down Tab", "Selecao", "after", "ALTA|42|42"},
            {"Tab on the same entry", "Encontrar(3) F4 Shift+Backtab", "Selecao", "before", "BAIXA|3|3"},
            {"prefix", "'b Return", "", "list", "BAIXA|3|3"},
            {"prefix confirmed", "'mé Return Return", "Selecao", "after", "Média|5|5"},
            {"prefix over a choice", "Encontrar(5) 'b Return", "Selecao", "list", "BAIXA|3|3"},
            {"no such prefix", "'ixa Return", "AoLimpar", "list", "IXA||"},
            {"typing replaces in the list", "Encontrar(5) F4 'x", "Selecao", "list", "X|5|"},
            {"typing in the list", "Encontrar(5) F4 '42 Return", "Selecao Selecao", "after", "ALTA|42|42"},
            {"text key", "'42 Return", "Selecao", "after", "ALTA|42|42", {{"ChaveTexto", true}}},
            {"Enter opens", "Return", "AoLimpar", "list", "||", abreAoEnter},
            {"Encontrar, twice", "Encontrar(7) Encontrar(7)", "Selecao Selecao", "field", "BAIXÍSSIMA|7|7"},
            {"Encontrar, no match", "Encontrar(3) Encontrar(9)", "Selecao", "field", "BAIXA|3|3"},
            {"first", "SelecionaPrimeiro()", "Selecao", "after", "ALTA|42|42"},
            {"first, from elsewhere", "Up SelecionaPrimeiro()", "Selecao", "before", "ALTA|42|42"},
            {"Clear after typing", "'x Clear()", "AoLimpar AoLimpar", "field", "||"},
            {"Requery after typing", "'x Requery()", "AoLimpar AoLimpar", "field", "||"},
        };
        // With `cod = 5` the list holds Média alone, and a search then chooses it without opening
        // the list. Text that does not match it still leads there, but `AoLimpar` is logged first.
        // The last row checks that `AddItem` and `RemoveAll` leave a static list as it was.
        const QList<Caso> noEstatico{
            {"lone entry", "'m Return", "Selecao", "after", "Média|5|5", {{"cFiltro", "cod = 5"}}},
            {"lone other entry",
             "'x Return",
             "AoLimpar Selecao",
             "after",
             "Média|5|5",
             {{"cFiltro", "cod = 5"}}},
            {"key before description", "'x1 Return", "Selecao", "after", "D'ÁGUA|X1|X1", pecas},
            {"no AddItem, no RemoveAll", "Encontrar(3) AddItem(x) RemoveAll()", "Selecao", "field",
             "BAIXA|3|3"},
        };
        // On the emptied list, `SelecionaPrimeiro` logs nothing and F4 does not open it, so the
        // focus remains in the field.
        const QList<Caso> noAddItem{
            {"RemoveAll", "Encontrar(3) RemoveAll() SelecionaPrimeiro() F4", "Selecao AoLimpar", "field",
             "||"},
        };
        // Here a search asks the database. One matching row is chosen at once, while `'ba` matches
        // BAIXA and BAIXÍSSIMA and opens the list with nothing chosen. `Encontrar` takes an SQL
        // condition instead of a key, and finding no row empties the state without `AoLimpar`,
        // whereas a full list keeps its earlier choice.
        const QList<Caso> noDinamico{
            {"one row", "'mé Return", "Selecao", "after", "Média|5|5"},
            {"several rows", "'ba Return", "", "list", "||"},
            {"several rows, chosen", "'ba Return Down Down Return", "Selecao", "after", "BAIXÍSSIMA|7|7"},
            {"no row", "'lta Return", "AoLimpar " + naoEncontrado, "field", "LTA||", preserva},
            {"anywhere", "'lta Return", "Selecao", "after", "ALTA|42|42", {{"PesquisaAtraves", true}}},
            {"asterisk", "'m*d Return", "Selecao", "after", "Média|5|5", {{"ODBC", false}}},
            {"filter", "'ba Return", "Selecao", "after", "BAIXA|3|3", {{"cFiltro", "cod < 5"}}},
            {"too short", "'a Return", "Informe no mínimo 2 letras!", "field", "A||"},
            {"text key", "'y2 Return", "Selecao", "after", "XALE|Y2|Y2", pecas},
            {"pasted apostrophe", "+d'á Return", "Selecao", "after", "D'ÁGUA|X1|X1", pecas},
            {"pasted SQL", "+x'or'1'like'1 Return", "AoLimpar " + naoEncontrado, "field", "||"},
            {"Encontrar, one row", "Encontrar(cod=7)", "Selecao", "field", "BAIXÍSSIMA|7|7"},
            {"Encontrar, several", "Encontrar(cod<6)", "", "list", "||"},
            {"Encontrar, no row", "Encontrar(cod=7) Encontrar(cod=0)", "Selecao", "field", "||"},
            {"Clear empties the list", "'3 Return Shift+Backtab 'x Clear() F4", "Selecao AoLimpar", "field",
             "||"},
        };

        // The behaviour goes into the row's name, as in `static: Up`, which keeps names apart when
        // the same case runs three times.
        const auto acrescenta = [](const char* nome, Comportamento comportamento, const QList<Caso>& casos) {
            for (const Caso& caso : casos)
                completa(QTest::addRow("%s: %s", nome, caso.nome), comportamento, caso);
        };
        acrescenta("static", compEstatico, emTodos + comListaCheia + noEstatico);
        acrescenta("add-item", compAddItem, emTodos + comListaCheia + noAddItem);
        acrescenta("dynamic", compDinamico, emTodos + noDinamico);
    }

    void whatTheHostSees()
    {
        QFETCH(Comportamento, comportamento);
        QFETCH(QVariantMap, propriedades);

        Tela tela(comportamento, propriedades);
        // The calls are made for each behaviour, though they fill the list only for add-item. The
        // log is not emptied before the path starts, so a message caused by one of them would fail
        // the row. The blanks around ALTA and 7 must not appear in the results.
        for (const char* dados : {"42\t ALTA ", "3\tBAIXA", " 7 \tBAIXÍSSIMA", "5\tMédia"})
            tela.chama("AddItem", dados);
        tela.percorre();
    }

    void searchesFindWhatWasTyped_data()
    {
        // This column comes first, so rows have to stream the locale before `completa` adds the
        // rest.
        QTest::addColumn<QString>("local");
        colunasDoCaso();
        // A comma stands for the locale's decimal mark, in what is typed and in the boxes; CR writes a point.
        const QVariantMap fracoes{{"cTabela", "fracao"}};
        const QVariantMap preservaFracoes{{"cTabela", "fracao"}, {"PreservaString", true}};
        // The smallest search length is lowered to 1 so that a single digit such as 7 reaches the
        // search in the dynamic behaviour instead of being refused as too short.
        const QVariantMap ocultas{{"cTabela", "capacidade"}, {"VisibleTxt", false}, {"NroCaractMin", 1}};
        const QVariantMap ocultasDeTexto{
            {"cTabela", "capacidade"}, {"VisibleTxt", false}, {"NroCaractMin", 1}, {"ChaveTexto", true}};
        const QVariantMap visiveis{{"cTabela", "capacidade"}};
        // This is a string of one character, U+0000, not a null or empty string. Pasted inside
        // other text, it must vanish without cutting off what follows.
        const QString nulo(QChar::Null);

        // The keys of fracao are 4, 4.5 and 0.5; those of capacidade are hidden unless said, and its
        // 4800 BTU/h sorts before 48000 BTU/h.
        const QList<Caso> emTodos{
            {"decimal", "'4,5 Return", "Selecao", "after", "MEIO|4,5|4.5", fracoes},
            {"decimal below one", "'0,5 Return", "Selecao", "after", "METADE|0,5|0.5", fracoes},
            {"whole number", "'4 Return", "Selecao", "after", "QUATRO|4|4", fracoes},
            {"decimal that is no key", "'4,4 Return", "AoLimpar " + naoEncontrado, "field", "||", fracoes},
            {"decimal kept", "'4,4 Return", "AoLimpar " + naoEncontrado, "field", "4,4||", preservaFracoes},
            {"whole number that is no key", "'3 Return", "AoLimpar " + naoEncontrado, "field", "||", fracoes},
            {"shown key", "'7 Return", "Selecao", "after", "48000 BTU/h|7|7", visiveis},
            {"number a description shows", "'4800 Return", "Selecao", "after", "4800 BTU/h|2|2", ocultas},
            {"pasted null", "+x" + nulo + "y", "", "field", "xy||"},
        };
        // A hidden key must not be searched, as the user cannot see it. Key 7 exists, but no
        // description starts with 7, so the list opens with nothing chosen. Typing 12 leads to
        // 12000 BTU/h with key 9, not to the entry whose key is 12.
        const QList<Caso> comListaCheia{
            {"hidden key", "'7 Return", "AoLimpar", "list", "7||", ocultas},
            {"hidden text key", "'7 Return", "AoLimpar", "list", "7||", ocultasDeTexto},
            {"digits of a description", "'12 Return Return", "Selecao", "after", "12000 BTU/h|9|9", ocultas},
            {"pasted null, searched", "+mé" + nulo + "dia Return", "", "list", "Média|5|5"},
        };
        // The same searches end differently here: no match gives the message and clears the field,
        // and a single match is chosen by the first Return.
        const QList<Caso> noDinamico{
            {"hidden key", "'7 Return", "AoLimpar " + naoEncontrado, "field", "||", ocultas},
            {"hidden text key", "'7 Return", "AoLimpar " + naoEncontrado, "field", "||", ocultasDeTexto},
            {"digits of a description", "'12 Return", "Selecao", "after", "12000 BTU/h|9|9", ocultas},
            {"pasted null, searched", "+mé" + nulo + "dia Return", "Selecao", "after", "Média|5|5"},
        };

        const QList<std::pair<const char*, Comportamento>> comportamentos{
            {"static", compEstatico}, {"add-item", compAddItem}, {"dynamic", compDinamico}};
        for (const char* local : {"pt_BR", "en_US"}) {
            const QChar marca = QLocale(local).decimalPoint().front();
            for (const auto& [nome, comportamento] : comportamentos) {
                for (const Caso& caso :
                     emTodos + (comportamento == compDinamico ? noDinamico : comListaCheia)) {
                    Caso noLocal = caso;
                    // Commas in the steps are replaced without exception, so a row cannot use one
                    // for anything but a decimal mark.
                    noLocal.passos.replace(u',', marca);
                    // Only the field and the key box follow the locale. For en_US, `MEIO|4,5|4.5`
                    // is cut into `MEIO|4,5` and `4.5`, the comma in the first piece becomes a
                    // point, and the result is `MEIO|4.5|4.5`.
                    noLocal.estado = caso.estado.section(u'|', 0, 1).replace(u',', marca) + '|' +
                                     caso.estado.section(u'|', 2);
                    completa(QTest::addRow("%s, %s: %s", local, nome, caso.nome) << local, comportamento,
                             noLocal);
                }
            }
        }
    }

    void searchesFindWhatWasTyped()
    {
        QFETCH(QString, local);
        QFETCH(Comportamento, comportamento);
        QFETCH(QVariantMap, propriedades);
        // Set before the control is built, so that its whole life runs under the row's locale.
        QLocale::setDefault(QLocale(local));

        Tela tela(comportamento, propriedades);
        QSqlQuery linhas(QSqlDatabase::database("lookup"));
        // The add-item list takes the order in which rows are added, so they are read sorted by
        // description. 4800 BTU/h then precedes 48000 BTU/h, and a search for 4800 meets the right
        // one first.
        QVERIFY(linhas.exec("SELECT cod, dsc FROM " + propriedades.value("cTabela", "velocidade").toString() +
                            " Order By dsc"));
        // `QVariant` writes numbers with a point in any locale. Under pt_BR the control therefore
        // receives 4.5 as text and must still show 4,5.
        while (linhas.next())
            tela.chama("AddItem", linhas.value(0).toString() + '\t' + linhas.value(1).toString());
        tela.percorre();
    }

    void keysComeBackExactly_data()
    {
        QTest::addColumn<QString>("local");
        // The typed 4,5 and 4.5 are both compared with this one state, so either mark has to be
        // understood in either locale and shown with the locale's own.
        QTest::addColumn<QString>("estado");
        QTest::newRow("comma") << "pt_BR"
                               << "MEIO|4,5|4.5";
        QTest::newRow("point") << "en_US"
                               << "MEIO|4.5|4.5";
    }

    void keysComeBackExactly()
    {
        QFETCH(QString, local);
        QLocale::setDefault(QLocale(local));
        // Without `AutoTab` the focus stays in the field after a choice. The searches that follow
        // would otherwise be typed into the next field.
        Tela tela(compAddItem, {{"AutoTab", false}});
        // The last two keys differ by 1 at a size where a 32-bit float cannot tell them apart:
        // 16777217 would round to 16777216. The keys also mix text, whole numbers and both decimal
        // marks.
        for (const char* dados :
             {"A1\tTEXTO", "4\tINTEIRO", "4,5\tMEIO", "26.1\tPONTO", "16777217\tIMPAR", "16777216\tPAR"})
            tela.chama("AddItem", dados);

        // Each pair holds the value sought and the key that `CR` must return. The float 26.1f is
        // not exactly 26.1 once widened to double, yet has to find it. Text keys match by case, so
        // a1 finds nothing, and neither does a null.
        const QList<std::pair<QVariant, QVariant>> buscas{{16777217, 16777217}, {4.5, 4.5},    {4.0, 4},
                                                          {"4.5", 4.5},         {26.1f, 26.1}, {"4,5", 4.5},
                                                          {"A1", "A1"},         {"a1", {}},    {{}, {}}};
        for (const auto& [procurada, chave] : buscas) {
            // A failed `Encontrar` on a full list keeps the earlier choice, so without this step
            // the searches that expect nothing would see the previous key.
            tela.chama("Clear");
            tela.chama("Encontrar", procurada);
            QCOMPARE(tela.cr(), chave);
        }
        for (const char* passos : {"Clear() '4,5 Return", "Clear() '4.5 Return"}) {
            tela.faz(passos);
            QTEST(tela.estado(), "estado");
        }
        // Neither 4 nor 4,5 may answer to 4,2, so the number must not be cut or rounded to a
        // nearby key.
        tela.faz("'4,2 Return");
        QCOMPARE(tela.cr(), QVariant());
    }

    void digitsFindTheStartOfAnEntryWhereTheKeysAreHidden()
    {
        for (const bool comChaves : {true, false}) {
            Tela tela(compAddItem, {{"VisibleTxt", comChaves}});
            tela.chama("AddItem", "9\t12000 BTU/h");
            tela.chama("AddItem", "12\t36000 BTU/h");
            // With the keys shown, 12 is the key of 36000 BTU/h and one Return chooses it. With
            // them hidden, 12 can only be the start of 12000 BTU/h: the first Return opens the
            // list there and the second confirms.
            tela.faz(comChaves ? "'12 Return" : "'12 Return Return");
            QCOMPARE(tela.cr().toInt(), comChaves ? 12 : 9);
            QCOMPARE(tela.eventos(), "Selecao");
        }
    }

    // A list of one entry is normally chosen whatever is typed, as `'x` shows. A number is the
    // exception while the keys are hidden: 3 chooses 3 FILAS and 0 chooses 0-30 Standard, but 2,
    // 30 and 40 choose nothing and open the list. The digits 12 only begin 12000, so they mark the
    // entry and wait for a second Return.
    void aLoneEntryIsChosenOnlyByWhatItShows_data()
    {
        QTest::addColumn<int>("chave");
        colunasDoCaso();
        const QVariantMap ocultas{{"VisibleTxt", false}};
        const QVariantMap ocultasDeTexto{{"VisibleTxt", false}, {"ChaveTexto", true}};
        const QVariantMap visiveis{{"VisibleTxt", true}};
        const QString filas = "3 FILAS|3|3", padrao = "0-30 Standard|1|1";

        // Each list holds one entry of sozinha, named by its key: 3 FILAS 3, 0-30 Standard 1, 12000 BTU/h 9.
        const QList<std::pair<int, Caso>> casos{
            {3, {"the number it shows", "'3 Return", "Selecao", "after", filas, ocultas}},
            {3, {"another number", "'2 Return", "AoLimpar", "list", "2||", ocultas}},
            {3,
             {"another number, then the list", "'2 Return Return", "AoLimpar AoLimpar", "after", "2||",
              ocultas}},
            {3, {"another number, text keys", "'2 Return", "AoLimpar", "list", "2||", ocultasDeTexto}},
            {1, {"the first number of a range", "'0 Return", "Selecao", "after", padrao, ocultas}},
            {1, {"the last number of a range", "'30 Return", "AoLimpar", "list", "30||", ocultas}},
            {1, {"a number past a range", "'40 Return", "AoLimpar", "list", "40||", ocultas}},
            {9, {"the start of its number", "'12 Return", "", "list", "12000 BTU/h|9|9", ocultas}},
            {9,
             {"the start of its number, confirmed", "'12 Return Return", "Selecao", "after",
              "12000 BTU/h|9|9", ocultas}},
            {1, {"the start of its description", "'0-30 Return", "Selecao", "after", padrao, ocultas}},
            {3, {"other text", "'x Return", "AoLimpar Selecao", "after", filas, ocultas}},
            {3, {"its key", "'3 Return", "Selecao", "after", filas, visiveis}},
            {3, {"another key", "'2 Return", "AoLimpar " + naoEncontrado, "field", "||", visiveis}},
        };
        for (const auto& [nome, comportamento] :
             {std::pair{"static", compEstatico}, std::pair{"add-item", compAddItem}}) {
            for (const auto& [chave, caso] : casos)
                completa(QTest::addRow("%s: %s", nome, caso.nome) << chave, comportamento, caso);
        }
    }

    void aLoneEntryIsChosenOnlyByWhatItShows()
    {
        QFETCH(Comportamento, comportamento);
        QFETCH(int, chave);
        QFETCH(QVariantMap, propriedades);

        // For the static behaviour the filter reduces the table to one row. The add-item list gets
        // the same row from the `AddItem` call below.
        propriedades.insert({{"cTabela", "sozinha"}, {"cFiltro", QString("cod = %1").arg(chave)}});
        Tela tela(comportamento, propriedades);
        QSqlQuery entrada(QSqlDatabase::database("lookup"));
        QVERIFY(entrada.exec(QString("SELECT cod, dsc FROM sozinha WHERE cod = %1").arg(chave)));
        QVERIFY(entrada.next());
        tela.chama("AddItem", entrada.value(0).toString() + '\t' + entrada.value(1).toString());
        // Confirms the premise of the test, that exactly one entry is listed, before the path is
        // walked.
        QCOMPARE(tela.entradas(), entrada.value(1).toString());
        tela.percorre();
    }

    void addItemSplitsKeysFromTheDescription()
    {
        // Two names in `Chave` mean that the first two parts of each added line are keys and the
        // remainder is the description. `ChaveTexto` keeps the leading zero of 07.
        Tela tela(compAddItem, {{"Chave", "cod, ordem"}, {"ChaveTexto", true}, {"Titulo", "T"}});
        // The blank line adds no entry. In the second, b loses its blanks and the description
        // keeps its own tab, as `ALTA\tX`.
        for (const char* dados : {" \t ", "07\t b \tALTA\tX", "07\tc\tBAIXA"})
            tela.chama("AddItem", dados);
        QCOMPARE(tela.estado(), "||");

        // Both entries have 07 as their first key. Each match logs `Selecao` and the last one
        // stays chosen, so the second key is c. Key columns outside 0 and 1 give an invalid value.
        tela.chama("Encontrar", "07");
        QCOMPARE(tela.eventos(), "Selecao Selecao");
        QCOMPARE((QVariantList{tela.cr(-1), tela.cr(0), tela.cr(1), tela.cr(2)}),
                 (QVariantList{{}, "07", "c", {}}));

        // Two keys and a description need three parts, and this line has two. The failed call
        // reports a critical message and adds no entry, as the last check of the test confirms.
        tela.chama("AddItem", "8\tSEM ORDEM");
        QVERIFY(tela.eventos().startsWith("Problemas no Additem!\r\n"));
        QCOMPARE(tela.ambiente.ultimoIcone, Icone::Critico);

        // A name list of blanks counts as no keys at all, which `AddItem` refuses with a message
        // of its own.
        tela.define("Chave", "   ");
        tela.chama("AddItem", "8\tSEM CHAVE");
        QCOMPARE(tela.eventos(), "Nro de chaves deve ser diferente de 0(zero)!");
        QCOMPARE(tela.ambiente.ultimoTitulo, "Dorvi T");
        QCOMPARE(tela.entradas(), "ALTA\tX,BAIXA");
    }

    void staticListFollowsItsSettings()
    {
        // A blank order falls back to sorting by description.
        Tela tela(compEstatico, {{"cOrderBy", " "}});
        QCOMPARE(tela.entradas(), "ALTA,BAIXA,BAIXÍSSIMA,Média");

        tela.chama("Encontrar", 5);
        tela.define("cFiltro", "cod < 10");
        tela.define("cOrderBy", "cod desc");
        // Assigning the same connection again reads the list with the new filter and order. Of the
        // keys below 10, descending order gives 7, 5 and 3. The choice of 5 survives, and the host
        // is not told of it a second time.
        tela.define("ConexaoDB", QVariant::fromValue(QSqlDatabase::database("lookup")));
        QCOMPARE(tela.entradas(), "BAIXÍSSIMA,Média,BAIXA");
        QCOMPARE(tela.estado(), "Média|5|5");

        // Setting the text only displays it. Although an entry BAIXA exists, its key is not looked
        // up, the earlier key is dropped and no event is logged.
        tela.define("Text", "BAIXA");
        QCOMPARE(tela.estado(), "BAIXA||");
        QCOMPARE(tela.eventos(), "Selecao");
    }

    void failuresAreToldAndLeaveAUsableControl()
    {
        // Sorted by `cod`, the row Z with its null description comes last. The load fails there
        // and keeps the two entries already read. A null in a key column, such as the weight of
        // Y2, is no failure and comes back as null.
        Tela tela(compEstatico, {{"cTabela", "peca"}, {"Chave", "cod, peso"}, {"cOrderBy", "cod"}});
        QCOMPARE(tela.eventos(), erroNoProcesso + "Uso inválido de Null");
        QCOMPARE(tela.ambiente.ultimoTitulo, "SOLVERA");
        QCOMPARE(tela.entradas(), "D'ÁGUA,XALE");
        tela.chama("Encontrar", "X1");
        QCOMPARE(tela.cr(1), 4.5);
        tela.chama("Encontrar", "Y2");
        QVERIFY(tela.cr(1).isNull());

        // The column does not exist, so the query itself fails. Besides the message, the check on
        // the override cursor makes sure that none is left set after the failure.
        tela.define("cFiltro", "nada = 1");
        tela.chama("Requery");
        QCOMPARE(tela.eventos(), "Selecao Selecao " + erroNoProcesso + "no such column: nada");
        QVERIFY(!QApplication::overrideCursor());

        // A valid filter is enough to recover. It leaves X1 with 4.5, because neither null nor 1
        // is greater than 2.
        tela.define("cFiltro", "peso > 2");
        tela.faz("Requery() SelecionaPrimeiro()");
        QCOMPARE(tela.eventos(), "AoLimpar Selecao");

        // The behaviour can change while the control is in use. A dynamic `Encontrar` without a
        // condition is refused and leaves the current choice untouched.
        tela.define("Comportamento", static_cast<int>(compDinamico));
        tela.chama("Encontrar", QVariant());
        QCOMPARE(tela.eventos(), "Filtro não informado!");
        QCOMPARE(tela.estado(), "D'ÁGUA|X1|X1");
    }

    // `Tela` assigns the connection while the control is in add-item mode, which does not keep it.
    // After the switch to static, `Requery` therefore has nothing to read from and reports an
    // error.
    void addItemListKeepsNoConnection()
    {
        Tela tela(compAddItem);
        tela.define("Comportamento", static_cast<int>(compEstatico));
        tela.chama("Requery");
        QVERIFY(tela.eventos().startsWith(erroNoProcesso));
    }

    void wheelAndPassingFocusLossChangeNothing()
    {
        Tela tela(compEstatico);
        tela.chama("Encontrar", 3);
        // One wheel step downwards, sent straight to the box. An ordinary combo box would move to
        // the next entry, which here would change the choice unnoticed.
        QWheelEvent roda({}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tela.combo, &roda);
        QCOMPARE(tela.estado(), "BAIXA|3|3");

        // Composed accents arrive as committed text and not as key presses, so they need the same
        // treatment by another route: á becomes Á and the apostrophe is dropped.
        QInputMethodEvent acento;
        acento.setCommitString("á'");
        QApplication::sendEvent(tela.combo, &acento);
        // Losing the focus to another window or to a popup does not count as leaving the field.
        // The key box keeps 3 and no `AoLimpar` is logged, unlike when Tab follows the typing.
        for (const auto motivo : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
            QFocusEvent perda(QEvent::FocusOut, motivo);
            QApplication::sendEvent(tela.combo, &perda);
        }
        QCOMPARE(tela.estado(), "Á|3|");
        QCOMPARE(tela.eventos(), "Selecao");
    }

    // Plays a grid that removes its cell editor as soon as the focus is to move on, so the control
    // is hidden and scheduled for deletion while it still handles the key that confirmed the
    // choice.
    void servesAsANarrowCellEditor()
    {
        struct Grade : QWidget {
            bool focusNextPrevChild(bool) override
            {
                editor->hide();
                editor->deleteLater();
                return true;
            }
            // The pointer turns null when the editor is deleted, which is how the end of the test
            // sees that it is gone.
            QPointer<QWidget> editor;
        } grade;
        grade.editor = criaControle(classeDorvik, {{"Comportamento", 2}, {"VisibleTxt", false}}, &grade);
        const QString longa = "UMA DESCRIÇÃO BEM MAIS LARGA DO QUE A CÉLULA";
        QMetaObject::invokeMethod(grade.editor, "AddItem", Q_ARG(QVariant, "1\t" + longa));
        grade.editor->setGeometry(0, 0, 80, 24);
        grade.show();
        QVERIFY(QTest::qWaitForWindowActive(&grade));
        grade.editor->setFocus();

        auto* combo = grade.editor->findChild<QComboBox*>();
        const int larguraDoTexto = combo->fontMetrics().horizontalAdvance(longa);
        // The inner box must keep the size of the cell even when asked to fit its contents. The
        // wish for more room shows in the control's size hint and in the width of the open list
        // instead.
        combo->adjustSize();
        QCOMPARE(combo->size(), QSize(80, 24));
        QVERIFY(grade.editor->sizeHint().width() > larguraDoTexto);
        QTest::keyClick(grade.windowHandle(), Qt::Key_F4);
        QTest::keyClick(grade.windowHandle(), Qt::Key_Down);
        QVERIFY(combo->view()->viewport()->width() > larguraDoTexto);
        // The cursor stands at the start, so the narrow cell shows the beginning of the long text.
        QCOMPARE(combo->lineEdit()->cursorPosition(), 0);

        QTest::keyClick(grade.windowHandle(), Qt::Key_Return);
        // The deletion is deferred to the event loop, so the check has to wait for it.
        QTRY_VERIFY(!grade.editor);
    }

    void laysOutItsTwoBoxes()
    {
        QWidget pai;
        QWidget* dorvik = criaControle(classeDorvik, {}, &pai);
        pai.show();
        // Gives the control's width, the list box's width, and the key box's position and width,
        // with zeros for a hidden key box. `isVisible` is true only under a shown parent, hence
        // the earlier `show`.
        const auto medidas = [dorvik] {
            const QWidget* chave = dorvik->findChild<QWidget*>("txtFk");
            return QList{dorvik->width(), dorvik->findChild<QWidget*>("cmbFk")->width(),
                         chave->isVisible() ? chave->x() : 0, chave->isVisible() ? chave->width() : 0};
        };
        // The control does not shrink to 100 while the key box is visible: the list box takes 133,
        // the key box starts at 144 after a gap of 11, and its 31 end at 175. A wider key box
        // extends the control to 144 + 53 = 197. Hidden, it needs no room and the list box takes
        // the whole 100.
        dorvik->resize(100, 24);
        QCOMPARE(medidas(), (QList{175, 133, 144, 31}));
        dorvik->setProperty("WidthTxt", 800);
        QCOMPARE(medidas(), (QList{197, 133, 144, 53}));
        dorvik->setProperty("VisibleTxt", false);
        dorvik->resize(100, 24);
        QCOMPARE(medidas(), (QList{100, 100, 0, 0}));
    }

    void settingsSurviveWritingAndReading()
    {
        QWidget pai;
        QWidget* original = criaControle(classeDorvik, {}, &pai);
        // A control with default values writes nothing, so a setting appears in the bag only once
        // it differs from its default.
        QCOMPARE(gravados(original).nomes(), QStringList());

        const QVariantMap propriedades{
            {"Comportamento", 1},        {"Chave", " a , b"},       {"WidthTxt", 600},
            {"cDescricao", "d"},         {"cTabela", "t"},          {"cFiltro", "f"},
            {"cOrderBy", "o"},           {"BackColor", 0x010203},   {"BackColorTxt", 0x0000FF},
            {"BackColorCmb", 0xFF0000},  {"Enabled", false},        {"Font", QFont("Serif", 15)},
            {"ForeColor", 0x00FF00},     {"VisibleTxt", false},     {"ODBC", false},
            {"AutoTab", false},          {"PesquisaAtraves", true}, {"PreservaString", true},
            {"ChaveTexto", true},        {"NroCaractMin", 4},       {"Titulo", "T"},
            {"SeVazioAbreAoEnter", true}};
        // `PropertyChanged` is announced for six of these assignments, not for each of them. The
        // map is walked in the order of its names, not in the order written above.
        const QSignalSpy avisos(original, SIGNAL(PropertyChanged(QString)));
        for (const auto& [nome, valor] : propriedades.asKeyValueRange())
            QVERIFY(original->setProperty(qPrintable(nome), valor));
        QCOMPARE(avisos.size(), 6);

        const PropertyBag ajustes = gravados(original);
        QCOMPARE(
            ajustes.nomes().join(u' '),
            "autotab backcolor backcolorcmb backcolortxt chaves chavetexto codigo comportamento descricao "
            "enabled filtro font forecolor nrocaracteres nrochaves odbc orderby pesquisaatraves "
            "preservastring tabela tamanho titulo vazioabreaoenter visibletxt");
        // The two names in ` a , b` are counted and trimmed, and the first one is also saved as
        // `Codigo`. The bag finds it despite the capital letter, although it lists its names in
        // lower case.
        QCOMPARE(ajustes.ReadProperty("Codigo"), "a");
        QCOMPARE(ajustes.ReadProperty("NroChaves"), 2);

        // Covers the way back in two steps: the copy must write the same bag and also return the
        // original values through its properties.
        QWidget* copia = criaControle(classeDorvik, ajustes, &pai);
        QVERIFY(gravados(copia) == ajustes);
        for (const auto& [nome, valor] : propriedades.asKeyValueRange())
            QCOMPARE(copia->property(qPrintable(nome)), valor);
        const QLineEdit* campo = copia->findChild<QComboBox*>()->lineEdit();
        // Colour numbers hold blue in the high byte, so 0xFF0000 is blue and not red. The active
        // group is named explicitly because the control is disabled and would otherwise be asked
        // for its disabled colours.
        QCOMPARE(campo->palette().color(QPalette::Active, QPalette::Base), Qt::blue);
        QCOMPARE(campo->palette().color(QPalette::Active, QPalette::Text), Qt::green);
        QCOMPARE(campo->font().pointSize(), 15);
        QVERIFY(!campo->isEnabled());

        // On reading, the number of keys is a saved setting of its own. Two names without a saved
        // count leave it at 1, whereas assigning `Chave` counts them.
        QCOMPARE(criaControle(classeDorvik, {{"chaves", "a, b"}}, &pai)->property("NroChaves"), 1);
    }

    void aboutBoxIsModalAndOffersSystemInfo()
    {
        Tela tela(compDinamico);
        QStringList textos;
        // The timer has to be set before the dialog opens, since `ShowAboutBox` blocks until it
        // closes. It fires inside the dialog's own event loop, where `textos` is still alive on
        // the stack of this function.
        QTimer::singleShot(0, this, [&textos] {
            QWidget* sobre = QApplication::activeModalWidget();
            for (const QLabel* rotulo : sobre->findChildren<QLabel*>())
                textos << rotulo->text();
            const auto botoes = sobre->findChildren<QPushButton*>();
            // The last button, which asks for the system information, must be clicked while the
            // box is open. The first one then closes it and lets the blocked call return.
            botoes.last()->click();
            botoes.first()->click();
        });
        tela.chama("ShowAboutBox");
        QVERIFY(textos.contains("Versão 2.0.0"));
        QCOMPARE(tela.eventos(), "System Information Is Unavailable At This Time");
        // The dialog must not remain as a hidden child once it is closed.
        QVERIFY(!tela.findChild<QDialog*>());
    }

private:
    // Holds the database file for the whole run and removes the folder when the test object is
    // destroyed.
    QTemporaryDir mPasta;
};

// Creates the `QApplication` that widgets need before the tests run. The moc output is included
// below because classes with `Q_OBJECT` are defined in this source file and not in a header.
QTEST_MAIN(DorvikTest)
#include "dorvik_test.moc"

/*
 * Drives the Tavik control with simulated keys, clipboard, menu and mouse and checks the text,
 * value, focus and events that result. Tables give the settings and a string of keys, where names
 * in braces are special keys and text in square brackets is composed; the test bodies build a
 * fresh screen for each case, tab into the control and send them. Host hooks onto the control by
 * member name, to record its signals in order and, where a test asks, to replace key codes or
 * cancel an edit. The default locale decides the decimal mark, so it is set before the screen is
 * built.
 */
#include "tests/controls/tela_com_tavik.h"

#include "tests/support/tabela_de_dados.h"

#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>

namespace {

/// A text written as under Portuguese settings, as English ones write it: the two marks change places.
QString comPonto(QString texto)
{
    // The underscore holds the place of the points while the commas change, so 1.234,5 becomes
    // 1,234.5; the texts must therefore have no underscore of their own.
    return texto.replace('.', '_').replace(',', '.').replace('_', ',');
}

} // namespace

/// Listens to a control by member name, and interferes when told to.
class Host : public QObject {
    Q_OBJECT

public:
    // Connects first the recorder to each signal the control's own class declares, then the two
    // slots that replace codes. Direct connections run in the order they were made, so the event's
    // name is already in the list when troca() adds the code to it. The codes travel by reference,
    // and what a slot writes goes back to the control.
    explicit Host(QWidget* campo) : mCampo(campo)
    {
        const QMetaObject* classe = campo->metaObject();
        const QMetaMethod anotador = metaObject()->method(metaObject()->indexOfSlot("anota()"));
        for (int i = classe->methodOffset(); i < classe->methodCount(); ++i) {
            if (classe->method(i).methodType() == QMetaMethod::Signal)
                connect(campo, classe->method(i), this, anotador);
        }
        connect(campo, SIGNAL(KeyDown(int&, int)), SLOT(trocaTecla(int&)));
        connect(campo, SIGNAL(KeyPress(int&)), SLOT(trocaCaractere(int&)));
    }

    QStringList eventos;
    bool veta = false;
    QMap<int, int> teclas, caracteres;

private slots:
    void anota()
    {
        eventos << mCampo->metaObject()->method(senderSignalIndex()).name();
        // The veto answers from inside the InicioEdicao signal, before the control has applied the
        // change.
        if (veta && eventos.last() == "InicioEdicao")
            QMetaObject::invokeMethod(mCampo, "CancelarEdicao");
    }
    void trocaTecla(int& codigo) { troca(codigo, teclas); }
    void trocaCaractere(int& codigo) { troca(codigo, caracteres); }

private:
    void troca(int& codigo, const QMap<int, int>& trocas)
    {
        // Records the code as the control sent it, then replaces it; a code without an entry stays
        // as it is.
        eventos.last() += QString::number(codigo);
        codigo = trocas.value(codigo, codigo);
    }

    QWidget* mCampo;
};

class TavikTecladoTest : public QObject {
    Q_OBJECT

private slots:
    // Tests change the default locale, and without this a later test would inherit the last one.
    void init() { QLocale::setDefault(brasil); }

    // Each row starts in a field just entered by Tab. Unless cFoco places the caret, a one-line
    // box has its content selected then, so the first character typed replaces it. A foco of 0
    // means that the field kept the focus, 1 that it went to the next field and -1 to the one
    // before.
    void typing_data()
    {
        QTest::addColumn<QLocale>("local");
        QTest::addColumn<PropertyBag>("ajustes");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<int>("foco");

        const PropertyBag sinal = com(inteiro, "cNegativo");
        const PropertyBag quatro = com(decimal, "MaxLength", 4);
        // On entering, 26,50 is shown plainly as 26,5, four characters, and so the field is full
        // before a key is typed. Typing 12.5 over the selection fills it anew and moves on;
        // arriving or moving the caret must not.
        const PropertyBag cheio = com(com(quatro, "cAutoTab"), "Value", 26.5);
        const PropertyBag digitos = com(livre, "cTextoNumérico");
        const PropertyBag travado = com(com(sinal, "Locked"), "Value", 12);
        // Texts are written as under Portuguese settings. A text field's value is its text.
        const struct {
            // Some rows turn on counts. The two shown decimals are reckoned in even before they
            // are typed, so the fourteenth 9 is left out of 99999999999999,999: 13 and 2 make
            // fifteen. Leading zeros don't count, which lets 0,0123456789012345 keep sixteen
            // decimals. Taking the mark out of 1234567890123,45 would give fifteen whole digits
            // and two decimals, seventeen, and so the mark stays.
            const char* nome;
            PropertyBag ajustes;
            // While the focus stays, the text shows what was typed and the value is already
            // rounded: 1.005 reads 1,005 with a value of 1.01. Formatting waits until the field is
            // left. The sign goes to the front and the caret stays beside its digit: 123 with the
            // caret after the 1, then - and 0, gives -1023.
            QString teclas, texto;
            QVariant valor;
            int foco = 0;
        } casos[] = {
            {"either mark, once", decimal, "1.5,2", "1,52", 1.52},
            {"a comma as the mark", decimal, "1,5", "1,5", 1.5},
            {"a mark over a selected one", com(decimal, "Value", 1.5), ".2", ",2", 0.2},
            {"rounded while typing", decimal, "1.005", "1,005", 1.01},
            {"formatted on leaving", decimal, "1234.5{Return}", "1.234,50", 1234.5, 1},
            {"plain on entering", com(decimal, "Value", 1234.5), "", "1234,5", 1234.5},
            {"a mark alone", decimal, ",{Down}", "0,00", 0.0, 1},
            {"a sign alone", com(decimal, "cNegativo"), "-{Up}", "0,00", 0.0, -1},
            {"sign, mark, digit", com(decimal, "cNegativo"), "-.5{Enter}", "-0,50", -0.5, 1},
            {"sign before a bare mark", com(decimal, "cNegativo"), ".5-2", "-0,52", -0.52},
            {"emptied", com(decimal, "Value", 3), "{Del}{Tab}", "", "", 1},
            {"digits only", inteiro, "1.a-,&(2", "12", 12.0},
            {"the sign keeps the caret", sinal, "123{Home}{Right}-0", "-1023", -1023.0},
            {"the sign toggles", sinal, "123{Left}--0", "1203", 1203.0},
            {"a digit before the sign", sinal, "-5{Home}1", "0", 0.0},
            {"no room for the sign", com(sinal, "MaxLength", 2), "12-", "12", 12.0},
            {"the limit stops typing", quatro, "26.55", "26,5", 26.5},
            {"the limit spares the format", quatro, "26{Return}", "26,00", 26.0, 1},
            {"typing over a long value", com(quatro, "Value", 12345.67), "89", "89", 89.0},
            {"shortening a long value", com(quatro, "Value", 123456), "{End}{Backspace}7", "12345", 12345.0},
            {"Esc restores a number", com(decimal, "Value", 1234.5), "7{Esc}1", "1234,51", 1234.51},
            // A double carries fifteen digits, and the box shows its decimals.
            {"fifteen digits", com(inteiro, "cMilhar"), "12345678901234567890{Tab}", "123.456.789.012.345",
             123456789012345.0, 1},
            {"fifteen digits with the decimals", decimal, "99999999999999,999{Tab}", "9.999.999.999.999,99",
             9999999999999.99, 1},
            {"decimals past the shown ones", decimal, "0,01234567890123456", "0,0123456789012345", 0.01},
            {"no mark taken out of fifteen digits", com(decimal, "Value", 1234567890123.45),
             "{End}{Left}{Left}{Backspace}{Left}{Del}{Shift+Right}{Ctrl+X}{Right}{Del}", "1234567890123,4",
             1234567890123.4},
            {"auto-tab when full", cheio, "12.5", "12,50", 12.5, 1},
            {"no auto-tab on arriving or moving", cheio, "{Left}{Home}{End}", "26,5", 26.5},
            {"no auto-tab on coming back", cheio, "{Tab}{Shift+Backtab}", "26,5", 26.5},
            {"locked", travado, "3-{Del}{Backspace}[4]{Ctrl+X}{Esc}", "12", 12.0},
            {"composed digits", inteiro, "[1é2]", "12", 12.0},
            {"caret at the start", com(com(inteiro, "Value", 12), "cFoco", 1), "3", "312", 312.0},
            {"caret at the end", com(com(inteiro, "Value", 12), "cFoco", 2), "3", "123", 123.0},
            {"upper case, no apostrophe", maiusculas, "d'[á]gua (&%$#)", "DÁGUA (&%$#)"},
            {"lower case", com(livre, "cCase", int(tCase::tvMinusculas)), "Ab[Ç]", "abç"},
            {"single spaces", livre, " a  b{Left}{Left} [ ]", "a b"},
            {"any spaces", com(livre, "cEspacoUnico", false), " a  b", " a  b"},
            {"composed text and the limit", com(livre, "MaxLength", 2), "a[éí]", "aé"},
            {"Esc restores a text", com(livre, "Text", "ab"), "x{Tab}{Shift+Backtab}y{Esc}z", "xz"},
            {"digit text", digitos, "1a 23{Backspace}{Home}{Del}{Esc}{Down}", "2"},
            {"digit text with spaces", com(digitos, "cTxtNumEspaços"), "1a 2{Return}", "1 2", {}, 1},
            {"lines", variasLinhas, "a{Return}{Return} b {Return}cd{Backspace}{Up}{Down}", "a\nb c"},
            {"Enter on arriving spares the lines", com(variasLinhas, "Text", "ab"), "{Return}", "ab"},
            {"Tab leaves the lines", com(variasLinhas, "MaxLength", 3), "a{Return}bc{Tab}", "a\nb", {}, 1},
            {"required and empty", com(livre, "cPermiteNulo", false), "{Return}{Tab}a", "a"},
            {"required and filled", com(inteiro, "cPermiteNulo", false), "{Up}1{Up}", "1", 1.0, -1},
        };
        for (const auto& caso : casos) {
            const QVariant valor = caso.valor.isValid() ? caso.valor : caso.texto;
            QTest::addRow("%s, comma", caso.nome)
                << brasil << caso.ajustes << caso.teclas << caso.texto << valor << caso.foco;
            // The keys are the same as in the row above; only the expected text changes marks,
            // because a point or a comma alike types the mark of the locale.
            QTest::addRow("%s, point", caso.nome)
                << eua << caso.ajustes << caso.teclas << comPonto(caso.texto) << valor << caso.foco;
        }
    }

    void typing()
    {
        QFETCH(QLocale, local);
        QFETCH(PropertyBag, ajustes);
        QFETCH(QString, teclas);
        QLocale::setDefault(local);
        TelaComTavik tela(ajustes);
        tela.tecla("{Tab}" + teclas);
        QTEST(tela.texto(), "texto");
        QTEST(tela.valor(), "valor");
        QTEST(tela.foco(), "foco");
    }

    void orderOfEvents_data()
    {
        const auto caso = colunas<PropertyBag, QString, QString>({"ajustes", "teclas", "eventos"});
        // Typing a: 65 is the key and 97 the character. InicioEdicao comes with the first change
        // only, so the second a repeats the rest without it.
        const QString umA = "KeyDown65 InicioEdicao KeyPress97 Mudou Change KeyUp";
        // Delete reports its character before its key, the reverse of a letter.
        const QString apaga = "InicioEdicao KeyPress46 KeyDown46 Mudou Change KeyUp";
        caso("one edit", livre, "aa", umA + " KeyDown65 KeyPress97 Mudou Change KeyUp");
        caso("Esc ends it", livre, "a{Esc}a", umA + " KeyDown27 Mudou Change KeyPress27 KeyUp " + umA);
        caso("Esc without one", livre, "{Esc}", "KeyDown27 CancelouEdicao KeyUp");
        caso("a refused sign starts one", inteiro, "-", "KeyDown189 InicioEdicao KeyUp");
        caso("a refused space does not", livre, " ", "KeyDown32 KeyUp");
        // Enter moves the focus before the key is released, so the next field gets the release and
        // no KeyUp is recorded.
        caso("Enter", inteiro, "{Return}", "KeyDown13 aoENTER");
        caso("Up in a text", livre, "{Up}", "aoENTER KeyDown38");
        caso("Up in a number", inteiro, "{Up}", "KeyDown38");
        caso("Enter in lines", variasLinhas, "{Return}",
             "KeyDown13 InicioEdicao KeyPress13 Mudou Change KeyUp");
        caso("Delete all", com(livre, "Text", "ab"), "{Del}", apaga);
        caso("Delete one", com(com(variasLinhas, "Text", "ab"), "cFoco", 1), "{Del}", apaga);
        caso("Delete nothing", inteiro, "{Del}", "KeyDown46 KeyUp");
        // Dropping six characters takes the last space and KeyUp off the end: the full field has
        // moved on, and the release goes to the next.
        caso("auto-tab takes the release", com(com(livre, "cAutoTab"), "MaxLength", 1), "a", umA.chopped(6));
    }

    void orderOfEvents()
    {
        QFETCH(PropertyBag, ajustes);
        QFETCH(QString, teclas);
        TelaComTavik tela(ajustes);
        tela.tecla("{Tab}");
        // Attached after Tab so that what happens on entering isn't recorded.
        Host host(tela.campo);
        tela.tecla(teclas);
        QTEST(host.eventos.join(' '), "eventos");
    }

    void keysStillHeldOnArrivingDoNotSkipAFullField()
    {
        TelaComTavik tela(com(com(com(inteiro, "cAutoTab"), "MaxLength", 2), "Value", 12));
        // Events go to the window, which hands them to whichever field has the focus. The 5 is
        // pressed in the field before and released in this one, which is full with 12 and has
        // cAutoTab on; a release alone must not move on.
        QTest::keyPress(tela.windowHandle(), Qt::Key_5);
        QTest::keyPress(tela.windowHandle(), Qt::Key_Tab);
        QTest::keyRelease(tela.windowHandle(), Qt::Key_5);
        QTest::keyRelease(tela.windowHandle(), Qt::Key_Tab);
        QCOMPARE(tela.foco(), 0);
    }

    void theHostVetoesEveryKindOfEdit()
    {
        QGuiApplication::clipboard()->setText("9");
        for (const QString teclas : {"3", "-", "[3]", "{Del}", "{Backspace}", "{Ctrl+V}", "{Ctrl+X}"}) {
            TelaComTavik tela(com(com(inteiro, "cNegativo"), "Value", 12));
            Host host(tela.campo);
            host.veta = true;
            tela.tecla("{Tab}" + teclas);
            QVERIFY2(tela.texto() == "12" && tela.valor() == 12.0, qPrintable(teclas));
        }
    }

    void theHostChangesKeys()
    {
        TelaComTavik tela(livre);
        Host host(tela.campo);
        // Traced for abcde: a turns into x; b is dropped as a character and c as a key, both by 0;
        // d becomes 36 and moves the caret to the start; e becomes the key 7, which types in front
        // of the x.
        host.caracteres = {{'a', 'x'}, {'b', 0}};
        host.teclas = {{'C', 0}, {'D', 36}, {'E', '7'}};
        tela.tecla("{Tab}abcde");
        QCOMPARE(tela.texto(), "7x");
    }

    void pastingIsTyping_data()
    {
        QTest::addColumn<QLocale>("local");
        QTest::addColumn<PropertyBag>("ajustes");
        QTest::addColumn<QString>("caracteres");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("colaInteiro");

        const PropertyBag quatro = com(decimal, "MaxLength", 4);
        // The same characters under both settings; the texts are written as under Portuguese ones. A paste
        // goes in as typed, or not at all where typing leaves out a character that is no trailing zero.
        const struct {
            const char* nome;
            PropertyBag ajustes;
            QString caracteres, texto;
            // False where typing loses something that matters: 1.234,56 typed loses its second
            // mark and reads 1,23456, so the paste is refused. 3.500 loses only a trailing zero
            // and goes in as 3,50.
            bool colaInteiro = true;
        } casos[] = {
            {"a point is the mark, and the limit holds", quatro, "3.500", "3,50"},
            {"so is a comma", quatro, "3,500", "3,50"},
            {"one mark only", decimal, "1.234,56", "1,23456", false},
            {"fifteen digits", com(inteiro, "cMilhar"), "12345678901234567890", "123456789012345", false},
            {"fifteen digits with the decimals", decimal, "99999999999999,999", "9999999999999,99", false},
            {"no sign", decimal, "-5", "5", false},
            {"a sign", com(decimal, "cNegativo"), "-5", "-5"},
            {"no fraction in an integer", inteiro, "1,5", "15", false},
            {"no unit", decimal, "12 kPa", "12", false},
        };
        for (const auto& caso : casos) {
            QTest::addRow("%s, comma", caso.nome)
                << brasil << caso.ajustes << caso.caracteres << caso.texto << caso.colaInteiro;
            QTest::addRow("%s, point", caso.nome)
                << eua << caso.ajustes << caso.caracteres << comPonto(caso.texto) << caso.colaInteiro;
        }
    }

    void pastingIsTyping()
    {
        QFETCH(QLocale, local);
        QFETCH(PropertyBag, ajustes);
        QFETCH(QString, caracteres);
        QFETCH(QString, texto);
        QFETCH(bool, colaInteiro);
        QLocale::setDefault(local);
        QGuiApplication::clipboard()->setText(caracteres);
        const QVariant vazio = TelaComTavik(ajustes).valor();
        QVariant digitado;
        // Typing comes first because its value is what an accepted paste is compared with. The
        // characters pass through tecla() as they are, so they must hold no braces or brackets.
        for (const QString& como : {caracteres, QString("{Ctrl+V}"), QString("{Shift+Ins}")}) {
            TelaComTavik tela(ajustes);
            tela.tecla("{Tab}" + como);
            const bool colado = como != caracteres;
            QCOMPARE(tela.texto(), colado && !colaInteiro ? QString() : texto);
            if (!digitado.isValid())
                digitado = tela.valor();
            QCOMPARE(tela.valor(), colado && !colaInteiro ? vazio : digitado);
        }
    }

    void aPasteGoesInWholeOrNotAtAll_data()
    {
        QTest::addColumn<QLocale>("local");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("texto");

        // Keys typed into a two-decimal box of four characters, then what is pasted at the caret or over the
        // selection. Each refused paste would leave another number than either the box's or the one pasted:
        // 10,5, 21,5, 1,05 and -1,5. Zeros at the end of the decimals may stay out, and so no paste here
        // changes the value.
        const struct {
            // With the limit of four, 100 pasted over the first 5 of 5,5 would keep 10 before the
            // ,5; 20 before 1,5 would keep only its 2; 00 after the mark would keep one zero.
            // Three zeros after 1,5 keep one as well, but 1,50 is still 1.5.
            const char* nome;
            QString teclas, colado, texto;
        } casos[] = {
            {"a digit before the mark left out", "5,5{Home}{Shift+Right}", "100", "5,5"},
            {"a digit at the start left out", "1,5{Home}", "20", "1,5"},
            {"a zero amid the decimals left out", "1,5{Left}", "00", "1,5"},
            {"a digit after a sign left out", "-5,5{Home}{Right}{Shift+Right}", "100", "-5,5"},
            {"zeros at the end of the decimals", "1,5", "000", "1,50"},
        };
        for (const auto& caso : casos) {
            QTest::addRow("%s, comma", caso.nome) << brasil << caso.teclas << caso.colado << caso.texto;
            QTest::addRow("%s, point", caso.nome)
                << eua << caso.teclas << caso.colado << comPonto(caso.texto);
        }
    }

    void aPasteGoesInWholeOrNotAtAll()
    {
        QFETCH(QLocale, local);
        QFETCH(QString, teclas);
        QFETCH(QString, colado);
        QLocale::setDefault(local);
        QGuiApplication::clipboard()->setText(colado);
        for (const char* atalho : {"{Ctrl+V}", "{Shift+Ins}"}) {
            TelaComTavik tela(com(com(decimal, "MaxLength", 4), "cNegativo"));
            tela.tecla("{Tab}" + teclas);
            const QVariant antes = tela.valor();
            tela.tecla(atalho);
            QTEST(tela.texto(), "texto");
            QCOMPARE(tela.valor(), antes);
        }
    }

    void pasting_data()
    {
        const auto linha = colunas<QLocale, PropertyBag, QString, QString, QString>(
            {"local", "ajustes", "colado", "texto", "marcado"});
        const auto caso = [&linha](const char* nome, const PropertyBag& ajustes, const QString& colado,
                                   const QString& texto, const QLocale& local = brasil,
                                   const QString& marcado = {}) {
            // Both members are set so that number and text fields alike start out with 7.
            linha(nome, local, com(com(ajustes, "Text", "7"), "Value", 7), colado, texto, marcado);
        };
        // The field selects its 7 on entering.
        caso("a point", decimal, "1.5", "1,5");
        caso("a comma", decimal, "1,5", "1.5", eua);
        // A line end that closes a copied cell is dropped, but one between two cells refuses the
        // paste.
        caso("a cell", decimal, "1,5\r\n", "1,5");
        caso("two cells", decimal, "1\r\n2\r\n", "7", brasil, "7");
        caso("two cells side by side", decimal, "1\t2", "7", brasil, "7");
        caso("a grouped number, partly in", decimal, "12.500,00", "7", brasil, "7");
        caso("a padded cell", decimal, " 1,5 \r\n", "1,5");
        caso("a sign in place of the selection", com(decimal, "cNegativo"), "-5", "-5");
        caso("nothing that goes in", decimal, "kPa", "7", brasil, "7");
        // Digit text over the limit is refused whole, while ordinary text is cut: a line break
        // becomes one space in a one-line box, so a, a break and bcd give a bc.
        caso("too long a digit text", com(com(livre, "cTextoNumérico"), "MaxLength", 2), "123", "7", brasil,
             "7");
        caso("too long a text", com(livre, "MaxLength", 4), "a\r\nbcd", "a bc");
        caso("too many lines", com(variasLinhas, "MaxLength", 4), "a\r\nb\r\nc", "a\nb\n");
        caso("a null character", livre, QString("a") + QChar(0) + 'b', "ab");
        caso("locked", com(livre, "Locked"), "a", "7", brasil, "7");
    }

    void pasting()
    {
        QFETCH(QLocale, local);
        QFETCH(PropertyBag, ajustes);
        QFETCH(QString, colado);
        QLocale::setDefault(local);
        QGuiApplication::clipboard()->setText(colado);
        for (const char* atalho : {"{Ctrl+V}", "{Shift+Ins}"}) {
            TelaComTavik tela(ajustes);
            tela.tecla(QString("{Tab}") + atalho);
            QTEST(tela.texto(), "texto");
            if (tela.texto() == "7") // Refused: the value stays too.
                QCOMPARE(tela.valor().toString(), "7");
            // caixa() is null for the multi-line box, whose selection isn't checked. A refused
            // paste leaves the 7 selected.
            if (tela.caixa())
                QTEST(tela.caixa()->selectedText(), "marcado");
        }
    }

    void theMenuPastesThroughTheSameFilter()
    {
        QGuiApplication::clipboard()->setText("1.5");
        TelaComTavik tela(com(decimal, "Value", 7));
        tela.tecla("{Tab}");
        QContextMenuEvent pedido(QContextMenuEvent::Keyboard, {}, {});
        QApplication::sendEvent(tela.caixa(), &pedido);
        auto* menu = tela.caixa()->findChild<QMenu*>();
        QCOMPARE(tela.texto(), "7");
        QTest::keyClick(menu, 'p');
        QCOMPARE(tela.texto(), "1,5");
    }

    void anotherWindowDoesNotInterruptTheEdit()
    {
        TelaComTavik tela(com(decimal, "Value", 7));
        QWidget outra;
        // The caret is left between 10 and the mark. If the window change had ended the edit, the
        // field would have been selected again on return and the 5 would have replaced it; the
        // text 105, shows that the edit went on. Esc then brings back the 7 from before it.
        tela.tecla("{Tab}10,{Left}");
        tela.ativa(outra);
        tela.ativa(tela);
        tela.tecla("5");
        QCOMPARE(tela.texto(), "105,");
        tela.tecla("{Esc}");
        QCOMPARE(tela.texto(), "7");

        // A screen shows a message and sends the focus to the field at fault.
        tela.ativa(outra);
        // The focus moves while the window is inactive, so this time the field is truly left, and
        // it shows its formatted value once the window is back.
        tela.antes->setFocus();
        tela.ativa(tela);
        QCOMPARE(tela.texto(), "7,00");
    }

    void onlyTheClickThatEntersSelects()
    {
        TelaComTavik tela(com(decimal, "Value", 1234.5));
        Host host(tela.campo);
        QSignalSpy descidas(tela.campo, SIGNAL(MouseDown(int, int, float, float)));
        QTest::mouseClick(tela.caixa(), Qt::LeftButton, Qt::ControlModifier, {4, 6});
        QCOMPARE(tela.caixa()->selectedText(), "1234,5");
        // Change comes first because entering swaps 1.234,50 for the plain 1234,5.
        QCOMPARE(host.eventos.join(' '), "Change MouseDown MouseUp Click");
        // Button 1 with Ctrl as 2, and the position in fifteenths of a pixel: 4 and 6 become 60
        // and 90.
        QCOMPARE(descidas.first(), QVariantList({1, 2, 60.f, 90.f}));
        QTest::mouseClick(tela.caixa(), Qt::LeftButton);
        QCOMPARE(tela.caixa()->selectedText(), "");
    }

    void anAncestorSteersTheFocusAndMayDropTheControl()
    {
        struct Grade : TelaComTavik {
            using TelaComTavik::TelaComTavik;
            // Answering true claims the step as done, so the focus stays put and the control goes
            // on receiving keys. Up asks for a step back and Down and Return for steps forward,
            // which gives false, true, true. On the third the control is hidden and set to be
            // deleted while it is still handling Return.
            bool focusNextPrevChild(bool adiante) override
            {
                passos << adiante;
                if (passos.size() == 3) {
                    // Hiding a widget that has the focus would ask for one more step.
                    depois->setFocus();
                    campo->hide();
                    campo->deleteLater();
                }
                return true;
            }
            void keyPressEvent(QKeyEvent* evento) override { recebidas << evento->key(); }
            QList<bool> passos;
            QList<int> recebidas;
        } grade(decimal);
        const QPointer campo = grade.campo;
        campo->setFocus();
        grade.tecla("1{Esc}{Esc}{F5}{Up}{Down}{Return}");
        QCOMPARE(grade.passos, QList({false, true, true}));
        QCOMPARE(grade.recebidas, {Qt::Key_F5});
        // deleteLater() acts once the event loop runs, so the test waits for the QPointer to turn
        // null.
        QTRY_VERIFY(!campo);
    }

    void anotherKindOfBoxKeepsTheFocusAndTheTabOrder()
    {
        TelaComTavik tela(livre);
        tela.tecla("{Tab}");
        for (const bool multiLine : {true, false, true}) {
            tela.campo->setProperty("MultiLine", multiLine);
            // Switching MultiLine replaces the box; flushing the deferred deletes gets rid of the
            // old one before the tab order is walked.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QList<int> caminho{tela.foco()};
            for (const char* passo :
                 {"{Tab}", "{Tab}", "{Tab}", "{Shift+Backtab}", "{Shift+Backtab}", "{Shift+Backtab}"}) {
                tela.tecla(passo);
                caminho << tela.foco();
            }
            // The three fields form a ring: from the control to the next, round to the one before
            // and home, then the same way back.
            QCOMPARE(caminho, QList({0, 1, -1, 0, -1, 1, 0}));
        }
    }
};

QTEST_MAIN(TavikTecladoTest)
#include "tavik_teclado_test.moc"

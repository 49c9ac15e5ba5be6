/*
 * Assigns members of the Tavik control and checks the text, the value, its type and the change
 * notices that follow. Both data tables share one path: caso() adds a row under the columns of
 * atribuicoes(), and constructing Atribuida builds the screen from the row's settings, starts the
 * spy and then makes the assignment, so a test body mostly reads the outcome. The remaining tests
 * cover refused writes, saved settings, colours, layout and the about box. Expected texts use the
 * Brazilian marks, a comma for decimals and a point for groups, as the default locale set at the
 * start requires.
 */
#include "tests/controls/tela_com_tavik.h"

#include "platform/erro.h"
#include "tests/support/ajustes_gravados.h"
#include "tests/support/ambiente_de_teste.h"
#include "tests/support/tabela_de_dados.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Gives the number carried by the Erro that the write throws, or 0 when nothing is thrown. The
// result of setProperty is dropped, so 0 does not prove that the write took effect.
int erroAoEscrever(QWidget* campo, const char* nome, const QVariant& valor)
{
    try {
        campo->setProperty(nome, valor);
    } catch (const Erro& erro) {
        return erro.numero();
    }
    return 0;
}

/// Declares the columns of an assignment: the control's settings, the member and what is assigned to
/// it, and the text and value that it then holds.
void atribuicoes()
{
    QTest::addColumn<PropertyBag>("ajustes");
    QTest::addColumn<QByteArray>("propriedade");
    QTest::addColumn<QVariant>("atribuido");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QVariant>("valor");
}

/// A row of an assignment, whose value is its text when left out.
void caso(const char* nome, const PropertyBag& ajustes, const QByteArray& propriedade,
          const QVariant& atribuido, const QString& texto, const QVariant& valor = {})
{
    // An invalid variant stands for the text, so a row can't expect an invalid value; a number has
    // to be given with its type, as 1234.0 rather than 1234.
    QTest::newRow(nome) << ajustes << propriedade << atribuido << texto << (valor.isValid() ? valor : texto);
}

/// The row's control, shown and watched for its notices, once the row's member is assigned to it.
struct Atribuida : TelaComTavik {
    Atribuida() : TelaComTavik(daLinha<PropertyBag>("ajustes"))
    {
        // The base and the members are built before this body runs, so the spy already listens and
        // sees the assignment but none of the notices from applying the settings.
        aceita = campo->setProperty(propriedade, daLinha<QVariant>("atribuido"));
    }

    const QByteArray propriedade = daLinha<QByteArray>("propriedade");
    const QVariant esperado = daLinha<QVariant>("valor");
    const QSignalSpy avisos{campo, SIGNAL(PropertyChanged(QString))};
    bool aceita;
};

} // namespace

class TavikPropriedadesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(brasil); }

    void assigning_data()
    {
        atribuicoes();
        const PropertyBag sete = com(decimal, "Value", 7);
        const PropertyBag digitos = com(com(livre, "cTextoNumérico"), "Text", "7");
        caso("grouped", decimal, "Value", 1234.567, "1.234,57", 1234.57);
        caso("ungrouped", com(decimal, "cMilhar", false), "Value", "1.234,5", "1234,50", 1234.5);
        // The float nearest -0.145 lies slightly short of the half, yet -0,15 is expected.
        caso("a negative half", decimal, "Value", -0.145f, "-0,15", -0.15);
        // MaxLength doesn't cut an assigned value: 26 becomes the five characters 26,00 under a
        // limit of four.
        caso("past the limit", com(decimal, "MaxLength", 4), "Value", 26, "26,00", 26.0);
        caso("three decimals", com(decimal, "cNumDecimais", 3), "Value", 1.2345, "1,235", 1.235);
        caso("decimals unset", com(decimal, "cNumDecimais", 0), "Value", 1.234, "1,23", 1.23);
        caso("a point", decimal, "Value", "1.5", "1,50", 1.5);
        caso("blank", sete, "Value", " ", "");
        caso("Null", sete, "Value", QVariant(QMetaType::fromType<double>()), "");
        // Value and Text part ways on words: through Value abc counts as 0, through Text it
        // empties the field.
        caso("Value of no number", sete, "Value", "abc", "0,00", 0.0);
        caso("Text of no number", sete, "Text", "abc", "");
        caso("Null text", sete, "Text", {}, "");
        caso("Value rounds", com(inteiro, "cMilhar"), "Value", 1233.7, "1.234", 1234.0);
        caso("Text rounds down", inteiro, "Text", "-1.5", "-2", -2.0);
        caso("its own grouped text", com(inteiro, "cMilhar"), "Text", "1.234", "1.234", 1234.0);
        // Text goes through upper case and single spaces, while Value keeps the string as given,
        // even past the limit of two characters.
        caso("Text is tidied", maiusculas, "Text", "Ana   Maria ", "ANA MARIA");
        caso("Value is not", com(maiusculas, "MaxLength", 2), "Value", " a  b", " a  b");
        caso("a number as text", livre, "Value", 4.5, "4,5");
        caso("digit text", digitos, "Text", "12", "12");
        caso("spoilt digit text", digitos, "Text", "12a", "");
        // The spaces were removed when the settings were applied, so turning the rule off
        // afterwards can't bring them back.
        caso("single spaces", com(livre, "Text", "  a   b "), "cEspacoUnico", false, "a b");
        // Changing the type empties the box for a number turned text and for words turned integer;
        // the digits 1234 survive and take the decimal format.
        caso("number to text", sete, "cTipo", int(tTipo::tvTexto), "");
        caso("words to integer", com(variasLinhas, "Text", "abc"), "cTipo", int(tTipo::tvinteiro), "");
        caso("digits to decimal", com(livre, "Text", "1234"), "cTipo", int(tTipo::tvvalor_decimal),
             "1.234,00", 1234.0);
    }

    void assigning()
    {
        const Atribuida tela;
        QVERIFY(tela.aceita);
        QTEST(tela.texto(), "texto");
        QCOMPARE(tela.valor(), tela.esperado);
        // Variants of different numeric types can compare equal, so the type is checked apart: an
        // int 1234 would pass the line above for a double.
        QCOMPARE(tela.valor().typeId(), tela.esperado.typeId());
        QCOMPARE(tela.campo->property("Nulo"), tela.texto().isEmpty());
        QCOMPARE(tela.avisos.first().first(), QString(tela.propriedade));
    }

    void refusesWhatItCannotHoldExactly_data()
    {
        atribuicoes();
        // 7 marks a refusal throughout this table, and the test body tells refused rows by it, so
        // an accepted row must not expect 7.
        const PropertyBag seteAgrupado = com(com(inteiro, "cMilhar"), "Value", 7);
        const PropertyBag sete = com(decimal, "Value", 7);
        // Refused, the box keeps its 7. A double carries fifteen digits, and the box shows its decimals.
        caso("fifteen digits", seteAgrupado, "Value", 999999999999999.0, "999.999.999.999.999",
             999999999999999.0);
        caso("sixteen", seteAgrupado, "Value", 1e15, "7", 7.0);
        caso("twenty as text", seteAgrupado, "Text", "12345678901234567890", "7", 7.0);
        // The two decimals count: 13 whole digits and 2 decimals make 15, while the next row has
        // 14 and 2, one too many.
        caso("fifteen with the decimals", sete, "Value", 9999999999999.99, "9.999.999.999.999,99",
             9999999999999.99);
        caso("sixteen with the decimals", sete, "Value", 99999999999999.99, "7,00", 7.0);
        caso("sixteen as text", sete, "Text", "99999999999999,99", "7,00", 7.0);
        caso("far too many", sete, "Value", 1e300, "7,00", 7.0);
        // 0.1 + 0.2 is 0.30000000000000004 as a double, seventeen digits, but it is taken as 0,30
        // and not refused.
        caso("the noise of a sum is no digit", sete, "Value", 0.1 + 0.2, "0,30", 0.3);
    }

    void refusesWhatItCannotHoldExactly()
    {
        const Atribuida tela;
        QCOMPARE(tela.avisos.isEmpty(), tela.esperado == 7.0);
        // In and out again, the field shows what it keeps as it showed it before.
        tela.tecla("{Tab}{Tab}");
        QTEST(tela.texto(), "texto");
        QCOMPARE(tela.valor(), tela.esperado);
    }

    void anAssignmentIsWhatEscBringsBack()
    {
        TelaComTavik tela(decimal);
        tela.tecla("{Tab}1");
        // The assignment lands amid an edit and becomes what Esc restores, rounded to 1234,57 and
        // without grouping because the field still has the focus.
        tela.campo->setProperty("Value", 1234.567);
        tela.tecla("{Backspace}{Esc}");
        QCOMPARE(tela.texto(), "1234,57");
    }

    void aNumberHasNeitherLinesNorMask()
    {
        AmbienteDeTeste ambiente;
        TelaComTavik tela(decimal);
        tela.campo->setProperty("MultiLine", true);
        tela.campo->setProperty("PasswordChar", "*");
        QCOMPARE(ambiente.mensagens(), {"Propriedade inválida para tipo NÚMERO."});
        QCOMPARE(ambiente.ultimoTitulo, "Tavik");
        QCOMPARE(tela.campo->property("MultiLine"), false);
        QCOMPARE(tela.campo->property("PasswordChar"), "");

        // Requests outside 0 to 10 are brought to the nearer end instead of refused.
        for (const auto& [pedidos, aceitos] : {std::pair{-3, 0}, {25, 10}}) {
            tela.campo->setProperty("cNumDecimais", pedidos);
            QCOMPARE(tela.campo->property("cNumDecimais"), aceitos);
        }
    }

    void aPasswordIsOneMaskedLine()
    {
        TelaComTavik tela(com(variasLinhas, "Text", "abc"));
        tela.campo->setProperty("PasswordChar", "#");
        QCOMPARE(tela.caixa()->displayText(), "###");
        QCOMPARE(tela.texto(), "abc");
    }

    void derivedMembersAndRefusedWrites()
    {
        TelaComTavik tela(com(livre, "Text", " Maria  da Silva"));
        QCOMPARE(erroAoEscrever(tela.campo, "Value", {}), 94);
        // The error depends on the mode: Iniciais is refused with 393 at first and with 382 once
        // UserMode is false. Criptografado raises nothing in the first case, but it still reads
        // empty afterwards.
        QCOMPARE(erroAoEscrever(tela.campo, "Iniciais", "x"), 393);
        QCOMPARE(erroAoEscrever(tela.campo, "Criptografado", "x"), 0);
        tela.setProperty("UserMode", false);
        QCOMPARE(erroAoEscrever(tela.campo, "Iniciais", "x"), 382);
        QCOMPARE(erroAoEscrever(tela.campo, "Criptografado", "x"), 382);

        QCOMPARE(tela.campo->property("Iniciais"), "MdS");
        QCOMPARE(tela.campo->property("Size"), 15);
        QCOMPARE(tela.campo->property("Criptografado"), "");
        tela.campo->setProperty("MultiLine", true);
        QVERIFY(!tela.campo->property("Iniciais").isValid());
        QVERIFY(!tela.campo->property("Criptografado").isValid());
    }

    void settingsComeBackAndDefaultsAreLeftOut()
    {
        QWidget pai;
        QCOMPARE(gravados(criaControle(classeTavik, {}, &pai)).nomes(), QStringList());

        QPixmap figura(8, 8);
        figura.fill(Qt::red);
        // Give a new entry a value other than its default: a setting that was never saved would
        // otherwise still compare equal on the copy.
        const QList<std::pair<const char*, QVariant>> comuns{{"cCase", 2},
                                                             {"cFoco", 1},
                                                             {"MaxLength", 5},
                                                             {"cEspacoUnico", false},
                                                             {"cAutoTab", true},
                                                             {"BackColor", 0x80FFFF},
                                                             {"ForeColor", 0x800000},
                                                             {"cToolTip", "dica"},
                                                             {"Font", QFont("Arial", 13)},
                                                             {"cNegativo", true},
                                                             {"Locked", true},
                                                             {"Enabled", false},
                                                             {"cTextoNumerico", true},
                                                             {"cTxtNumEspacos", true},
                                                             {"MousePointer", 99},
                                                             {"cPermiteNulo", false}};
        // Kept apart because they exclude each other: a number refuses lines and a mask, and a
        // mask turns a box with lines into a single one. cTipo comes first so that the decimals
        // and Value meet the right type.
        const decltype(comuns) proprios[] = {
            {{"cTipo", 2}, {"cNumDecimais", 3}, {"Value", 1234.5}},
            {{"MultiLine", true}, {"Value", "a\nb"}},
            {{"PasswordChar", "*"}, {"Value", "abc"}, {"Size", 9}, {"Nulo", false}},
        };
        for (const auto& doTipo : proprios) {
            QWidget* original = criaControle(classeTavik, {}, &pai);
            for (const auto& [nome, valor] : comuns + doTipo)
                QVERIFY2(original->setProperty(nome, valor), nome);
            original->setProperty("MouseIcon", figura);
            const PropertyBag ajustes = gravados(original);
            // The saved name carries an accent that the member cTextoNumerico lacks, and settings
            // are looked up whatever the case.
            QCOMPARE(ajustes.ReadProperty("ctextonumérico"), true);
            QCOMPARE(ajustes.ReadProperty("ccase"), 2);

            const QWidget* copia = criaControle(classeTavik, ajustes, &pai);
            QCOMPARE(copia->property("Text"), original->property("Text"));
            QCOMPARE(copia->cursor().pixmap(), figura);
            // Taken by copy because convert() changes the expected value in place to the type the
            // member returns.
            for (auto [nome, valor] : comuns + doTipo) {
                const QVariant lido = copia->property(nome);
                QVERIFY2(valor.convert(lido.metaType()) && lido == valor, nome);
            }
        }
    }

    void systemColoursFollowThePalette()
    {
        TelaComTavik tela(com(livre, "ForeColor", 0x800000));
        QPalette paleta;
        paleta.setColor(QPalette::Base, Qt::yellow);
        tela.setPalette(paleta);
        QCOMPARE(tela.caixa()->palette().color(QPalette::Base), QColor(Qt::yellow));
        // Blue sits in the high byte, so 0x800000 is red 0, green 0, blue 128. Being set
        // explicitly, it stays, while the unset background follows the palette.
        QCOMPARE(tela.caixa()->palette().color(QPalette::Text), QColor(0, 0, 128));
    }

    void theBoxFillsTheControl()
    {
        QWidget pai;
        QWidget* campo = criaControle(classeTavik, decimal, &pai);
        pai.show();
        campo->resize(80, 24);
        QCOMPARE(campo->focusProxy()->geometry(), QRect(0, 0, 80, 24));
        campo->resize(60, 5);
        QCOMPARE(campo->focusProxy()->geometry(), QRect(0, 0, 60, 21));
    }

    void theAboutBoxClosesWithItsButton()
    {
        TelaComTavik tela(livre);
        QStringList textos;
        // ShowAboutBox returns only after the dialog closes, so the click has to be queued
        // beforehand, to run inside the dialog's own event loop.
        QTimer::singleShot(0, &tela, [&] {
            auto* janela = tela.findChild<QDialog*>("frmAbout");
            for (const QLabel* rotulo : janela->findChildren<QLabel*>())
                textos << rotulo->text();
            QTest::mouseClick(janela->findChild<QPushButton*>(), Qt::LeftButton);
        });
        QVERIFY(QMetaObject::invokeMethod(tela.campo, "ShowAboutBox"));
        QCOMPARE(textos.join(' ').trimmed(), "Tavik Versão 2.0.10");
        QVERIFY(!tela.findChild<QDialog*>());
    }
};

QTEST_MAIN(TavikPropriedadesTest)
#include "tavik_propriedades_test.moc"

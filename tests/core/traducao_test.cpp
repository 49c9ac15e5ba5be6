/*
 * Checks translated terms and the date texts that depend on the language. The terms come from a
 * test database, while the date cases also set the default locale or vgnIdioma, which are global
 * and outlive the case that sets them.
 */
#include "app/core/datas.h"
#include "app/core/traducao.h"
#include "tests/support/banco_de_teste.h"

#include <QTest>

class TraducaoTest : public QObject {
    Q_OBJECT

private slots:
    void fallsBackToThePortugueseText()
    {
        BancoDeTeste banco;
        ExecuteSQL("INSERT INTO TERMOS VALUES (9001, 'termo')");
        // An empty translation gives the argument back with its spaces, a NULL one gives the
        // trimmed term.
        ExecuteSQL("INSERT INTO TERMOS_LINGUAS VALUES (9001, 1, 'trocado'), (9001, 2, ''), (9001, 3, NULL)");
        QCOMPARE(fTraduz(" Fluxo d'água ", Idioma::Ingles), "Water Flow");
        QCOMPARE(fTraduz("Fluxo d'água", Idioma::Portugues), "Fluxo d'água");
        QCOMPARE(fTraduz("' OR ''='", Idioma::Ingles), "' OR ''='");
        QCOMPARE(fTraduz(" termo ", Idioma::Portugues), "trocado");
        QCOMPARE(fTraduz(" termo ", Idioma::Ingles), " termo ");
        QCOMPARE(fTraduz(" termo ", Idioma::Espanhol), "termo");
    }

    void theLanguageOrdersADateAndTheSystemSeparatesIt()
    {
        QLocale::setDefault(QLocale::German);
        // English puts the month first, yet the dots still come from the German locale.
        vgnIdioma = Idioma::Ingles;
        QCOMPARE(textoDaData({2026, 3, 5}), "03.05.2026");
        QCOMPARE(leData("03.05.2026"), QDate(2026, 3, 5));
        vgnIdioma = Idioma::Espanhol;
        QCOMPARE(textoDaData({2026, 3, 5}), "05.03.2026");
        for (const char* texto : {"31.02.2026", "05.03.20__", "0_.03.2026", "05._3.2026", ""})
            QVERIFY2(!leData(texto).isValid(), texto);
    }

    void readsDayFirstDatesLenientlyUnderAnySettings()
    {
        BancoDeTeste banco;
        for (const char* local : {"en_US", "pt_BR"}) {
            QLocale::setDefault(QLocale(local));
            QCOMPARE(clsIntl::fgsDataIntl("05032026", Idioma::Ingles), "03/05/2026");
            // Without a year the date falls in 1800.
            QCOMPARE(clsIntl::fgsDataIntl("5-3", Idioma::Portugues), "05/03/1800");
            // Day 32 of December rolls over into 1 January, and the time is dropped.
            QCOMPARE(clsIntl::fgsDataIntl("32.12.2025 10:30", Idioma::Espanhol), "01/01/2026");
            QCOMPARE(clsIntl::fgsDataIntl(" ", Idioma::Ingles), "");
        }
        QCOMPARE(fConverteData("5/3/2026 10:30"), "05/03/2026 10:30:00");
    }
};

QTEST_GUILESS_MAIN(TraducaoTest)
#include "traducao_test.moc"

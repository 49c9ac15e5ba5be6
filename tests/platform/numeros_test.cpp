/*
 * Checks the rounding, writing and reading of numbers by tables of cases, with two fixed locales
 * so that the machine's own settings play no part.
 */
#include "platform/numeros.h"

#include <QTest>

namespace {
const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
const QLocale eua(QLocale::English, QLocale::UnitedStates);
} // namespace

class NumerosTest : public QObject {
    Q_OBJECT

private slots:
    void roundsDecimalHalves()
    {
        // Halves are judged by the decimal as written: 1.005 is stored slightly below the half,
        // yet rounds away to 1.01. To even, 1.005 gives 1.00 and 1.015 gives 1.02.
        const struct {
            double valor;
            int decimais;
            double par, longe;
        } casos[] = {
            {2.5, 0, 2, 3},
            {3.5, 0, 4, 4},
            {-2.5, 0, -2, -3},
            {12.25, 1, 12.2, 12.3},
            {0.0625, 3, 0.062, 0.063},
            {0.145, 2, 0.14, 0.15},
            {1.015, 2, 1.02, 1.02},
            {1.005, 2, 1.0, 1.01},
            {0.12351, 3, 0.124, 0.124},
            {0.1450001, 2, 0.15, 0.15},
            {1e300, 10, 1e300, 1e300},
        };
        for (const auto& caso : casos) {
            QCOMPARE(arredondaParaPar(caso.valor, caso.decimais), caso.par);
            QCOMPARE(arredondaParaLonge(caso.valor, caso.decimais), caso.longe);
        }
    }

    void aSingleIsItsSevenDigitDecimal()
    {
        // A plain cast of 26.1f would give 26.1000003..., which is not 26.1. With seven digits,
        // 12345.678f ends at 12345.68.
        QVERIFY(decimalDe(26.1f) == 26.1);
        QVERIFY(decimalDe(3456.789f) == 3456.789);
        QVERIFY(decimalDe(12345.678f) == 12345.68);
    }

    void writesInTheLocale()
    {
        QCOMPARE(textoGeral(1234.5, brasil), "1234,5");
        QCOMPARE(textoGeral(0.1 + 0.2, eua), "0.3");
        QCOMPARE(textoGeral(2e7, brasil), "20000000");
        QCOMPARE(textoFixo(-1234567.565, 2, Milhar::ComSeparador, brasil), "-1.234.567,57");
        QCOMPARE(textoFixo(999.5, 0, Milhar::ComSeparador, eua), "1,000");
        // What rounds to zero loses its minus sign.
        QCOMPARE(textoFixo(-0.001, 2, Milhar::SemSeparador, eua), "0.00");
    }

    void aLargeNumberHasTheSameDigitsInEveryForm()
    {
        const QString zeros(38, u'0');
        QCOMPARE(textoFixo(3e38, 2, Milhar::SemSeparador, brasil), '3' + zeros + ",00");
        // 39 digits make 13 groups, and so 12 separators.
        QCOMPARE(textoFixo(-3e38, 0, Milhar::ComSeparador, eua).count(u','), 12);
        for (const double valor : {3e38, decimalDe(3e38f), double(3e38f), 123456789012345678.0, 1e15 + 0.3}) {
            QCOMPARE(textoFixo(valor, 2, Milhar::SemSeparador, brasil), textoGeral(valor, brasil) + ",00");
            QCOMPARE(textoFixo(valor, 0, Milhar::SemSeparador, brasil), textoGeral(valor, brasil));
        }
    }

    void neverReadsAnotherNumber()
    {
        QCOMPARE(leNumero(u" 1.234,5 ", brasil), 1234.5);
        QCOMPARE(leNumero(u"-1,234,567.5", eua), -1234567.5);
        QCOMPARE(leNumero(u",5", brasil), 0.5);
        QCOMPARE(leNumero(u"5,", brasil), 5.0);
        // In Brazil the point groups thousands, so "1.5" is refused rather than read as 15 or as
        // one and a half. "0.500" is refused too, although three digits follow its point.
        for (const char* texto :
             {"1.5", "0.500", "1.2345", "1,5.000", "1,2,3", "", "-", "nan", "inf", "7 graus"})
            QVERIFY2(!leNumero(QString(texto), brasil), texto);
        QVERIFY(!leNumero(u"1,5", eua));
        QCOMPARE(leNumeroComQualquerMarca(u"7,5"), leNumeroComQualquerMarca(u"7.5"));
        // Either mark may be the decimal one, but a text with both is refused.
        QVERIFY(!leNumeroComQualquerMarca(u"1.234,5"));
    }
};

QTEST_GUILESS_MAIN(NumerosTest)
#include "numeros_test.moc"

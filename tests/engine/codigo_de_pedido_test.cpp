/*
 * Checks the order codes and size label that clBusRegra builds from an item, and the conversion of
 * capacities. Each row of codes_data changes one thing in the database after a complete item has
 * been set up, and codes compares the three texts joined by "|".
 */
#include "app/engine/codigo_de_pedido.h"
#include "app/engine/regra.h"
#include "tests/support/banco_de_teste.h"
#include "tests/support/projetos.h"

#include <QTest>

using namespace motor;

class CodigoDePedidoTest : public QObject {
    Q_OBJECT

private slots:
    void codes_data()
    {
        QTest::addColumn<QString>("alteracao");
        QTest::addColumn<QString>("esperado"); // initial|complete|size label
        const QString posicao = "UPDATE SEL_CODIGO SET ";
        // The initial code stops before the first optional piece, so with the order reversed just
        // "AMA" is left of it. A NULL kind drops its piece and ends the initial code there, while
        // an unknown kind drops the piece and lets the code go on.
        const std::tuple<const char*, QString, const char*> casos[] = {
            {"whole", "SELECT 1", "AMA-24R3|AMA-24R3D2K-G4|AMA 24"},
            {"option first", posicao + "nro_ordem = -nro_ordem", "AMA|AMAG4-K2DR324-|AMA 24"},
            {"no option", "DELETE FROM SEL_CODIGO WHERE ind_informacao = 1", "AMA-24R3-|AMA-24R3-|AMA 24"},
            {"Null kind", posicao + "ind_informacao = NULL WHERE cod_codigo = 1", "AMA|AMA24R3D2K-G4|AMA 24"},
            {"unknown kind", posicao + "ind_informacao = 7 WHERE cod_codigo = 1",
             "AMA24R3|AMA24R3D2K-G4|AMA 24"},
            {"nothing chosen", "UPDATE SEL_PROJETO_ITEM_OPCIONAL SET cod_item = 2",
             "AMA-24R3|AMA-24R3-|AMA 24"},
            {"value gone", "DELETE FROM SEL_VALOR WHERE cod_valor = 6", "AMA-24R3|AMA-24R3D2-G4|AMA 24"},
            {"no size", "UPDATE SEL_PROJETO_ITEM SET cod_capacidade = 0", "AMA-R3|AMA-R3D2K-G4|AMA "},
            {"Null model code", "UPDATE SEL_MODELO SET dsc_codigo = NULL", "-24R3|-24R3D2K-G4| 24"},
            {"no item", "DELETE FROM SEL_PROJETO_ITEM", "|| "},
        };
        for (const auto& [nome, alteracao, esperado] : casos)
            QTest::newRow(nome) << alteracao << esperado;
    }

    void codes()
    {
        QFETCH(QString, alteracao);
        BancoDeTeste banco;
        const int item = criaItem(criaProjeto());
        ExecuteSQL("UPDATE SEL_PROJETO_ITEM SET cod_capacidade = 4");
        // These are the options chosen for the item. The change must come after them, since some
        // rows alter or delete what is set up here.
        ExecuteSQL("INSERT INTO SEL_PROJETO_ITEM_OPCIONAL"
                   " SELECT ?, cod_codigo, cod_valor FROM SEL_VALOR WHERE cod_valor IN (2, 4, 6, 11)",
                   {item});
        ExecuteSQL(alteracao);

        const clBusRegra regra;
        const QStringList textos{regra.fCodigoInicial(item), regra.fCodigoCompleto(item),
                                 regra.fTamanhoSelecionado(item)};
        QTEST(textos.join('|'), "esperado");
    }

    void convertsCapacities()
    {
        QCOMPARE(fConverte(2, "kw", "w").value(), 2000.0);
        // One kcal/h is 1.163 W, and upper or lower case in the unit makes no difference.
        QCOMPARE(fConverte(1000, "KCAL/H", "W").value(), 1163.0);
        QCOMPARE(fConverte(1000, "kcal/h", "kW").value(), 1.163);
        QCOMPARE(fConverte(1.163f, "KW", "KCAL/H").value(), 1000.0);
        // A pair without a conversion gives no value, even when both units are the same.
        QVERIFY(!fConverte(1, "W", "KW") && !fConverte(1, "KW", "KW"));
    }
};

QTEST_GUILESS_MAIN(CodigoDePedidoTest)
#include "codigo_de_pedido_test.moc"

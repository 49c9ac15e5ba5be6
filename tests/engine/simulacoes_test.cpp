/*
 * Runs fBuscaDados against a small catalogue in a test database and compares what it stores with
 * figures worked out by hand. Data and control take one path: init builds the database, a project
 * and a room are created, SQL fragments change the catalogue or the room, and the call under test
 * writes its results into the same tables. These are read back as short strings that show size,
 * capacity and difference together. Fragments run after the room exists, because many of them
 * update its rows. The cases cover plain selection, the Heavy correction, performance runs and
 * items that must stay untouched.
 */
#include "app/engine/regra.h"
#include "tests/support/banco_de_teste.h"
#include "tests/support/projetos.h"
#include "tests/support/tabela_de_dados.h"

#include <QTest>

namespace {

/// Leaves model 1 with the sizes 2, 3 and 4, and with figures that are easy to follow. Their cooling
/// CT at the nominal conditions is 2500, 3200 and 4100, and their CS 1500, 1900 and 2460. They heat
/// twice as much. With the flow at 0.2, the cooling difference is 5, 6 and 7; the heating one, at 0.1,
/// twice that. Heavy, they all exist at 60 Hz, and every factor is 1 at 8 mm.
void catalogoPequeno()
{
    // The statements run in this order: the old points go before the new ones come. The joins give
    // 3 sizes x 3 differences x 2 duties = 18 points for each row of SEL_FILA, all at fan speed 3.
    // Size 2 cools 2700, 2500 and 2100 at differences 3, 5 and 9, with flows 0.24, 0.2 and 0.12.
    for (const char* sql :
         {"DELETE FROM SEL_CAPACIDADE WHERE cod_modelo = 1 AND cod_capacidade NOT IN (2, 3, 4)",
          "DELETE FROM SEL_TABELA",
          "WITH sizes (cod, CT, CS) AS (VALUES (2, 2500, 1500), (3, 3200, 1900), (4, 4100, 2460)),"
          " deltas (dt) AS (VALUES (3), (5), (9)), duties (tipo, t, tbs, tbu) AS (VALUES (1, 7, 26, 19), (2, "
          "50, 20, 0))"
          " INSERT INTO SEL_TABELA SELECT cod, tipo, 3, cod_fila, t, dt * tipo, tbs, tbu,"
          " (CT + 100 * (5 - dt)) * tipo, CS * (2 - tipo), 10 * cod, round((0.2 + 0.02 * (cod + 3 - dt)) / "
          "tipo, 3), 0"
          " FROM sizes, deltas, duties, SEL_FILA",
          "UPDATE SEL_FATOR_HEAVY SET fator_CT = 1, fator_CS = 1, fator_PC = 1, fator_VZ = 1 WHERE "
          "perda_carga = 8"})
        ExecuteSQL(sql);
}

void altera(const QString& comandos)
{
    // Cuts at each semicolon, so fragments can be joined with + and an empty string runs nothing.
    // A semicolon inside an SQL literal would also be cut.
    for (const QString& sql : comandos.split(';', Qt::SkipEmptyParts))
        ExecuteSQL(sql);
}

QString semPontos(int capacidade, Tipo tipo)
{
    // The closing semicolon lets another fragment follow. Only one duty loses its points; the size
    // stays in SEL_CAPACIDADE and may still be rated for the other duty.
    return QString("DELETE FROM SEL_TABELA WHERE cod_capacidade = %1 AND cod_tipo = %2;")
        .arg(capacidade)
        .arg(int(tipo));
}

QString fator(int capacidade, double CT)
{
    // The first arg fills %1, the size, though %2 stands earlier in the text. The factor changes
    // for all coil rows, but only at 8 mm.
    return QString("UPDATE SEL_FATOR_HEAVY SET fator_CT = %2 WHERE cod_capacidade = %1 AND perda_carga = 8;")
        .arg(capacidade)
        .arg(CT);
}

QString semFatores(int capacidade)
{
    // Takes the factors at every pressure, so none is left to fall back on.
    return QString("DELETE FROM SEL_FATOR_HEAVY WHERE cod_capacidade = %1;").arg(capacidade);
}

QString indisponivel(int capacidade)
{
    return QString("DELETE FROM SEL_CAPACIDADE_FREQUENCIA"
                   " WHERE cod_capacidade = %1 AND cod_frequencia = 60 AND cod_pressao = 2;")
        .arg(capacidade);
}

/// A second water temperature, 2 degrees warmer for cooling and 10 for heating, where every point gives
/// 200 kcal/h and 0.04 l/s less cooling, and twice that heating. The flows lose 0.02 for each step of a
/// catalogue difference, so halfway between the temperatures a flow finds a difference as easily.
const QString segundaTemperatura =
    "INSERT INTO SEL_TABELA SELECT cod_capacidade, cod_tipo, cod_velocidade, cod_fila,"
    " nro_at + iif(cod_tipo = 1, 2, 10), nro_av, nro_as, nro_au, CT - 200 * cod_tipo, CS, PC,"
    " VZ - 0.04 / cod_tipo, 0 FROM SEL_TABELA;";
// Cooling water at 8 lies midway between 7 and 9, heating water at 55 midway between 50 and 60.
// For size 3 at difference 5 the flow is then (0.22 + 0.18) / 2 = 0.2 and the capacity (3200 +
// 3000) / 2 = 3100.
const QString entreAsTemperaturas =
    "UPDATE SEL_PROJETO_ITEM_TIPO SET nro_at = iif(cod_tipo = 1, 8, 55), VZ_INFORMADO = 0.2 / cod_tipo;";

/// "size: cooling CT|difference; heating CT|difference"
QString resumo(int item)
{
    // The sort puts cooling, duty 1, before heating, so a swapped pair shows up as a mismatch.
    // Size 0 in front means that none was chosen.
    return linhasDe("SELECT cod_capacidade FROM SEL_PROJETO_ITEM WHERE cod_item = ?", {item}) + ": " +
           linhasDe("SELECT CT, nro_av FROM SEL_PROJETO_ITEM_TIPO WHERE cod_item = ? ORDER BY cod_tipo",
                    {item});
}

/// With the figures of an earlier run, which are all 9.
int quartoUsado(const ProjetoDeTeste& projeto, const ItemDeTeste& quarto)
{
    const int item = criaItem(criaProjeto(projeto), quarto);
    // A 9 that survives shows a row the run did not write, while a 0 shows one it cleared. There
    // is no WHERE, so call this before creating rooms whose figures matter.
    altera("UPDATE SEL_PROJETO_ITEM SET cod_capacidade = 9;"
           "UPDATE SEL_PROJETO_ITEM_TIPO SET CT = 9, CS = 9, PC = 9, VZ = 9");
    return item;
}

// The differences are stale ones, which the flows overrule.
constexpr Condicoes frioPorFluxo{7, 5, 26, 19, 0.2f};
// The stored difference is 10, but for size 3 a flow of 0.1 lies at 12, where the capacity is
// (3200 - 100) * 2 = 6200.
constexpr Condicoes quentePorFluxo{50, 10, 20, 0, 0.1f};

} // namespace

using enum Tipo;
using enum TuboDeAmostra;

class SimulacoesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row too, so changes made by one row never reach the
    // next.
    void init()
    {
        mBanco.emplace();
        catalogoPequeno();
    }

    // Also runs when a check has failed, so the next row never meets an old database.
    void cleanup() { mBanco.reset(); }

    void selection_data()
    {
        const auto caso = colunas<TuboDeAmostra, ItemDeTeste, QString, QString>(
            {"tubo", "quarto", "alteracoes", "esperado"});
        const ItemDeTeste de3000{.frio = {frioNominal, 3000}};

        // Size 2 cools 2500, less than 3000, and size 3 is the first with enough.
        caso("smallest that suffices", FrioEQuente, de3000, "", "3: 3200|5; 6400|10");
        caso("equal suffices", FrioEQuente, {.frio = {frioNominal, 3200, 1900}}, "", "3: 3200|5; 6400|10");
        // Both cooling figures count: size 3 has 3200 in total but only 1900 sensible, below the
        // 2000 asked for.
        caso("sensible too low", FrioEQuente, {.frio = {frioNominal, 3000, 2000}}, "", "4: 4100|5; 8200|10");
        // Without a requirement the first size would do, but size 2 has no cooling points and is
        // passed over.
        caso("nothing required", FrioEQuente, {}, semPontos(2, Refrigeracao), "3: 3200|5; 6400|10");
        // Turning the order round makes size 4 the first that suffices, so the codes themselves do
        // not decide.
        caso("by catalogue order", FrioEQuente, de3000, "UPDATE SEL_CAPACIDADE SET ordem = -ordem",
             "4: 4100|5; 8200|10");
        caso("heating needs more", FrioEQuente, {.quente = {quenteNominal, 6500}}, "", "4: 4100|5; 8200|10");
        caso("heating not rated", FrioEQuente, de3000, semPontos(3, Aquecimento), "4: 4100|5; 8200|10");
        // When nothing fits, size and figures become 0 while the differences of the room stay. The
        // call still returns true.
        caso("none suffices", FrioEQuente, {.quente = {quenteNominal, 9000}}, "", "0: 0|5; 0|10");
        caso("flows", FrioEQuente, {.frio = {frioPorFluxo, 3000}, .quente = {quentePorFluxo}}, "",
             "3: 3100|6; 6200|12");
        // The cooling flow does not reach the heating row, which has none and keeps its difference
        // of 10.
        caso("a flow serves one row", FrioEQuente, {.frio = {frioPorFluxo, 3000}}, "", "3: 3100|6; 6400|10");
        caso("flows between catalogue temperatures", FrioEQuente, de3000,
             segundaTemperatura + entreAsTemperaturas, "3: 3100|5; 6200|10");
        // The heating demand of 9000 is ignored, and the 9 shows that the heating row is not
        // written when a size is found.
        caso("cooling only", Frio, {.quente = {{}, 9000}}, "", "2: 2500|5; 9|0");
        // A failed selection differs here: it clears the heating row too, although the tube only
        // cools.
        caso("cooling only clears both", Frio, {.frio = {frioNominal, 9000}}, "", "0: 0|5; 0|10");
        caso("heating only", Quente, {.frio = {}, .quente = {quenteNominal, 6000}}, "", "3: 9|0; 6400|10");
        caso("no fan speed", FrioEQuente, {.velocidade = {}}, "", "0: 0|5; 0|10");
        caso("no coil rows", FrioEQuente, {}, "UPDATE SEL_PROJETO SET cod_fila = NULL", "0: 0|5; 0|10");
        caso("model without sizes", FrioEQuente, {}, "DELETE FROM SEL_CAPACIDADE", "0: 0|5; 0|10");
    }

    void selection()
    {
        QFETCH(TuboDeAmostra, tubo);
        QFETCH(ItemDeTeste, quarto);
        QFETCH(QString, alteracoes);
        // The room comes first, so that the fragments can still change its rows and the project.
        const int item = quartoUsado({.tubo = tubo}, quarto);
        altera(alteracoes);
        QVERIFY(clBusRegra().fBuscaDados(item));
        QTEST(resumo(item), "esperado");
    }

    void heavy_data()
    {
        const auto caso = colunas<float, QString, QString>({"exigido", "alteracoes", "esperado"});
        // For 3000 the selection takes size 3, which then gives 2880; size 4 gives 3075 or 3280.
        const QString vizinhaMelhor = fator(3, 0.9) + fator(4, 0.75),
                      vizinhaPior = fator(3, 0.9) + fator(4, 0.8);
        // Size 3 after its factor: 3200 * 0.9 = 2880 and 6400 * 0.9 = 5760.
        const char* atual = "3: 2880|5; 5760|10";
        const char* vazio = "0: 0|5; 0|10";
        // It ends without a semicolon, so that a case below can append a WHERE to it.
        const QString porFluxo = "UPDATE SEL_PROJETO_ITEM_TIPO SET VZ_INFORMADO = 0.2 / cod_tipo";

        // 3075 is 75 away from 3000 and 2880 is 120 away, so the larger size wins. In the next
        // case 3280 is 280 away and size 3 stays.
        caso("larger is nearer", 3000, vizinhaMelhor, "4: 3075|5; 6150|10");
        caso("larger is farther", 3000, vizinhaPior, atual);
        // The selection takes size 3 with 3200, 600 too much. Size 2 is only 100 away and wins,
        // even though 2500 is below the demand.
        caso("factor 1 looks at the smaller", 2600, "", "2: 2500|5; 5000|10");
        // Both 2500 and 3200 are 350 away from 2850, and a tie keeps the selected size.
        caso("tie", 2850, "", "3: 3200|5; 6400|10");
        caso("nearer does not exist", 3000, vizinhaMelhor + indisponivel(4), atual);
        // Size 4 is the farther one, but it is the only one of the two that exists at 60 Hz.
        caso("current does not exist", 3000, vizinhaPior + indisponivel(3), "4: 3280|5; 6560|10");
        caso("neither, larger nearer", 3000, vizinhaMelhor + indisponivel(3) + indisponivel(4), vazio);
        caso("neither, larger farther", 3000, vizinhaPior + indisponivel(3) + indisponivel(4), vazio);
        // Size 3 would give 320, much nearer to 0 than 2250. With no demand there is nothing to be
        // near to, so the first size stays.
        caso("nothing required", 0, fator(2, 0.9) + fator(3, 0.1), "2: 2250|5; 4500|10");
        caso("nothing required, does not exist", 0, fator(2, 0.9) + indisponivel(2), vazio);
        caso("no frequency", 3000, "UPDATE SEL_PROJETO_ITEM SET cod_frequencia = NULL", vazio);
        // A factor above 1 looks for a smaller size as well; there is none below size 2, which
        // keeps 2500 * 1.2 = 3000.
        caso("no smaller size", 2000, fator(2, 1.2), "2: 3000|5; 6000|10");
        caso("no larger size, does not exist", 4000, fator(4, 0.9) + indisponivel(4), vazio);
        // Size 4 keeps its place in the order but belongs to model 2, so a neighbour search that
        // ignored the model would find it.
        caso("another model's size", 3000,
             vizinhaMelhor + "UPDATE SEL_CAPACIDADE SET cod_modelo = 2, ordem = 4 WHERE cod_capacidade = 4;"
                             "DELETE FROM SEL_CAPACIDADE WHERE cod_capacidade > 4",
             atual);
        caso("neighbour cannot cool", 3000, vizinhaMelhor + semPontos(4, Refrigeracao), atual);
        caso("neighbour cannot heat", 3000, vizinhaMelhor + semPontos(4, Aquecimento), atual);
        caso("neighbour without factors", 3000, vizinhaMelhor + semFatores(4), atual);
        // A size without factors is stored uncorrected, and its missing 60 Hz entry does not
        // matter either.
        caso("no factors", 3000, semFatores(3) + indisponivel(3), "3: 3200|5; 6400|10");
        // At flow 0.2 size 4 works at difference 7, not at the 6 of size 3: (4100 - 200) * 0.75 =
        // 2925.
        caso("flows follow the size", 3000, vizinhaMelhor + porFluxo, "4: 2925|7; 5850|14");
        caso("flows between catalogue temperatures", 3000,
             vizinhaMelhor + segundaTemperatura + entreAsTemperaturas, "4: 2925|6; 5850|12");
        // Heating has no flow here and stays at difference 10: 8200 * 0.75 = 6150.
        caso("each row's own flow", 3000, vizinhaMelhor + porFluxo + " WHERE cod_tipo = 1",
             "4: 2925|7; 6150|10");
        const QString soAquece = fator(2, 0.9) + "UPDATE SEL_PROJETO SET cod_tubo = 2;";
        // Only the heating row is written: 5000 * 0.9 = 4500, and the cooling row keeps its 9.
        caso("heating only", 0, soAquece, "2: 9|5; 4500|10");
        caso("heating only, does not exist", 0, soAquece + indisponivel(2), vazio);
        caso("heating only, no frequency", 0, soAquece + "UPDATE SEL_PROJETO_ITEM SET cod_frequencia = NULL",
             vazio);
        // catalogoPequeno sets the factors to 1 only at 8 mm. At pressure 0 those of the test
        // database hold, here 2725 / 2500 = 1.09.
        caso("pressure 0", 0, "UPDATE SEL_PROJETO_ITEM SET perda_carga = 0", "2: 2725|5; 5450|10");
    }

    void heavy()
    {
        QFETCH(float, exigido);
        QFETCH(QString, alteracoes);
        const int item = quartoUsado({.fila = 2, .pressao = Pressao::Heavy},
                                     {.frio = {frioNominal, exigido}, .perdaDeCarga = 8, .frequencia = 60});
        altera(alteracoes);
        // The second run starts from the stored results of the first and must repeat them.
        // Correcting 3075 again, for example, would give 2306.
        for (int vez = 0; vez < 2; ++vez) {
            QVERIFY(clBusRegra().fBuscaDados(item));
            QTEST(resumo(item), "esperado");
        }
    }

    void heavyThreeRowsUseTheFactorsOfOtherRows()
    {
        // The factor tells which coil row it came from. Size 3 gives 3200 * 1.02 = 3264, from row
        // 2, and size 4 gives 4100 * 1.01 = 4141, from row 1. The other three factors differ from
        // each other, so that mixed-up columns would show.
        altera("UPDATE SEL_FATOR_HEAVY SET fator_CT = 1 + cod_fila / 100.0, fator_CS = 0.5, fator_PC = 2,"
               " fator_VZ = 1.111");
        const int projeto = criaProjeto({.fila = 3, .pressao = Pressao::Heavy});
        for (const auto& [exigido, esperado] : {std::pair(3200.f, "3264|950|60|0.24442; 6528|0|60|0.12221"),
                                                {4100.f, "4141|1230|80|0.26664; 8282|0|80|0.13332"}}) {
            const int item =
                criaItem(projeto, {.frio = {frioNominal, exigido}, .perdaDeCarga = 8, .frequencia = 60});
            clBusRegra().fBuscaDados(item);
            QCOMPARE(linhasDe("SELECT CT, CS, PC, VZ FROM SEL_PROJETO_ITEM_TIPO WHERE cod_item = ?", {item}),
                     esperado);
        }
    }

    void heavyWithoutPressureIsAnErrorAndStoresNoUncorrectedFigure()
    {
        const int item = criaItem(criaProjeto({.pressao = Pressao::Heavy}), {.frequencia = 60});
        // Size 2 would fit a room without demands, so a result stored before the correction would
        // show up below as 2500 and 5000.
        QCOMPARE(erroDe([&] { clBusRegra().fBuscaDados(item); }).value().numero(), Erro::UsoInvalidoDeNulo);
        QCOMPARE(resumo(item), "0: 0|5; 0|10");
    }

    void performance_data()
    {
        // "esperado" holds each room as name|size|duty:CT@difference.
        const auto caso = colunas<QString, QString>({"alteracoes", "esperado"});
        const QString sem3 = semPontos(3, Refrigeracao) + semPontos(3, Aquecimento);
        const QString fluxo = "UPDATE SEL_PROJETO_ITEM_TIPO SET VZ_INFORMADO = ";

        // A size without any points uses up no number: size 4 becomes Modelo 2.
        caso("size not rated", sem3, "Modelo 1|2|1:2500@5 2:5000@10; Modelo 2|4|1:4100@5 2:8200@10");
        // A size with only one of the two duties gets no room, yet its number is used up, so size
        // 4 becomes Modelo 3.
        caso("one duty of two", semPontos(3, Refrigeracao),
             "Modelo 1|2|1:2500@5 2:5000@10; Modelo 3|4|1:4100@5 2:8200@10");
        caso("cooling only", sem3 + "UPDATE SEL_PROJETO SET cod_tubo = 1",
             "Modelo 1|2|1:2500@5; Modelo 2|4|1:4100@5");
        // Once the tube names no duty, one rated duty is enough: size 2 stays with heating alone,
        // and size 3, with none, drops out.
        caso("tube without duties",
             sem3 + semPontos(2, Refrigeracao) +
                 "UPDATE SEL_TUBO SET indrefrigeracao = 0, indaquecimento = NULL",
             "Modelo 1|2|2:5000@10; Modelo 2|4|1:4100@5 2:8200@10");
        caso("flow 0 is no flow", sem3 + fluxo + "iif(cod_tipo = 1, 0.2, 0)",
             "Modelo 1|2|1:2500@5 2:5000@10; Modelo 2|4|1:3900@7 2:8200@10");
        // Unlike in a selection, heating without a flow takes the 0.12 of cooling, which lies at
        // difference 6. Sizes 3 and 4 drop out, as their lowest cooling flows are 0.14 and 0.16.
        caso("flow carries over a Null", fluxo + "0.12 WHERE cod_tipo = 1", "Modelo 1|2|1:2100@9 2:5400@6");
        caso("nothing rated", "UPDATE SEL_PROJETO_ITEM_TIPO SET nro_as = 99", "");
    }

    void performance()
    {
        QFETCH(QString, alteracoes);
        const int base = criaItem(criaProjeto({.simulacao = TipoSimulacao::Performance}),
                                  {.nroquarto = 0, .frio = {frioNominal, 9000}});
        clBusRegra().fBuscaDados(base); // Its results must go.
        altera(alteracoes);
        // A performance run returns false even when it has written its rooms, so the result says
        // nothing about success.
        QVERIFY(!clBusRegra().fBuscaDados(base));
        // The full join also brings up rooms without duty rows and duty rows without a room, which
        // an inner join would hide.
        QTEST(linhasDe("SELECT nom_quarto, cod_capacidade, group_concat(printf('%d:%g@%g', cod_tipo, CT, "
                       "nro_av), ' ')"
                       " FROM SEL_PROJETO_ITEM FULL JOIN SEL_PROJETO_ITEM_TIPO USING (cod_item)"
                       " WHERE cod_item <> ? GROUP BY cod_item",
                       {base}),
              "esperado");
    }

    void performanceWritesWholeItemsAndLeavesOthersAlone()
    {
        const int projeto = criaProjeto({.simulacao = TipoSimulacao::Performance, .pressao = Pressao::Heavy});
        // The wet bulb of 15 must not reach the heating row of the new room, where 0 is expected.
        const int base = criaItem(projeto, {.nroquarto = 0, .quente = {{50, 10, 20, 15}}});
        criaItem(criaProjeto({.simulacao = TipoSimulacao::Performance}));
        // Items 2 and 3 must survive: one belongs to another project, the other has a different
        // type in the same project. The first new room is therefore item 4.
        ExecuteSQL("UPDATE SEL_PROJETO_ITEM SET ind_tipo = 2 WHERE cod_item = ?", {criaItem(projeto)});

        clBusRegra().fBuscaDados(base);
        // SELECT * pins every column, so a column added to either table changes these strings.
        QCOMPARE(linhasDe("SELECT * FROM SEL_PROJETO_ITEM WHERE cod_item = 4"),
                 "4|1|1|1|2|3|2|NULL|NULL|Modelo 1|1|NULL|1");
        QCOMPARE(linhasDe("SELECT * FROM SEL_PROJETO_ITEM_TIPO WHERE cod_item = 4"),
                 "1|4|7|5|26|19|2500|1500|20|0.2|NULL|NULL|NULL|NULL; "
                 "2|4|50|10|20|0|5000|0|20|0.1|NULL|NULL|NULL|NULL");
        // Three older items with two duty rows each make 6.
        QCOMPARE(numeroDe("SELECT count(*) FROM SEL_PROJETO_ITEM JOIN SEL_PROJETO_ITEM_TIPO USING (cod_item)"
                          " WHERE cod_item < 4"),
                 6);
    }

    void itemThatCannotRunWritesNothing_data()
    {
        QTest::addColumn<QString>("alteracoes");
        QTest::addColumn<bool>("resultado");
        QTest::newRow("no item") << "DELETE FROM SEL_PROJETO_ITEM" << false;
        QTest::newRow("no tube type") << "DELETE FROM SEL_TUBO" << false;
        QTest::newRow("no row of the duty")
            << "DELETE FROM SEL_PROJETO_ITEM_TIPO WHERE cod_tipo = 1" << false;
        QTest::newRow("base item") << "UPDATE SEL_PROJETO_ITEM SET nroquarto = 0" << false;
        QTest::newRow("data sheet") << "UPDATE SEL_PROJETO_ITEM SET ind_tipo = 3" << false;
        QTest::newRow("unknown type") << "UPDATE SEL_PROJETO_ITEM SET ind_tipo = 4" << true;
    }

    void itemThatCannotRunWritesNothing()
    {
        QFETCH(QString, alteracoes);
        // With a cooling-only tube, the missing cooling row is the one the run needs.
        const int item = criaItem(criaProjeto({.tubo = Frio}));
        altera(alteracoes);
        // Counts the rows changed on this connection so far, so even a rewrite of equal values is
        // noticed. It must be read after the fragments have run.
        const double escritas = numeroDe("SELECT total_changes()");
        QTEST(clBusRegra().fBuscaDados(item), "resultado");
        QCOMPARE(numeroDe("SELECT total_changes()"), escritas);
    }

private:
    // Optional, so that init and cleanup decide how long the database lives, not the test object.
    std::optional<BancoDeTeste> mBanco;
};

QTEST_GUILESS_MAIN(SimulacoesTest)
#include "simulacoes_test.moc"

/*
 * Checks the rows of the sample catalogue with queries alone: the grids are complete, each point
 * keeps within physical limits, and results move the right way with their causes. The tests share
 * one database and only read it, so none depends on another having run.
 */
#include "tests/support/banco_de_teste.h"

#include <QTest>

/// The sample catalogue of the delivered database.
class BaseEntregueTest : public QObject {
    Q_OBJECT

    BancoDeTeste mBanco;

private slots:
    void everyAllowedCombinationHasAFullGrid()
    {
        // A grid is full when its row count equals the product of the distinct values on its four
        // axes: 2, 3, 2 and 2 values need 24 rows. The second count rejects repeated points, which
        // could make up for missing ones. The LEFT JOIN keeps a combination that has no rows, with
        // nulls, and DISTINCT folds equal results, so one deviating combination adds a line and
        // breaks the comparison.
        QCOMPARE(linhasDe(R"(
            WITH blocos AS (
                SELECT cod_capacidade, cod_tipo, cod_velocidade, cod_fila,
                       count(*) = count(DISTINCT nro_at) * count(DISTINCT nro_av) * count(DISTINCT nro_as) * count(DISTINCT nro_au)
                       AND count(*) = count(DISTINCT printf('%g %g %g %g', nro_at, nro_av, nro_as, nro_au)) AS cheio,
                       printf('%g-%g %g-%g %g-%g %g-%g', min(nro_at), max(nro_at), min(nro_av), max(nro_av),
                              min(nro_as), max(nro_as), min(nro_au), max(nro_au)) AS faixas
                FROM SEL_TABELA GROUP BY 1, 2, 3, 4)
            SELECT DISTINCT cod_tipo, cheio, faixas
            FROM SEL_MODELO_TUBO_FILA JOIN SEL_TUBO USING (cod_tubo) JOIN SEL_CAPACIDADE USING (cod_modelo)
            JOIN SEL_VELOCIDADE JOIN SEL_TIPO ON iif(cod_tipo = 1, indrefrigeracao, indaquecimento)
            LEFT JOIN blocos USING (cod_capacidade, cod_tipo, cod_velocidade, cod_fila) ORDER BY 1)"),
                 "1|1|5-11 3-9 22-30 15-21; 2|1|35-80 5-15 10-24 0-0");
    }

    void everyPointIsPhysical()
    {
        // IS NOT TRUE also counts a row where a null leaves the condition undecided; a plain NOT
        // would let it through. For VZ, a CT of 3600 with nro_av 5 must give 0.2.
        QCOMPARE(numeroDe(R"(
            SELECT count(*) FROM SEL_TABELA
            WHERE (CT > 0 AND PC > 0 AND abs(VZ - CT / (3600 * nro_av)) < 0.0001
                   AND iif(cod_tipo = 1, CS > 0 AND CS <= CT, CS = 0)) IS NOT TRUE)"),
                 0);
    }

    void resultsRiseWithTheirCauses()
    {
        // Once the axis under test is taken out, the others become the partition, so the rows
        // compared differ along that axis alone.
        const QStringList eixos{"ordem",  "cod_velocidade", "cod_fila", "nro_at",
                                "nro_av", "nro_as",         "nro_au"};
        // Along `eixo`, everything else fixed: a rise in `causa` must not lower `efeito`, and mostly raises
        // it.
        const struct {
            const char *eixo, *causa, *efeito;
        } regras[] = {
            {"ordem", "ordem", "CT"},
            {"cod_velocidade", "cod_velocidade", "CT"},
            {"cod_fila", "cod_fila", "CT"},
            {"nro_at", "abs(nro_as - nro_at)", "CT"},
            {"nro_as", "abs(nro_as - nro_at)", "CT"},
            {"nro_au", "nro_au", "CT"},
            {"nro_av", "-nro_av", "VZ"},
            {"nro_av", "VZ", "PC"},
        };
        for (const auto& regra : regras) {
            QStringList fixos = eixos;
            fixos.removeOne(regra.eixo);
            // The first row of a partition has no predecessor; its null step is skipped by min and
            // avg. Values 10, 12, 12, 15 give steps 2, 0, 3: the lowest is 0 and two in three
            // rise, which passes. For nro_at and nro_as the order is by their distance, because
            // nro_at lies below nro_as in type 1 and above it in type 2.
            const QString sql = QString(R"(
                SELECT min(passo) >= 0 AND avg(passo > 0) > 0.6 FROM (
                    SELECT %1 - lag(%1) OVER (PARTITION BY cod_modelo, cod_tipo, %2 ORDER BY %3) AS passo
                    FROM SEL_TABELA JOIN SEL_CAPACIDADE USING (cod_capacidade)))")
                                    .arg(regra.efeito, fixos.join(", "), regra.causa);
            QVERIFY2(numeroDe(sql) == 1, regra.eixo);
        }
    }
};

QTEST_GUILESS_MAIN(BaseEntregueTest)
#include "base_entregue_test.moc"

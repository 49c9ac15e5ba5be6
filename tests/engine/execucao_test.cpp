/*
 * Checks how clBusRegra groups its writes into transactions and what is left in the database when
 * one fails. A call on its own commits by itself, while calls made inside executa share one
 * commit. Recusa makes chosen writes fail for as long as it lives, and the cases then read the
 * tables to see which work was kept.
 */
#include "app/engine/regra.h"
#include "tests/support/banco_de_teste.h"
#include "tests/support/projetos.h"

#include <QTest>
#include <QtEndian>

namespace {

constexpr Bloco bloco{4, Tipo::Refrigeracao, 3, 3};

QString planosInterpolados()
{
    return linhasDe("SELECT nro_as, nro_au, count(*) FROM SEL_TABELA WHERE ind_calculado = 1 GROUP BY 1, 2");
}

/// SQLite counts the commits in the file's header.
quint32 commits(const BancoDeTeste& banco)
{
    QFile arquivo(banco.arquivo());
    arquivo.open(QFile::ReadOnly);
    // The counter is a big-endian number of four bytes at offset 24, so 28 bytes are enough.
    return qFromBigEndian<quint32>(arquivo.read(28).constData() + 24);
}

} // namespace

class ExecucaoTest : public QObject {
    Q_OBJECT

private slots:
    void runCommitsOnce()
    {
        BancoDeTeste banco;
        const int base = criaItem(criaProjeto({.simulacao = TipoSimulacao::Performance}), {.nroquarto = 0});
        const int quarto = criaItem(criaProjeto());
        const quint32 antes = commits(banco);

        clBusRegra regra;
        regra.fBuscaDados(base);
        QCOMPARE(commits(banco), antes + 1);
        // Three calls for three kinds of work, yet the counter may go up by just one more.
        regra.executa([&] {
            regra.fBuscaDados(base);
            regra.fBuscaDados(quarto);
            regra.fDataSheet(1, bloco, {6, 4, 25, 18});
        });
        QCOMPARE(commits(banco), antes + 2);
    }

    void nextRunSeesAChangedCatalogue()
    {
        BancoDeTeste banco;
        clBusRegra regra;
        regra.fDataSheet(1, bloco, {7, 5, 31, 19});
        // Dry bulb 31 lies above the catalogue's 30, so project 1 gets no row. With 30 moved to 32
        // it lies inside, and the same object must notice, not reuse what it read before.
        ExecuteSQL("UPDATE SEL_TABELA SET nro_as = 32 WHERE nro_as = 30");
        regra.fDataSheet(2, bloco, {7, 5, 31, 19});
        QCOMPARE(linhasDe("SELECT cod_projeto FROM DADOS_DATA_SHEET"), "2");
    }

    void errorKeepsEarlierWork()
    {
        BancoDeTeste banco;
        clBusRegra regra;
        const auto folha = [&] {
            regra.fDataSheet(1, bloco, frioNominal);
            // Dry bulb 25 needs the planes 24 and 26 at wet bulb 18, which are interpolated first.
            regra.fDataSheet(1, bloco, {7, 5, 25, 18});
        };
        {
            Recusa recusa("INSERT ON SEL_TABELA WHEN new.nro_as = 26");
            QCOMPARE(erroDe([&] { regra.executa(folha); }).value().descricao(), "recusado");
        }
        QVERIFY(!haTransacaoAberta());
        // Plane 24 was finished before 26 was refused, so it stays, as does the nominal point's
        // row below.
        QCOMPARE(planosInterpolados(), "24|18|1");
        QCOMPARE(linhasDe("SELECT nro_as FROM DADOS_DATA_SHEET"), "26");

        regra.executa(folha);
        // The second run adds the missing planes and does not repeat 24, whose count is still 1.
        QCOMPARE(planosInterpolados(), "24|18|1; 25|18|1; 26|18|1");
    }

    void errorLeavesNoHalfWrittenItem()
    {
        BancoDeTeste banco;
        const int quarto = criaItem(criaProjeto());
        const int base = criaItem(criaProjeto({.simulacao = TipoSimulacao::Performance}), {.nroquarto = 0});
        for (const auto& [item, evento] :
             {std::pair(quarto, "UPDATE ON SEL_PROJETO_ITEM_TIPO WHEN new.cod_tipo = 2"),
              {base, "INSERT ON SEL_PROJETO_ITEM_TIPO WHEN new.cod_tipo = 2 AND new.cod_item = 4"}}) {
            Recusa recusa(evento);
            QVERIFY(erroDe([item = item] { clBusRegra().fBuscaDados(item); }));
        }
        // The first item is back to no capacity and no figures, "Modelo 1" keeps both types, and
        // item 4 is gone.
        QCOMPARE(
            linhasDe(
                "SELECT nom_quarto, cod_capacidade, sum(CT > 0) FROM SEL_PROJETO_ITEM"
                " LEFT JOIN SEL_PROJETO_ITEM_TIPO USING (cod_item) WHERE nroquarto > 0 GROUP BY cod_item"),
            "Unidade1|0|0; Modelo 1|1|2");
    }

    void fullDiskIsReportedAsSuch()
    {
        BancoDeTeste banco;
        // Ten spare pages are soon used up by the 800 points below.
        OpenSnapshot("PRAGMA max_page_count = " + QString::number(numeroDe("PRAGMA page_count") + 10));
        clBusRegra regra;
        const auto erro = erroDe([&] {
            regra.executa([&] {
                for (int decimos = 220; decimos < 300; ++decimos) {
                    for (int agua = 50; agua < 60; ++agua)
                        regra.fDataSheet(1, bloco, {agua / 10.f, 5, decimos / 10.f, 18});
                }
            });
        });
        QVERIFY(erro.value().descricao().endsWith("database or disk is full"));
        // SQLite may itself roll back when the database is full, so the transaction can be gone
        // before the error is handled.
        QVERIFY(!haTransacaoAberta());

        OpenSnapshot("PRAGMA max_page_count = 1000000");
        // The same object must work again once there is room.
        regra.fDataSheet(2, bloco, {7, 5, 22.1f, 18});
        QCOMPARE(numeroDe("SELECT count(*) FROM DADOS_DATA_SHEET WHERE cod_projeto = 2"), 1);
    }
};

QTEST_GUILESS_MAIN(ExecucaoTest)
#include "execucao_test.moc"

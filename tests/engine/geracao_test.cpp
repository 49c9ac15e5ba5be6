#include "app/core/transacao.h"
#include "app/engine/geracao.h"
#include "app/engine/passos.h"
#include "app/engine/regra.h"
#include "app/engine/tabela.h"
#include "tests/support/banco_de_teste.h"
#include "tests/support/interpolador.h"

#include <QRandomGenerator>
#include <QTest>

using namespace motor;

namespace {

constexpr Bloco frio{4, Tipo::Refrigeracao, 3, 3};
constexpr Bloco quente{4, Tipo::Aquecimento, 3, 3};

/// Up to four steps, each of which rounds the flow to three decimals.
constexpr double folgaDaVazao = 4 * 0.0005;

std::optional<Ponto> avalia(const Bloco& bloco, const Condicoes& condicoes)
{
    return GeradorDePontos().fGerarTabela(bloco, condicoes);
}

int interpolados()
{
    return int(numeroDe("SELECT count(*) FROM SEL_TABELA WHERE ind_calculado = 1"));
}

QString repetidos()
{
    return linhasDe(
        "SELECT cod_capacidade, cod_tipo, cod_velocidade, cod_fila, nro_as, nro_au, nro_at, nro_av"
        " FROM SEL_TABELA GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 HAVING count(*) > 1 LIMIT 3");
}

bool confere(const Desempenho& obtido, const Interpolador::Resultado& esperado)
{
    const auto perto = [](double a, double b) { return std::abs(a - b) <= 1e-5 * std::abs(b); };
    return perto(obtido.CT, esperado.CT) && perto(obtido.CS, esperado.CS) && perto(obtido.PC, esperado.PC) &&
           std::abs(obtido.VZ - esperado.VZ) <= folgaDaVazao;
}

struct Pedido {
    Bloco bloco;
    Condicoes condicoes;

    QByteArray texto() const
    {
        const auto [at, av, as, au, fluxo] = condicoes;
        return QString::asprintf("duty %d at %g av %g as %g au %g flow %g", int(bloco.tipo), at, av, as, au,
                                 fluxo)
            .toUtf8();
    }
};

/// Each one twice, in no order. They reach a little beyond the sample grids, and often hit their values.
std::vector<Pedido> pedidosAleatorios(quint32 semente)
{
    QRandomGenerator sorte(semente);
    const auto entre = [&](double min, double max) {
        const double passo = sorte.bounded(2) ? 1 : 0.1;
        return float(arredondaParaLonge((min + sorte.bounded(max - min)) / passo) * passo);
    };
    std::vector<Pedido> pedidos;
    for (int i = 0; i < 90; ++i) {
        for (Pedido pedido :
             {Pedido{frio, {entre(4.6, 11.4), entre(2.6, 9.4), entre(21.6, 30.4), entre(14.6, 21.4)}},
              Pedido{quente, {entre(33, 82), entre(4.5, 15.5), entre(9.5, 24.5)}}}) {
            if (i % 2 == 0) // The difference stays, as one derived by an earlier run would.
                pedido.condicoes.fluxo = sorte.bounded(80, 600) / 1000.f;
            pedidos.insert(pedidos.end(), 2, pedido);
        }
    }
    std::shuffle(pedidos.begin(), pedidos.end(), sorte);
    return pedidos;
}

/// Replaces the catalogue with points "(at, av, as, au, CT, VZ)" of one block.
void catalogo(const Bloco& bloco, const QString& pontos)
{
    ExecuteSQL("DELETE FROM SEL_TABELA");
    ExecuteSQL("WITH p (t, dt, tbs, tbu, CT, VZ) AS (VALUES " + pontos +
                   ") INSERT INTO SEL_TABELA SELECT ?, ?, ?, ?, t, dt, tbs, tbu, CT, 0, 1, VZ, 0 FROM p",
               {bloco.capacidade, bloco.tipo, bloco.velocidade, bloco.fila});
}

} // namespace

class GeracaoTest : public QObject {
    Q_OBJECT

private slots:
    void equalsMultilinearInterpolationWhateverCameBefore_data()
    {
        QTest::addColumn<QString>("retirados");
        QTest::addColumn<bool>("completa");
        QTest::newRow("full grid") << "0" << true;
        QTest::newRow("own wet bulbs and deltas")
            << "(nro_as, nro_au) IN (VALUES (22, 21), (26, 17), (30, 15))"
               " OR (nro_at, nro_av) IN (VALUES (7, 5), (11, 9), (50, 10), (80, 5))"
            << false;
        QTest::newRow("holes") << "rowid % 23 = 0" << false;
    }

    void equalsMultilinearInterpolationWhateverCameBefore()
    {
        QFETCH(QString, retirados);
        QFETCH(bool, completa);
        BancoDeTeste banco;
        Transacao umaSoEscrita;
        ExecuteSQL("DELETE FROM SEL_TABELA WHERE " + retirados);
        const Interpolador doFrio(frio), doQuente(quente);

        int porDelta = 0, porFluxo = 0, recusados = 0, foraDoCatalogo = 0;
        std::map<QByteArray, std::optional<Ponto>> primeiros;
        const auto confereRepetido = [&](const Pedido& pedido, const std::optional<Ponto>& ponto) {
            const auto [primeiro, novo] = primeiros.emplace(pedido.texto(), ponto);
            return novo || primeiro->second == ponto;
        };
        for (const Pedido& pedido : pedidosAleatorios(2024)) {
            const auto [at, av, as, au, fluxo] = pedido.condicoes;
            const Interpolador& interpolador = pedido.bloco == frio ? doFrio : doQuente;
            const double agua = decimalDe(at), ar = decimalDe(as), umido = decimalDe(au);
            const auto ponto = avalia(pedido.bloco, pedido.condicoes);
            ++(!ponto ? recusados : fluxo != 0 ? porFluxo : porDelta);
            QVERIFY2(confereRepetido(pedido, ponto), pedido.texto());

            const auto esperado =
                interpolador.em(agua, ponto && fluxo != 0 ? ponto->onde.av : decimalDe(av), ar, umido);
            QVERIFY2(!ponto || (esperado && confere(ponto->desempenho, *esperado)), pedido.texto());
            if (fluxo == 0) {
                QVERIFY2(ponto || !esperado, pedido.texto());
                continue;
            }

            // The flows that the catalogue's differences give here, and where the given one lies.
            const double dado = decimalDe(fluxo);
            const auto deltas = interpolador.deltas(agua);
            const auto maior = deltas ? interpolador.em(agua, deltas->first, ar, umido) : std::nullopt;
            const auto menor = deltas ? interpolador.em(agua, deltas->second, ar, umido) : std::nullopt;
            const bool fora =
                menor && maior && (dado < menor->VZ - folgaDaVazao || dado > maior->VZ + folgaDaVazao);
            const bool dentro =
                menor && maior && dado > menor->VZ + folgaDaVazao && dado < maior->VZ - folgaDaVazao;
            foraDoCatalogo += fora;
            QVERIFY2(!(fora && ponto) && !(completa && dentro && !ponto), pedido.texto());
            if (!ponto)
                continue;

            QVERIFY2(std::abs(ponto->desempenho.VZ - dado) <= folgaDaVazao, pedido.texto());
            if (const auto exato = interpolador.deltaDoFluxo(agua, ar, umido, dado)) {
                // The slope turns a flow's rounding into a difference's.
                double inclinacao = std::numeric_limits<double>::infinity();
                for (const double passo : {-0.05, 0.05}) {
                    if (const auto perto = interpolador.em(agua, *exato + passo, ar, umido))
                        inclinacao = std::min(inclinacao, std::abs(perto->VZ - dado) / std::abs(passo));
                }
                QVERIFY2(std::abs(ponto->onde.av - *exato) <= folgaDaVazao / inclinacao + 0.0005,
                         pedido.texto());
            }
        }
        for (const Pedido& pedido : pedidosAleatorios(2024))
            QVERIFY2(confereRepetido(pedido, avalia(pedido.bloco, pedido.condicoes)), pedido.texto());
        QVERIFY(porDelta > 80 && porFluxo > 40 && recusados > 20 && foraDoCatalogo > 5);
        QCOMPARE(repetidos(), "");
    }

    void keepsOnlyThePointsThatItsOwnInterpolationNeeds()
    {
        BancoDeTeste banco;
        QVERIFY(avalia(frio, {7, 5, 26, 19}));
        QCOMPARE(interpolados(), 0);

        // The wet bulb at 24 and 26, then the dry bulb.
        QVERIFY(avalia(frio, {7, 5, 25, 18}));
        QCOMPARE(interpolados(), 3);
        QVERIFY(
            confere(avalia(frio, {7, 5, 27, 18}).value().desempenho, *Interpolador(frio).em(7, 5, 27, 18)));
        QCOMPARE(interpolados(), 5);

        // Between the differences 5 and 7: the point at 7, made as the one at 5 was, then the step.
        QVERIFY(avalia(frio, {7, 5.1f, 27, 18}));
        QCOMPARE(interpolados(), 5 + 4);
        QVERIFY(avalia(frio, {7, 5.1f, 25, 18}));
        QCOMPARE(interpolados(), 5 + 4 + 3);
        QVERIFY(avalia(frio, {7, 5.1f, 25, 18}));
        QCOMPARE(interpolados(), 12);
        QCOMPARE(repetidos(), "");
    }

    void pointIsNotLostToAPlaneThatIsPartlyStored()
    {
        BancoDeTeste banco;
        const auto primeiro = avalia(frio, {6, 4, 25, 18});
        ExecuteSQL("DELETE FROM SEL_TABELA WHERE nro_as = 25 AND (nro_at <> 5 OR nro_av = 5)");
        QCOMPARE(avalia(frio, {6, 4, 25, 18}).value().desempenho.CT, primeiro.value().desempenho.CT);
        QCOMPARE(repetidos(), "");
    }

    void stepKeepsItsPointAndRoundsOnlyTheFlow_data()
    {
        QTest::addColumn<double>("CT");
        QTest::addColumn<double>("VZ");
        QTest::addColumn<QString>("gravado");
        // Between 3000 and 3400, 0.062 and 0.063 at wet bulbs 17 and 19, and the result at 18.
        QTest::newRow("halfway flow to the even digit") << 3400.0 << 0.063 << "3200|0.062";
        QTest::newRow("and up to it") << 3400.0 << 0.065 << "3200|0.064";
        QTest::newRow("capacity kept to a single") << 3000.2468 << 0.0622 << "3000.123|0.062";
    }

    void stepKeepsItsPointAndRoundsOnlyTheFlow()
    {
        QFETCH(double, CT);
        QFETCH(double, VZ);
        QFETCH(QString, gravado);
        BancoDeTeste banco;
        const Ponto novo = fCalculaAU(frio, {5, 5, 26, 18}, {{5, 5, 26, 17}, {3000, 1, 2, 0.062}},
                                      {{5, 5, 26, 19}, {CT, 1, 2, VZ}});
        QCOMPARE(
            linhasDe("SELECT nro_at, nro_av, nro_as, nro_au, CS, PC FROM SEL_TABELA WHERE ind_calculado"),
            "5|5|26|18|1|2");
        QCOMPARE(linhasDe("SELECT CT, VZ FROM SEL_TABELA WHERE ind_calculado"), gravado);
        QCOMPARE(QString("%1|%2").arg(novo.desempenho.CT, 0, 'g', 9).arg(novo.desempenho.VZ), gravado);
    }

    void flowDecidesOverTheDifference()
    {
        BancoDeTeste banco;
        catalogo(frio, "(5, 4, 26, 19, 4000, 0.2998), (5, 6, 26, 19, 3000, 0.1398),"
                       "(7, 4, 26, 19, 2000, 0.15), (7, 6, 26, 19, 1000, 0.05)");
        const auto delta = [](float at, float fluxo) {
            const auto ponto = avalia(frio, {at, 4, 26, 19, fluxo});
            return ponto ? ponto->onde.av : -1;
        };
        QCOMPARE(delta(5, 0.1398f), 6);
        // At 6 degrees the catalogue's differences give 0.2249 and 0.0949: 0.2 lies at 4.38308.
        QCOMPARE(delta(6, 0.2f), 4.383);
        QCOMPARE(avalia(frio, {6, 4, 26, 19, 0.2f})->desempenho.CT, 2808.5);
        QCOMPARE(delta(5, 0.1f), -1);
        QCOMPARE(delta(8, 0.1f), -1);

        // 0.3 lies beyond the catalogue's 0.2998, but within its rounding. 0.2 lies at 5.2475.
        QCOMPARE(delta(5, 0.3f), 4);
        QCOMPARE(delta(5, 0.3006f), -1);
        QCOMPARE(delta(5, 0.2f), 5.248);
    }

    void storedRowsBracketNeitherTheFlowNorTheDifference()
    {
        for (const Bloco& bloco : {frio, quente}) {
            BancoDeTeste banco;
            const float au = bloco == frio ? 19 : 0;
            catalogo(bloco, QString("(7, 5, 26, %1, 1000, 0.5), (7, 10, 26, %1, 2000, 0.3)").arg(au));
            fInsereSel_Tabela(bloco,
                              {{7, 7.5, 26, au}, {1100, 0, 1, 0.45}}); // Off the line, to be told apart.
            QCOMPARE(avalia(bloco, {7, 0, 26, au, 0.375f}).value().onde.av, 8.125);
            QCOMPARE(avalia(bloco, {7, 7, 26, au}).value().desempenho.CT, 1400);
        }
    }

    void flowBetweenCatalogueTemperaturesIsTheFlowGiven()
    {
        BancoDeTeste banco;
        // 0.241 l/s was rated here, from the difference that gives 0.30 at 7 degrees.
        const Ponto ponto = avalia(frio, {8.9f, 0, 26, 19, 0.3f}).value();
        QCOMPARE(ponto.desempenho.VZ, 0.3);
        const Interpolador referencia(frio);
        // 4.741 exactly; the flows rated at 8.9 degrees are rounded to three decimals.
        QVERIFY(std::abs(ponto.onde.av - referencia.deltaDoFluxo(8.9, 26, 19, 0.3).value()) < 0.003);
        QVERIFY(confere(ponto.desempenho, referencia.em(8.9, ponto.onde.av, 26, 19).value()));
    }

    void roundingOfTheFlowDoesNotPileUp()
    {
        BancoDeTeste banco;
        catalogo(quente, "(50, 10, 20, 0, 2000, 0.04), (50, 15, 20, 0, 1500, 0.03)");
        for (int decimos = 1; decimos < 50; ++decimos) {
            const double VZ = avalia(quente, {50, 10 + decimos / 10.f, 20}).value().desempenho.VZ;
            QVERIFY(std::abs(VZ - (0.04 - 0.0002 * decimos)) <= 0.0005);
        }
    }

    void zeroMeansNotGivenEvenWhereTheGridHasIt()
    {
        BancoDeTeste banco;
        ExecuteSQL("UPDATE SEL_TABELA SET nro_at = nro_at - 5, nro_av = nro_av - 3, nro_as = nro_as - 24,"
                   " nro_au = nro_au - 15 WHERE cod_tipo = 1 AND cod_capacidade = 4");
        QVERIFY(confere(avalia(frio, {1, 1, -1, 1}).value().desempenho, *Interpolador(frio).em(1, 1, -1, 1)));
        for (const Condicoes& condicoes :
             {Condicoes{0, 2, 2, 2}, {2, 0, 2, 2}, {2, 2, 0, 2}, {2, 2, 2, 0}, {0, 0, 2, 2, 0.3f}})
            QVERIFY(!avalia(frio, condicoes));

        QVERIFY(!avalia(quente, {0, 10, 20}) && !avalia(quente, {50, 10, 0}));
        QCOMPARE(avalia(quente, {50, 10, 20, 19}).value().onde.au, 0);
        QVERIFY(!avalia({4, Tipo::Aquecimento, 0, 3}, {50, 10, 20}));
        QVERIFY(!avalia({4, Tipo::Aquecimento, 3, 0}, {50, 10, 20}));
    }

    void findsRowsByTheValuesThatAreGiven()
    {
        BancoDeTeste banco;
        const Ponto ponto = avalia(frio, {7, 5, 26.1f, 19}).value();
        QCOMPARE(fSelecionaSel_Projeto_Item_Tipo(3, 3, ponto).size(), 1u);
        QCOMPARE(fSelecionaSel_Projeto_Item_Tipo(2, 3, ponto).size(), 0u);
        QCOMPARE(fSelecionaSel_Projeto_Item_Tipo(0, 0, {{.as = 26.1}}).size(), 1u);
    }

    void dataSheetStoresEveryPointInsideTheCatalogue()
    {
        BancoDeTeste banco;
        clBusRegra regra;
        regra.executa([&] {
            for (float as = 21; as <= 30; ++as) {
                for (float at = 5; at <= 10; ++at) {
                    for (float av = 3; av <= 8; ++av)
                        regra.fDataSheet(1, frio, {at, av, as, 18});
                }
            }
        });
        const Recordset pontos = OpenSnapshot("SELECT * FROM DADOS_DATA_SHEET");
        QCOMPARE(pontos.size(), 324u);
        const Interpolador referencia(frio);
        for (const Linha& p : pontos) {
            QVERIFY(confere({p.real("CT"), p.real("CS"), p.real("PC"), p.real("VZ")},
                            referencia.em(p.real("nro_at"), p.real("nro_av"), p.real("nro_as"), 18).value()));
        }

        catalogo(frio, "(7, 4, 26.1, 19, 4000, 0.3), (7, 6, 26.1, 19, 3000, 0.1)");
        regra.fDataSheet(2, frio, {7, 0, 26.1f, 19, 0.2135f});
        regra.fDeletaDados_Data_Sheet(1);
        QCOMPARE(linhasDe("SELECT * FROM DADOS_DATA_SHEET"), "2|4|3|7|4.86|26.1|3567.5|0|1|0.214|0.2135");
    }
};

QTEST_GUILESS_MAIN(GeracaoTest)
#include "geracao_test.moc"

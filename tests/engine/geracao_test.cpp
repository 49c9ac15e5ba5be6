/*
 * Rates blocks at random and hand-picked conditions and compares the results with those of
 * Interpolador, a reference in the test support code, or with figures worked out by hand. Requests
 * go through avalia, either by water difference or by flow, and the engine stores the points it
 * interpolates in SEL_TABELA beside the catalogue rows, marked by ind_calculado. That table is the
 * state the ratings share, so many tests rate, empty the interpolated rows or fill them with
 * others, and rate again, expecting the same answer. Tests set up a BancoDeTeste first, then alter
 * or replace the catalogue, and only then rate. The random sequences have fixed seeds, so a
 * failure comes back on the next run.
 */
#include "app/core/transacao.h"
#include "app/engine/geracao.h"
#include "app/engine/passos.h"
#include "app/engine/regra.h"
#include "app/engine/tabela.h"
#include "tests/support/banco_de_teste.h"
#include "tests/support/interpolador.h"
#include "tests/support/projetos.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace motor;

namespace {

// The fields run capacity, duty, speed, rows, the order in which catalogo binds them. Several
// tests declare locals named frio or quente that hide these two, sometimes as a bool.
constexpr Bloco frio{4, Tipo::Refrigeracao, 3, 3};
constexpr Bloco quente{4, Tipo::Aquecimento, 3, 3};

/// Up to four steps, each of which rounds the flow to three decimals.
constexpr double folgaDaVazao = 4 * 0.0005;

// Makes a new generator for each call, so what one rating leaves to the next has to pass through
// the database. An empty result means that the request was refused.
std::optional<Ponto> avalia(const Bloco& bloco, const Condicoes& condicoes)
{
    return GeradorDePontos().fGerarTabela(bloco, condicoes);
}

// Counts the rows marked as interpolated. Tests compare the count before and after a rating to see
// how many points it had to make.
int interpolados()
{
    return int(numeroDe("SELECT count(*) FROM SEL_TABELA WHERE ind_calculado = 1"));
}

// Groups the rows by their whole key, block and conditions, and lists up to three keys that occur
// more than once. Tests expect an empty text, since a second row for a key would mean that a
// stored point was made again instead of found.
QString repetidos()
{
    return linhasDe(
        "SELECT cod_capacidade, cod_tipo, cod_velocidade, cod_fila, nro_as, nro_au, nro_at, nro_av"
        " FROM SEL_TABELA GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 HAVING count(*) > 1 LIMIT 3");
}

// The capacities and PC may differ by one part in 100,000 of the expected value, so an expected
// zero, such as the CS of a heating point, must be met exactly. The flow has an absolute margin
// instead, because it is rounded to fixed decimals at each step.
bool confere(const Desempenho& obtido, const Interpolador::Resultado& esperado)
{
    const auto perto = [](double a, double b) { return std::abs(a - b) <= 1e-5 * std::abs(b); };
    return perto(obtido.CT, esperado.CT) && perto(obtido.CS, esperado.CS) && perto(obtido.PC, esperado.PC) &&
           std::abs(obtido.VZ - esperado.VZ) <= folgaDaVazao;
}

// One request to rate. Its text serves both as the message of a failed check and as the key under
// which the first answer to a request is kept.
struct Pedido {
    Bloco bloco;
    Condicoes condicoes;

    // Names the duty but not the size, speed or rows. As a key it therefore tells requests apart
    // only while each duty has a single block, as in pedidosAleatorios.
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
    // The same seed gives the same requests in the same order, which lets a test replay the list
    // against a table that is already full.
    QRandomGenerator sorte(semente);
    const auto entre = [&](double min, double max) {
        // Half of the values are whole numbers, which often fall on the grid, and half are tenths,
        // which mostly fall between its values.
        const double passo = sorte.bounded(2) ? 1 : 0.1;
        return float(arredondaParaLonge((min + sorte.bounded(max - min)) / passo) * passo);
    };
    std::vector<Pedido> pedidos;
    for (int i = 0; i < 90; ++i) {
        // Heating requests leave out the wet bulb. With 90 rounds, two duties and two copies, the
        // list holds 360 requests.
        for (Pedido pedido :
             {Pedido{frio, {entre(4.6, 11.4), entre(2.6, 9.4), entre(21.6, 30.4), entre(14.6, 21.4)}},
              Pedido{quente, {entre(33, 82), entre(4.5, 15.5), entre(9.5, 24.5)}}}) {
            // Every second round asks by flow, between 0.080 and 0.599, and leaves a difference in
            // the request that the engine has to disregard.
            if (i % 2 == 0) // The difference stays, as one derived by an earlier run would.
                pedido.condicoes.fluxo = sorte.bounded(80, 600) / 1000.f;
            pedidos.insert(pedidos.end(), 2, pedido);
        }
    }
    // Shuffling puts other ratings between the two copies of a request, so the second copy meets a
    // table that others have filled in the meantime.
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

/// An irregular catalogue for every size of model 1, cooling and heating: each water temperature with
/// differences of its own, each dry bulb with wet bulbs of its own, a hole, flows that rise and then
/// fall, flows equal at two differences, and heating flows down to 0.001 l/s.
void catalogoIrregular()
{
    struct Agua {
        double at;
        std::vector<double> deltas;
    };
    const std::vector<Agua> aguaFria{
        {5, {3, 4.5, 6, 8}}, {7, {2.5, 4, 6, 8}}, {9, {3, 5, 6.5, 9}}, {11, {3, 6, 9}}};
    const std::map<double, std::vector<double>> arFrio{
        {22, {15, 17, 19}}, {25, {16, 18, 21}}, {28, {15, 19, 21}}};
    const std::vector<Agua> aguaQuente{
        {35, {5, 10}}, {50, {5, 10, 15}}, {65, {4, 8, 12, 16}}, {80, {5, 10, 15}}};
    const std::map<double, std::vector<double>> arQuente{{10, {0}}, {15, {0}}, {20, {0}}, {24, {0}}};

    QRandomGenerator sorte(17);
    // Noise between -ate and +ate, so that the catalogue does not lie on a plane, where a wrong
    // choice of neighbours could still give the right value.
    const auto ruido = [&](double ate) { return sorte.bounded(2 * ate) - ate; };
    Transacao transacao;
    ExecuteSQL("DELETE FROM SEL_TABELA");
    for (int capacidade = 1; capacidade <= 8; ++capacidade) {
        // Spreads the sizes from 0.85 for the first to 2.6 for the eighth, so that a selection has
        // different capacities to choose from.
        const double escala = 0.6 + 0.25 * capacidade;
        const Bloco frio{capacidade, Tipo::Refrigeracao, 3, 3}, quente{capacidade, Tipo::Aquecimento, 3, 3};
        for (const auto& [at, deltas] : aguaFria) {
            for (const double av : deltas) {
                for (const auto& [as, umidos] : arFrio) {
                    for (const double au : umidos) {
                        const double CT = escala * (4000 - 150 * (at - 5) - 80 * av + 60 * (as - 22) +
                                                    90 * (au - 15) + ruido(30));
                        double VZ = CT / 860 / 4.186 / av;
                        if (at == 7 && av == 2.5)
                            VZ *= 0.6;            // Rises to the difference 4, then falls.
                        // With CT at 3000 the flow becomes 3120 / 860 / 4.186 / 5, about 0.173,
                        // where the row's own difference of 6.5 would give 0.128. The flow thus
                        // hardly changes between the differences 5 and 6.5.
                        if (at == 9 && av == 6.5) // The flow of the difference 5.
                            VZ = CT * (1 + (6.5 - 5) * 80 / CT) / 860 / 4.186 / 5;
                        fInsereSel_Tabela(
                            frio,
                            {{at, av, as, au}, {CT, 0.7 * CT, 20 - av + ruido(1), arredondaParaPar(VZ, 4)}},
                            OrigemDoPonto::Catalogo);
                    }
                }
            }
        }
        for (const auto& [at, deltas] : aguaQuente) {
            for (const double av : deltas) {
                for (const auto& [as, umidos] : arQuente) {
                    const double CT = escala * (3000 + 40 * (at - 35) - 50 * av - 60 * (as - 10) + ruido(30));
                    // The floor matters at hot water and large differences. Size 1 at 80 degrees,
                    // difference 15 and dry bulb 10 has a CT of about 3442, hence a flow of
                    // 0.01275 - 0.012 = 0.00075, which is raised to 0.001.
                    const double VZ = std::max(0.001, CT / 860 / 4.186 / av * (1.2 - at / 80) - 0.012);
                    fInsereSel_Tabela(
                        quente, {{at, av, as, 0}, {CT, 0, 15 - av / 2 + ruido(1), arredondaParaPar(VZ, 4)}},
                        OrigemDoPonto::Catalogo);
                }
            }
        }
    }
    // A hole inside the cooling grid, at every size: its neighbours in each direction stay, so
    // requests around it meet a cell with one corner gone.
    ExecuteSQL("DELETE FROM SEL_TABELA WHERE nro_at = 11 AND nro_av = 6 AND nro_as = 25 AND nro_au = 18");
    // This one is at the edge: at 80 degrees and dry bulb 24, the largest difference left is 10,
    // although the other dry bulbs still reach 15.
    ExecuteSQL("DELETE FROM SEL_TABELA WHERE nro_at = 80 AND nro_av = 15 AND nro_as = 24");
    transacao.confirma();
}

/// A value in tenths between the two.
float decimos(QRandomGenerator& sorte, double min, double max)
{
    return float(sorte.bounded(int(10 * min), int(10 * max) + 1) / 10.0);
}

// Leaves the catalogue rows alone, so the next rating has nothing but them to start from.
void esvaziaCache()
{
    ExecuteSQL("DELETE FROM SEL_TABELA WHERE ind_calculado = 1");
}

/// The smallest difference at which the reference's flow is `fluxo`, found by walking the differences in
/// small steps and halving the step in which it is crossed; else a catalogue difference at which a rating
/// by difference, `avaliado`, gives a flow within the rounding of `fluxo`.
std::optional<double> raiz(const Interpolador& interpolador, double at, double as, double au, double fluxo,
                           const std::function<std::optional<double>(double av)>& avaliado)
{
    const auto faixa = interpolador.deltas(at);
    if (!faixa)
        return {};
    // Tells on which side of the wanted flow a difference lies, or nothing where the reference has
    // no point. A flow equal to the wanted one counts as not above, which is why `zero` is asked
    // separately.
    const auto acima = [&](double av) -> std::optional<bool> {
        const auto ponto = interpolador.em(at, av, as, au);
        if (!ponto)
            return {};
        return ponto->VZ - fluxo > 1e-12;
    };
    // Dereferences the reference's point unchecked, so it may be asked only where `acima` gave an
    // answer.
    const auto zero = [&](double av) {
        return std::abs(interpolador.em(at, av, as, au)->VZ - fluxo) <= 1e-12;
    };
    std::optional<double> anterior;
    // The last step is cut to the end of the range, which both rates the end itself and makes the
    // equality that stops the loop exact.
    for (double av = faixa->first;; av = std::min(av + 0.01, faixa->second)) {
        const auto aqui = acima(av);
        if (aqui && zero(av))
            return av;
        // A change of side between two neighbouring steps means a crossing between them. Two
        // crossings within one step of 0.01 would cancel out and go unseen.
        if (aqui && anterior && *acima(*anterior) != *aqui) {
            double de = *anterior, ate = av;
            for (int vez = 0; vez < 60; ++vez) {
                // The lower end moves up only while the middle is on its side and not yet on the
                // flow. Otherwise the upper end comes down, so the search closes in on the first
                // difference that reaches the flow, even where several in a row give it.
                const double meio = (de + ate) / 2;
                (*acima(meio) == *acima(de) && !zero(meio) ? de : ate) = meio;
            }
            return ate;
        }
        // Forgets the last side at a hole, so that no crossing is assumed between points that have
        // a gap between them.
        anterior = aqui ? std::optional(av) : std::nullopt;
        if (av == faixa->second)
            break;
    }
    // Reached when no difference meets the flow exactly. With a last catalogue flow of 0.2998, a
    // request for 0.300 has no crossing, yet a rating there gives 0.300, so that difference is the
    // answer.
    for (const double av : interpolador.deltasEm(at)) {
        const auto VZ = interpolador.em(at, av, as, au) ? avaliado(av) : std::nullopt;
        if (VZ && std::abs(*VZ - fluxo) <= 0.0005 + 1e-9)
            return av;
    }
    return {};
}

} // namespace

// Qt Test runs each private slot as a test, once for every row of the slot of the same name ending
// in _data, if there is one.
class GeracaoTest : public QObject {
    Q_OBJECT

private slots:
    // `retirados` is an SQL condition for the catalogue rows to delete, and "0" deletes none.
    // `completa` says whether a flow well inside the range must be rated, which cannot be asked of
    // a grid with rows missing.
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

    // Checks each rating against the reference and against the first answer to the same request,
    // while the table fills up with points from the other requests.
    void equalsMultilinearInterpolationWhateverCameBefore()
    {
        QFETCH(QString, retirados);
        QFETCH(bool, completa);
        BancoDeTeste banco;
        Transacao umaSoEscrita;
        ExecuteSQL("DELETE FROM SEL_TABELA WHERE " + retirados);
        // Built after the deletion, so that the references and the ratings have the same catalogue
        // to work from.
        const Interpolador doFrio(frio), doQuente(quente);

        int porDelta = 0, porFluxo = 0, recusados = 0, foraDoCatalogo = 0;
        std::map<QByteArray, std::optional<Ponto>> primeiros;
        // emplace keeps the first answer and hands it back when the key is already there. A
        // refusal is kept as well, so a request refused once must be refused again.
        const auto confereRepetido = [&](const Pedido& pedido, const std::optional<Ponto>& ponto) {
            const auto [primeiro, novo] = primeiros.emplace(pedido.texto(), ponto);
            return novo || primeiro->second == ponto;
        };
        for (const Pedido& pedido : pedidosAleatorios(2024)) {
            const auto [at, av, as, au, fluxo] = pedido.condicoes;
            const Interpolador& interpolador = pedido.bloco == frio ? doFrio : doQuente;
            // A float such as 26.1f widens to about 26.1000004. The reference works in doubles, so
            // it gets the values through decimalDe.
            const double agua = decimalDe(at), ar = decimalDe(as), umido = decimalDe(au);
            const auto ponto = avalia(pedido.bloco, pedido.condicoes);
            // Counts each request under exactly one of three outcomes, for the check at the end
            // that all of them came up often enough.
            ++(!ponto ? recusados : fluxo != 0 ? porFluxo : porDelta);
            QVERIFY2(confereRepetido(pedido, ponto), pedido.texto());

            // For a rating by flow, the reference is asked at the difference that was found,
            // because the one in the request takes no part.
            const auto esperado =
                interpolador.em(agua, ponto && fluxo != 0 ? ponto->onde.av : decimalDe(av), ar, umido);
            QVERIFY2(!ponto || (esperado && confere(ponto->desempenho, *esperado)), pedido.texto());
            if (fluxo == 0) {
                // With the check above, this makes a rating by difference succeed exactly where
                // the reference has a point.
                QVERIFY2(ponto || !esperado, pedido.texto());
                continue;
            }

            // The flows that the catalogue's differences give here, and where the given one lies.
            const double dado = decimalDe(fluxo);
            const auto deltas = interpolador.deltas(agua);
            // The smallest difference is taken to give the largest flow and the largest difference
            // the smallest, which suits a catalogue whose flow falls as the difference grows.
            const auto maior = deltas ? interpolador.em(agua, deltas->first, ar, umido) : std::nullopt;
            const auto menor = deltas ? interpolador.em(agua, deltas->second, ar, umido) : std::nullopt;
            // Between `fora` and `dentro` lies a band where rounding may decide either way. With
            // end flows of 0.0949 and 0.2249, a request for 0.23 is outside and 0.2 inside, while
            // 0.2265 may be rated or refused.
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
                // Takes the flatter of the two sides, which gives the wider margin. At 0.065 l/s
                // per degree, the flow's 0.002 becomes about 0.031 degrees, and 0.0005 is added
                // for rounding the difference to three decimals. If neither side has a point, the
                // slope stays infinite and only the 0.0005 remains.
                for (const double passo : {-0.05, 0.05}) {
                    if (const auto perto = interpolador.em(agua, *exato + passo, ar, umido))
                        inclinacao = std::min(inclinacao, std::abs(perto->VZ - dado) / std::abs(passo));
                }
                QVERIFY2(std::abs(ponto->onde.av - *exato) <= folgaDaVazao / inclinacao + 0.0005,
                         pedido.texto());
            }
        }
        // Rates the whole list again, now with every point that the first pass stored already in
        // the table.
        for (const Pedido& pedido : pedidosAleatorios(2024))
            QVERIFY2(confereRepetido(pedido, avalia(pedido.bloco, pedido.condicoes)), pedido.texto());
        // Without these counts, the checks above could pass because a kind of request hardly
        // occurred.
        QVERIFY(porDelta > 80 && porFluxo > 40 && recusados > 20 && foraDoCatalogo > 5);
        QCOMPARE(repetidos(), "");
    }

    // Follows the number of stored points from one rating to the next, which shows both which
    // steps are taken and which earlier points are found again.
    void keepsOnlyThePointsThatItsOwnInterpolationNeeds()
    {
        BancoDeTeste banco;
        // A catalogue point itself: nothing to interpolate, so nothing to store.
        QVERIFY(avalia(frio, {7, 5, 26, 19}));
        QCOMPARE(interpolados(), 0);

        // The wet bulb at 24 and 26, then the dry bulb.
        QVERIFY(avalia(frio, {7, 5, 25, 18}));
        QCOMPARE(interpolados(), 3);
        QVERIFY(
            confere(avalia(frio, {7, 5, 27, 18}).value().desempenho, *Interpolador(frio).em(7, 5, 27, 18)));
        // Dry bulb 27 lies between 26 and 28. The wet bulb step at 26 is there from the rating
        // before, so only the one at 28 and the result are new.
        QCOMPARE(interpolados(), 5);

        // Between the differences 5 and 7: the point at 7, made as the one at 5 was, then the step.
        QVERIFY(avalia(frio, {7, 5.1f, 27, 18}));
        QCOMPARE(interpolados(), 5 + 4);
        QVERIFY(avalia(frio, {7, 5.1f, 25, 18}));
        // At the difference 7 the point at dry bulb 26 is already stored. New are the one at 24,
        // the one at 25 and the step to 5.1.
        QCOMPARE(interpolados(), 5 + 4 + 3);
        QVERIFY(avalia(frio, {7, 5.1f, 25, 18}));
        QCOMPARE(interpolados(), 12);
        QCOMPARE(repetidos(), "");
    }

    // Rates a request by flow from the bare catalogue, compares the difference with `raiz`, then
    // fills the table with related points and asks again. A stored point that took part in the
    // search for the flow could move the result.
    void byFlowDependsOnTheCatalogueAlone()
    {
        BancoDeTeste banco;
        catalogoIrregular();
        QRandomGenerator sorte(31);
        int avaliados = 0, recusados = 0;
        for (int vez = 0; vez < 120; ++vez) {
            const int capacidade = sorte.bounded(1, 9);
            const bool frio = vez % 2 == 0;
            const Bloco bloco{capacidade, frio ? Tipo::Refrigeracao : Tipo::Aquecimento, 3, 3};
            const Interpolador referencia(bloco);
            // The ranges reach 0.2 beyond the catalogue on both sides, so that some requests have
            // to be refused.
            const float as = frio ? decimos(sorte, 21.8, 28.2) : decimos(sorte, 9.8, 24.2);
            Condicoes pedido{frio ? decimos(sorte, 4.8, 11.2) : decimos(sorte, 34, 81), 0, as,
                             frio ? decimos(sorte, 14.8, std::min(21.2, double(as))) : 0};
            // Mostly a flow that some difference around the catalogue's gives, to three decimals.
            const auto deltas = referencia.deltas(decimalDe(pedido.at));
            // Draws half a degree past both ends and clamps, so the ends come up often. For
            // differences from 3 to 8 the draw runs from 2.5 to 8.5, and each end gets one case in
            // twelve.
            const auto perto =
                deltas ? referencia.em(decimalDe(pedido.at),
                                       std::clamp(deltas->first - 0.5 +
                                                      sorte.bounded(deltas->second - deltas->first + 1),
                                                  deltas->first, deltas->second),
                                       decimalDe(as), decimalDe(pedido.au))
                       : std::nullopt;
            // Moves the flow by up to 2 percent, which at the ends of the range can put it just
            // outside.
            const double VZ = perto ? perto->VZ * (0.98 + sorte.bounded(0.04)) : sorte.bounded(0.5);
            // Kept above zero, because a flow of 0 would make this a request by difference.
            pedido.fluxo = std::max(0.001f, float(arredondaParaLonge(VZ, 3)));
            const QByteArray texto = Pedido{bloco, pedido}.texto();

            esvaziaCache();
            // Taken before `raiz` runs, since the ratings made there may store points.
            const auto sozinho = avalia(bloco, pedido);
            const auto esperado =
                raiz(referencia, decimalDe(pedido.at), decimalDe(as), decimalDe(pedido.au),
                     decimalDe(pedido.fluxo), [&](double av) {
                         const auto ponto = avalia(bloco, {pedido.at, float(av), as, pedido.au});
                         return ponto ? std::optional(ponto->desempenho.VZ) : std::nullopt;
                     });
            ++(sozinho ? avaliados : recusados);
            QVERIFY2(bool(sozinho) == bool(esperado), texto);
            if (sozinho) {
                const double av = sozinho->onde.av;
                // The difference must be the root rounded to three decimals, and carry no further
                // digits itself.
                QVERIFY2(std::abs(av - *esperado) <= 0.0005 + 1e-7 && av == arredondaParaLonge(av, 3), texto);
                esvaziaCache();
                const auto porDelta = avalia(bloco, {pedido.at, float(av), as, pedido.au});
                // Asking for the difference that was found has to give the very same point, not
                // merely a close one.
                QVERIFY2(porDelta == sozinho, texto);
            }

            // The same water at other air, other water at the same air, and a sheet of differences.
            esvaziaCache();
            // The answers do not matter here, and some of these requests may be refused. They are
            // made for the rows they leave behind.
            for (int outro = 0; outro < 3; ++outro) {
                avalia(bloco, {pedido.at, 0, as + decimos(sorte, -2, 2), pedido.au, pedido.fluxo});
                avalia(bloco, {pedido.at, 0, as, pedido.au + decimos(sorte, -2, 2), pedido.fluxo});
                avalia(bloco, {pedido.at + decimos(sorte, -3, 3), 0, as, pedido.au, pedido.fluxo});
            }
            clBusRegra regra;
            // The sheet is rated for cooling in every round, also when the request itself is for
            // heating.
            for (float av = 3; av <= 15; av += 0.7f)
                regra.fDataSheet(1, {capacidade, Tipo::Refrigeracao, 3, 3}, {pedido.at, av, as, pedido.au});
            QVERIFY2(avalia(bloco, pedido) == sozinho, texto);
        }
        QVERIFY(avaliados > 40 && recusados > 10);
    }

    // Every row has a flow whose difference is easy to get wrong. In "plateau" the root is 5 +
    // 0.0002 / 0.03 = 5.007, but with flows rounded to 0.340 the whole stretch from 4 to 5 would
    // seem to match. In "rises, then falls" both 3.5 and 4.5 give 0.25, and the smaller is
    // expected, as it is for "equal flows".
    void byFlowFindsTheRootWhereTheFlowIsFlatOrSmall_data()
    {
        QTest::addColumn<Bloco>("bloco");
        QTest::addColumn<QString>("pontos");
        QTest::addColumn<float>("fluxo");
        QTest::addColumn<double>("delta");
        // Each point at the dry bulbs 24 and 26, so that the request at 25 is rated on interpolated ones.
        // Both ends of the first stretch round to 0.340, and the root lies just past the second.
        QTest::newRow("plateau") << frio
                                 << "(7, 4, %1, 19, 3000, 0.3404), (7, 5, %1, 19, 2900, 0.3402),"
                                    " (7, 6, %1, 19, 2800, 0.3102)"
                                 << 0.34f << 5.007;
        QTest::newRow("equal flows") << frio
                                     << "(7, 4, %1, 19, 3000, 0.4), (7, 5, %1, 19, 2900, 0.3),"
                                        " (7, 6, %1, 19, 2800, 0.3), (7, 7, %1, 19, 2700, 0.2)"
                                     << 0.3f << 5.0;
        QTest::newRow("rises, then falls") << frio
                                           << "(7, 3, %1, 19, 3000, 0.2), (7, 4, %1, 19, 2900, 0.3),"
                                              " (7, 6, %1, 19, 2800, 0.1)"
                                           << 0.25f << 3.5;
        // Rounded to 0.006, the flow at the difference 15 would give 13.571.
        QTest::newRow("small heating flow")
            << quente << "(50, 10, %1, 0, 2000, 0.02), (50, 15, %1, 0, 1500, 0.0065)" << 0.01f << 13.704;
    }

    void byFlowFindsTheRootWhereTheFlowIsFlatOrSmall()
    {
        QFETCH(Bloco, bloco);
        QFETCH(QString, pontos);
        QFETCH(float, fluxo);
        QFETCH(double, delta);
        BancoDeTeste banco;
        // arg replaces every %1 in the text, so each list is entered once per dry bulb. Both have
        // equal values, so the step to 25 changes nothing except by rounding.
        catalogo(bloco, pontos.arg(24) + ", " + pontos.arg(26));
        const Condicoes pedido{bloco == frio ? 7.f : 50.f, 0, 25, bloco == frio ? 19.f : 0, fluxo};
        const auto porFluxo = avalia(bloco, pedido);
        QCOMPARE(porFluxo.value().onde.av, delta);
        esvaziaCache();
        // The same point must come from its difference, starting again from the catalogue alone.
        QVERIFY(avalia(bloco, {pedido.at, float(delta), pedido.as, pedido.au}) == porFluxo);
    }

    // Feeds the flow of a rating back as a request. That flow is rounded, so it may lie slightly
    // beyond what the catalogue reaches: 0.2998 comes out as 0.300. The request must still be
    // rated.
    void aFlowThatARatingGaveIsRatedAgain()
    {
        BancoDeTeste banco;
        catalogoIrregular();
        QRandomGenerator sorte(11);
        int nasPontas = 0;
        for (int vez = 0; vez < 80; ++vez) {
            const bool frio = vez % 2 == 0;
            const Bloco bloco{sorte.bounded(1, 9), frio ? Tipo::Refrigeracao : Tipo::Aquecimento, 3, 3};
            const float at = frio ? decimos(sorte, 5, 11) : decimos(sorte, 35, 80);
            const float as = frio ? decimos(sorte, 22, 28) : decimos(sorte, 10, 24);
            const float au = frio ? decimos(sorte, 16, 19) : 0;
            const auto deltas = Interpolador(bloco).deltas(decimalDe(at));
            if (!deltas)
                continue;
            // Often the ends of the range, where no stretch reaches beyond the flow that a rating gave.
            const double av = vez % 3 == 0   ? deltas->first
                              : vez % 3 == 1 ? deltas->second
                                             : deltas->first + sorte.bounded(deltas->second - deltas->first);
            const auto porDelta = avalia(bloco, {at, float(arredondaParaLonge(av, 1)), as, au});
            if (!porDelta)
                continue;
            // Counts the rounds at an end of the range, at most 54 of the 80, so that the final
            // check can tell whether the hard cases were reached.
            nasPontas += vez % 3 != 2;
            const Condicoes pedido{at, 0, as, au, float(porDelta->desempenho.VZ)};
            const auto porFluxo = avalia(bloco, pedido);
            const QByteArray texto = Pedido{bloco, pedido}.texto();
            QVERIFY2(porFluxo, texto);
            QVERIFY2(std::abs(porFluxo->desempenho.VZ - porDelta->desempenho.VZ) <= folgaDaVazao, texto);
        }
        QVERIFY(nasPontas > 30);
    }

    // Rates the same rooms twice, from an empty cache each time, with other numbers and in another
    // order. What one room stores must not change the size, difference or capacity picked for
    // another.
    void selectionIsTheSameInAnyOrderOfRooms()
    {
        BancoDeTeste banco;
        catalogoIrregular();
        QRandomGenerator sorte(5);
        std::vector<ItemDeTeste> quartos;
        for (int numero = 1; numero <= 90; ++numero) {
            // A flow near what the required capacity takes at a middling difference.
            const bool porFluxo = numero % 3 != 0;
            const float CTfrio = sorte.bounded(2000, 6000), CTquente = sorte.bounded(1000, 4000);
            const float as = decimos(sorte, 22, 28), atQuente = decimos(sorte, 35, 80);
            // A CT of 3600 gives 0.2, varied to between 0.16 and 0.24.
            const float fluxoFrio = CTfrio / 3600 / 5 * (0.8f + float(sorte.bounded(0.4)));
            // Follows the shape of the heating flows in catalogoIrregular, which drop as the water
            // gets hotter. A CT of 3600 at 40 degrees gives 0.058 to 0.093.
            const float fluxoQuente = std::max(
                0.003f,
                CTquente / 3600 / 8 * (1.2f - atQuente / 80) * (0.8f + float(sorte.bounded(0.4))) - 0.012f);
            quartos.push_back(
                {.nroquarto = numero,
                 .frio = {{decimos(sorte, 5, 11), porFluxo ? 0 : decimos(sorte, 3, 8), as,
                           decimos(sorte, 16, 19), porFluxo ? float(arredondaParaLonge(fluxoFrio, 3)) : 0},
                          CTfrio},
                 .quente = {{atQuente, porFluxo ? 0 : decimos(sorte, 5, 10), decimos(sorte, 10, 24), 0,
                             porFluxo ? float(arredondaParaLonge(fluxoQuente, 3)) : 0},
                            CTquente}});
        }
        // The rooms' sizes, differences and capacities, by their first numbers.
        const auto seleciona = [&](const std::vector<ItemDeTeste>& ordem, bool renumerados) {
            esvaziaCache();
            const int projeto = criaProjeto();
            // Maps a room's number to the key its item got in the database, which depends on the
            // order of creation.
            std::map<int, int> chaves;
            for (const ItemDeTeste& quarto : ordem)
                chaves[quarto.nroquarto] = criaItem(projeto, quarto);
            clBusRegra regra;
            regra.executa([&] {
                for (const ItemDeTeste& quarto : ordem)
                    regra.fBuscaDados(chaves[quarto.nroquarto]);
            });
            QStringList resumo;
            for (int numero = 1; numero <= int(ordem.size()); ++numero) {
                // Undoes the renumbering: of 90 rooms, the first became number 90, so its result
                // is read from there. Both summaries then list the rooms in the same order.
                const int agora = renumerados ? int(ordem.size()) - numero + 1 : numero;
                resumo << linhasDe(
                    "SELECT cod_capacidade, nro_av, CT FROM SEL_PROJETO_ITEM"
                    " JOIN SEL_PROJETO_ITEM_TIPO USING (cod_item) WHERE cod_item = ? ORDER BY cod_tipo",
                    {chaves.at(agora)});
            }
            return resumo;
        };
        const QStringList emOrdem = seleciona(quartos, false);
        // Only rooms that got a size start with one. If most were left without, two equal
        // summaries would prove little.
        QVERIFY(emOrdem.filter(QRegularExpression("^[1-8]\\|")).size() > 35);

        // Renumbered from the last, and created and rated in a shuffled order.
        std::vector<ItemDeTeste> outros = quartos;
        for (ItemDeTeste& quarto : outros)
            quarto.nroquarto = int(quartos.size()) - quarto.nroquarto + 1;
        std::shuffle(outros.begin(), outros.end(), sorte);
        QCOMPARE(seleciona(outros, true), emOrdem);
    }

    // Of the points at dry bulb 25, the deletion leaves only those at water temperature 5 and a
    // difference other than 5. The rating must fill in the rest of that plane instead of taking it
    // as complete and finding no neighbour.
    void pointIsNotLostToAPlaneThatIsPartlyStored()
    {
        BancoDeTeste banco;
        const auto primeiro = avalia(frio, {6, 4, 25, 18});
        ExecuteSQL("DELETE FROM SEL_TABELA WHERE nro_as = 25 AND (nro_at <> 5 OR nro_av = 5)");
        QCOMPARE(avalia(frio, {6, 4, 25, 18}).value().desempenho.CT, primeiro.value().desempenho.CT);
        QCOMPARE(repetidos(), "");
    }

    // The target lies midway between two points, so each result is their mean: 0.062 and 0.063
    // give 0.0625, stored as 0.062, while 0.062 and 0.065 give 0.0635, stored as 0.064. The mean
    // of 3000 and 3000.2468 is 3000.1234 and stays at 3000.123, not cut to fixed decimals as the
    // flow is.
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

    // Calls one wet bulb step directly and compares the stored row with the returned point. Both
    // must be rounded alike, or a later rating that reads the row would differ from the first.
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

    // Every request also carries the difference 4, so any other difference in the answer shows
    // that the flow was followed.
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
        // The capacity belongs to the rounded difference: 3000 - 0.383 * 500 = 2808.5. The exact
        // root would give about 2808.46.
        QCOMPARE(avalia(frio, {6, 4, 26, 19, 0.2f})->desempenho.CT, 2808.5);
        // Below the smallest flow at 5 degrees, 0.1398, and in the next line at a water
        // temperature beyond the catalogue's 7: both are refused, not extrapolated.
        QCOMPARE(delta(5, 0.1f), -1);
        QCOMPARE(delta(8, 0.1f), -1);

        // 0.3 lies beyond the catalogue's 0.2998, but within its rounding. 0.2 lies at 5.2475.
        QCOMPARE(delta(5, 0.3f), 4);
        // 0.0008 beyond 0.2998, more than the 0.0005 that rounding explains.
        QCOMPARE(delta(5, 0.3006f), -1);
        QCOMPARE(delta(5, 0.2f), 5.248);
    }

    // An interpolated row between two catalogue rows must not serve as a neighbour. Going by the
    // catalogue, 0.375 lies at 5 + 0.125 / 0.2 * 5 = 8.125; from the stored row it would be 8.75.
    // Likewise CT at the difference 7 is 1400, and not 1080.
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

    // Walks from 10.1 to 14.9, each rating leaving a rounded row close to the next request. At
    // 10.1 the flow 0.0398 is rounded to 0.040; a rating that started from that row would give
    // 0.040 again and fall ever further behind the line, which drops 0.0002 per tenth.
    void roundingOfTheFlowDoesNotPileUp()
    {
        BancoDeTeste banco;
        catalogo(quente, "(50, 10, 20, 0, 2000, 0.04), (50, 15, 20, 0, 1500, 0.03)");
        for (int decimos = 1; decimos < 50; ++decimos) {
            const double VZ = avalia(quente, {50, 10 + decimos / 10.f, 20}).value().desempenho.VZ;
            QVERIFY(std::abs(VZ - (0.04 - 0.0002 * decimos)) <= 0.0005);
        }
    }

    // Shifts the cooling grid so that 0 is a catalogue value on all four axes. A request with a 0
    // is still refused, also when a flow is given, while requests around it may use the rows at 0
    // as neighbours.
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
        // Heating takes no wet bulb: the 19 is dropped, and the point comes back with 0.
        QCOMPARE(avalia(quente, {50, 10, 20, 19}).value().onde.au, 0);
        QVERIFY(!avalia({4, Tipo::Aquecimento, 0, 3}, {50, 10, 20}));
        QVERIFY(!avalia({4, Tipo::Aquecimento, 3, 0}, {50, 10, 20}));
    }

    // A zero speed, row count or condition does not narrow the search, so the last call looks for
    // dry bulb 26.1 alone. That value was given as a float and must be found as a double.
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
        // Of 10 * 6 * 6 = 360 requests, 324 leave a row, which is 9 * 6 * 6: the requests of one
        // dry bulb store nothing.
        QCOMPARE(pontos.size(), 324u);
        const Interpolador referencia(frio);
        for (const Linha& p : pontos) {
            QVERIFY(confere({p.real("CT"), p.real("CS"), p.real("PC"), p.real("VZ")},
                            referencia.em(p.real("nro_at"), p.real("nro_av"), p.real("nro_as"), 18).value()));
        }

        catalogo(frio, "(7, 4, 26.1, 19, 4000, 0.3), (7, 6, 26.1, 19, 3000, 0.1)");
        regra.fDataSheet(2, frio, {7, 0, 26.1f, 19, 0.2135f});
        regra.fDeletaDados_Data_Sheet(1);
        // The flow 0.2135 lies at 4 + 0.0865 / 0.2 * 2 = 4.865, which gives CT 3567.5. The sheet
        // holds the difference as 4.86, and both the rated flow, 0.214, and the one asked for.
        // Sheet 1 was deleted just before, so a single row is left.
        QCOMPARE(linhasDe("SELECT * FROM DADOS_DATA_SHEET"), "2|4|3|7|4.86|26.1|3567.5|0|1|0.214|0.2135");
    }
};

// Runs the tests with a QCoreApplication, without a display. The class with Q_OBJECT is declared
// in a source file, so its moc output has to be included below.
QTEST_GUILESS_MAIN(GeracaoTest)
#include "geracao_test.moc"

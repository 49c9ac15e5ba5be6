/*
 * Checks how intervals become values and when fValidaCampos refuses them. comoTexto flattens a
 * refusal into box, message and an emptied mark, so that one comparison covers them together.
 * veredito wraps finished Intervalos in an otherwise valid request, while the test of the order
 * builds its own request and mends it in place. The remaining tests start from a copy of
 * intervalosPadrao and alter only the intervals that matter to them.
 */
#include "app/projects/entradas_da_folha.h"

#include <QTest>

namespace {

constexpr auto vazio = std::nullopt;

// Gives an empty string when nothing was refused. The texts go to a single arg call, so a percent
// sign inside a message is not taken for a placeholder.
QString comoTexto(const std::optional<FalhaDaFolha>& falha)
{
    if (!falha)
        return {};
    return QString("%1: %2%3")
        .arg(falha->campo ? nomeDaCaixa(*falha->campo) : "no box", falha->mensagem,
             falha->invertido ? " (emptied)" : "");
}

// The tbuFim is needed: without it fValidaCampos asks for a TBU before it looks at the later
// intervals.
QString veredito(const Intervalos& intervalos, int blocos = 1)
{
    return comoTexto(fValidaCampos({.intervalos = intervalos, .tbuFim = 15, .blocos = blocos}));
}

} // namespace

class IntervalosTest : public QObject {
    Q_OBJECT

private slots:
    void aRangeGivesItsValuesWithItsEnd()
    {
        // Start, end and step are rounded before counting, with halves going to the even number:
        // {20.5, 23.5, 1.5} becomes 20 to 24 by 2. A step that rounds to 0, or an end before the
        // start, gives no values. An end that the step misses is left out: after 0.57 would come
        // 0.71, past 0.58. The tenths guard against a running sum, since 0.1 + 0.2 in doubles is
        // not exactly 0.3 and vectors compare exactly.
        const struct {
            Intervalo intervalo;
            int decimais;
            std::vector<double> valores;
        } casos[] = {
            {{20, 26, 3}, 0, {20, 23, 26}},
            {{20, 26, 2.5}, 0, {20, 22, 24, 26}},
            {{20.5, 23.5, 1.5}, 0, {20, 22, 24}},
            {{21.5, 22.5, 0.51}, 0, {22}},
            {{20, 26, 0.5}, 0, {}},
            {{26, 20, 1}, 0, {}},
            {{0.1, 0.7, 0.1}, 2, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}},
            {{0.29, 0.58, 0.14}, 2, {0.29, 0.43, 0.57}},
        };
        for (const auto& [intervalo, decimais, valores] : casos) {
            QCOMPARE(Serie(intervalo, decimais).valores(), valores);
            QCOMPARE(Serie(intervalo, decimais).quantos(), valores.size());
        }
    }

    /// Starts from a screen with everything wrong, and mends one thing at a time.
    void refusalsComeInTheirOrder()
    {
        EntradasDaFolha entradas{.ordemIni = 10, .ordemFim = 9, .blocos = 1};
        // These names are bound by position to the members of Intervalos, so they must follow its
        // order. They are references: each assignment below changes entradas, which recusa reads
        // anew at every call.
        auto& [capacidadeIni, capacidadeFim, velocidadeIni, velocidadeFim, tbu, tbs, tAgua, delta, fluxo] =
            entradas.intervalos;
        const auto recusa = [&] { return comoTexto(fValidaCampos(entradas)); };
        const QString stepZero = ": O Step é arredondado para graus inteiros e não pode ser zero!";

        capacidadeIni = 8;
        QCOMPARE(recusa(), "cboCapacidadeIni: Por favor, selecione um valor para a capacidade!");
        capacidadeFim = 1;
        // With the capacity filled in, the missing speed is reported before the capacity range
        // that is already wrong: presence is checked for both before either range.
        velocidadeFim = 2;
        QCOMPARE(recusa(), "cboVelocidadeIni: Por favor, selecione um valor para velocidade!");
        velocidadeIni = 10;
        QCOMPARE(recusa(), "cboCapacidadeIni: O intervalo de capacidade não existe!");
        // The capacity range is judged by ordemIni and ordemFim, not by the capacities: equal
        // orders pass although capacidadeIni is 8 and capacidadeFim is 1.
        entradas.ordemFim = 10;
        QCOMPARE(recusa(), "cboVelocidadeIni: O intervalo de velocidade não existe!");
        velocidadeIni = 2;
        tbs.fim = 20;
        QCOMPARE(recusa(), "txtTBSIni: Por favor, digite o intervalo do TBS!");
        tbs.inicio = 25;
        QCOMPARE(recusa(), "txtTBSIni: O intervalo do TBS não existe! (emptied)");
        tbs.fim = 25;
        QCOMPARE(recusa(), "txtTBSStep: Por favor, digite um valor o Step do TBS!");
        // Enough to count as filled in, though it rounds to 0. Zero steps are refused only after
        // every interval is complete, so this one comes back further down.
        tbs.step = 0.5;
        tbu = 15;
        QCOMPARE(recusa(), "txtTBUIni: Por favor, digite um valor para TBU!");
        entradas.tbuFim = 15;
        tAgua.inicio = 10;
        QCOMPARE(recusa(), "txtTAguaIni: Por favor, digite o intervalo da T Água!");
        tAgua.fim = 9;
        QCOMPARE(recusa(), "txtTAguaIni: O intervalo da T Água não existe! (emptied)");
        tAgua.fim = 11;
        QCOMPARE(recusa(), "txtTAguaStep: Por favor, digite um valor o Step do T Água!");
        tAgua.step = 0;
        delta.fim = 5;
        QCOMPARE(recusa(),
                 "txtDeltaIni: Por favor, ou digite o intervalo do Delta T Água ou do Fluxo d'água!");
        fluxo.fim = 0.3;
        QCOMPARE(recusa(), "txtDeltaIni: O intervalo do Delta T Água não existe! (emptied)");
        delta.inicio = 3;
        QCOMPARE(recusa(), "txtFluxoIni: O intervalo do Fluxo d'água não existe! (emptied)");
        // This also clears the end of the flow, but both missing steps are reported before it.
        fluxo = {0.1};
        QCOMPARE(recusa(), "txtDeltaStep: Por favor, digite um valor o Step do Delta T Água!");
        delta.step = 0.4;
        QCOMPARE(recusa(), "txtFluxoStep: Por favor, digite um valor o Step do Fluxo d'água!");
        fluxo.step = 0;
        QCOMPARE(recusa(), "txtFluxoFim: Por favor, digite o intervalo do Fluxo d'água!");
        fluxo.fim = 0.3;
        QCOMPARE(recusa(), "txtTBSStep" + stepZero);
        // 0.6 rounds to 1, so the complaint moves on to the water step of 0 set earlier.
        tbs.step = 0.6;
        QCOMPARE(recusa(), "txtTAguaStep" + stepZero);
        tAgua.step = 1;
        QCOMPARE(recusa(), "txtDeltaStep" + stepZero);
        // Without a delta the flow is what counts, and only now is its zero step refused. It is
        // not rounded to whole numbers, as the 0.01 below is accepted.
        delta = {};
        QCOMPARE(recusa(), "txtFluxoStep: O Step do Fluxo d'água não pode ser zero!");
        fluxo.step = 0.01;
        QCOMPARE(recusa(), "");
    }

    void aDeltaThatIsNoRangeGivesWayToTheFlow()
    {
        const QString deltaZero =
            "txtDeltaIni: O Delta T Água é arredondado para graus inteiros e não pode ser zero!";
        Intervalos intervalos = intervalosPadrao;
        // With no flow to fall back on, a delta that starts at 0 is refused, and so is 0.4, which
        // rounds to 0.
        for (const Intervalo& delta : {Intervalo{0, 5, 1}, {0.4, 5, 1}, {0, 0, 0}}) {
            intervalos.delta = delta;
            QCOMPARE(veredito(intervalos), deltaZero);
        }
        intervalos.fluxo = {0.1, 0.2, 0.1};
        // Once there is a flow, the same 0.4 is passed over and the flow's values are used, as
        // they are for a delta with no end or with nothing filled in.
        for (const Intervalo& delta : {Intervalo{0.4, 5, 1}, {3, vazio, 0}, {vazio, vazio, 0}}) {
            intervalos.delta = delta;
            QCOMPARE(veredito(intervalos), "");
            QCOMPARE(intervalos.deltasOuFluxos().valores(), std::vector({0.1, 0.2}));
        }
        // 0.6 rounds to 1, so the delta is usable and wins over the flow, which is still filled
        // in.
        intervalos.delta = {0.6, 2, 1};
        QCOMPARE(intervalos.deltasOuFluxos().valores(), std::vector({1.0, 2.0}));
    }

    void aSheetHasALimitOfRowsAndOneOfCombinations()
    {
        Intervalos intervalos = intervalosPadrao;
        intervalos.tAgua = {1, 8191, 1};
        QCOMPARE(veredito(intervalos), ""); // 32,766 rows.
        intervalos.tAgua = {1, 4096, 1};
        QVERIFY(veredito(intervalos, 2).startsWith("txtTAguaStep: O Data Sheet teria mais de 32767 linhas."));

        // 25 water temperatures, 1000 TBS values and 10 blocks make exactly 250,000 combinations,
        // which is still accepted; 1001 TBS values make 250,250.
        intervalos.tAgua = {1, 25, 1};
        intervalos.tbs = {1, 1000, 1};
        QCOMPARE(veredito(intervalos, 10), "");
        intervalos.tbs.fim = 1001;
        QVERIFY(veredito(intervalos, 10)
                    .startsWith("txtTBSStep: O Data Sheet teria mais de 250000 combinações."));

        // The most that the boxes take, whose counts overflow 32 bits.
        intervalos.tbs = intervalos.tAgua = {0, 9999, 1};
        // With the delta empty, the flow supplies 999,901 values, and 10,000 TBS and 10,000 water
        // temperatures multiply them. Both limits are exceeded, and the one on rows is reported,
        // this time at the flow's box.
        intervalos.delta = {};
        intervalos.fluxo = {0, 9999, 0.01};
        QVERIFY(
            veredito(intervalos, 24).startsWith("txtFluxoStep: O Data Sheet teria mais de 32767 linhas."));
    }
};

QTEST_APPLESS_MAIN(IntervalosTest)
#include "intervalos_test.moc"

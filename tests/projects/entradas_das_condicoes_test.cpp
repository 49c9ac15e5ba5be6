/*
 * Feeds the same Entradas to validaPadroes and validaQuarto and compares which failure each
 * reports first. One test fills a single Entradas step by step, so every expected text depends on
 * the steps before it. The other empties what a Tubo or a pressure does not need and expects
 * silence until the speed goes too. Both read failures through resumo, which joins message and box
 * name into one string.
 */
#include "app/projects/entradas_das_condicoes.h"

#include <QTest>

#include <functional>

namespace {

constexpr Tubo ambos{true, true};
constexpr Tubo soFrio{true, false};
constexpr Tubo soQuente{false, true};

// The heating half has no tbu, and neither validator asks for one: in the table below, mending
// quente.tbs leads straight to T Água.
Entradas completas()
{
    return {{.tbs = 26, .tbu = 19, .tAgua = 7}, {.tbs = 0, .tAgua = 77}, 3, 8, 60};
}

/// With the name of the box on the screen whose names `nomeDa` gives.
QString resumo(const std::optional<FalhaEm<QualCampo>>& falha, const char* (*nomeDa)(QualCampo))
{
    // An accepted input gives a null string, which Qt compares as equal to "". A failure that
    // names no box would end in a bare " @".
    return falha ? QString(falha->mensagem) + " @" + (falha->campo ? nomeDa(*falha->campo) : "") : QString();
}

} // namespace

class EntradasDasCondicoesTest : public QObject {
    Q_OBJECT

private slots:
    /// Each step mends the failure before it, so the table also fixes the order of the checks.
    void theFirstFailureIsReported()
    {
        // The validators part ways once cooling is complete: validaPadroes goes on to heating,
        // while validaQuarto asks for the speed first. Filled means present, not nonzero, as tbs =
        // 0 is accepted, and the limit on hot water includes its end: 77.01 is refused and 77
        // passes.
        const struct {
            std::function<void(Entradas&)> passo;
            QString padroes, quarto;
        } passos[] = {
            {[](Entradas&) {}, "Favor preencher todos os valores de TBS para Refrigeração! @txtTBSFrio",
             "Preencha os valores de TBS! @txtTBS1"},
            {[](Entradas& e) { e.frio.tbs = 26; },
             "Favor preencher todos os valores de TBU para Refrigeração! @txtTBUFrio",
             "Preencha os valores de TBU! @txtTBU1"},
            {[](Entradas& e) { e.frio.tbu = 19; },
             "Favor preencher todos os valores de T Água para Refrigeração! @txtTAguaFrio",
             "Preencha os valores de T Água! @txtTAgua1"},
            {[](Entradas& e) { e.frio.tAgua = 7; },
             "Favor preencher todos os valores de TBS para Aquecimento! @txtTBS",
             "Preencha todos os campos de Velocidade! @cbovelocidade1"},
            {[](Entradas& e) { e.velocidade = 1; },
             "Favor preencher todos os valores de TBS para Aquecimento! @txtTBS",
             "Preencha os valores de TBS! @txtTBSQ1"},
            {[](Entradas& e) { e.quente.tbs = 0; },
             "Favor preencher todos os valores de T Água para Aquecimento! @txtTAgua",
             "Preencha os valores de T Água! @txtTAguaQ1"},
            {[](Entradas& e) { e.quente.tAgua = 77.01; },
             "A temperatura da Água quente não pode ser superior a 77ºC! @txtTAgua",
             "A temperatura da Água quente não pode ser superior a 77ºC! @txtTAguaQ1"},
            {[](Entradas& e) { e.quente.tAgua = 77; }, "Pressão Estática não informada @cboPerda_carga",
             "Preencha todos os campos de Pressão Estática! @cboPerda_carga1"},
            {[](Entradas& e) { e.perdaDeCarga = 8; }, "Freqüência não informada @cboFrequencia",
             "Preencha todos os campos de Freqüência! @cboFrequencia"},
            {[](Entradas& e) { e.frequencia = 60; }, "", ""},
        };
        // Declared outside the loop because the steps accumulate; moving a row changes the texts
        // expected from there on.
        Entradas entradas;
        for (const auto& [passo, padroes, quarto] : passos) {
            passo(entradas);
            QCOMPARE(resumo(validaPadroes(entradas, ambos, Pressao::Heavy), caixaPadrao), padroes);
            QCOMPARE(resumo(validaQuarto(entradas, ambos, Pressao::Heavy), caixaDoQuarto), quarto);
        }
    }

    void onlyWhatAppliesIsCheckedAndTheSpeedAlways()
    {
        // The first pair fixes the type of the list, so the second can be a bare brace list.
        for (const auto& [valida, nomeDa] :
             {std::pair{&validaPadroes, &caixaPadrao}, {&validaQuarto, &caixaDoQuarto}}) {
            for (const Tubo tubo : {soFrio, soQuente}) {
                // Pressure and frequency, demanded above under Heavy, are left empty here because
                // Standard does without them.
                Entradas entradas = completas();
                (tubo.refrigeracao ? entradas.quente : entradas.frio) = {};
                entradas.perdaDeCarga = entradas.frequencia = std::nullopt;
                QCOMPARE(resumo(valida(entradas, tubo, Pressao::Standard), nomeDa), "");
                entradas.velocidade.reset();
                QVERIFY(resumo(valida(entradas, tubo, Pressao::Standard), nomeDa).contains("Velocidade"));
            }
        }
    }
};

QTEST_GUILESS_MAIN(EntradasDasCondicoesTest)
#include "entradas_das_condicoes_test.moc"

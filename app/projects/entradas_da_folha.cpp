/*
 * Checks the ranges typed for a Data Sheet before it is calculated and names the box to correct.
 * `fValidaCampos` works in two stages: first that the boxes are filled in and the ranges run
 * forwards, then that the series made from them advance and that the sheet stays within its
 * limits. The second stage relies on the first, since it builds series from the ranges. The table
 * of names links each value of `CaixaDaFolha` to the name of its box.
 */
#include "app/projects/entradas_da_folha.h"

#include "app/projects/folha.h"

#include <algorithm>

namespace {

using enum CaixaDaFolha;

// The value is stored beside the name only so that `emOrdem` can compare it with the row's place.
struct NomeDaCaixa {
    CaixaDaFolha qual;
    const char* nome;
};

/// In the order of `CaixaDaFolha`.
constexpr NomeDaCaixa nomesDasCaixas[] = {
    {CapacidadeIni, "cboCapacidadeIni"},
    {CapacidadeFim, "cboCapacidadeFim"},
    {VelocidadeIni, "cboVelocidadeIni"},
    {VelocidadeFim, "cboVelocidadeFim"},
    {TBSIni, "txtTBSIni"},
    {TBSFim, "txtTBSFim"},
    {TBSStep, "txtTBSStep"},
    {TBUIni, "txtTBUIni"},
    {TBUFim, "txtTBUFim"},
    {TAguaIni, "txtTAguaIni"},
    {TAguaFim, "txtTAguaFim"},
    {TAguaStep, "txtTAguaStep"},
    {DeltaIni, "txtDeltaIni"},
    {DeltaFim, "txtDeltaFim"},
    {DeltaStep, "txtDeltaStep"},
    {FluxoIni, "txtFluxoIni"},
    {FluxoFim, "txtFluxoFim"},
    {FluxoStep, "txtFluxoStep"},
};

// `nomeDaCaixa` uses the value as an index, so the row at place n must hold the value n. The last
// comparison also catches missing rows at the end: 18 rows must match `FluxoStep` + 1, which holds
// as long as `FluxoStep` is the last value.
constexpr bool emOrdem()
{
    size_t indice = 0;
    for (const NomeDaCaixa& caixa : nomesDasCaixas) {
        if (size_t(caixa.qual) != indice++)
            return false;
    }
    return indice == size_t(FluxoStep) + 1;
}
static_assert(emOrdem(), "The boxes stand in the order of CaixaDaFolha.");

// The messages in `falhaDasSeries` spell out both limits, so a change here has to be made there
// too.
constexpr int maximoDeLinhas = 32'767;
constexpr int maximoDeCombinacoes = 250'000;

constexpr char stepZero[] = "O Step é arredondado para graus inteiros e não pode ser zero!";

// Both ends are given. The step does not count, here or in `comecado`, and is checked on its own.
bool completo(const Intervalo& intervalo)
{
    return intervalo.inicio && intervalo.fim;
}

bool comecado(const Intervalo& intervalo)
{
    return intervalo.inicio || intervalo.fim;
}

/// An end without a start counts too.
bool invertido(const Intervalo& intervalo)
{
    // From 20 to 10 is backwards, from 10 to 10 is not. A start without an end is not backwards
    // either; the checks for incomplete ranges have to find it.
    return intervalo.fim && (!intervalo.inicio || intervalo.inicio > intervalo.fim);
}

/// A row of the table below: a backwards range names itself.
struct VerificacaoDaFolha : VerificacaoEm<CaixaDaFolha> {
    // Points to the member of `Intervalos` that holds the range, and stays null for the other
    // failures.
    QualIntervalo invertido = nullptr;
};

std::optional<FalhaDaFolha> primeiraFalhaDaFolha(std::initializer_list<VerificacaoDaFolha> verificacoes)
{
    const auto falhaDe = [](const VerificacaoDaFolha& verificacao) {
        return FalhaDaFolha{{verificacao.mensagem, verificacao.campo}, verificacao.invertido};
    };
    return primeiraFalhaDe(falhaDe, verificacoes);
}

// The order of the rows decides which message comes first, so a missing value is named before the
// range it belongs to is judged. The capacities are compared by their order numbers and not by the
// chosen values. The flow may stay empty when the difference is complete.
std::optional<FalhaDaFolha> falhaDePreenchimento(const EntradasDaFolha& entradas)
{
    // Bound by position, so the names must follow the order of the members of `Intervalos`, where
    // `tbu` stands before `tbs`.
    const auto& [capacidadeIni, capacidadeFim, velocidadeIni, velocidadeFim, tbu, tbs, tAgua, delta, fluxo] =
        entradas.intervalos;
    return primeiraFalhaDaFolha({
        {!capacidadeIni || !capacidadeFim, "Por favor, selecione um valor para a capacidade!", CapacidadeIni},
        {!velocidadeIni || !velocidadeFim, "Por favor, selecione um valor para velocidade!", VelocidadeIni},
        {entradas.ordemIni > entradas.ordemFim, "O intervalo de capacidade não existe!", CapacidadeIni},
        {velocidadeIni > velocidadeFim, "O intervalo de velocidade não existe!", VelocidadeIni},
        {!completo(tbs), "Por favor, digite o intervalo do TBS!", TBSIni},
        {{invertido(tbs), "O intervalo do TBS não existe!", TBSIni}, &Intervalos::tbs},
        {!tbs.step, "Por favor, digite um valor o Step do TBS!", TBSStep},
        {!tbu || !entradas.tbuFim, "Por favor, digite um valor para TBU!", TBUIni},
        {!completo(tAgua), "Por favor, digite o intervalo da T Água!", TAguaIni},
        {{invertido(tAgua), "O intervalo da T Água não existe!", TAguaIni}, &Intervalos::tAgua},
        {!tAgua.step, "Por favor, digite um valor o Step do T Água!", TAguaStep},
        {!completo(delta) && !comecado(fluxo),
         "Por favor, ou digite o intervalo do Delta T Água ou do Fluxo d'água!", DeltaIni},
        {{invertido(delta), "O intervalo do Delta T Água não existe!", DeltaIni}, &Intervalos::delta},
        {{invertido(fluxo), "O intervalo do Fluxo d'água não existe!", FluxoIni}, &Intervalos::fluxo},
        {comecado(delta) && !delta.step, "Por favor, digite um valor o Step do Delta T Água!", DeltaStep},
        {comecado(fluxo) && !fluxo.step, "Por favor, digite um valor o Step do Fluxo d'água!", FluxoStep},
        {fluxo.inicio && !fluxo.fim, "Por favor, digite o intervalo do Fluxo d'água!", FluxoFim},
    });
}

/// Of the delta and the flow, only the one that the sheet goes by has to make a series.
std::optional<FalhaEm<CaixaDaFolha>> falhaDasSeries(const Intervalos& intervalos, int blocos)
{
    const bool porDelta = intervalos.porDelta();
    const Serie tbs = emGraus(intervalos.tbs), tAgua = emGraus(intervalos.tAgua);
    // Holds the differences or the flows, as `porDelta` says, and `stepDaAgua` is the step box
    // that goes with them.
    const Serie agua = intervalos.deltasOuFluxos();
    const CaixaDaFolha stepDaAgua = porDelta ? DeltaStep : FluxoStep;

    // A sheet that is too large sends the user to the step that can shorten it most.
    const double grupos = tAgua.quantos() * agua.quantos();
    // Ten water temperatures and four differences make 40 groups, and the user is sent to the step
    // of the water temperature. When both series are equally long, the step of the difference or
    // flow is named.
    const CaixaDaFolha stepDasLinhas = tAgua.quantos() > agua.quantos() ? TAguaStep : stepDaAgua;
    // The dry bulb values add combinations but no rows. Their step is named only for too many
    // combinations, and only when they outnumber both other series.
    const bool maisColunas = tbs.quantos() > std::max(tAgua.quantos(), agua.quantos());

    // The first stage leaves the flow either complete or untouched. An untouched flow on a sheet
    // that does not go by the difference thus means that a complete difference was given but
    // cannot be used, hence the message about rounding to zero. The limits themselves are allowed:
    // 20 blocks of 100 groups with 125 dry bulb values make exactly 250000 combinations and pass,
    // while 126 values fail.
    return primeiraFalha<CaixaDaFolha>({
        {!tbs.avanca(), stepZero, TBSStep},
        {!tAgua.avanca(), stepZero, TAguaStep},
        {!porDelta && !completo(intervalos.fluxo),
         "O Delta T Água é arredondado para graus inteiros e não pode ser zero!", DeltaIni},
        {!agua.avanca(), porDelta ? stepZero : "O Step do Fluxo d'água não pode ser zero!", stepDaAgua},
        {blocos * Folha::linhasDeUmBloco(grupos) > maximoDeLinhas,
         "O Data Sheet teria mais de 32767 linhas. Reduza os intervalos ou aumente os Steps!", stepDasLinhas},
        {blocos * grupos * tbs.quantos() > maximoDeCombinacoes,
         "O Data Sheet teria mais de 250000 combinações. Reduza os intervalos ou aumente os Steps!",
         maisColunas ? TBSStep : stepDasLinhas},
    });
}

} // namespace

const char* nomeDaCaixa(CaixaDaFolha qual)
{
    // No bounds are checked; the assertion above vouches for the order of the table.
    return nomesDasCaixas[size_t(qual)].nome;
}

std::optional<FalhaDaFolha> fValidaCampos(const EntradasDaFolha& entradas)
{
    if (const auto falha = falhaDePreenchimento(entradas))
        return falha;
    // Reached only with ranges that passed the first stage. A failure found here names a box but
    // no backwards range.
    if (const auto falha = falhaDasSeries(entradas.intervalos, entradas.blocos))
        return FalhaDaFolha{*falha};
    return {};
}

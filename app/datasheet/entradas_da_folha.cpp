/*
 * Checks the entries of the ranges screen in two passes and gives the first failure, with its
 * message and the field to go to. The first pass asks whether the ranges are filled in and run
 * forwards; the second turns them into series and asks whether these advance and whether the sheet
 * stays within its size limits. The second relies on the first, which has by then refused missing
 * bounds and steps of the TBS and water ranges.
 */
#include "app/datasheet/entradas_da_folha.h"

#include "app/datasheet/folha.h"

#include <algorithm>

namespace {

// Both limits are inclusive: 32767 rows pass and 32768 do not. The messages below spell the
// numbers out, so they must change together.
constexpr int maximoDeLinhas = 32'767;
constexpr int maximoDeCombinacoes = 250'000;

constexpr char stepZero[] = "O Step é arredondado para graus inteiros e não pode ser zero!";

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
    // A start equal to the end is a valid range of one value, and a start without an end is not
    // backwards but incomplete.
    return intervalo.fim && (!intervalo.inicio || intervalo.inicio > intervalo.fim);
}

/// A row of the table below: a backwards range names itself.
struct VerificacaoDaFolha : Verificacao {
    // Most rows leave this out and write the base's three values flat; a row that names its range
    // needs inner braces around those three.
    QualIntervalo invertido = nullptr;
};

std::optional<FalhaDaFolha> primeiraFalhaDaFolha(std::initializer_list<VerificacaoDaFolha> verificacoes)
{
    for (const VerificacaoDaFolha& verificacao : verificacoes) {
        if (verificacao.falha)
            return FalhaDaFolha{{verificacao.mensagem, verificacao.campo}, verificacao.invertido};
    }
    return {};
}

// The order of the rows decides which message the user sees. Every condition is evaluated before
// the first is looked at, so each must be valid on empty entries too. The names are bound to the
// members of `Intervalos` by position: reordering those members would silently change what is
// checked.
std::optional<FalhaDaFolha> falhaDePreenchimento(const EntradasDaFolha& entradas)
{
    const auto& [capacidadeIni, capacidadeFim, velocidadeIni, velocidadeFim, tbu, tbs, tAgua, delta, fluxo] =
        entradas.intervalos;
    return primeiraFalhaDaFolha({
        {!capacidadeIni || !capacidadeFim, "Por favor, selecione um valor para a capacidade!",
         "cboCapacidadeIni"},
        {!velocidadeIni || !velocidadeFim, "Por favor, selecione um valor para velocidade!",
         "cboVelocidadeIni"},
        {entradas.ordemIni > entradas.ordemFim, "O intervalo de capacidade não existe!", "cboCapacidadeIni"},
        {velocidadeIni > velocidadeFim, "O intervalo de velocidade não existe!", "cboVelocidadeIni"},
        {!completo(tbs), "Por favor, digite o intervalo do TBS!", "txtTBSIni"},
        {{invertido(tbs), "O intervalo do TBS não existe!", "txtTBSIni"}, &Intervalos::tbs},
        {!tbs.step, "Por favor, digite um valor o Step do TBS!", "txtTBSStep"},
        {!tbu || !entradas.tbuFim, "Por favor, digite um valor para TBU!", "txtTBUIni"},
        {!completo(tAgua), "Por favor, digite o intervalo da T Água!", "txtTAguaIni"},
        {{invertido(tAgua), "O intervalo da T Água não existe!", "txtTAguaIni"}, &Intervalos::tAgua},
        {!tAgua.step, "Por favor, digite um valor o Step do T Água!", "txtTAguaStep"},
        {!completo(delta) && !comecado(fluxo),
         "Por favor, ou digite o intervalo do Delta T Água ou do Fluxo d'água!", "txtDeltaIni"},
        {{invertido(delta), "O intervalo do Delta T Água não existe!", "txtDeltaIni"}, &Intervalos::delta},
        {{invertido(fluxo), "O intervalo do Fluxo d'água não existe!", "txtFluxoIni"}, &Intervalos::fluxo},
        {comecado(delta) && !delta.step, "Por favor, digite um valor o Step do Delta T Água!",
         "txtDeltaStep"},
        {comecado(fluxo) && !fluxo.step, "Por favor, digite um valor o Step do Fluxo d'água!",
         "txtFluxoStep"},
        {fluxo.inicio && !fluxo.fim, "Por favor, digite o intervalo do Fluxo d'água!", "txtFluxoFim"},
    });
}

/// Of the delta and the flow, only the one that the sheet goes by has to make a series.
std::optional<Falha> falhaDasSeries(const Intervalos& intervalos, int blocos)
{
    // With a step that does not advance, the counts below mean little, but the rows that refuse
    // such a step come before the size limits and win.
    const bool porDelta = intervalos.porDelta();
    const Serie tbs = emGraus(intervalos.tbs), tAgua = emGraus(intervalos.tAgua);
    const Serie agua = intervalos.deltasOuFluxos();
    const char* stepDaAgua = porDelta ? "txtDeltaStep" : "txtFluxoStep";

    // A sheet that is too large sends the user to the step that can shorten it most.
    const double grupos = tAgua.quantos() * agua.quantos();
    const char* stepDasLinhas = tAgua.quantos() > agua.quantos() ? "txtTAguaStep" : stepDaAgua;
    // Rows grow with the water series and columns with the TBS. For 10 blocks, 5 water
    // temperatures, 20 deltas and 300 TBS values there are 10 * 100 * 300 = 300000 combinations;
    // once the row limit has passed, this is refused and points to the TBS step, since 300 exceeds
    // both 5 and 20.
    const bool maisColunas = tbs.quantos() > std::max(tAgua.quantos(), agua.quantos());

    return primeiraFalha({
        {!tbs.avanca(), stepZero, "txtTBSStep"},
        {!tAgua.avanca(), stepZero, "txtTAguaStep"},
        {!porDelta && !completo(intervalos.fluxo),
         "O Delta T Água é arredondado para graus inteiros e não pode ser zero!", "txtDeltaIni"},
        {!agua.avanca(), porDelta ? stepZero : "O Step do Fluxo d'água não pode ser zero!", stepDaAgua},
        {blocos * Folha::linhasDeUmBloco(grupos) > maximoDeLinhas,
         "O Data Sheet teria mais de 32767 linhas. Reduza os intervalos ou aumente os Steps!", stepDasLinhas},
        {blocos * grupos * tbs.quantos() > maximoDeCombinacoes,
         "O Data Sheet teria mais de 250000 combinações. Reduza os intervalos ou aumente os Steps!",
         maisColunas ? "txtTBSStep" : stepDasLinhas},
    });
}

} // namespace

std::optional<FalhaDaFolha> fValidaCampos(const EntradasDaFolha& entradas)
{
    if (const auto falha = falhaDePreenchimento(entradas))
        return falha;
    // No failure of the series is a backwards range, so none is named.
    if (const auto falha = falhaDasSeries(entradas.intervalos, entradas.blocos))
        return FalhaDaFolha{*falha};
    return {};
}

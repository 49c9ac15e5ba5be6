/*
 * Checks entered conditions, once with the wording and boxes of the defaults screen and once with
 * those of a room. Both functions build a list of condition, message and box name in a fixed order
 * and hand it to primeiraFalha. The cooling and heating rules count only for the duties that tubo
 * has, and static pressure and frequency only for the heavy version.
 */
#include "app/conditions/entradas_das_condicoes.h"

namespace {

// The limit itself is allowed, since the tests use a strict greater-than: 77 passes and 77.5 is
// refused.
constexpr double aguaMaisQuente = 77;
constexpr char aguaQuenteDemais[] = "A temperatura da Água quente não pode ser superior a 77ºC!";

} // namespace

std::optional<Falha> validaPadroes(const Entradas& entradas, Tubo tubo, Pressao pressao)
{
    // The names bind by position, so they must follow the member order of Entradas.
    const auto& [frio, quente, velocidade, perdaDeCarga, frequencia] = entradas;
    const bool heavy = pressao == Pressao::Heavy;
    // Every condition is evaluated while the list is built, so none may rely on an earlier one
    // having passed.
    return primeiraFalha({
        {tubo.refrigeracao && !frio.tbs, "Favor preencher todos os valores de TBS para Refrigeração!",
         "txtTBSFrio"},
        {tubo.refrigeracao && !frio.tbu, "Favor preencher todos os valores de TBU para Refrigeração!",
         "txtTBUFrio"},
        {tubo.refrigeracao && !frio.tAgua, "Favor preencher todos os valores de T Água para Refrigeração!",
         "txtTAguaFrio"},
        {tubo.aquecimento && !quente.tbs, "Favor preencher todos os valores de TBS para Aquecimento!",
         "txtTBS"},
        {tubo.aquecimento && !quente.tAgua, "Favor preencher todos os valores de T Água para Aquecimento!",
         "txtTAgua"},
        {tubo.aquecimento && quente.tAgua > aguaMaisQuente, aguaQuenteDemais, "txtTAgua"},
        {!velocidade, "Velocidade não informada"},
        {heavy && !perdaDeCarga, "Pressão Estática não informada", "cboPerda_carga"},
        {heavy && !frequencia, "Freqüência não informada", "cboFrequencia"},
    });
}

std::optional<Falha> validaQuarto(const Entradas& entradas, Tubo tubo, Pressao pressao)
{
    const auto& [frio, quente, velocidade, perdaDeCarga, frequencia] = entradas;
    const bool heavy = pressao == Pressao::Heavy;
    // Speed is tested ahead of heating here and names a box; in validaPadroes it comes after
    // heating and names none.
    return primeiraFalha({
        {tubo.refrigeracao && !frio.tbs, "Preencha os valores de TBS!", "txtTBS1"},
        {tubo.refrigeracao && !frio.tbu, "Preencha os valores de TBU!", "txtTBU1"},
        {tubo.refrigeracao && !frio.tAgua, "Preencha os valores de T Água!", "txtTAgua1"},
        {!velocidade, "Preencha todos os campos de Velocidade!", "cbovelocidade1"},
        {tubo.aquecimento && !quente.tbs, "Preencha os valores de TBS!", "txtTBSQ1"},
        {tubo.aquecimento && !quente.tAgua, "Preencha os valores de T Água!", "txtTAguaQ1"},
        {tubo.aquecimento && quente.tAgua > aguaMaisQuente, aguaQuenteDemais, "txtTAguaQ1"},
        {heavy && !perdaDeCarga, "Preencha todos os campos de Pressão Estática!", "cboPerda_carga1"},
        {heavy && !frequencia, "Preencha todos os campos de Freqüência!", "cboFrequencia"},
    });
}

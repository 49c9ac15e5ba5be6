/*
 * Finds the boxes of the design conditions by their `QualCampo` and checks what was entered in
 * them. The enumerator doubles as an index over two tables laid end to end, the numbers first and
 * the lists after them, and a static assertion keeps the three in step. The two validators take
 * the same entries, tube and pressure, and differ in their messages, in the order of their rules
 * and in whether a missing fan speed names its box.
 */
#include "app/projects/entradas_das_condicoes.h"

#include <iterator>

namespace {

using enum QualCampo;

// One index runs through both tables: the 12 numbers take 0 to 11 and the lists 12 to 14. The last
// check compares the total of 15 with `Frequencia`, so that a row missing at the end fails too.
constexpr bool emOrdem()
{
    size_t indice = 0;
    for (const CampoDeEntrada& campo : camposDeEntrada) {
        if (size_t(campo.qual) != indice++)
            return false;
    }
    for (const ListaDeEntrada& lista : listasDeEntrada) {
        if (size_t(lista.qual) != indice++)
            return false;
    }
    return indice == size_t(QualCampo::Frequencia) + 1;
}
static_assert(emOrdem(), "The boxes stand in the order of QualCampo.");

const CampoDeEntrada& campoDeEntrada(QualCampo qual)
{
    return camposDeEntrada[size_t(qual)];
}

bool eNumero(QualCampo qual)
{
    return size_t(qual) < std::size(camposDeEntrada);
}

// The limit itself passes: 77 is accepted and 77.5 is refused. An empty optional compares below
// any number, so a missing temperature trips the rule for empty boxes and not this one.
constexpr double aguaMaisQuente = 77;
constexpr char aguaQuenteDemais[] = "A temperatura da Água quente não pode ser superior a 77ºC!";

} // namespace

const ListaDeEntrada& listaDeEntrada(QualCampo qual)
{
    // `Velocidade` is 12, so it lands on row 0. The caller must pass a list, since the index of a
    // number would wrap below zero.
    return listasDeEntrada[size_t(qual) - std::size(camposDeEntrada)];
}

const char* caixaPadrao(QualCampo qual)
{
    return eNumero(qual) ? campoDeEntrada(qual).caixaPadrao : listaDeEntrada(qual).caixaPadrao;
}

const char* caixaDoQuarto(QualCampo qual)
{
    return eNumero(qual) ? campoDeEntrada(qual).caixaDoQuarto : listaDeEntrada(qual).caixaDoQuarto;
}

std::optional<FalhaEm<QualCampo>> validaPadroes(const Entradas& entradas, Tubo tubo, Pressao pressao)
{
    const auto& [frio, quente, velocidade, perdaDeCarga, frequencia] = entradas;
    const bool heavy = pressao == Pressao::Heavy;
    // `!` asks whether a box is empty, so an entered 0 counts as filled.
    return primeiraFalha<QualCampo>({
        {tubo.refrigeracao && !frio.tbs, "Favor preencher todos os valores de TBS para Refrigeração!",
         TBSFrio},
        {tubo.refrigeracao && !frio.tbu, "Favor preencher todos os valores de TBU para Refrigeração!",
         TBUFrio},
        {tubo.refrigeracao && !frio.tAgua, "Favor preencher todos os valores de T Água para Refrigeração!",
         TAguaFrio},
        {tubo.aquecimento && !quente.tbs, "Favor preencher todos os valores de TBS para Aquecimento!",
         TBSQuente},
        {tubo.aquecimento && !quente.tAgua, "Favor preencher todos os valores de T Água para Aquecimento!",
         TAguaQuente},
        {tubo.aquecimento && quente.tAgua > aguaMaisQuente, aguaQuenteDemais, TAguaQuente},
        {!velocidade, "Velocidade não informada"},
        {heavy && !perdaDeCarga, "Pressão Estática não informada", PressaoExterna},
        {heavy && !frequencia, "Freqüência não informada", Frequencia},
    });
}

std::optional<FalhaEm<QualCampo>> validaQuarto(const Entradas& entradas, Tubo tubo, Pressao pressao)
{
    const auto& [frio, quente, velocidade, perdaDeCarga, frequencia] = entradas;
    const bool heavy = pressao == Pressao::Heavy;
    return primeiraFalha<QualCampo>({
        {tubo.refrigeracao && !frio.tbs, "Preencha os valores de TBS!", TBSFrio},
        {tubo.refrigeracao && !frio.tbu, "Preencha os valores de TBU!", TBUFrio},
        {tubo.refrigeracao && !frio.tAgua, "Preencha os valores de T Água!", TAguaFrio},
        {!velocidade, "Preencha todos os campos de Velocidade!", Velocidade},
        {tubo.aquecimento && !quente.tbs, "Preencha os valores de TBS!", TBSQuente},
        {tubo.aquecimento && !quente.tAgua, "Preencha os valores de T Água!", TAguaQuente},
        {tubo.aquecimento && quente.tAgua > aguaMaisQuente, aguaQuenteDemais, TAguaQuente},
        {heavy && !perdaDeCarga, "Preencha todos os campos de Pressão Estática!", PressaoExterna},
        {heavy && !frequencia, "Preencha todos os campos de Freqüência!", Frequencia},
    });
}

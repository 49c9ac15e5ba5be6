/*
 * Turns the cells of a sheet into catalogue points. lePontos walks down the blocks of rows and
 * along each block's columns, pontoEm gathers one point from the sheet's edges and the cells below
 * its CT, and numeroEm yields each number or throws an Erro that names the cell. Points with equal
 * conditions are kept once if their results agree and refused if they do not.
 */
#include "app/shell/catalogue/pontos_da_planilha.h"

#include "platform/erro.h"
#include "platform/numeros.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// Cooling                             Heating
//      A      B        E    F  ...         A      B        E    F  ...
//   1                  TBS              1                  TBS
//   2                  TBU              2  water  delta    CT
//   3  water  delta    CT               3                  PC
//   4                  CS               4                  VZ
//   5                  PC               5  water  delta    CT
//   6                  VZ                  ...
//   7  water  delta    CT
//      ...
constexpr int primeiraColuna = 5;

QString defeitoDe(const CelulaDaPlanilha& celula)
{
    const std::pair<CelulaDaPlanilha, const char*> defeitos[] = {
        {CelulaDaPlanilha(), "está vazia"},
        {ErroDeFormula{}, "contém um erro de fórmula"},
        {FormulaZerada{}, "contém uma fórmula salva com resultado 0. Digite o valor no lugar da fórmula"},
        {FormulaSemResultado{}, "contém uma fórmula salva sem um número. Calcule e salve a planilha de novo, "
                                "ou digite o valor no lugar da fórmula"},
    };
    for (const auto& [valor, defeito] : defeitos) {
        // Variants are equal only if both the alternative and the value are, so the first entry
        // matches just the empty text. Other text and logical values fall through to the last
        // message.
        if (celula == valor)
            return defeito;
    }
    return "não contém um número";
}

double numeroEm(const Planilha& planilha, Endereco endereco)
{
    const CelulaDaPlanilha celula = planilha.celula(endereco);
    std::optional<double> numero;
    if (const auto* valor = std::get_if<double>(&celula))
        numero = *valor;
    else if (const auto* texto = std::get_if<QString>(&celula))
        numero = leNumeroComQualquerMarca(*texto);

    // The engine rates in single precision, where anything larger is infinite.
    if (numero && std::abs(*numero) <= std::numeric_limits<float>::max())
        return *numero;

    // NaN gets the message about limits too, since no comparison with it holds.
    const QString defeito = numero ? "contém um número fora dos limites" : defeitoDe(celula);
    throw Erro(QString("A célula %1 %2.").arg(endereco.nome(), defeito), Erro::TipoIncompativel);
}

/// The point whose CT stands at that address.
PontoDoCatalogo pontoEm(const Planilha& planilha, Endereco endereco, bool refrigeracao)
{
    const auto numero = [&](int linha, int coluna) { return numeroEm(planilha, {linha, coluna}); };
    // The row is a copy that moves down as the fields are filled, which braces do in order. For
    // cooling at F7, CT, CS, PC and VZ come from F7 to F10, and the conditions from A7, B7, F1 and
    // F2. Heating skips CS without a step, so at F5 PC is F6 and VZ is F7.
    auto [linha, coluna] = endereco;
    return {
        .nro_at = numero(linha, 1),
        .nro_av = numero(linha, 2),
        .nro_as = numero(1, coluna),
        .nro_au = refrigeracao ? numero(2, coluna) : 0,
        .CT = numero(linha, coluna),
        .CS = refrigeracao ? numero(++linha, coluna) : 0,
        .PC = numero(++linha, coluna),
        .VZ = numero(++linha, coluna),
    };
}

using Quatro = std::array<double, 4>;

/// Values that differ only beyond the seventh digit are the same to the engine.
Quatro comSeteAlgarismos(Quatro valores)
{
    for (double& valor : valores)
        valor = decimalDe(float(valor));
    return valores;
}

Quatro condicoesDe(const PontoDoCatalogo& ponto)
{
    return comSeteAlgarismos({ponto.nro_at, ponto.nro_av, ponto.nro_as, ponto.nro_au});
}

Quatro resultadosDe(const PontoDoCatalogo& ponto)
{
    return comSeteAlgarismos({ponto.CT, ponto.CS, ponto.PC, ponto.VZ});
}

} // namespace

std::vector<PontoDoCatalogo> lePontos(const Planilha& planilha, Tipo tipo)
{
    const bool refrigeracao = tipo == Tipo::Refrigeracao;
    const Endereco inicio{refrigeracao ? 3 : 2, primeiraColuna};
    const int linhasPorPonto = refrigeracao ? 4 : 3;
    const auto temPonto = [&](Endereco endereco) { return planilha.celula(endereco) != CelulaDaPlanilha(); };

    struct Lido {
        Endereco endereco;
        size_t indice;
    };
    // Keyed by the rounded conditions. The index, unlike a pointer, stays valid when the vector
    // grows.
    std::map<Quatro, Lido> lidos;
    std::vector<PontoDoCatalogo> pontos;
    // The first empty cell in column E ends the sheet, and the first empty CT cell ends a row of
    // points; nothing beyond them is read. In a cooling sheet with E3 and E7 filled and E11 empty,
    // two blocks are read.
    for (int linha = inicio.linha; temPonto({linha, primeiraColuna}); linha += linhasPorPonto) {
        for (Endereco endereco{linha, primeiraColuna}; temPonto(endereco); ++endereco.coluna) {
            const PontoDoCatalogo ponto = pontoEm(planilha, endereco, refrigeracao);
            // pontos.size() is taken before the push, so it is the new point's index. If the
            // conditions are already there, try_emplace leaves the first entry as it was.
            const auto [lido, novo] = lidos.try_emplace(condicoesDe(ponto), Lido{endereco, pontos.size()});
            if (novo) {
                pontos.push_back(ponto);
            } else if (resultadosDe(ponto) != resultadosDe(pontos[lido->second.indice])) {
                throw Erro(QString("O ponto da célula %1 repete as condições do ponto da célula %2, mas com "
                                   "outros resultados.")
                               .arg(endereco.nome(), lido->second.endereco.nome()));
            }
        }
    }
    // A filled first cell gives a point or an Erro, so only an empty one leads here, and the
    // message can name it.
    if (pontos.empty())
        throw Erro(QString("A planilha não contém nenhum ponto: a célula %1 está vazia.").arg(inicio.nome()));
    return pontos;
}

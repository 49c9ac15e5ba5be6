/*
 * Turns stored units into the grid model of the results screens, with one column for each unit and
 * one line for each row of `linhasDoResultado`. `naGrade` settles how a line looks, and
 * `numeroMostrado` what a number becomes before it enters a cell. Both depend on the simulation
 * type. No line is ever left out, because the line number is also the index into `valores`.
 */
#include "app/results/grade_de_resultados.h"

namespace {

using enum Grandeza;

// In a Performance only the cooling rows are grouped, in a Selecionamento the rows of every band,
// apart from the three quantities excluded first.
bool agrupaMilhares(const LinhaDoResultado& linha, bool performance)
{
    if (linha.grandeza == Capacidade || linha.grandeza == PerdaDeCarga || linha.grandeza == PressaoExterna)
        return false;
    return !performance || linha.faixa == Faixa::Frio;
}

LinhaDaGrade naGrade(const LinhaDoResultado& linha, const Projeto& projeto)
{
    const bool performance = projeto.tipo == TipoSimulacao::Performance;
    LinhaDaGrade daGrade{.nome = linha.nome, .unidade = linha.unidade, .faixa = linha.faixa};
    daGrade.ajustes.cMilhar =
        agrupaMilhares(linha, performance) ? Milhar::ComSeparador : Milhar::SemSeparador;
    // The external pressure never gets a caption. Unless this is a heavy Selecionamento, its whole
    // line is replaced by one without cells, which drops the unit and band as well. It is hidden
    // in a Performance and stays as a blank line in a Selecionamento.
    if (linha.grandeza != PressaoExterna)
        daGrade.legenda = fTraduz(linha.legenda) + ':';
    else if (performance || projeto.pressao != Pressao::Heavy)
        daGrade = {.nome = linha.nome, .celula = Celula::Nenhuma, .oculta = performance};
    return daGrade;
}

/// Rounded here, halves to the even digit as in the reports, so that the cell's own rounding of its two
/// decimals has nothing left to do.
std::optional<double> numeroMostrado(double valor, Grandeza grandeza, bool performance)
{
    // A zero in a Selecionamento leaves the cell without a number, while a Performance shows it.
    if (!performance && valor == 0 && grandeza != Dimensao)
        return {};
    switch (grandeza) {
    case Fluxo:
        // The two roundings can differ from one: 0.125004 becomes 0.125 at four decimals and then
        // 0.12, whereas rounding it straight to two gives 0.13.
        return arredondaParaPar(performance ? arredondaParaPar(valor, 4) : valor, decimaisDe(grandeza));
    case PerdaDeCarga:
        // 12.34 shows as 12.3 in a Performance and stays 12.34 in a Selecionamento.
        return arredondaParaPar(valor, performance ? decimaisDe(grandeza) : 2);
    default:
        return arredondaParaPar(valor, decimaisDe(grandeza));
    }
}

} // namespace

std::unique_ptr<ModeloDeUnidades> sMontaColunas(const Projeto& projeto, const std::vector<Unidade>& unidades)
{
    std::vector<LinhaDaGrade> linhas;
    for (const LinhaDoResultado& linha : linhasDoResultado())
        linhas.push_back(naGrade(linha, projeto));

    auto modelo = std::make_unique<ModeloDeUnidades>(std::move(linhas), int(unidades.size()));
    for (int coluna = 0; coluna < modelo->columnCount(); ++coluna) {
        for (int linha = 0; linha < modelo->rowCount(); ++linha) {
            const QVariant& valor = unidades[coluna].valores[linha];
            const Grandeza grandeza = linhasDoResultado()[linha].grandeza;
            // A missing size or duty leaves the cell as the model created it; converting the null
            // would give a 0 instead.
            if (valor.isNull())
                continue;
            if (grandeza == Grandeza::Texto)
                modelo->defineTexto(linha, coluna, valor.toString());
            else if (grandeza == PressaoExterna)
                modelo->defineTexto(linha, coluna, textoGeral(valor.toDouble()));
            else
                modelo->defineNumero(
                    linha, coluna,
                    numeroMostrado(valor.toDouble(), grandeza, projeto.tipo == TipoSimulacao::Performance));
        }
    }
    return modelo;
}

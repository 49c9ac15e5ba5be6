#include "app/engine/geracao.h"

#include "app/engine/passos.h"
#include "app/engine/tabela.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace motor {

namespace {

struct Etapa {
    Eixo eixo;
    Passo* passo;
};

// From the last step to the first: each one needs the planes that those after it make.
constexpr Etapa etapasDeRefrigeracao[] = {
    {&Coordenadas::at, fCalculaAT},
    {&Coordenadas::av, fCalculaAV},
    {&Coordenadas::as, fCalculaASRefrigeracao},
    {&Coordenadas::au, fCalculaAU},
};
constexpr Etapa etapasDeAquecimento[] = {
    {&Coordenadas::at, fCalculaAT},
    {&Coordenadas::av, fCalculaAV},
    {&Coordenadas::as, fCalculaASAquecimento},
};

std::span<const Etapa> etapasDe(Tipo tipo)
{
    if (tipo == Tipo::Refrigeracao)
        return etapasDeRefrigeracao;
    return etapasDeAquecimento;
}

std::optional<Ponto> procura(const Bloco& bloco, const Coordenadas& onde)
{
    const std::vector<Ponto> pontos = fSelecionaSel_Tabela(bloco, Recorte::Ponto, onde);
    return pontos.empty() ? std::nullopt : std::optional(pontos.front());
}

/// The water difference at a flow, from the nearest flow on each side. Of equal flows the first counts.
std::optional<double> deltaEntre(const std::vector<Ponto>& pontos, double fluxo)
{
    const Ponto* abaixo = nullptr;
    const Ponto* acima = nullptr;
    for (const Ponto& ponto : pontos) {
        const double VZ = ponto.desempenho.VZ;
        if (VZ == fluxo)
            return ponto.onde.av;
        if (VZ < fluxo && (!abaixo || VZ > abaixo->desempenho.VZ))
            abaixo = &ponto;
        if (VZ > fluxo && (!acima || VZ < acima->desempenho.VZ))
            acima = &ponto;
    }
    if (!abaixo || !acima)
        return {};
    const double razao = (fluxo - abaixo->desempenho.VZ) / (acima->desempenho.VZ - abaixo->desempenho.VZ);
    return arredondaParaLonge(simples(abaixo->onde.av + razao * (acima->onde.av - abaixo->onde.av)), 3);
}

} // namespace

std::optional<Ponto> GeradorDePontos::fGerarTabela(const Bloco& bloco, const Condicoes& condicoes)
{
    return bloco.tipo == Tipo::Refrigeracao ? fGerarTabelaRefrigeracao(bloco, condicoes)
                                            : fGerarTabelaAquecimento(bloco, condicoes);
}

std::optional<Ponto> GeradorDePontos::fGerarTabelaRefrigeracao(Bloco bloco, const Condicoes& condicoes)
{
    bloco.tipo = Tipo::Refrigeracao;
    return condicoes.au == 0 ? std::nullopt : avalia(bloco, condicoes);
}

std::optional<Ponto> GeradorDePontos::fGerarTabelaAquecimento(Bloco bloco, Condicoes condicoes)
{
    bloco.tipo = Tipo::Aquecimento;
    condicoes.au = 0;
    std::optional<Ponto> ponto = avalia(bloco, condicoes);
    if (ponto)
        ponto->desempenho.CS = 0;
    return ponto;
}

std::optional<Ponto> GeradorDePontos::avalia(const Bloco& bloco, const Condicoes& condicoes)
{
    const auto [at, av, as, au, fluxo] = condicoes;
    if (at == 0 || as == 0 || (av == 0 && fluxo == 0))
        return {};

    Coordenadas onde{decimalDe(at), decimalDe(av), decimalDe(as), decimalDe(au)};
    if (fluxo != 0) {
        const std::optional<double> delta = deltaDoFluxo(bloco, onde, decimalDe(fluxo));
        if (!delta)
            return {};
        onde.av = *delta;
    }
    std::optional<Ponto> ponto = obtem(bloco, onde);
    if (!ponto)
        return {};
    for (const auto grandeza : grandezas) // A catalogue point may have more digits.
        ponto->desempenho.*grandeza = simples(ponto->desempenho.*grandeza);
    return ponto;
}

/// A point is stored, or lies between two others along the first axis on which it is off the grid.
/// Asking for the very points that are needed, rather than for their planes, keeps the outcome the
/// same on an incomplete grid and after any earlier request.
std::optional<Ponto> GeradorDePontos::obtem(const Bloco& bloco, const Coordenadas& onde)
{
    if (const auto guardado = procura(bloco, onde))
        return guardado;

    for (const auto& [eixo, passo] : etapasDe(bloco.tipo)) {
        const std::optional<Faixa> faixa = gradeDe(bloco).faixa(eixo, onde);
        if (!faixa)
            return {};
        if (faixa->min == faixa->max)
            continue;
        if (!obtem(bloco, movida(onde, eixo, faixa->min)) || !obtem(bloco, movida(onde, eixo, faixa->max)))
            return {};
        // The planes written for those two may have brought this one along.
        if (const auto trazido = procura(bloco, onde))
            return trazido;
        passo(bloco, onde, *faixa);
        return procura(bloco, onde);
    }
    return {}; // A hole in the catalogue.
}

/// The flow becomes a difference at the catalogue's water temperature at or below the request.
std::optional<double> GeradorDePontos::deltaDoFluxo(const Bloco& bloco, Coordenadas onde, double fluxo)
{
    const Grade& grade = gradeDe(bloco);
    const std::optional<Faixa> temperaturas = grade.faixa(&Coordenadas::at, onde);
    if (!temperaturas)
        return {};
    onde.at = temperaturas->min;

    // Interpolated flows are rounded, so one may stick out of the catalogue's range and several may be
    // equal. The catalogue's own differences decide whether the flow is inside, and settle those ties.
    std::vector<Ponto> todos = fSelecionaSel_Tabela(bloco, Recorte::Deltas, onde);
    std::vector<Ponto> doCatalogo;
    bool novos = false;
    for (const double delta : grade.valores(&Coordenadas::av, onde)) {
        const Coordenadas lugar = movida(onde, &Coordenadas::av, delta);
        if (const auto guardado = std::ranges::find(todos, lugar, &Ponto::onde); guardado != todos.end()) {
            doCatalogo.push_back(*guardado);
        } else if (const auto ponto = obtem(bloco, lugar)) {
            doCatalogo.push_back(*ponto);
            novos = true;
        }
    }
    const std::optional<double> estimado = deltaEntre(doCatalogo, fluxo);
    if (!estimado)
        return {};

    if (novos) // Their planes have brought the interpolated differences along.
        todos = fSelecionaSel_Tabela(bloco, Recorte::Deltas, onde);
    std::ranges::stable_sort(todos, {},
                             [&](const Ponto& ponto) { return std::abs(ponto.onde.av - *estimado); });
    return deltaEntre(todos, fluxo);
}

const Grade& GeradorDePontos::gradeDe(const Bloco& bloco)
{
    auto grade = mGrades.find(bloco);
    if (grade == mGrades.end())
        grade = mGrades.emplace(bloco, Grade(coordenadasDoCatalogo(bloco))).first;
    return grade->second;
}

} // namespace motor

#include "app/engine/geracao.h"

#include "app/engine/passos.h"
#include "app/engine/tabela.h"

#include <algorithm>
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

/// How far `fluxo` lies from the first point's flow towards the second's; empty unless strictly between.
std::optional<double> parteDoCaminho(const Desempenho& de, const Desempenho& ate, double fluxo)
{
    if (fluxo <= std::min(de.VZ, ate.VZ) || fluxo >= std::max(de.VZ, ate.VZ))
        return {};
    return (fluxo - de.VZ) / (ate.VZ - de.VZ);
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

/// The water difference at which the request's own water temperature and air give the flow. There the
/// flow is linear in the difference between two neighbours of the differences that the catalogue has
/// at the water temperatures around the request, so rating those and interpolating between the two
/// around the flow finds it exactly. Only the catalogue decides which differences are rated, so the
/// outcome never depends on what earlier requests left in the table. Of two solutions the smaller
/// difference counts.
std::optional<double> GeradorDePontos::deltaDoFluxo(const Bloco& bloco, const Coordenadas& onde, double fluxo)
{
    const Grade& grade = gradeDe(bloco);
    const std::optional<Faixa> temperaturas = grade.faixa(&Coordenadas::at, onde);
    if (!temperaturas)
        return {};
    std::set<double> deltas;
    for (const double temperatura : {temperaturas->min, temperaturas->max}) {
        const auto& daTemperatura =
            grade.valores(&Coordenadas::av, movida(onde, &Coordenadas::at, temperatura));
        deltas.insert(daTemperatura.begin(), daTemperatura.end());
    }

    std::optional<Ponto> anterior;
    for (const double delta : deltas) {
        const std::optional<Ponto> ponto = obtem(bloco, movida(onde, &Coordenadas::av, delta));
        if (!ponto) { // A difference that cannot be rated breaks the line.
            anterior.reset();
            continue;
        }
        if (anterior) {
            if (const auto parte = parteDoCaminho(anterior->desempenho, ponto->desempenho, fluxo)) {
                const double inicio = anterior->onde.av;
                return arredondaParaLonge(simples(inicio + *parte * (delta - inicio)), 3);
            }
        }
        if (ponto->desempenho.VZ == fluxo)
            return delta;
        anterior = ponto;
    }
    return {};
}

const Grade& GeradorDePontos::gradeDe(const Bloco& bloco)
{
    auto grade = mGrades.find(bloco);
    if (grade == mGrades.end())
        grade = mGrades.emplace(bloco, Grade(coordenadasDoCatalogo(bloco))).first;
    return grade->second;
}

} // namespace motor

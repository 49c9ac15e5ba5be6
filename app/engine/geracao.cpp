#include "app/engine/geracao.h"

#include "app/engine/passos.h"
#include "app/engine/tabela.h"

#include <algorithm>
#include <cmath>

namespace motor {

namespace {

/// The step that interpolates along an axis.
PassoDeEixo* passoDe(Tipo tipo, Eixo eixo)
{
    if (eixo == &Coordenadas::at)
        return fCalculaAT;
    if (eixo == &Coordenadas::av)
        return fCalculaAV;
    if (eixo == &Coordenadas::as)
        return tipo == Tipo::Refrigeracao ? fCalculaASRefrigeracao : fCalculaASAquecimento;
    return fCalculaAU;
}

std::optional<Ponto> procura(const Bloco& bloco, const Coordenadas& onde)
{
    const std::vector<Ponto> pontos = fSelecionaSel_Tabela(bloco, onde);
    return pontos.empty() ? std::nullopt : std::optional(pontos.front());
}

/// A flow that lies this close to the flow of a rating rounds to it, as the table stores flows.
constexpr double meioMilesimo = 0.0005 + 1e-9;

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

/// A point asked for before is stored, and found so it needs neither the catalogue's grid nor the
/// points around it.
std::optional<Ponto> GeradorDePontos::obtem(const Bloco& bloco, const Coordenadas& onde)
{
    if (const auto guardado = procura(bloco, onde))
        return guardado;
    return faz(bloco, onde, Guardado::Procurado);
}

/// A point is the catalogue's, or lies between two others along the first axis on which it is off the
/// grid, in the steps' order. Only the very points that its own interpolation needs are made and kept,
/// so the outcome depends on the catalogue alone, and a run's cost on its own requests.
std::optional<Ponto> GeradorDePontos::faz(const Bloco& bloco, const Coordenadas& onde, Guardado guardado)
{
    const Grade& grade = gradeDe(bloco);
    const auto [situacao, eixo, intervalo] = grade.posicao(onde);
    if (situacao == Posicao::NaGrade) { // Read with the grid: no step writes a point there.
        const auto doCatalogo = grade.ponto(onde);
        return doCatalogo ? std::optional(Ponto{onde, *doCatalogo}) : std::nullopt;
    }
    if (situacao == Posicao::Fora)
        return {};
    const auto chave = std::pair(bloco, onde);
    if (const auto feito = mFeitos.find(chave); feito != mFeitos.end())
        return feito->second;
    if (guardado == Guardado::Talvez) {
        if (const auto achado = procura(bloco, onde))
            return achado;
    }

    const auto inferior = faz(bloco, movida(onde, eixo, intervalo.min), Guardado::Talvez);
    const auto superior =
        inferior ? faz(bloco, movida(onde, eixo, intervalo.max), Guardado::Talvez) : std::nullopt;
    const auto ponto =
        superior ? std::optional(passoDe(bloco.tipo, eixo)(bloco, onde, *inferior, *superior)) : std::nullopt;
    mFeitos.emplace(chave, ponto);
    return ponto;
}

/// The water difference at which the request's own water temperature and air give the flow, on the
/// catalogue's own points alone: nothing that earlier requests left in the table, and no rounding on
/// the way, decides it. Between two neighbours of the differences that the catalogue has at the water
/// temperatures around the request, the flow is linear in the difference, so the root is exact. Of two
/// roots the smaller difference counts. A flow that no stretch reaches, but that lies within the
/// rounding of the flow that a rating at a stretch's end gives, is rated at that end: so a flow copied
/// from a rating by difference is rated again.
std::optional<double> GeradorDePontos::deltaDoFluxo(const Bloco& bloco, const Coordenadas& onde, double fluxo)
{
    const Grade& grade = gradeDe(bloco);
    const std::optional<Intervalo> temperaturas = grade.intervalo(&Coordenadas::at, onde);
    if (!temperaturas)
        return {};
    std::set<double> deltas;
    for (const double temperatura : {temperaturas->min, temperaturas->max}) {
        const auto& daTemperatura =
            grade.valores(&Coordenadas::av, movida(onde, &Coordenadas::at, temperatura));
        deltas.insert(daTemperatura.begin(), daTemperatura.end());
    }

    /// A difference, and the flow that the catalogue gives there.
    struct FluxoNoDelta {
        double delta, VZ;
    };
    std::vector<double> avaliados; // The differences that the catalogue can rate, each a stretch's end.
    std::optional<FluxoNoDelta> anterior;
    for (const double delta : deltas) {
        const std::optional<Desempenho> aqui = grade.interpolado(movida(onde, &Coordenadas::av, delta));
        if (!aqui) { // A difference that cannot be rated breaks the line.
            anterior.reset();
            continue;
        }
        const double VZ = aqui->VZ;
        if (anterior && fluxo > std::min(anterior->VZ, VZ) && fluxo < std::max(anterior->VZ, VZ)) {
            const double parte = (fluxo - anterior->VZ) / (VZ - anterior->VZ);
            return arredondaParaLonge(simples(anterior->delta + parte * (delta - anterior->delta)), 3);
        }
        if (VZ == fluxo)
            return delta;
        avaliados.push_back(delta);
        anterior = FluxoNoDelta{delta, VZ};
    }
    for (const double delta : avaliados) {
        const auto comoAvaliado =
            grade.interpolado(movida(onde, &Coordenadas::av, delta), Precisao::DosPassos);
        if (comoAvaliado && std::abs(comoAvaliado->VZ - fluxo) <= meioMilesimo)
            return delta;
    }
    return {};
}

const Grade& GeradorDePontos::gradeDe(const Bloco& bloco)
{
    auto grade = mGrades.find(bloco);
    if (grade == mGrades.end())
        grade = mGrades.emplace(bloco, Grade(pontosDoCatalogo(bloco))).first;
    return grade->second;
}

} // namespace motor

#pragma once

#include "app/engine/grade.h"
#include "app/engine/pedido.h"

namespace motor {

/// Rates a block at any conditions, and leaves what it interpolates in `SEL_TABELA`. It remembers the
/// catalogue's points and those it has made, so it must not outlive the run's transaction; the table
/// keeps the points for later runs, and may have grown far beyond what memory should hold.
class GeradorDePontos {
public:
    /// Empty when a condition is not given or lies outside the catalogue: it is never extrapolated.
    /// Rated by flow, the point carries the water difference that was derived.
    std::optional<Ponto> fGerarTabela(const Bloco& bloco, const Condicoes& condicoes);

    std::optional<Ponto> fGerarTabelaRefrigeracao(Bloco bloco, const Condicoes& condicoes);
    std::optional<Ponto> fGerarTabelaAquecimento(Bloco bloco, Condicoes condicoes);

private:
    std::optional<Ponto> avalia(const Bloco& bloco, const Condicoes& condicoes);
    std::optional<Ponto> obtem(const Bloco& bloco, const Coordenadas& onde);
    /// Whether the table may already hold the point, or has just been asked for it in vain.
    enum class Guardado { Talvez, Procurado };
    std::optional<Ponto> faz(const Bloco& bloco, const Coordenadas& onde, Guardado guardado);
    std::optional<double> deltaDoFluxo(const Bloco& bloco, const Coordenadas& onde, double fluxo);
    const Grade& gradeDe(const Bloco& bloco);

    std::map<Bloco, Grade> mGrades;
    /// The points that this run has made, or found that it cannot make. Many requests share them, and
    /// the table would give the same at the cost of a query.
    std::map<std::pair<Bloco, Coordenadas>, std::optional<Ponto>> mFeitos;
};

} // namespace motor

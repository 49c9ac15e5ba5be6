#pragma once

#include "app/engine/grade.h"
#include "app/engine/pedido.h"

namespace motor {

/// Rates a block at any conditions, and leaves what it interpolates in `SEL_TABELA`.
/// It remembers the catalogue's points, so it must not outlive the run's transaction. The points stay
/// in the table, which may have grown far beyond what memory should hold.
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
    std::optional<double> deltaDoFluxo(const Bloco& bloco, const Coordenadas& onde, double fluxo);
    const Grade& gradeDe(const Bloco& bloco);

    std::map<Bloco, Grade> mGrades;
};

} // namespace motor

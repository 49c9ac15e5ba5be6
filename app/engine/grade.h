#pragma once

#include "app/engine/ponto.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace motor {

/// Where a place lies in a block's catalogue.
struct Posicao {
    enum Situacao {
        Fora,    ///< Outside the catalogue along some axis: it is never extrapolated.
        NaGrade, ///< On the catalogue's values along every axis.
        Entre,   ///< Between two values along `eixo`, the first axis in the steps' order that it is off.
    };
    Situacao situacao;
    Eixo eixo = nullptr;
    Intervalo intervalo{};
};

/// A block's catalogue points. Each dry bulb has its own wet bulbs, and each water temperature its own
/// differences.
class Grade {
public:
    explicit Grade(const std::vector<Ponto>& catalogo);

    const std::set<double>& valores(Eixo eixo, const Coordenadas& onde) const;

    /// Empty when the place lies outside the catalogue along that axis.
    std::optional<Intervalo> intervalo(Eixo eixo, const Coordenadas& onde) const;

    /// The axes are taken as the steps take them: water temperature, difference, dry bulb, wet bulb.
    Posicao posicao(const Coordenadas& onde) const;

    /// The catalogue's own point there; empty at a hole.
    std::optional<Desempenho> ponto(const Coordenadas& onde) const;

    /// Multilinear interpolation of the catalogue's points along the steps' axes, with no cached row.
    /// Each step is kept at `precisao`. Empty outside the catalogue and at a hole.
    std::optional<Desempenho> interpolado(const Coordenadas& onde, Precisao precisao = Precisao::Plena) const;

private:
    std::set<double> mTemperaturas;
    std::set<double> mBulbosSecos;
    std::map<double, std::set<double>> mDeltasPorTemperatura;
    std::map<double, std::set<double>> mBulbosUmidosPorSeco;
    std::map<Coordenadas, Desempenho> mPontos;
};

} // namespace motor

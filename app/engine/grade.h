#pragma once

#include "app/engine/ponto.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace motor {

/// The values at which the catalogue has a block's points. Each dry bulb has its own wet bulbs, and
/// each water temperature its own differences.
class Grade {
public:
    explicit Grade(const std::vector<Coordenadas>& catalogo);

    const std::set<double>& valores(Eixo eixo, const Coordenadas& onde) const;

    /// Empty when the place lies outside the catalogue along that axis.
    std::optional<Faixa> faixa(Eixo eixo, const Coordenadas& onde) const;

private:
    std::set<double> mTemperaturas;
    std::set<double> mBulbosSecos;
    std::map<double, std::set<double>> mDeltasPorTemperatura;
    std::map<double, std::set<double>> mBulbosUmidosPorSeco;
};

} // namespace motor

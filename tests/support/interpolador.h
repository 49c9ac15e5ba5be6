#pragma once

#include "app/core/database.h"
#include "app/engine/pedido.h"

#include <array>
#include <map>
#include <set>

/// Plain multilinear interpolation of a block's catalogue rows, to check the engine against: a weighted
/// sum of the surrounding points in double precision, with no rounding, no cache and none of its code.
class Interpolador {
public:
    struct Resultado {
        double CT = 0, CS = 0, PC = 0, VZ = 0;
    };

    explicit Interpolador(const Bloco& bloco)
    {
        for (const Linha& linha :
             OpenSnapshot("SELECT * FROM SEL_TABELA WHERE ind_calculado = 0 AND cod_capacidade = ?"
                          " AND cod_tipo = ? AND cod_velocidade = ? AND cod_fila = ?",
                          {bloco.capacidade, bloco.tipo, bloco.velocidade, bloco.fila})) {
            const double at = linha.real("nro_at"), av = linha.real("nro_av");
            const double as = linha.real("nro_as"), au = linha.real("nro_au");
            mAgua[at].insert(av);
            mAr[as].insert(au);
            mPontos[{at, av, as, au}] = {linha.real("CT"), linha.real("CS"), linha.real("PC"),
                                         linha.real("VZ")};
        }
    }

    /// Empty outside the grid, and where a surrounding point is missing. For heating, `au` is 0.
    std::optional<Resultado> em(double at, double av, double as, double au) const
    {
        const auto cantosDeAgua = cantos(mAgua, at, av), cantosDeAr = cantos(mAr, as, au);
        if (cantosDeAgua.empty() || cantosDeAr.empty())
            return {};
        Resultado soma;
        for (const Canto& agua : cantosDeAgua) {
            for (const Canto& ar : cantosDeAr) {
                const auto ponto = mPontos.find({agua.x, agua.y, ar.x, ar.y});
                if (ponto == mPontos.end())
                    return {};
                for (const auto campo : {&Resultado::CT, &Resultado::CS, &Resultado::PC, &Resultado::VZ})
                    soma.*campo += agua.peso * ar.peso * ponto->second.*campo;
            }
        }
        return soma;
    }

    /// The water differences that can be rated at `at`: those that the water temperatures around it share.
    std::optional<std::pair<double, double>> deltas(double at) const
    {
        std::optional<std::pair<double, double>> faixa;
        for (const auto& temperatura : pesos(primeiros(mAgua), at)) {
            const std::set<double>& daTemperatura = mAgua.at(temperatura.first);
            const double menor = *daTemperatura.begin(), maior = *daTemperatura.rbegin();
            faixa = faixa ? std::pair(std::max(faixa->first, menor), std::min(faixa->second, maior))
                          : std::pair(menor, maior);
        }
        return faixa && faixa->first <= faixa->second ? faixa : std::nullopt;
    }

    /// The catalogue's differences at the water temperatures around `at`.
    std::set<double> deltasEm(double at) const
    {
        std::set<double> todos;
        for (const auto& temperatura : pesos(primeiros(mAgua), at)) {
            const std::set<double>& daTemperatura = mAgua.at(temperatura.first);
            todos.insert(daTemperatura.begin(), daTemperatura.end());
        }
        return todos;
    }

    /// The difference at which the flow is `fluxo`, found by halving that range, since the flow falls as
    /// the difference grows. Empty outside the range's flows, and where a surrounding point is missing.
    std::optional<double> deltaDoFluxo(double at, double as, double au, double fluxo) const
    {
        const auto faixa = deltas(at);
        if (!faixa)
            return {};
        auto [menor, maior] = *faixa;
        const auto noMenor = em(at, menor, as, au), noMaior = em(at, maior, as, au);
        if (!noMenor || !noMaior || fluxo > noMenor->VZ || fluxo < noMaior->VZ)
            return {};
        for (int vez = 0; vez < 60; ++vez) {
            const double meio = (menor + maior) / 2;
            const auto ponto = em(at, meio, as, au);
            if (!ponto)
                return {};
            (ponto->VZ > fluxo ? menor : maior) = meio;
        }
        return menor;
    }

private:
    using Pares = std::map<double, std::set<double>>;

    struct Canto {
        double x, y, peso;
    };

    /// The one or two values around `x`, each with its weight.
    static std::map<double, double> pesos(const std::set<double>& valores, double x)
    {
        if (valores.contains(x))
            return {{x, 1}};
        const auto depois = valores.upper_bound(x);
        if (depois == valores.begin() || depois == valores.end())
            return {};
        const double a = *std::prev(depois), b = *depois;
        return {{a, (b - x) / (b - a)}, {b, (x - a) / (b - a)}};
    }

    static std::set<double> primeiros(const Pares& pares)
    {
        std::set<double> valores;
        for (const auto& par : pares)
            valores.insert(par.first);
        return valores;
    }

    static std::vector<Canto> cantos(const Pares& pares, double x, double y)
    {
        std::vector<Canto> todos;
        for (const auto& [primeiro, pesoX] : pesos(primeiros(pares), x)) {
            const auto segundos = pesos(pares.at(primeiro), y);
            if (segundos.empty())
                return {};
            for (const auto& [segundo, pesoY] : segundos)
                todos.push_back({primeiro, segundo, pesoX * pesoY});
        }
        return todos;
    }

    Pares mAgua, mAr;
    std::map<std::array<double, 4>, Resultado> mPontos;
};

/*
 * Sorts a block's catalogue points into a grid, finds where a place lies on it and interpolates
 * there. The constructor fills the sets and maps, which are only read afterwards. An interpolation
 * looks for a catalogue point first, then for the first axis off the grid, and calls itself for
 * the two neighbours on that axis.
 */
#include "app/engine/grade.h"

namespace motor {

namespace {

const std::set<double>& valoresEm(const std::map<double, std::set<double>>& porChave, double chave)
{
    // Static because a reference to it is returned; an unknown key thus acts as an axis without
    // values.
    static const std::set<double> nenhum;
    const auto achado = porChave.find(chave);
    return achado == porChave.end() ? nenhum : achado->second;
}

// Each later axis has its values at the place's value of an earlier one, so the order matters.
constexpr Eixo eixosDosPassos[] = {&Coordenadas::at, &Coordenadas::av, &Coordenadas::as, &Coordenadas::au};

} // namespace

Grade::Grade(const std::vector<Ponto>& catalogo)
{
    for (const auto& [onde, desempenho] : catalogo) {
        const auto& [at, av, as, au] = onde;
        mTemperaturas.insert(at);
        mBulbosSecos.insert(as);
        mDeltasPorTemperatura[at].insert(av);
        mBulbosUmidosPorSeco[as].insert(au);
        // Of two points at the same place, the first stays.
        mPontos.emplace(onde, desempenho);
    }
}

const std::set<double>& Grade::valores(Eixo eixo, const Coordenadas& onde) const
{
    if (eixo == &Coordenadas::av)
        return valoresEm(mDeltasPorTemperatura, onde.at);
    if (eixo == &Coordenadas::au)
        return valoresEm(mBulbosUmidosPorSeco, onde.as);
    return eixo == &Coordenadas::at ? mTemperaturas : mBulbosSecos;
}

std::optional<Intervalo> Grade::intervalo(Eixo eixo, const Coordenadas& onde) const
{
    const std::set<double>& todos = valores(eixo, onde);
    const double valor = onde.*eixo;
    // With values 5, 7 and 10, a request of 8 gives 7 to 10, 10 gives 10 to 10, and 4 or 11 gives
    // nothing.
    const auto acima = todos.lower_bound(valor);
    if (acima == todos.end())
        return {};
    if (*acima == valor)
        return Intervalo{valor, valor};
    // Must come before std::prev, which would have nothing to step back to.
    if (acima == todos.begin())
        return {};
    return Intervalo{*std::prev(acima), *acima};
}

Posicao Grade::posicao(const Coordenadas& onde) const
{
    for (const Eixo eixo : eixosDosPassos) {
        const std::optional<Intervalo> daqui = intervalo(eixo, onde);
        if (!daqui)
            return {Posicao::Fora};
        if (daqui->min != daqui->max)
            return {Posicao::Entre, eixo, *daqui};
    }
    return {Posicao::NaGrade};
}

std::optional<Desempenho> Grade::ponto(const Coordenadas& onde) const
{
    const auto achado = mPontos.find(onde);
    return achado == mPontos.end() ? std::nullopt : std::optional(achado->second);
}

std::optional<Desempenho> Grade::interpolado(const Coordenadas& onde, Precisao precisao) const
{
    if (const auto doCatalogo = ponto(onde))
        return doCatalogo;
    const auto [situacao, eixo, intervalo] = posicao(onde);
    // A place on the grid gets here only when it has no point, so it is a hole.
    if (situacao != Posicao::Entre)
        return {};
    // Each call puts one more axis on the grid, so the recursion ends after at most four moves.
    const auto inferior = interpolado(movida(onde, eixo, intervalo.min), precisao);
    const auto superior = inferior ? interpolado(movida(onde, eixo, intervalo.max), precisao) : std::nullopt;
    if (!superior)
        return {};
    return passo(intervalo, onde.*eixo, *inferior, *superior, precisao);
}

} // namespace motor

#include "app/engine/grade.h"

namespace motor {

namespace {

const std::set<double>& valoresEm(const std::map<double, std::set<double>>& porChave, double chave)
{
    static const std::set<double> nenhum;
    const auto achado = porChave.find(chave);
    return achado == porChave.end() ? nenhum : achado->second;
}

} // namespace

Grade::Grade(const std::vector<Coordenadas>& catalogo)
{
    for (const auto& [at, av, as, au] : catalogo) {
        mTemperaturas.insert(at);
        mBulbosSecos.insert(as);
        mDeltasPorTemperatura[at].insert(av);
        mBulbosUmidosPorSeco[as].insert(au);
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

std::optional<Faixa> Grade::faixa(Eixo eixo, const Coordenadas& onde) const
{
    const std::set<double>& todos = valores(eixo, onde);
    const double valor = onde.*eixo;
    const auto acima = todos.lower_bound(valor);
    if (acima == todos.end())
        return {};
    if (*acima == valor)
        return Faixa{valor, valor};
    if (acima == todos.begin())
        return {};
    return Faixa{*std::prev(acima), *acima};
}

} // namespace motor

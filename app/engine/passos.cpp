#include "app/engine/passos.h"

#include "app/engine/tabela.h"

namespace motor {

namespace {

Ponto interpola(const Bloco& bloco, Eixo eixo, const Coordenadas& onde, const Ponto& inferior,
                const Ponto& superior)
{
    const double de = inferior.onde.*eixo, ate = superior.onde.*eixo;
    const Ponto novo{
        onde, comoGuardado(entre(inferior.desempenho, superior.desempenho, (onde.*eixo - de) / (ate - de)))};
    fInsereSel_Tabela(bloco, novo);
    return novo;
}

} // namespace

Ponto fCalculaAU(const Bloco& bloco, const Coordenadas& onde, const Ponto& inferior, const Ponto& superior)
{
    return interpola(bloco, &Coordenadas::au, onde, inferior, superior);
}

Ponto fCalculaASRefrigeracao(const Bloco& bloco, const Coordenadas& onde, const Ponto& inferior,
                             const Ponto& superior)
{
    return interpola(bloco, &Coordenadas::as, onde, inferior, superior);
}

Ponto fCalculaASAquecimento(const Bloco& bloco, const Coordenadas& onde, const Ponto& inferior,
                            const Ponto& superior)
{
    const auto semSensivel = [](Ponto ponto) { // Heating has no sensible capacity.
        ponto.desempenho.CS = 0;
        return ponto;
    };
    return interpola(bloco, &Coordenadas::as, onde, semSensivel(inferior), semSensivel(superior));
}

Ponto fCalculaAV(const Bloco& bloco, const Coordenadas& onde, const Ponto& inferior, const Ponto& superior)
{
    return interpola(bloco, &Coordenadas::av, onde, inferior, superior);
}

Ponto fCalculaAT(const Bloco& bloco, const Coordenadas& onde, const Ponto& inferior, const Ponto& superior)
{
    return interpola(bloco, &Coordenadas::at, onde, inferior, superior);
}

} // namespace motor

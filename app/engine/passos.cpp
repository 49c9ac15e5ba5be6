#include "app/engine/passos.h"

#include "app/engine/tabela.h"

namespace motor {

namespace {

Ponto interpola(const Bloco& bloco, Eixo eixo, const Coordenadas& onde, const Ponto& inferior,
                const Ponto& superior)
{
    const Ponto novo{onde, passo({inferior.onde.*eixo, superior.onde.*eixo}, onde.*eixo, inferior.desempenho,
                                 superior.desempenho, Precisao::DosPassos)};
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

// Heating has no sensible capacity: its catalogue rows carry a CS of 0, which every step keeps as it is.
// So the dry bulb takes the same step for both duties.
Ponto fCalculaASAquecimento(const Bloco& bloco, const Coordenadas& onde, const Ponto& inferior,
                            const Ponto& superior)
{
    return fCalculaASRefrigeracao(bloco, onde, inferior, superior);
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

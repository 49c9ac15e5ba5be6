#include "app/engine/passos.h"

#include "app/core/transacao.h"
#include "app/engine/tabela.h"

#include <map>

namespace motor {

namespace {

using Plano = std::map<Coordenadas, Desempenho>;

/// The plane that lies at `valor` on the axis. Each point goes by the place it would have in the plane
/// through `onde`, which is what pairs the rows of two planes.
Plano planoEm(const Bloco& bloco, Eixo eixo, const Coordenadas& onde, double valor)
{
    const bool daAgua = eixo == &Coordenadas::at || eixo == &Coordenadas::av;
    const Recorte recorte = daAgua ? Recorte::PlanoDeAgua : Recorte::PlanoDeAr;
    Plano plano;
    for (const Ponto& ponto : fSelecionaSel_Tabela(bloco, recorte, movida(onde, eixo, valor)))
        plano.emplace(movida(ponto.onde, eixo, onde.*eixo), ponto.desempenho);
    return plano;
}

Desempenho entre(const Desempenho& inferior, const Desempenho& superior, double razao)
{
    Desempenho novo;
    for (const auto grandeza : grandezas)
        novo.*grandeza = simples((superior.*grandeza - inferior.*grandeza) * razao + inferior.*grandeza);
    novo.VZ = arredondaParaPar(novo.VZ, 3);
    return novo;
}

/// The points that the plane through `onde` still lacks.
Plano interpola(const Bloco& bloco, Eixo eixo, const Coordenadas& onde, Faixa faixa)
{
    const Plano superiores = planoEm(bloco, eixo, onde, faixa.max);
    const Plano existentes = planoEm(bloco, eixo, onde, onde.*eixo);
    const double razao = (onde.*eixo - faixa.min) / (faixa.max - faixa.min);
    Plano novos;
    for (const auto& [lugar, inferior] : planoEm(bloco, eixo, onde, faixa.min)) {
        const auto superior = superiores.find(lugar);
        if (superior != superiores.end() && !existentes.contains(lugar))
            novos.emplace(lugar, entre(inferior, superior->second, razao));
    }
    return novos;
}

bool grava(const Bloco& bloco, const Plano& novos)
{
    Transacao transacao;
    for (const auto& [lugar, desempenho] : novos)
        fInsereSel_Tabela(bloco, {lugar, desempenho});
    transacao.confirma();
    return !novos.empty();
}

} // namespace

bool fCalculaAU(const Bloco& bloco, const Coordenadas& onde, Faixa faixa)
{
    return grava(bloco, interpola(bloco, &Coordenadas::au, onde, faixa));
}

bool fCalculaASRefrigeracao(const Bloco& bloco, const Coordenadas& onde, Faixa faixa)
{
    return grava(bloco, interpola(bloco, &Coordenadas::as, onde, faixa));
}

bool fCalculaASAquecimento(const Bloco& bloco, const Coordenadas& onde, Faixa faixa)
{
    return grava(bloco, interpola(bloco, &Coordenadas::as, movida(onde, &Coordenadas::au, 0), faixa));
}

bool fCalculaAV(const Bloco& bloco, const Coordenadas& onde, Faixa faixa)
{
    return grava(bloco, interpola(bloco, &Coordenadas::av, onde, faixa));
}

bool fCalculaAT(const Bloco& bloco, const Coordenadas& onde, Faixa faixa)
{
    return grava(bloco, interpola(bloco, &Coordenadas::at, onde, faixa));
}

} // namespace motor

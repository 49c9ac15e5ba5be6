#include "app/engine/passos.h"

#include "app/core/transacao.h"
#include "app/engine/tabela.h"

#include <map>

namespace {

Desempenho entre(const Desempenho& inferior, const Desempenho& superior, double razao)
{
    Desempenho novo;
    for (const auto grandeza : grandezas)
        novo.*grandeza = simples((superior.*grandeza - inferior.*grandeza) * razao + inferior.*grandeza);
    novo.VZ = arredondaParaPar(novo.VZ, 3);
    return novo;
}

bool interpola(const Bloco& bloco, Recorte plano, Eixo eixo, const Coordenadas& onde, Faixa faixa)
{
    // Each point goes by the place it would have in the new plane, which is what pairs the rows.
    const auto planoEm = [&](double valor) {
        std::map<Coordenadas, Desempenho> pontos;
        for (const Ponto& ponto : fSelecionaSel_Tabela(bloco, plano, movida(onde, eixo, valor)))
            pontos.emplace(movida(ponto.onde, eixo, onde.*eixo), ponto.desempenho);
        return pontos;
    };

    Transacao transacao;
    const auto superiores = planoEm(faixa.max);
    const auto existentes = planoEm(onde.*eixo);
    const double razao = (onde.*eixo - faixa.min) / (faixa.max - faixa.min);
    bool escreveu = false;
    for (const auto& [lugar, inferior] : planoEm(faixa.min)) {
        const auto superior = superiores.find(lugar);
        if (superior == superiores.end() || existentes.contains(lugar))
            continue;
        fInsereSel_Tabela(bloco, {lugar, entre(inferior, superior->second, razao)});
        escreveu = true;
    }
    transacao.confirma();
    return escreveu;
}

} // namespace

bool fCalculaAU(const Bloco& bloco, const Coordenadas& onde, Faixa faixa)
{
    return interpola(bloco, Recorte::PlanoDeAr, &Coordenadas::au, onde, faixa);
}

bool fCalculaASRefrigeracao(const Bloco& bloco, const Coordenadas& onde, Faixa faixa)
{
    return interpola(bloco, Recorte::PlanoDeAr, &Coordenadas::as, onde, faixa);
}

bool fCalculaASAquecimento(const Bloco& bloco, const Coordenadas& onde, Faixa faixa)
{
    return interpola(bloco, Recorte::PlanoDeAr, &Coordenadas::as, movida(onde, &Coordenadas::au, 0), faixa);
}

bool fCalculaAV(const Bloco& bloco, const Coordenadas& onde, Faixa faixa)
{
    return interpola(bloco, Recorte::PlanoDeAgua, &Coordenadas::av, onde, faixa);
}

bool fCalculaAT(const Bloco& bloco, const Coordenadas& onde, Faixa faixa)
{
    return interpola(bloco, Recorte::PlanoDeAgua, &Coordenadas::at, onde, faixa);
}

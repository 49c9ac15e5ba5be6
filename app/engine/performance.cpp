#include "app/engine/performance.h"

#include "app/core/tabelas.h"
#include "app/core/transacao.h"
#include "app/engine/registros.h"

namespace motor {

namespace {

void gravaResultado(const Item& base, int capacidade, int numero, const std::map<Tipo, Ponto>& pontos)
{
    Transacao transacao;
    const int resultado = cldbSEQUENCIA.PROCURA_CHAVE("SEL_PROJETO_ITEM", "cod_item");
    fInsereSel_Projeto_Item(resultado, base, capacidade, numero, QString("Modelo %1").arg(numero));
    for (const auto& [tipo, ponto] : pontos)
        fInsereSel_Projeto_Item_Tipo(resultado, tipo, ponto);
    // A size that serves only one of two duties is no result, but it has spent its number.
    if (base.tubo.refrigeracao && base.tubo.aquecimento && pontos.size() != 2)
        fDeletaSel_Projeto_Item_porITEM(resultado);
    transacao.confirma();
}

} // namespace

bool fPerformance(GeradorDePontos& gerador, const Item& base)
{
    fDeletaResultados(base);

    const std::vector<LinhaDeCondicoes> linhas = leCondicoes(base);
    int numero = 0;
    float fluxo = 0; // A Null leaves the flow of the row before in force, also from one size to the next.
    for (const int capacidade : leCapacidadesDoModelo(base)) {
        std::map<Tipo, Ponto> pontos;
        for (LinhaDeCondicoes linha : linhas) {
            if (!linha.fluxoNulo)
                fluxo = linha.condicoes.fluxo;
            linha.condicoes.fluxo = fluxo;
            if (const auto ponto = gerador.fGerarTabela(base.bloco(capacidade, linha.tipo), linha.condicoes))
                pontos.emplace(linha.tipo, *ponto);
        }
        if (!pontos.empty())
            gravaResultado(base, capacidade, ++numero, pontos);
    }
    return false;
}

} // namespace motor

/*
 * Pairs each unit's size text with its ordering code, which a Selecionamento has ready in the unit
 * and other simulations ask of the engine.
 */
#include "app/presentation/codigos_das_unidades.h"

#include "app/engine/regra.h"

std::vector<CodigoDaUnidade> codigosDe(const Projeto& projeto, const std::vector<Unidade>& unidades)
{
    const clBusRegra regra;
    QHash<int, QString> tamanhos; // Hundreds of rooms share a handful of sizes.
    std::vector<CodigoDaUnidade> codigos;
    for (const Unidade& unidade : unidades) {
        // The first unit of a size answers for the rest, which relies on units of equal size
        // sharing the model's code.
        if (!tamanhos.contains(unidade.capacidade))
            tamanhos.insert(unidade.capacidade, regra.fTamanhoSelecionado(unidade.item));
        codigos.push_back({tamanhos[unidade.capacidade], projeto.tipo == TipoSimulacao::Selecionamento
                                                             ? unidade.codMontado
                                                             : regra.fCodigoInicial(unidade.item)});
    }
    return codigos;
}

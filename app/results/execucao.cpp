/*
 * Passes the items of the project's current simulation to the engine, one after another inside a
 * single `executa` call.
 */
#include "app/results/execucao.h"

#include "app/core/database.h"
#include "app/engine/regra.h"
#include "platform/erro.h"

void executaSimulacao(const Projeto& projeto)
{
    const bool porQuarto = projeto.tipo == TipoSimulacao::Selecionamento;
    clBusRegra regra;
    regra.executa([&] {
        // The comparison with `porQuarto` selects numbers above 0 when it is true, and the base
        // item when it is false.
        const Recordset itens = OpenSnapshot(R"(
            SELECT cod_item FROM SEL_PROJETO_ITEM
            WHERE cod_projeto = ? AND ind_tipo = ? AND (nroquarto > 0) = ? ORDER BY nroquarto)",
                                             {projeto.codigo, projeto.tipo, porQuarto});
        // A Selecionamento without rooms simply has nothing to run, but a Performance cannot start
        // without its base item.
        if (itens.empty() && !porQuarto)
            throw Erro("O projeto não tem as condições default. Escolha o tipo de simulação outra vez.");
        for (const Linha& item : itens)
            regra.fBuscaDados(item.inteiro("cod_item"));
    });
}

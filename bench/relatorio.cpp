// The Selecionamento report, through the real screen.

#include "app/core/transacao.h"
#include "app/engine/regra.h"
#include "bench/medida.h"
#include "tests/support/programa.h"
#include "tests/support/projetos.h"

namespace {

/// Rooms of every size, selected and with their options chosen.
int criaHotel(int quartos)
{
    Transacao transacao;
    const int projeto = criaProjeto();
    clBusRegra regra;
    regra.executa([&] {
        // `fBuscaDados` takes the key that `criaItem` returns. Loads cycle from 1500 to 13500:
        // room 8 gets 1500 x 9, room 9 starts again at 1500.
        for (int numero = 1; numero <= quartos; ++numero)
            regra.fBuscaDados(
                criaItem(projeto, {.nroquarto = numero, .frio = {frioNominal, 1500.f * (1 + numero % 9)}}));
    });
    // The join without a condition pairs each room with each value; grouping by room and code then
    // keeps one row per pair, with the lowest value.
    ExecuteSQL("INSERT INTO SEL_PROJETO_ITEM_OPCIONAL SELECT cod_item, cod_codigo, min(cod_valor)"
               " FROM SEL_PROJETO_ITEM, SEL_VALOR GROUP BY 1, 2");
    ExecuteSQL("UPDATE SEL_PROJETO_ITEM SET cod_montado = ' AMA-24R3D2K-G4 '");
    transacao.confirma();
    return projeto;
}

Tempo tempoDoRelatorio(int quartos)
{
    Programa programa;
    programa.abre(telas::SelApresentacaoCodigo, criaHotel(quartos));
    // Only the click is timed; building the rooms and opening the screen come before.
    const Tempo tempo = cronometra([&] { programa.clica("btnProximo"); });
    if (programa.ambiente.abertos.isEmpty())
        throw Erro("No report was opened.");
    return tempo;
}

const Casos casos{
    {"report: 5,000 rooms against 500",
     {.vezes = 12, .picoEmMB = 200},
     [] {
         // Measured first on purpose: inside the braces, the 5,000 rooms would run before it.
         const double referencia = tempoDoRelatorio(500).segundos;
         return Medida{tempoDoRelatorio(5000), referencia};
     }},
};

} // namespace

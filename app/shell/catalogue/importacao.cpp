/*
 * Replaces a block's points with those of a workbook, deletion and insertions in one transaction.
 */
#include "app/shell/catalogue/importacao.h"

#include "app/core/transacao.h"
#include "app/engine/tabela.h"
#include "app/shell/catalogue/pontos_da_planilha.h"

namespace {

/// In single precision, as the engine searches for it: a computed 26.099999999999998 must be found as 26.1.
void fInsereLinha(const Bloco& bloco, const PontoDoCatalogo& ponto)
{
    using motor::simples;
    motor::fInsereSel_Tabela(
        bloco,
        {{simples(ponto.nro_at), simples(ponto.nro_av), simples(ponto.nro_as), simples(ponto.nro_au)},
         {simples(ponto.CT), simples(ponto.CS), simples(ponto.PC), simples(ponto.VZ)}},
        OrigemDoPonto::Catalogo);
}

} // namespace

void fImportaPlanilha(const QString& caminho, const Bloco& bloco)
{
    // The whole workbook is read and checked before the transaction begins, so one that is refused
    // never touches the block.
    const auto pontos = lePontos(Planilha::doArquivo(caminho), bloco.tipo);
    Transacao transacao;
    motor::fApagaTabela(bloco);
    for (const PontoDoCatalogo& ponto : pontos)
        fInsereLinha(bloco, ponto);
    // Reached only after every insertion; an exception before it leaves the deletion unconfirmed
    // too.
    transacao.confirma();
}

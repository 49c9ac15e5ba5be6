/*
 * Writes and deletes the rows of the project's item tables and of the data sheet, with values
 * listed in the order of the question marks in the SQL. The two item deletions hand a condition to
 * `apagaItens`; the others run one statement through `Comando`. A caller that needs several of
 * them to hold together, such as `grava`, opens the transaction around them.
 */
#include "app/engine/registros.h"

#include "app/core/comando.h"
#include "app/core/tabelas.h"

namespace motor {

// A lone statement is atomic by itself, and needs no `Transacao`.

void fDeletaResultados(const Item& base)
{
    // The test on `nroquarto` is what spares the base item.
    apagaItens("cod_projeto = ? AND ind_tipo = ? AND nroquarto > 0", {base.projeto, base.simulacao});
}

void fDeletaSel_Projeto_Item_porITEM(int cod_item)
{
    apagaItens("cod_item = ?", {cod_item});
}

void fInsereSel_Projeto_Item(int cod_item, const Item& base, int capacidade, int nroquarto,
                             const QString& nome)
{
    // The last two columns, `nro_unidades` and `ind_novo`, are fixed at 1 in the statement and
    // take no bound value.
    Comando("INSERT INTO SEL_PROJETO_ITEM (cod_item, ind_tipo, nroquarto, cod_projeto, cod_capacidade,"
            " cod_velocidade, cod_pressao, nom_quarto, nro_unidades, ind_novo)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 1)")
        .executa({cod_item, base.simulacao, nroquarto, base.projeto, capacidade, base.velocidade,
                  base.pressao, nome});
}

void fInsereSel_Projeto_Item_Tipo(int cod_item, Tipo tipo, const Ponto& ponto)
{
    const auto& [onde, obtido] = ponto;
    Comando("INSERT INTO SEL_PROJETO_ITEM_TIPO (cod_tipo, cod_item, nro_at, nro_av, nro_as, nro_au,"
            " CT, CS, PC, VZ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .executa(
            {tipo, cod_item, onde.at, onde.av, onde.as, onde.au, obtido.CT, obtido.CS, obtido.PC, obtido.VZ});
}

void fUpDateSel_Projeto_Item(int cod_item, int capacidade)
{
    Comando("UPDATE SEL_PROJETO_ITEM SET cod_capacidade = ? WHERE cod_item = ?")
        .executa({capacidade, cod_item});
}

void fUpDateSel_Projeto_Item_Tipo(int cod_item, Tipo tipo, const Desempenho& desempenho, double av)
{
    // `nullif` turns an `av` of 0 into NULL, and `coalesce` then falls back on the stored value: 0
    // keeps a stored 5.5, while 6 replaces it. The four figures before it are overwritten even by
    // 0.
    Comando("UPDATE SEL_PROJETO_ITEM_TIPO SET CT = ?, CS = ?, PC = ?, VZ = ?,"
            " nro_av = coalesce(nullif(?, 0), nro_av) WHERE cod_tipo = ? AND cod_item = ?")
        .executa({desempenho.CT, desempenho.CS, desempenho.PC, desempenho.VZ, av, tipo, cod_item});
}

void fInsereDados_Data_Sheet(int cod_projeto, const Bloco& bloco, const Ponto& ponto, float fluxoInformado)
{
    // `nro_au` is left out of this table, and the flow that was asked for stands beside the
    // calculated one.
    static const QString sql =
        "INSERT INTO DADOS_DATA_SHEET (cod_projeto, cod_capacidade, cod_velocidade, nro_at, nro_av, nro_as,"
        " CT, CS, PC, VZ, VZ_informado) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    const auto& [onde, obtido] = ponto;
    Comando(sql).executa({cod_projeto, bloco.capacidade, bloco.velocidade, onde.at, onde.av, onde.as,
                          obtido.CT, obtido.CS, obtido.PC, obtido.VZ, fluxoInformado});
}

void fDeletaDados_Data_Sheet(int cod_projeto)
{
    Comando("DELETE FROM DADOS_DATA_SHEET WHERE cod_projeto = ?").executa({cod_projeto});
}

} // namespace motor

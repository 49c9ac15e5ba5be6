/*
 * Keeps a project's stored items in step with its simulation type and room count. `gravaSimulacao`
 * opens one transaction, updates the project's record and then has `sCriaRegistros` add or remove
 * items, so that both changes are confirmed together. Number 0 marks the base item and numbers
 * from 1 up mark rooms. `contaQuartos` asks for the Selecionamento's rooms by their own type,
 * whatever type the project holds now.
 */
#include "app/projects/itens_do_projeto.h"

#include "app/core/projeto.h"
#include "app/core/tabelas.h"
#include "app/core/transacao.h"

#include <QSet>

namespace {

int novoItem()
{
    return cldbSEQUENCIA.PROCURA_CHAVE("SEL_PROJETO_ITEM", "cod_item");
}

/// The base item, which holds the default conditions.
void sCriaModeloZero(int cod_projeto, TipoSimulacao tipo)
{
    const int item = novoItem();
    ExecuteSQL(R"(
        INSERT INTO SEL_PROJETO_ITEM (cod_item, ind_tipo, nroquarto, cod_projeto, cod_velocidade, cod_pressao, ind_novo)
        VALUES (?, ?, 0, ?, 3, ?, 0))",
               {item, tipo, cod_projeto, Pressao::Standard});
    ExecuteSQL(R"(
        INSERT INTO SEL_PROJETO_ITEM_TIPO (cod_tipo, cod_item, nro_at, nro_av, nro_as, nro_au, CT, CS, PC, VZ)
        VALUES (?, ?, 7, 5, 26, 19, 0, 0, 0, 0), (?, ?, 38, 10, 10, 0, 0, 0, 0, 0))",
               {Tipo::Refrigeracao, item, Tipo::Aquecimento, item});
}

// The room starts with size 0, which `leUnidades` takes as having no size, so its result cells
// stay null until a size is stored.
void criaQuarto(int cod_projeto, int numero)
{
    const int item = novoItem();
    ExecuteSQL(
        R"(
        INSERT INTO SEL_PROJETO_ITEM
            (cod_item, ind_tipo, nroquarto, cod_projeto, cod_capacidade, nom_quarto, nro_unidades, ind_novo)
        VALUES (?, ?, ?, ?, 0, ?, 1, 1))",
        {item, TipoSimulacao::Selecionamento, numero, cod_projeto, "Unidade" + QString::number(numero)});
    // One row of zeros for each row of SEL_TIPO, so the set of duties comes from that table and
    // not from this code.
    ExecuteSQL(R"(
        INSERT INTO SEL_PROJETO_ITEM_TIPO (cod_tipo, cod_item, nro_at, nro_av, nro_as, nro_au, CT, CS, PC, VZ)
        SELECT cod_tipo, ?, 0, 0, 0, 0, 0, 0, 0, 0 FROM SEL_TIPO)",
               {item});
}

// Fills gaps only, so items that are already there keep their data. With rooms 1 to 3 stored, a
// count of 5 creates 4 and 5, and a count of 2 deletes 3.
void sCriaRegistros(int cod_projeto, TipoSimulacao tipo, int nroQuartos)
{
    if (tipo == TipoSimulacao::DataSheet)
        return;
    QSet<int> existentes;
    for (const Linha& item :
         OpenSnapshot("SELECT nroquarto FROM SEL_PROJETO_ITEM WHERE cod_projeto = ? AND ind_tipo = ?",
                      {cod_projeto, tipo}))
        existentes << item.inteiro("nroquarto");
    if (!existentes.contains(0))
        sCriaModeloZero(cod_projeto, tipo);
    if (tipo != TipoSimulacao::Selecionamento)
        return;

    // `existentes` was read before this and still lists the deleted numbers, which does no harm:
    // the loop below stops at `nroQuartos`, and only greater numbers go.
    apagaItens("cod_projeto = ? AND ind_tipo = ? AND nroquarto > ?",
               {cod_projeto, TipoSimulacao::Selecionamento, nroQuartos});
    for (int numero = 1; numero <= nroQuartos; ++numero) {
        if (!existentes.contains(numero))
            criaQuarto(cod_projeto, numero);
    }
}

} // namespace

void gravaSimulacao(const Projeto& lido, TipoSimulacao tipo, int nroQuartos)
{
    Transacao transacao;
    atualizaProjeto(lido,
                    {{"ind_tipo", tipo},
                     {"nroquarto", tipo == TipoSimulacao::Selecionamento ? Valor(nroQuartos) : Valor()}});
    sCriaRegistros(lido.codigo, tipo, nroQuartos);
    transacao.confirma();
}

int contaQuartos(int cod_projeto)
{
    // A count without GROUP BY gives one row even when nothing matches, so `front()` has a row to
    // read.
    return OpenSnapshot("SELECT count(*) AS qtd FROM SEL_PROJETO_ITEM WHERE cod_projeto = ? AND ind_tipo = ? "
                        "AND nroquarto > 0",
                        {cod_projeto, TipoSimulacao::Selecionamento})
        .front()
        .inteiro("qtd");
}

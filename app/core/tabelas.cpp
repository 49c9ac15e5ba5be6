/*
 * Describes each table in a constant object: its name, its module, the kind of key, the key
 * columns, the other columns with their rules and, for two tables, a select list with a join. The
 * common operations come from `ClasseDeDados`; the two derived classes add the drawing of keys and
 * the removal of a project with its dependants. That removal nests one transaction in another, so
 * a failure at any step undoes all of it.
 */
#include "app/core/tabelas.h"

#include "app/core/chaves.h"
#include "app/core/contexto.h"
#include "app/core/transacao.h"

using enum Regra;

const ClasseDeSequencia cldbSEQUENCIA;
const ClasseDeProjeto cldbSEL_PROJETO;

// clang-format off
ClasseDeSequencia::ClasseDeSequencia() : ClasseDeDados({
    sequencia::tabela, sequencia::modulo, Chave::Informada, {{"tabela", Texto}, {"coluna", Texto}},
    {{"contador"}}})
{}

ClasseDeProjeto::ClasseDeProjeto() : ClasseDeDados({
    "SEL_PROJETO", "DB.SEL_PROJETO", Chave::Gerada, {{"cod_projeto"}},
    {{"dsc_projeto", Texto}, {"dat_projeto", Data}, {"end_projeto", Texto}, {"obs_projeto", Texto},
     {"nom_cliente", Texto}, {"end_cliente", Texto}, {"nom_projetista", Texto}, {"login_portal", Texto},
     {"nom_usuario", Texto}, {"dat_alteracao", Data}, {"cod_modelo"}, {"cod_tubo"}, {"cod_fila"},
     {.nome = "cod_pressao", .soNoUpdate = true}, {"ind_tipo"}, {"nroquarto"}}})
{}

// The inner join gives one row for each pair of item and condition row: an item with two condition
// rows comes twice, and one with none does not come at all. Both tables bring a `cod_item`, equal
// by the join, so it does not matter which of them a lookup by name finds.
const ClasseDeDados cldbSEL_PROJETO_ITEM({
    "SEL_PROJETO_ITEM", "DB.SEL_PROJETO_ITEM", Chave::Gerada, {{"cod_item"}},
    {{"ind_tipo"}, {"nroquarto"}, {"cod_projeto"}, {"cod_capacidade"}, {"cod_velocidade"},
     {"cod_montado", Texto}, {"cod_pressao"}, {"nom_quarto", Texto}, {"nro_unidades"}, {"ind_novo"}},
    "SEL_PROJETO_ITEM.*, SEL_PROJETO_ITEM_TIPO.*",
    " INNER JOIN SEL_PROJETO_ITEM_TIPO ON SEL_PROJETO_ITEM.cod_item = SEL_PROJETO_ITEM_TIPO.cod_item "});

const ClasseDeDados cldbSEL_PROJETO_I_OP({
    "SEL_PROJETO_ITEM_OPCIONAL", "DB.SEL_PROJETO_I_OP", Chave::Informada, {{"cod_item"}, {"cod_codigo"}},
    {{"cod_valor"}}});

// Callers pass a key as bare values without column names, so they must keep the order given here:
// `cod_tipo` first, then `cod_item`.
const ClasseDeDados cldbSEL_PROJETO_ITEM_TIPO({
    "SEL_PROJETO_ITEM_TIPO", "DB.SEL_PROJETO_ITEM_TIPO", Chave::Informada, {{"cod_tipo"}, {"cod_item"}},
    {{"nro_at"}, {"nro_av"}, {"nro_as"}, {"nro_au"}, {"CT"}, {"CS"}, {"PC"}, {"VZ"},
     {"CT_INFORMADO"}, {"CS_INFORMADO"}, {"PC_INFORMADO"}, {"VZ_INFORMADO"}}});

// The key holds the whole operating point, so a project has one result row for each combination of
// size, speed and the three `nro_` values.
const ClasseDeDados cldbDADOS_DATA_SHEET({
    "DADOS_DATA_SHEET", "DB.DADOS_DATA_SHEET", Chave::Informada,
    {{"cod_projeto"}, {"cod_capacidade"}, {"cod_velocidade"}, {"nro_at"}, {"nro_av"}, {"nro_as"}},
    {{"CT"}, {"CS"}, {"PC"}, {"VZ"}}});

const ClasseDeDados cldbDATA_SHEET({
    "DATA_SHEET", "DB.DATA_SHEET", Chave::Informada, {{"cod_projeto"}},
    {{"cod_capacidade_ini"}, {"cod_capacidade_fim"}, {"cod_velocidade_ini"}, {"cod_velocidade_fim"},
     {"nro_au"}}});

const ClasseDeDados cldbDATA_SHEET_ITEM({
    "DATA_SHEET_ITEM", "DB.DATA_SHEET_ITEM", Chave::Informada, {{"cod_projeto"}, {"cod_tipo_item"}},
    {{"valor_inicial"}, {"valor_final"}, {"step"}}});

const ClasseDeDados cldbSEL_FILA({
    "SEL_FILA", "DB.SEL_FILA", Chave::Gerada, {{"cod_fila"}},
    {{"dsc_fila", Texto}, {"dsc_codigo", Texto}}});

const ClasseDeDados cldbSEL_MODELO({
    "SEL_MODELO", "DB.SEL_MODELO", Chave::Gerada, {{"cod_modelo"}},
    {{"dsc_modelo", Texto}, {"dsc_codigo", Texto}}});

const ClasseDeDados cldbSEL_TUBO({
    "SEL_TUBO", "DB.SEL_TUBO", Chave::Gerada, {{"cod_tubo"}},
    {{"dsc_tubo", Texto}, {"indrefrigeracao"}, {"indaquecimento"}}});

// The join puts the model's description beside each attachment; an attachment whose model has no
// row is left out.
const ClasseDeDados cldbSEL_MODELO_ANEXO({
    "SEL_MODELO_ANEXO", "DB.SEL_MODELO_ANEXO", Chave::Gerada, {{"cod_anexo"}},
    {{"cod_modelo"}, {"nro_ordem"}, {"anexo", Texto}, {"anexo_formato"}, {"anexo_tipo_mme", Texto},
     {"dsc_anexo", Texto}},
    "SEL_MODELO.dsc_modelo, SEL_MODELO_ANEXO.*",
    " INNER JOIN SEL_MODELO ON SEL_MODELO.cod_modelo = SEL_MODELO_ANEXO.cod_modelo "});

const ClasseDeDados cldbSEL_CAPACIDADE({
    "SEL_CAPACIDADE", "DB.SEL_CAPACIDADE", Chave::Gerada, {{"cod_capacidade"}},
    {{"cod_modelo"}, {"dsc_capacidade", Texto}, {"dsc_codigo", Texto}, {"dim_H"}, {"dim_W"}, {"dim_D"},
     {"ordem"}}});

const ClasseDeDados cldbSEL_VELOCIDADE({
    "SEL_VELOCIDADE", "DB.SEL_VELOCIDADE", Chave::Gerada, {{"cod_velocidade"}},
    {{"dsc_velocidade", Texto}}});
// clang-format on

int ClasseDeSequencia::Insert(const Valores& chave, const Campos& campos) const
{
    // What the base class returns is dropped on purpose: the caller already knows this key, which
    // is made of the table and column names.
    ClasseDeDados::Insert(chave, campos);
    return 0;
}

int ClasseDeSequencia::PROCURA_CHAVE(const QString& TABELA, const QString& CAMPO) const
{
    return proximaChave(TABELA, CAMPO);
}

Dynset ClasseDeSequencia::RegistrosEdicao(const QString& strFiltro) const
{
    return comContexto(mTabela.modulo, "RegistrosEdicao",
                       [&] { return OpenDynset(mTabela.nome, strFiltro); });
}

// The rows that depend on the project go before the project itself. `apagaItens` opens a
// transaction of its own, which is a savepoint here, so nothing is durable before the `confirma`
// below. The result counts rows of `SEL_PROJETO` only: 0 means that there was no such project,
// whatever else was removed.
int ClasseDeProjeto::Delete(int cod_projeto) const
{
    return comRastro(mTabela.modulo, "Delete", [&] {
        const QString doProjeto = " WHERE cod_projeto = ?";
        Transacao transacao;
        for (const QString tabela : {"DATA_SHEET_ITEM", "DADOS_DATA_SHEET", "DATA_SHEET"})
            ExecuteSQL(" DELETE FROM " + tabela + doProjeto, {cod_projeto});
        apagaItens("cod_projeto = ?", {cod_projeto});
        const int afetadas = ExecuteSQL(" DELETE FROM SEL_PROJETO" + doProjeto, {cod_projeto});
        transacao.confirma();
        return afetadas;
    });
}

// `condicao` becomes part of the SQL text of three statements, so it must be a condition on the
// columns of `SEL_PROJETO_ITEM`, with a question mark for each entry of `valores`. Called by
// itself, the function commits for good; called inside another transaction, it leaves that to the
// outer one.
int apagaItens(const QString& condicao, const Valores& valores)
{
    // The item rows go last, since the others find theirs through them.
    Transacao transacao;
    for (const QString tabela : {"SEL_PROJETO_ITEM_TIPO", "SEL_PROJETO_ITEM_OPCIONAL"}) {
        ExecuteSQL(" DELETE FROM " + tabela +
                       " WHERE cod_item IN (SELECT cod_item FROM SEL_PROJETO_ITEM WHERE " + condicao + ")",
                   valores);
    }
    // Counted from this statement alone, so condition rows and options do not add to the result.
    const int itens = ExecuteSQL(" DELETE FROM SEL_PROJETO_ITEM WHERE " + condicao, valores);
    transacao.confirma();
    return itens;
}

/*
 * Loads, offers and stores the values that users choose for the open positions of each room's
 * ordering code. `sCarregaOpcionais` combines the model's positions, a snapshot of the stored
 * rooms and choices, and the list of values allowed at each position. The snapshot travels inside
 * `Opcionais` to `fGravaOpcionais`, which has it checked against the database before it writes.
 * Choices are matched to positions by index, so `escolhas` of a room and `posicoes` must keep the
 * same order and length.
 */
#include "app/projects/opcionais.h"

#include "app/core/transacao.h"
#include "app/engine/regra.h"
#include "platform/erro.h"

#include <map>

namespace {

// The one position with rules of its own: its first value does not suit the larger sizes, and in
// the heavy version its values go by the supply frequency.
constexpr int posicaoRestrita = 5;
constexpr int valorDosMenores = 1;
// Inclusive: code 24 still counts as one of the smaller sizes, and 25 is the first of the larger.
constexpr int maiorCodigoDosMenores = 24;

bool eDosMaiores(const OpcionaisGravados::Quarto& quarto)
{
    const auto& codigo = quarto.codigoDaCapacidade;
    const auto numero = codigo ? leNumeroComQualquerMarca(*codigo) : 0;
    if (!numero)
        throw Erro("O código da capacidade não é um número: " + codigo.value_or(""), Erro::TipoIncompativel);
    return *numero > maiorCodigoDosMenores;
}

// Starts from all values of the position and narrows them. A position that depends on the size
// takes the first branch only, so the rules of `posicaoRestrita` are not applied to it even if it
// has that key.
Opcoes valoresPara(const OpcionaisGravados::Quarto& quarto, const Posicao& posicao, bool heavy)
{
    QString sql = "SELECT cod_valor AS chave, dsc_valor AS descricao FROM SEL_VALOR WHERE cod_codigo = ?";
    Valores valores{posicao.codigo};
    // Adds a condition and its value in one step, because the placeholders are filled by position
    // and the two lists must grow together.
    const auto exige = [&](const char* condicao, const Valor& valor) {
        sql += QString(" AND ") + condicao;
        valores.push_back(valor);
    };

    if (posicao.dependeDaCapacidade) {
        exige("cod_valor IN (SELECT cod_valor FROM SEL_VALOR_CAPACIDADE WHERE cod_capacidade = ?)",
              quarto.capacidade);
        exige("dsc_codigo = ? COLLATE NOCASE", heavy ? "H" : "K");
    } else if (posicao.codigo == posicaoRestrita) {
        // The two rules are independent and can both apply: a larger size in the heavy version
        // loses value 1 and is also limited to the values of its frequency.
        if (eDosMaiores(quarto))
            exige("cod_valor <> ?", valorDosMenores);
        if (heavy)
            exige("cod_valor IN (SELECT cod_valor FROM SEL_VALOR_FREQUENCIA WHERE cod_frequencia = ?)",
                  quarto.frequencia);
    }
    return leOpcoes(sql + " ORDER BY cod_valor", valores);
}

} // namespace

// `cod_codigo` breaks ties in `nro_ordem`, so that the order, and with it the index of each
// position, is the same at every load.
std::vector<Posicao> lePosicoes(const Projeto& projeto)
{
    std::vector<Posicao> posicoes;
    for (const Linha& linha : OpenSnapshot("SELECT * FROM SEL_CODIGO WHERE cod_modelo = ? AND ind_informacao "
                                           "= ? ORDER BY nro_ordem, cod_codigo",
                                           {projeto.modelo, Informacao::Opcional}))
        posicoes.push_back({linha.inteiro("cod_codigo"), fTraduz(linha.texto("obs_codigo")),
                            linha.inteiro("ind_capacidade") == 1});
    return posicoes;
}

// A stored choice without a value is looked up as value 0, so it can still get a description. The
// outer join keeps a choice whose value is no longer in SEL_VALOR.
std::map<std::pair<int, int>, Escolhido> leEscolhas(const Projeto& projeto)
{
    std::map<std::pair<int, int>, Escolhido> escolhas;
    for (const Linha& linha : OpenSnapshot(R"(
            SELECT O.cod_item, O.cod_codigo, O.cod_valor, V.dsc_valor
            FROM SEL_PROJETO_ITEM I JOIN SEL_PROJETO_ITEM_OPCIONAL O ON O.cod_item = I.cod_item
            LEFT JOIN SEL_VALOR V ON V.cod_codigo = O.cod_codigo AND V.cod_valor = coalesce(O.cod_valor, 0)
            WHERE I.cod_projeto = ? AND I.ind_tipo = ?)",
                                           {projeto.codigo, projeto.tipo})) {
        escolhas[{linha.inteiro("cod_item"), linha.inteiro("cod_codigo")}] = {
            linha.opcional<int>("cod_valor"), linha.texto("dsc_valor")};
    }
    return escolhas;
}

// Serves both for loading and for the check before saving, so a change by another program is
// noticed only in the columns read here. The outer join keeps rooms whose size has no match, and
// the item key settles the order of equal room numbers, so that two reads of the same data compare
// equal.
OpcionaisGravados leOpcionaisGravados(const Projeto& projeto)
{
    OpcionaisGravados gravados{.escolhas = leEscolhas(projeto)};
    for (const Linha& linha : OpenSnapshot(R"(
            SELECT I.cod_item, I.cod_capacidade, I.cod_frequencia, C.dsc_codigo, I.cod_montado
            FROM SEL_PROJETO_ITEM I LEFT JOIN SEL_CAPACIDADE C ON C.cod_capacidade = I.cod_capacidade
            WHERE cod_projeto = ? AND ind_tipo = ? AND nroquarto > 0 ORDER BY nroquarto, I.cod_item)",
                                           {projeto.codigo, projeto.tipo})) {
        gravados.quartos.push_back({linha.inteiro("cod_item"), linha.inteiro("cod_capacidade"),
                                    linha.opcional<int>("cod_frequencia"),
                                    linha.opcional<QString>("dsc_codigo"), linha.texto("cod_montado")});
    }
    return gravados;
}

Opcionais sCarregaOpcionais(const Projeto& projeto)
{
    Opcionais opcionais{lePosicoes(projeto), {}, leOpcionaisGravados(projeto)};

    // Rooms of one size and frequency have the same label and the same lists, and there are few such kinds.
    std::map<std::pair<int, std::optional<int>>, OpcionaisDoQuarto> tipos;
    for (const OpcionaisGravados::Quarto& gravado : opcionais.gravados.quartos) {
        // Only the first room of a kind runs the queries. Ten rooms of two kinds with four
        // positions need 8 lists instead of 40. The frequency is part of the key because
        // `valoresPara` may filter by it; anything else of the room that it comes to depend on
        // must join the key too.
        const auto [tipo, novo] = tipos.try_emplace({gravado.capacidade, gravado.frequencia});
        if (novo) {
            tipo->second.tamanho = clBusRegra().fTamanhoSelecionado(gravado.item);
            for (const Posicao& posicao : opcionais.posicoes)
                tipo->second.escolhas.push_back(
                    {valoresPara(gravado, posicao, projeto.pressao == Pressao::Heavy)});
        }

        // A copy of the kind's entry, whose own values stay unset, so one room's choices cannot
        // leak into the next.
        OpcionaisDoQuarto& quarto = opcionais.quartos.emplace_back(tipo->second);
        quarto.item = gravado.item;
        // A position with no stored row keeps an empty value. A stored value is taken over even if
        // the list no longer offers it.
        for (size_t i = 0; i < opcionais.posicoes.size(); ++i) {
            const auto escolha =
                opcionais.gravados.escolhas.find({gravado.item, opcionais.posicoes[i].codigo});
            if (escolha != opcionais.gravados.escolhas.end())
                quarto.escolhas[i].valor = escolha->second.valor;
        }
    }
    return opcionais;
}

void fGravaOpcionais(const Projeto& projeto, const Opcionais& opcionais)
{
    const clBusRegra objRegra;
    Transacao transacao;
    // Checked inside the transaction and before the first write, so that a refusal leaves the
    // stored choices as they were.
    exigeLido(projeto, opcionais.gravados, &leOpcionaisGravados);
    for (const OpcionaisDoQuarto& quarto : opcionais.quartos) {
        for (size_t i = 0; i < opcionais.posicoes.size(); ++i) {
            const int codigo = opcionais.posicoes[i].codigo;
            // Delete and insert work alike whether or not the position had a row. An empty choice
            // is stored as a row too, and rows of positions outside `posicoes` are not touched.
            ExecuteSQL("DELETE FROM SEL_PROJETO_ITEM_OPCIONAL WHERE cod_item = ? AND cod_codigo = ?",
                       {quarto.item, codigo});
            ExecuteSQL(
                "INSERT INTO SEL_PROJETO_ITEM_OPCIONAL (cod_item, cod_codigo, cod_valor) VALUES (?, ?, ?)",
                {quarto.item, codigo, quarto.escolhas[i].valor});
        }
        // Must follow the loop over the positions: `fCodigoCompleto` receives only the item's key,
        // not the new choices, so these have to be in the database first. The space on each side
        // becomes part of the stored code.
        ExecuteSQL("UPDATE SEL_PROJETO_ITEM SET cod_montado = ? WHERE cod_item = ?",
                   {' ' + objRegra.fCodigoCompleto(quarto.item) + ' ', quarto.item});
    }
    transacao.confirma();
}

/*
 * Tries the model's sizes one after another and stops at the first that passes `Quarto::avalia`.
 * For a Heavy item that choice then goes through `fCalculoHeavy`, and the outcome is written to
 * the item and its duty rows in one transaction.
 */
#include "app/engine/selecionamento.h"

#include "app/core/transacao.h"
#include "app/engine/heavy.h"
#include "app/engine/registros.h"

namespace motor {

namespace {

/// In one piece, so that an error never leaves one size's figures under another size's name.
void grava(int cod_item, const std::optional<TamanhoAvaliado>& escolha)
{
    // Written when no size passed: both duties are listed, so that neither row keeps figures of an
    // earlier choice.
    static const TamanhoAvaliado nenhuma{0, {{Tipo::Refrigeracao, {}}, {Tipo::Aquecimento, {}}}};
    const auto& [capacidade, pontos] = escolha ? *escolha : nenhuma;

    Transacao transacao;
    fUpDateSel_Projeto_Item(cod_item, capacidade);
    for (const auto& [tipo, ponto] : pontos)
        fUpDateSel_Projeto_Item_Tipo(cod_item, tipo, ponto.desempenho, ponto.onde.av);
    transacao.confirma();
}

} // namespace

bool fSelecionamento(GeradorDePontos& gerador, const Item& item)
{
    const Quarto quarto{item, leCondicoes(item)};
    if (item.nroquarto <= 0 || quarto.linhas.empty())
        return false;

    std::optional<TamanhoAvaliado> escolha;
    // The first fit is the smallest size only as long as the sizes come in ascending order.
    for (const int capacidade : leCapacidadesDoModelo(item)) {
        escolha = quarto.avalia(gerador, capacidade, Quarto::Exigencias::Cumpridas);
        if (escolha)
            break;
    }
    if (escolha && item.pressao == Pressao::Heavy)
        escolha = fCalculoHeavy(gerador, quarto, *escolha);
    grava(item.codigo, escolha);
    return true;
}

} // namespace motor

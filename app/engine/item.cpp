#include "app/engine/item.h"

#include "app/core/comando.h"

namespace motor {

std::optional<Item> leItem(int cod_item)
{
    const auto linha = primeira(
        Comando("SELECT cod_projeto, I.ind_tipo, I.nroquarto, cod_modelo, indrefrigeracao, indaquecimento,"
                " cod_fila, cod_velocidade, I.cod_pressao, perda_carga, cod_frequencia"
                " FROM SEL_PROJETO_ITEM I JOIN SEL_PROJETO USING (cod_projeto) JOIN SEL_TUBO USING (cod_tubo)"
                " WHERE cod_item = ?")
            .consulta({cod_item}));
    if (!linha)
        return {};
    return Item{
        .codigo = cod_item,
        .projeto = linha->inteiro("cod_projeto"),
        .simulacao = TipoSimulacao(linha->inteiro("ind_tipo")),
        .nroquarto = linha->inteiro("nroquarto"),
        .modelo = linha->inteiro("cod_modelo"),
        .tubo = {linha->inteiro("indrefrigeracao") == 1, linha->inteiro("indaquecimento") == 1},
        .fila = linha->inteiro("cod_fila"),
        .velocidade = linha->inteiro("cod_velocidade"),
        .pressao = Pressao(linha->inteiro("cod_pressao")),
        .perdaDeCarga = linha->opcional<float>("perda_carga"),
        .frequencia = linha->inteiro("cod_frequencia"),
    };
}

std::vector<LinhaDeCondicoes> leCondicoes(const Item& item)
{
    Comando consulta(
        "SELECT cod_tipo, nro_at, nro_av, nro_as, nro_au, VZ_INFORMADO, CT_INFORMADO, CS_INFORMADO"
        " FROM SEL_PROJETO_ITEM_TIPO WHERE cod_item = ? ORDER BY cod_tipo");
    const bool todas = item.tubo.refrigeracao == item.tubo.aquecimento;
    std::vector<LinhaDeCondicoes> linhas;
    for (const Linha& linha : consulta.consulta({item.codigo})) {
        const Tipo tipo = tipoDoCodigo(linha.inteiro("cod_tipo"));
        if (!todas && !item.tubo.tem(tipo))
            continue;
        const auto real = [&](const char* campo) { return float(linha.real(campo)); };
        linhas.push_back({
            .tipo = tipo,
            .condicoes = {real("nro_at"), real("nro_av"), real("nro_as"), real("nro_au"),
                          real("VZ_INFORMADO")},
            .fluxoNulo = linha["VZ_INFORMADO"].isNull(),
            .CT_INFORMADO = real("CT_INFORMADO"),
            .CS_INFORMADO = real("CS_INFORMADO"),
        });
    }
    return linhas;
}

std::vector<int> leCapacidadesDoModelo(const Item& item)
{
    Comando consulta("SELECT cod_capacidade FROM SEL_CAPACIDADE WHERE cod_modelo = ? ORDER BY ordem");
    std::vector<int> capacidades;
    for (const Linha& linha : consulta.consulta({item.modelo}))
        capacidades.push_back(linha.inteiro("cod_capacidade"));
    return capacidades;
}

} // namespace motor

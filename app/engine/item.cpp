/*
 * Reads the project's items and the catalogue's sizes and heavy factors from the database, one
 * query per call and with nothing cached. The item read first supplies the keys for its condition
 * rows and its model's sizes. The heavy correction then uses the neighbour, existence and factor
 * queries to settle on a size.
 */
#include "app/engine/item.h"

#include "app/core/comando.h"
#include "platform/erro.h"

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
    // The pressure drop stays optional because 0 is a usable value there, while fatoresDe throws
    // when there is none.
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
    // The order matters to callers: fCalculoHeavy looks only at the first row, and fPerformance
    // carries a flow from one row to the next.
    Comando consulta(
        "SELECT cod_tipo, nro_at, nro_av, nro_as, nro_au, VZ_INFORMADO, CT_INFORMADO, CS_INFORMADO"
        " FROM SEL_PROJETO_ITEM_TIPO WHERE cod_item = ? ORDER BY cod_tipo");
    // Equal flags mean both duties or neither, and then no row is filtered out. With cooling alone
    // set, the heating rows are skipped.
    const bool todas = item.tubo.refrigeracao == item.tubo.aquecimento;
    std::vector<LinhaDeCondicoes> linhas;
    for (const Linha& linha : consulta.consulta({item.codigo})) {
        const Tipo tipo = tipoDoCodigo(linha.inteiro("cod_tipo"));
        if (!todas && !item.tubo.tem(tipo))
            continue;
        const auto real = [&](const char* campo) { return float(linha.real(campo)); };
        // A Null flow is flagged apart from a stored 0, since fPerformance keeps the previous flow
        // for a Null but lets a 0 replace it.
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
    // fPerformance numbers its results in this order.
    Comando consulta("SELECT cod_capacidade FROM SEL_CAPACIDADE WHERE cod_modelo = ? ORDER BY ordem");
    std::vector<int> capacidades;
    for (const Linha& linha : consulta.consulta({item.modelo}))
        capacidades.push_back(linha.inteiro("cod_capacidade"));
    return capacidades;
}

std::optional<int> leCapacidadeVizinha(int capacidade, Lado lado)
{
    // Each side sorts away from the given size, so the first row is the nearest. From ordem 3
    // among 1 to 4, the smaller side gives 2 and the larger gives 4.
    const QString ordem = lado == Lado::Menor ? "V.ordem < A.ordem ORDER BY V.ordem DESC"
                                              : "V.ordem > A.ordem ORDER BY V.ordem";
    const auto vizinha = primeira(
        Comando("SELECT V.cod_capacidade FROM SEL_CAPACIDADE A JOIN SEL_CAPACIDADE V USING (cod_modelo)"
                " WHERE A.cod_capacidade = ? AND " +
                ordem + " LIMIT 1")
            .consulta({capacidade}));
    // Empty at either end of the model, and also when the size itself is not found.
    return vizinha ? vizinha->opcional<int>("cod_capacidade") : std::nullopt;
}

bool existeNoHeavy(int capacidade, int frequencia)
{
    // The pressure is part of the match, so a size listed at this frequency only under another
    // pressure does not count.
    return !Comando("SELECT 1 FROM SEL_CAPACIDADE_FREQUENCIA"
                    " WHERE cod_capacidade = ? AND cod_frequencia = ? AND cod_pressao = ?")
                .consulta({capacidade, frequencia, Pressao::Heavy})
                .empty();
}

std::optional<Desempenho> fSelecionaSel_Fator_Heavy(float perdaDeCarga, int capacidade, int fila,
                                                    int velocidade)
{
    // With factors at 25 and 50, a pressure of 0 takes those at 25, 50 takes its own, and 30 finds
    // none: nothing is interpolated here.
    const QString pressao = perdaDeCarga == 0 ? "perda_carga >= ?" : "perda_carga = ?";
    const auto linha = primeira(
        Comando("SELECT fator_CT, fator_CS, fator_PC, fator_VZ FROM SEL_FATOR_HEAVY WHERE " + pressao +
                " AND cod_capacidade = ? AND cod_fila = ? AND cod_velocidade = ?"
                " ORDER BY perda_carga LIMIT 1")
            .consulta({perdaDeCarga, capacidade, fila, velocidade}));
    if (!linha)
        return {};
    // A row with a Null factor throws, unlike a missing row, which gives an empty result that
    // fCalculoHeavy takes as no correction.
    const auto fator = [&](const char* campo) {
        if ((*linha)[campo].isNull())
            throw Erro(QString("Falta o %1 na tabela SEL_FATOR_HEAVY.").arg(campo), Erro::UsoInvalidoDeNulo);
        return linha->real(campo);
    };
    // The values are matched by position, so they must follow the field order of Desempenho.
    return Desempenho{fator("fator_CT"), fator("fator_CS"), fator("fator_PC"), fator("fator_VZ")};
}

} // namespace motor

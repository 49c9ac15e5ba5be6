#pragma once

// Projects as the wizard would leave them, written straight into the tables. The defaults suit the
// sample catalogue. For many rooms, hold a `Transacao` around the calls.

#include "app/core/tabelas.h"
#include "app/engine/pedido.h"

/// The tube types of the sample catalogue.
enum class TuboDeAmostra { Frio = 1, Quente = 2, FrioEQuente = 3 };

struct ProjetoDeTeste {
    TipoSimulacao simulacao = TipoSimulacao::Selecionamento;
    int modelo = 1;
    TuboDeAmostra tubo = TuboDeAmostra::FrioEQuente;
    int fila = 3;
    Pressao pressao = Pressao::Standard;
    QString nome = "Hotel";
};

/// A condition row. A flow or a required capacity of 0 is stored as Null.
struct LinhaDeTeste {
    Condicoes condicoes;
    float CT = 0;
    float CS = 0;
};

inline constexpr Condicoes frioNominal{7, 5, 26, 19};
inline constexpr Condicoes quenteNominal{50, 10, 20};

struct ItemDeTeste {
    int nroquarto = 1; ///< 0 for the base item.
    LinhaDeTeste frio{frioNominal};
    LinhaDeTeste quente{quenteNominal};
    std::optional<int> velocidade = 3;
    std::optional<float> perdaDeCarga;
    std::optional<int> frequencia;
};

/// Gives the project's key. It has no item yet.
inline int criaProjeto(const ProjetoDeTeste& projeto = {})
{
    const int chave = cldbSEQUENCIA.PROCURA_CHAVE("SEL_PROJETO", "cod_projeto");
    ExecuteSQL(
        "INSERT INTO SEL_PROJETO (cod_projeto, dsc_projeto, dat_projeto, cod_modelo, cod_tubo, cod_fila,"
        " cod_pressao, ind_tipo) VALUES (?, ?, '2024-03-15', ?, ?, ?, ?, ?)",
        {chave, projeto.nome, projeto.modelo, projeto.tubo, projeto.fila, projeto.pressao,
         projeto.simulacao});
    return chave;
}

/// Adds an item with both condition rows, of the project's simulation and version. Gives its key.
inline int criaItem(int cod_projeto, const ItemDeTeste& item = {})
{
    const int chave = cldbSEQUENCIA.PROCURA_CHAVE("SEL_PROJETO_ITEM", "cod_item");
    const bool eQuarto = item.nroquarto > 0;
    const auto seQuarto = [&](const Valor& valor) { return eQuarto ? valor : Valor(); };
    ExecuteSQL(
        "INSERT INTO SEL_PROJETO_ITEM (cod_item, cod_projeto, ind_tipo, cod_pressao, nroquarto,"
        " cod_capacidade, cod_velocidade, perda_carga, cod_frequencia, nom_quarto, nro_unidades, ind_novo)"
        " SELECT ?, cod_projeto, ind_tipo, cod_pressao, ?, ?, ?, ?, ?, ?, ?, 0"
        " FROM SEL_PROJETO WHERE cod_projeto = ?",
        {chave, item.nroquarto, seQuarto(0), item.velocidade, item.perdaDeCarga, item.frequencia,
         seQuarto(QString("Unidade%1").arg(item.nroquarto)), seQuarto(1), cod_projeto});
    if (eQuarto) {
        ExecuteSQL("UPDATE SEL_PROJETO SET nroquarto = max(coalesce(nroquarto, 0), ?) WHERE cod_projeto = ?",
                   {item.nroquarto, cod_projeto});
    }

    for (const auto& [tipo, linha] :
         {std::pair(Tipo::Refrigeracao, item.frio), {Tipo::Aquecimento, item.quente}}) {
        const auto [at, av, as, au, fluxo] = linha.condicoes;
        ExecuteSQL("INSERT INTO SEL_PROJETO_ITEM_TIPO (cod_tipo, cod_item, nro_at, nro_av, nro_as, nro_au,"
                   " CT, CS, PC, VZ, VZ_INFORMADO, CT_INFORMADO, CS_INFORMADO)"
                   " VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0, 0, nullif(?, 0), nullif(?, 0), nullif(?, 0))",
                   {tipo, chave, at, av, as, au, fluxo, linha.CT, linha.CS});
    }
    return chave;
}

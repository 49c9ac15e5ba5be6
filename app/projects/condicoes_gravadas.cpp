/*
 * Reads the design conditions of a project's items and saves them, either as defaults over the
 * whole project or room by room. The item with room number 0 is the base that holds the defaults;
 * the rooms have numbers above 0. Both saves open a transaction, compare the database with what
 * the screen had read, update the rows and confirm at the end. An empty box is mostly stored as 0
 * and read back as empty, and the two saves differ in how they store an empty flow.
 */
#include "app/projects/condicoes_gravadas.h"

#include "app/core/transacao.h"

namespace {

/// As a box with two decimals takes it, so that what is saved again is what was shown.
std::optional<double> naCaixa(const Linha& linha, const char* campo)
{
    const double valor = linha.real(campo);
    // A stored 0 and an empty box cannot be told apart after this. A stored 7.126 comes back as
    // 7.13.
    return valor == 0 ? std::nullopt : std::optional(arredondaParaLonge(valor, 2));
}

// `condicaoDoNumero` is put into the text of the SQL, not bound as a parameter, so it has to be a
// fixed condition from the code. The left join also returns items that have no row of conditions.
std::vector<CondicoesDoItem> leItens(const Projeto& projeto, const char* condicaoDoNumero)
{
    const QString sql = QString(R"(
        SELECT I.cod_item, cod_velocidade, perda_carga, cod_frequencia, cod_tipo,
               CT_INFORMADO, CS_INFORMADO, nro_as, nro_au, nro_at, nro_av, VZ_INFORMADO
        FROM SEL_PROJETO_ITEM I LEFT JOIN SEL_PROJETO_ITEM_TIPO T ON T.cod_item = I.cod_item
        WHERE cod_projeto = ? AND ind_tipo = ? AND %1 ORDER BY nroquarto, I.cod_item)")
                            .arg(condicaoDoNumero);

    std::vector<CondicoesDoItem> itens;
    for (const Linha& linha : OpenSnapshot(sql, {projeto.codigo, projeto.tipo})) {
        // An item comes back once for each of its duties. The order by room number and item keeps
        // those rows together, so comparing with the last entry is enough: rows of the items 7, 7
        // and 9 make two entries.
        if (itens.empty() || itens.back().item != linha.inteiro("cod_item")) {
            itens.push_back({linha.inteiro("cod_item"),
                             {.velocidade = linha.opcional<int>("cod_velocidade"),
                              .perdaDeCarga = linha.opcional<double>("perda_carga"),
                              .frequencia = linha.opcional<int>("cod_frequencia")}});
        }
        // The row of a duty that the tube does not have is skipped, but its item stays in the
        // list.
        if (const Tipo tipo = tipoDoCodigo(linha.inteiro("cod_tipo")); projeto.funcoes.tem(tipo)) {
            // Assigned by position: total and sensible capacity, dry bulb, wet bulb, water
            // temperature, difference, flow. The order has to match the fields of the structure.
            itens.back().entradas.de(tipo) = {naCaixa(linha, "CT_INFORMADO"), naCaixa(linha, "CS_INFORMADO"),
                                              naCaixa(linha, "nro_as"),       naCaixa(linha, "nro_au"),
                                              naCaixa(linha, "nro_at"),       naCaixa(linha, "nro_av"),
                                              naCaixa(linha, "VZ_INFORMADO")};
        }
    }
    return itens;
}

/// The columns that both saves write alike.
Campos camposDe(Tipo tipo, const EntradasDoTipo& entradas)
{
    // Empty temperatures are written as 0, which `leItens` turns back into empty boxes. Of the
    // capacities an empty value is passed on as empty.
    Campos campos{{"nro_at", entradas.tAgua.value_or(0)},
                  {"nro_av", entradas.delta.value_or(0)},
                  {"nro_as", entradas.tbs.value_or(0)}};
    // Wet bulb and sensible capacity are written for cooling only. Flow and heating capacity are
    // missing here because the two saves treat them differently.
    if (tipo == Tipo::Refrigeracao) {
        campos.insert(campos.end(), {{"nro_au", entradas.tbu.value_or(0)},
                                     {"CT_INFORMADO", entradas.capacidadeTotal},
                                     {"CS_INFORMADO", entradas.capacidadeSensivel}});
    }
    return campos;
}

} // namespace

std::vector<CondicoesDoItem> sCarregaDadosQuartos(const Projeto& projeto)
{
    return leItens(projeto, "nroquarto > 0");
}

ValoresDefault sCarregaValoresDefault(const Projeto& projeto)
{
    const auto base = leItens(projeto, "nroquarto = 0");
    // A project without a base item gives empty defaults, not an error.
    return {base.empty() ? Entradas() : base.front().entradas, sCarregaDadosQuartos(projeto)};
}

void fGravaValoresDefault(const Projeto& projeto, const ValoresDefault& lidos, const Entradas& entradas,
                          Alcance alcance)
{
    // Has no condition on the room number, so the updates reach the base item as well as the
    // rooms.
    const QString doProjeto = "cod_projeto = ? AND ind_tipo = ?";
    // With `SemCondicoes` a row takes the defaults only while its water temperature is 0, the
    // stored form of an empty box. A Null there does not match, since in SQL Null = 0 is not true.
    // The placeholders stand for project, kind and duty, in that order.
    const QString linhas = "cod_item IN (SELECT cod_item FROM SEL_PROJETO_ITEM WHERE " + doProjeto +
                           ") AND cod_tipo = ?" + (alcance == Alcance::SemCondicoes ? " AND nro_at = 0" : "");

    Transacao transacao;
    // Comes before the first update, so that a difference stops the save while nothing has been
    // written.
    exigeLido(projeto, lidos, &sCarregaValoresDefault);
    for (const Tipo tipo : {Tipo::Refrigeracao, Tipo::Aquecimento}) {
        if (!projeto.funcoes.tem(tipo))
            continue;
        Campos campos = camposDe(tipo, entradas.de(tipo));
        // An empty flow is 0, not Null: of a Performance project these are the rows that its run rates,
        // and the run carries a Null flow on from the row before, so a heating row given by its
        // difference would take the cooling row's flow.
        campos.push_back({"VZ_INFORMADO", entradas.de(tipo).fluxo.value_or(0)});
        atualizaLinhas("SEL_PROJETO_ITEM_TIPO", campos, linhas, {projeto.codigo, projeto.tipo, tipo});
    }

    Campos dosItens{{"cod_velocidade", entradas.velocidade}, {"cod_pressao", projeto.pressao}};
    // For other kinds of project the stored pressure loss, frequency and `ind_novo` keep their
    // values.
    if (projeto.tipo == TipoSimulacao::Selecionamento) {
        dosItens.insert(dosItens.end(), {{"perda_carga", entradas.perdaDeCarga},
                                         {"cod_frequencia", entradas.frequencia},
                                         {"ind_novo", 0}});
    }
    atualizaLinhas("SEL_PROJETO_ITEM", dosItens, doProjeto, {projeto.codigo, projeto.tipo});
    transacao.confirma();
}

void fGravaDadosQuartos(const Projeto& projeto, const std::vector<CondicoesDoItem>& lidos,
                        const std::vector<CondicoesDoItem>& quartos)
{
    Transacao transacao;
    exigeLido(projeto, lidos, &sCarregaDadosQuartos);
    // Each room is updated by its own item code, so rooms that are not in `quartos` stay as they
    // are.
    for (const auto& [item, entradas] : quartos) {
        Campos doItem{{"cod_velocidade", entradas.velocidade},
                      {"perda_carga", entradas.perdaDeCarga},
                      {"cod_pressao", projeto.pressao}};
        // With any other pressure the stored frequency is left alone, not cleared.
        if (projeto.pressao == Pressao::Heavy)
            doItem.push_back({"cod_frequencia", entradas.frequencia});
        atualizaLinhas("SEL_PROJETO_ITEM", doItem, "cod_item = ?", {item});

        for (const Tipo tipo : {Tipo::Refrigeracao, Tipo::Aquecimento}) {
            if (!projeto.funcoes.tem(tipo))
                continue;
            Campos campos = camposDe(tipo, entradas.de(tipo));
            // An empty flow stays Null, like the required capacities beside it: only a selection rates
            // a room, and it reads a Null flow as 0, so Null and 0 both mean "by its difference" here.
            campos.push_back({"VZ_INFORMADO", entradas.de(tipo).fluxo});
            // The defaults' save does not touch the heating capacity, so it is added here and not
            // in `camposDe`.
            if (tipo == Tipo::Aquecimento)
                campos.push_back({"CT_INFORMADO", entradas.quente.capacidadeTotal});
            atualizaLinhas("SEL_PROJETO_ITEM_TIPO", campos, "cod_item = ? AND cod_tipo = ?", {item, tipo});
        }
    }
    transacao.confirma();
}

Opcoes opcoesDePressaoExterna()
{
    Opcoes opcoes;
    // DISTINCT gives one option for each pressure, however many rows of the table share it. The
    // number is both the option's value and its text.
    for (const Linha& fator : OpenSnapshot("SELECT DISTINCT perda_carga FROM SEL_FATOR_HEAVY ORDER BY 1"))
        opcoes.append({fator.real("perda_carga"), textoGeral(fator.real("perda_carga"))});
    return opcoes;
}

Opcoes opcoesDeFrequencia()
{
    Opcoes opcoes;
    for (const Linha& frequencia : OpenSnapshot("SELECT * FROM SEL_FREQUENCIA ORDER BY dsc_frequencia"))
        opcoes.append({frequencia.real("cod_frequencia"), frequencia.texto("dsc_frequencia")});
    return opcoes;
}

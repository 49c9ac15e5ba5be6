/*
 * Defines the rows of a result in one table and reads the stored units against it. The table
 * supplies the captions, units and kinds of quantity, and also the SQL expressions from which
 * `leItens` builds its query. `leUnidades` then puts each column's value at the index of its row,
 * so table, query and `valores` share one order, that of `QualLinha`. A new row needs an
 * enumerator and a table entry at the same place.
 */
#include "app/projects/resultados.h"

#include "app/core/tabelas.h"
#include "app/core/traducao.h"

namespace {

using enum Faixa;
using enum Grandeza;

// clang-format off
constexpr LinhaDoResultado linhas[] = {
    {QualLinha::Capacidade,   "txtcapacidade",   "Capacidade",          "BTU/h",  Nenhuma,   Texto,          "replace(C.dsc_capacidade, 'BTU/h', '')"},
    {QualLinha::CTFrio,       "txtCP1",          "Capacidade Total",    "kcal/h", Frio,      Capacidade,     "F.CT"},
    {QualLinha::CSFrio,       "txtCS1",          "Capacidade Sensível", "kcal/h", Frio,      Capacidade,     "F.CS"},
    {QualLinha::PerdaFrio,    "txtPerda",        "Perda de Carga",      "kPa",    Frio,      PerdaDeCarga,   "F.PC"},
    {QualLinha::TBSFrio,      "txtTBS1",         "TBS",                 "ºC",     Frio,      Temperatura,    "F.nro_as"},
    {QualLinha::TBUFrio,      "txtTBU1",         "TBU",                 "ºC",     Frio,      Temperatura,    "F.nro_au"},
    {QualLinha::TAguaFrio,    "txtTAgua1",       "T Água",              "ºC",     Frio,      Temperatura,    "F.nro_at"},
    {QualLinha::DeltaFrio,    "txtDelta1",       "Delta T Água",        "ºC",     Frio,      Temperatura,    "F.nro_av"},
    {QualLinha::FluxoFrio,    "txtFluxo1",       "Fluxo d'água",        "I/s",    Frio,      Fluxo,          "F.VZ"},
    {QualLinha::CTQuente,     "txtCPQ1",         "Capacidade Total",    "kcal/h", Quente,    Capacidade,     "Q.CT"},
    {QualLinha::PerdaQuente,  "txtPerdaQ",       "Perda de Carga",      "kPa",    Quente,    PerdaDeCarga,   "Q.PC"},
    {QualLinha::TBSQuente,    "txtTBSQ1",        "TBS",                 "ºC",     Quente,    Temperatura,    "Q.nro_as"},
    {QualLinha::TAguaQuente,  "txtTAguaQ1",      "T Água",              "ºC",     Quente,    Temperatura,    "Q.nro_at"},
    {QualLinha::DeltaQuente,  "txtDeltaQ1",      "Delta T Água",        "ºC",     Quente,    Temperatura,    "Q.nro_av"},
    {QualLinha::FluxoQuente,  "txtFluxoQ1",      "Fluxo d'água",        "I/s",    Quente,    Fluxo,          "Q.VZ"},
    {QualLinha::Velocidade,   "txtvelocidade",   "Vel Ventilador",      "",       Nenhuma,   Texto,          "V.dsc_velocidade"},
    {QualLinha::Pressao,      "txtPressao",      "Pressão Estática",    "Pa",     Nenhuma,   Texto,          "P.dsc_pressao"},
    {QualLinha::PressaoValor, "txtPressaoValor", "",                    "mm ca",  Nenhuma,   PressaoExterna, "I.perda_carga"},
    {QualLinha::Altura,       "txtAltura",       "Altura",              "mm",     Dimensoes, Dimensao,       "C.dim_H"},
    {QualLinha::Largura,      "txtLargura",      "Largura",             "mm",     Dimensoes, Dimensao,       "C.dim_W"},
    {QualLinha::Profundidade, "txtProfundidade", "Profundidade",        "mm",     Dimensoes, Dimensao,       "C.dim_D"},
};
// clang-format on

constexpr bool emOrdem()
{
    // Compares each entry's enumerator with its index. Two swapped entries make this false and
    // stop the build, where otherwise `indiceDe` would silently pick another row's value. Entries
    // missing at the end are not noticed, as only those present are compared.
    for (size_t i = 0; i < std::size(linhas); ++i) {
        if (indiceDe(linhas[i].qual) != i)
            return false;
    }
    return true;
}
static_assert(emOrdem(), "The rows stand in the order of QualLinha.");

Recordset leItens(const Projeto& projeto)
{
    QString campos;
    // Each row becomes a column named after its boxes, for example ", F.CT AS txtCP1". The names
    // must therefore be unique and valid as SQL aliases, since `leUnidades` fetches the values by
    // them.
    for (const LinhaDoResultado& linha : linhas)
        campos += QString(", %1 AS %2").arg(linha.campo, linha.nome);
    // The duty flags stand in the join conditions and not in WHERE: for a duty that is off, the
    // join finds nothing and its columns are null, but the item itself stays. The flags are bound
    // first because their placeholders come first in the text.
    return OpenSnapshot(
        "SELECT I.cod_item, I.cod_capacidade, I.cod_montado" + campos + R"(
        FROM SEL_PROJETO_ITEM I
        LEFT JOIN SEL_CAPACIDADE C ON C.cod_capacidade = I.cod_capacidade
        LEFT JOIN SEL_PROJETO_ITEM_TIPO F ON F.cod_item = I.cod_item AND F.cod_tipo = 1 AND ?
        LEFT JOIN SEL_PROJETO_ITEM_TIPO Q ON Q.cod_item = I.cod_item AND Q.cod_tipo = 2 AND ?
        LEFT JOIN SEL_VELOCIDADE V ON V.cod_velocidade = I.cod_velocidade
        LEFT JOIN SEL_PRESSAO P ON P.cod_pressao = I.cod_pressao
        WHERE I.cod_projeto = ? AND I.ind_tipo = ? AND I.nroquarto > 0
        ORDER BY I.nroquarto)",
        {projeto.funcoes.refrigeracao, projeto.funcoes.aquecimento, projeto.codigo, projeto.tipo});
}

} // namespace

// The span refers to a constant table that lives as long as the program, so callers may keep it.
std::span<const LinhaDoResultado> linhasDoResultado()
{
    return linhas;
}

// Dimensions get 0 decimals, the pressure drop 1 and everything else 2. The last case also covers
// kinds that the grid shows as text and never passes here.
int decimaisDe(Grandeza grandeza)
{
    if (grandeza == Dimensao)
        return 0;
    return grandeza == PerdaDeCarga ? 1 : 2;
}

std::vector<Unidade> leUnidades(const Projeto& projeto)
{
    // Maps each stored description to its translation, so a speed is translated once and not again
    // for every unit.
    QHash<QString, QString> velocidades;
    for (const Linha& velocidade : cldbSEL_VELOCIDADE.Listagem())
        velocidades[velocidade.texto("dsc_velocidade")] =
            fTraduz(velocidade.texto("dsc_velocidade")).toUpper();

    std::vector<Unidade> unidades;
    for (const Linha& item : leItens(projeto)) {
        QVariantList valores(std::size(linhas));
        // The size is part of the loop's condition: an item with size 0 never enters it and keeps
        // the nulls from the list's construction, even where the query found a value, such as its
        // fan speed. The list still has its full length, so it can be indexed by any row.
        for (size_t i = 0; i < std::size(linhas) && item.inteiro("cod_capacidade") != 0; ++i) {
            valores[i] = item[linhas[i].nome];
            // The speed is the one text replaced by its translation; the other values stay as the
            // query gave them.
            if (linhas[i].qual == QualLinha::Velocidade)
                valores[i] = velocidades.value(valores[i].toString());
        }
        unidades.push_back({item.inteiro("cod_item"), item.inteiro("cod_capacidade"),
                            item.texto("cod_montado"), std::move(valores)});
    }
    return unidades;
}

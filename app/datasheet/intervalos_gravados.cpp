/*
 * Reads and writes the ranges of a project: one row in `DATA_SHEET` and one row for each ranged
 * quantity in `DATA_SHEET_ITEM`. Loading and saving share `leIntervalos`, whose empty result means
 * that the project has no `DATA_SHEET` row. The loader then falls back on the defaults, while the
 * saver goes on to write.
 */
#include "app/datasheet/intervalos_gravados.h"

#include "app/core/projeto.h"
#include "app/core/tabelas.h"
#include "app/core/transacao.h"

namespace {

constexpr struct {
    // Rows are written by `tipo` but found again by `indicador`, so the two must stand for the
    // same quantity.
    TipoItem tipo;
    const char* indicador; ///< Its flag in `DATA_SHEET_TIPO_ITEM`.
    QualIntervalo qual;
} itens[] = {
    {TipoItem::TAgua, "ind_at", &Intervalos::tAgua},
    {TipoItem::TBS, "ind_as", &Intervalos::tbs},
    {TipoItem::DeltaTAgua, "ind_av", &Intervalos::delta},
    {TipoItem::Fluxo, "ind_vz", &Intervalos::fluxo},
};

// Updates first and inserts only when no row was updated, so a repeated save does not add a second
// row.
void grava(const ClasseDeDados& tabela, const Valores& chave, const Campos& campos)
{
    if (tabela.Update(chave, campos) == 0)
        tabela.Insert(chave, campos);
}

std::optional<Intervalos> leIntervalos(int cod_projeto)
{
    const std::optional<Linha> registro = cldbDATA_SHEET.Registro({cod_projeto});
    if (!registro)
        return {};
    Intervalos intervalos{.capacidadeIni = registro->opcional<int>("cod_capacidade_ini"),
                          .capacidadeFim = registro->opcional<int>("cod_capacidade_fim"),
                          .velocidadeIni = registro->opcional<int>("cod_velocidade_ini"),
                          .velocidadeFim = registro->opcional<int>("cod_velocidade_fim"),
                          .tbu = registro->opcional<double>("nro_au")};
    for (const Linha& linha : OpenSnapshot(R"(
            SELECT * FROM DATA_SHEET_ITEM JOIN DATA_SHEET_TIPO_ITEM USING (cod_tipo_item)
            WHERE cod_projeto = ?)",
                                           {cod_projeto})) {
        // A range without an item row stays as `Intervalos` makes it.
        for (const auto& item : itens) {
            if (linha.inteiro(item.indicador) != 0) {
                intervalos.*item.qual = {linha.opcional<double>("valor_inicial"),
                                         linha.opcional<double>("valor_final"),
                                         linha.opcional<double>("step")};
            }
        }
    }
    return intervalos;
}

bool fExisteIntervalos(int cod_projeto, const Intervalos& intervalos)
{
    // An empty optional equals no ranges, so a first save is written even when it holds just the
    // defaults.
    return leIntervalos(cod_projeto) == intervalos;
}

} // namespace

Intervalos sCarregaParametros(int cod_projeto)
{
    return leIntervalos(cod_projeto).value_or(intervalosPadrao);
}

void sGravaDataSheet(int cod_projeto, const Intervalos& intervalos)
{
    Transacao transacao;
    exigeProjeto(cod_projeto);
    if (fExisteIntervalos(cod_projeto, intervalos))
        return;
    grava(cldbDATA_SHEET, {cod_projeto},
          {{"cod_capacidade_ini", intervalos.capacidadeIni},
           {"cod_capacidade_fim", intervalos.capacidadeFim},
           {"cod_velocidade_ini", intervalos.velocidadeIni},
           {"cod_velocidade_fim", intervalos.velocidadeFim},
           {"nro_au", intervalos.tbu}});
    // Empty ranges are written too, so that a cleared one replaces its old numbers.
    for (const auto& item : itens) {
        const auto& [inicio, fim, step] = intervalos.*item.qual;
        grava(cldbDATA_SHEET_ITEM, {cod_projeto, item.tipo},
              {{"valor_inicial", inicio}, {"valor_final", fim}, {"step", step}});
    }
    // Reached only once the sheet's row and its four item rows are written.
    transacao.confirma();
}

/*
 * Keeps a project's ranges in one row of `DATA_SHEET` and an item row for each of the four ranges.
 * Reading and writing both go through the table `itens`, which ties a kind of item to its flag and
 * to its member of `Intervalos`. Saving first holds the stored ranges against those that the
 * screen read, and then writes only if the new ones differ.
 */
#include "app/projects/intervalos_gravados.h"

#include "app/core/tabelas.h"
#include "app/core/transacao.h"

namespace {

constexpr struct {
    TipoItem tipo;
    const char* indicador; ///< Its flag in `DATA_SHEET_TIPO_ITEM`.
    QualIntervalo qual;
} itens[] = {
    {TipoItem::TAgua, "ind_at", &Intervalos::tAgua},
    {TipoItem::TBS, "ind_as", &Intervalos::tbs},
    {TipoItem::DeltaTAgua, "ind_av", &Intervalos::delta},
    {TipoItem::Fluxo, "ind_vz", &Intervalos::fluxo},
};

void grava(const ClasseDeDados& tabela, const Valores& chave, const Campos& campos)
{
    // An update that touches no row means that the key is new, so the row is inserted.
    if (tabela.Update(chave, campos) == 0)
        tabela.Insert(chave, campos);
}

} // namespace

std::optional<Intervalos> leIntervalos(const Projeto& projeto)
{
    const std::optional<Linha> registro = cldbDATA_SHEET.Registro({projeto.codigo});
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
                                           {projeto.codigo})) {
        for (const auto& item : itens) {
            // A range without a stored item stays empty. The defaults do not fill it in, since
            // they replace the whole set, and only when the project has no `DATA_SHEET` row.
            if (linha.inteiro(item.indicador) != 0) {
                intervalos.*item.qual = {linha.opcional<double>("valor_inicial"),
                                         linha.opcional<double>("valor_final"),
                                         linha.opcional<double>("step")};
            }
        }
    }
    return intervalos;
}

Intervalos sCarregaParametros(const Projeto& projeto)
{
    return leIntervalos(projeto).value_or(intervalosPadrao);
}

void sGravaDataSheet(const Projeto& projeto, const std::optional<Intervalos>& lidos,
                     const Intervalos& intervalos)
{
    Transacao transacao;
    exigeLido(projeto, lidos, &leIntervalos);
    // Before the first save `lidos` is empty and equals no ranges, so even unchanged defaults are
    // written.
    if (lidos == intervalos)
        return;
    const int cod_projeto = projeto.codigo;
    grava(cldbDATA_SHEET, {cod_projeto},
          {{"cod_capacidade_ini", intervalos.capacidadeIni},
           {"cod_capacidade_fim", intervalos.capacidadeFim},
           {"cod_velocidade_ini", intervalos.velocidadeIni},
           {"cod_velocidade_fim", intervalos.velocidadeFim},
           {"nro_au", intervalos.tbu}});
    // All four are passed on, empty boxes included, since the item rows would otherwise keep the
    // old values of a cleared range.
    for (const auto& item : itens) {
        const auto& [inicio, fim, step] = intervalos.*item.qual;
        grava(cldbDATA_SHEET_ITEM, {cod_projeto, item.tipo},
              {{"valor_inicial", inicio}, {"valor_final", fim}, {"step", step}});
    }
    transacao.confirma();
}

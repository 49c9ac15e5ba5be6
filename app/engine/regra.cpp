#include "app/engine/regra.h"

#include "app/core/conexao.h"
#include "app/core/transacao.h"
#include "app/engine/performance.h"
#include "app/engine/registros.h"
#include "app/engine/selecionamento.h"
#include "platform/erro.h"

#include <QScopedValueRollback>

using namespace motor;

namespace {

bool simula(GeradorDePontos& gerador, const Item& item)
{
    switch (item.simulacao) {
    case TipoSimulacao::Performance:
        return fPerformance(gerador, item);
    case TipoSimulacao::Selecionamento:
        return fSelecionamento(gerador, item);
    case TipoSimulacao::DataSheet:
        return false; // Its item names neither a size nor conditions, so there is no point to rate.
    default:
        return true;
    }
}

} // namespace

void clBusRegra::executa(const std::function<void()>& trabalho)
{
    if (mGerador)
        return trabalho();

    Transacao transacao;
    // First, inside the run: so no point is read from an older file's cache, and the cache goes only
    // with the run's commit. When it cannot go, the run is refused with the reason, as when its own
    // writes fail.
    descartaCacheAntigo();
    GeradorDePontos gerador;
    const QScopedValueRollback emExecucao(mGerador, &gerador);
    try {
        trabalho();
    } catch (...) {
        try {
            transacao.confirma();
        } catch (const Erro&) {
            // SQLite may have rolled back by itself, as on a full disk. The first error tells why.
        }
        throw;
    }
    transacao.confirma();
}

bool clBusRegra::fBuscaDados(int coditem)
{
    bool resultado = false;
    executa([&] {
        if (const std::optional<Item> item = leItem(coditem))
            resultado = simula(*mGerador, *item);
    });
    return resultado;
}

void clBusRegra::fDataSheet(int cod_projeto, const Bloco& bloco, const Condicoes& condicoes)
{
    executa([&] {
        if (auto ponto = mGerador->fGerarTabelaRefrigeracao(bloco, condicoes)) {
            ponto->onde.av = arredondaParaPar(ponto->onde.av, 2);
            fInsereDados_Data_Sheet(cod_projeto, bloco, *ponto, condicoes.fluxo);
        }
    });
}

void clBusRegra::fDeletaDados_Data_Sheet(int cod_projeto)
{
    motor::fDeletaDados_Data_Sheet(cod_projeto);
}

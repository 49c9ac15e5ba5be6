#include "app/core/projeto.h"

#include "app/core/database.h"
#include "app/core/tabelas.h"
#include "app/core/traducao.h"
#include "platform/erro.h"

namespace {

[[noreturn]] void naoExiste(int cod_projeto)
{
    throw Erro(QString("O projeto %1 não existe mais.").arg(cod_projeto));
}

Linha registroDoProjeto(int cod_projeto)
{
    const auto registro = cldbSEL_PROJETO.Registro({cod_projeto});
    if (!registro)
        naoExiste(cod_projeto);
    return *registro;
}

} // namespace

Projeto leProjeto(int cod_projeto)
{
    const Linha registro = registroDoProjeto(cod_projeto);
    Projeto projeto{
        .codigo = cod_projeto,
        .data = registro.data("dat_projeto"),
        .nome = registro.texto("dsc_projeto"),
        .modelo = registro.opcional<int>("cod_modelo"),
        .tubo = registro.opcional<int>("cod_tubo"),
        .fila = registro.opcional<int>("cod_fila"),
        .pressao = Pressao(registro.inteiro("cod_pressao")),
        .tipo = TipoSimulacao(registro.inteiro("ind_tipo")),
        .nroQuartos = registro.opcional<int>("nroquarto"),
    };
    if (const auto modelo = cldbSEL_MODELO.Registro({projeto.modelo}))
        projeto.textoDoModelo = fTraduz(modelo->texto("dsc_modelo"));
    if (const auto tubo = cldbSEL_TUBO.Registro({projeto.tubo})) {
        projeto.textoDoModelo += '/' + fTraduz(tubo->texto("dsc_tubo"));
        projeto.funcoes = {tubo->inteiro("indrefrigeracao") == 1, tubo->inteiro("indaquecimento") == 1};
    }
    if (const auto fila = cldbSEL_FILA.Registro({projeto.fila}))
        projeto.textoDoModelo += '/' + fTraduz(fila->texto("dsc_fila"));
    return projeto;
}

void atualizaProjeto(int cod_projeto, const Campos& campos)
{
    if (cldbSEL_PROJETO.Update({cod_projeto}, campos) == 0)
        naoExiste(cod_projeto);
}

void exigeProjeto(int cod_projeto)
{
    registroDoProjeto(cod_projeto);
}

void exigeQuartos(const Projeto& projeto, const std::vector<int>& itens)
{
    exigeProjeto(projeto.codigo);
    std::vector<int> presentes;
    for (const Linha& quarto : OpenSnapshot("SELECT cod_item FROM SEL_PROJETO_ITEM WHERE cod_projeto = ? AND "
                                            "ind_tipo = ? AND nroquarto > 0 ORDER BY nroquarto, cod_item",
                                            {projeto.codigo, projeto.tipo}))
        presentes.push_back(quarto.inteiro("cod_item"));
    if (itens != presentes)
        throw Erro(QString("O projeto %1 foi alterado por outro programa: as suas unidades não são mais as "
                           "desta tela. Nada foi gravado.")
                       .arg(projeto.codigo));
}

QString nomeDaSimulacao(TipoSimulacao tipo)
{
    switch (tipo) {
    case TipoSimulacao::Performance:
        return fTraduz("Performance");
    case TipoSimulacao::Selecionamento:
        return fTraduz("Selecionamento");
    case TipoSimulacao::DataSheet:
        return "Data Sheet";
    default:
        return {};
    }
}

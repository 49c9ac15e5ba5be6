/*
 * Reads a project with the texts of its choices and writes its columns back only while the file
 * still holds what was read. `leProjeto` gives the copy that a screen keeps; a save hands that
 * copy back, and `exigeProjeto` reads the row afresh and compares. Each refusal is a thrown
 * `Erro`, which also ends the save's transaction without a commit.
 */
#include "app/core/projeto.h"

#include "app/core/database.h"
#include "app/core/tabelas.h"
#include "app/core/traducao.h"
#include "app/core/transacao.h"
#include "platform/erro.h"

#include <tuple>

namespace {

[[noreturn]] void naoExiste(int cod_projeto)
{
    throw Erro(QString("O projeto %1 não existe mais.").arg(cod_projeto));
}

/// The project's own columns, without what other tables say of its choices.
Projeto doRegistro(int cod_projeto)
{
    const auto registro = cldbSEL_PROJETO.Registro({cod_projeto});
    if (!registro)
        naoExiste(cod_projeto);
    // The choices stay optional here, so that a project without a model differs from one whose
    // code is 0.
    return {
        .codigo = cod_projeto,
        .data = registro->data("dat_projeto"),
        .nome = registro->texto("dsc_projeto"),
        .modelo = registro->opcional<int>("cod_modelo"),
        .tubo = registro->opcional<int>("cod_tubo"),
        .fila = registro->opcional<int>("cod_fila"),
        .pressao = Pressao(registro->inteiro("cod_pressao")),
        .tipo = TipoSimulacao(registro->inteiro("ind_tipo")),
        .nroQuartos = registro->opcional<int>("nroquarto"),
    };
}

} // namespace

Projeto leProjeto(int cod_projeto)
{
    Projeto projeto = doRegistro(cod_projeto);
    if (const auto modelo = cldbSEL_MODELO.Registro({projeto.modelo}))
        projeto.textoDoModelo = fTraduz(modelo->texto("dsc_modelo"));
    // A choice without a row adds nothing to the text, and without a tube row `funcoes` keeps its
    // default.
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
    // No row updated is taken to mean that the project is gone.
    if (cldbSEL_PROJETO.Update({cod_projeto}, campos) == 0)
        naoExiste(cod_projeto);
}

void atualizaProjeto(const Projeto& lido, const Campos& campos)
{
    // The transaction comes before the check because it holds the write lock: no other program can
    // change the row between the comparison and the update.
    Transacao transacao;
    exigeProjeto(lido);
    atualizaProjeto(lido.codigo, campos);
    transacao.confirma();
}

void alteradoPorOutroPrograma(int cod_projeto)
{
    throw Erro(QString("O projeto %1 foi alterado por outro programa depois que esta tela o mostrou. Nada "
                       "foi gravado.")
                   .arg(cod_projeto));
}

void exigeProjeto(const Projeto& lido)
{
    // Name and date are left out, so a change to them alone refuses no save. The tuples hold
    // references; the record read for the comparison lives until the whole condition is evaluated.
    const auto cabecalho = [](const Projeto& projeto) {
        return std::tie(projeto.modelo, projeto.tubo, projeto.fila, projeto.pressao, projeto.tipo,
                        projeto.nroQuartos);
    };
    if (cabecalho(doRegistro(lido.codigo)) != cabecalho(lido))
        alteradoPorOutroPrograma(lido.codigo);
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

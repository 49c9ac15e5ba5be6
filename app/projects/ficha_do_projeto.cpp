/*
 * Reads a project's record and saves it, new or changed. Both saves write and read back inside one
 * transaction, so the caller gets the record as stored, which is what the next `atualizaFicha`
 * needs as its `lida`.
 */
#include "app/projects/ficha_do_projeto.h"

#include "app/core/globais.h"
#include "app/core/projeto.h"
#include "app/core/tabelas.h"
#include "app/core/transacao.h"

namespace {

// Insert and update share this list, so both stamp the login, the user's name and today's date.
Campos camposDe(const FichaDoProjeto& ficha)
{
    return {{"dsc_projeto", ficha.descricao},     {"dat_projeto", ficha.data},
            {"end_projeto", ficha.endereco},      {"obs_projeto", ficha.observacao},
            {"nom_cliente", ficha.cliente},       {"end_cliente", ficha.enderecoDoCliente},
            {"nom_projetista", ficha.projetista}, {"login_portal", vgsLogin},
            {"nom_usuario", vgsNomeUsuario},      {"dat_alteracao", QDate::currentDate()}};
}

} // namespace

std::optional<FichaDoProjeto> leFicha(int cod_projeto)
{
    // Empty when no project has the key.
    const auto projeto = cldbSEL_PROJETO.Registro({cod_projeto});
    if (!projeto)
        return {};
    return FichaDoProjeto{
        .descricao = projeto->texto("dsc_projeto"),
        .data = projeto->data("dat_projeto"),
        .endereco = projeto->texto("end_projeto"),
        .observacao = projeto->texto("obs_projeto"),
        .cliente = projeto->texto("nom_cliente"),
        .enderecoDoCliente = projeto->texto("end_cliente"),
        .projetista = projeto->texto("nom_projetista"),
    };
}

FichaGravada insereFicha(const FichaDoProjeto& ficha)
{
    Transacao transacao;
    const int cod_projeto = cldbSEL_PROJETO.Insert(camposDe(ficha));
    // The write lock, held since the insert, keeps the row until the commit.
    FichaGravada gravada{cod_projeto, *leFicha(cod_projeto)};
    transacao.confirma();
    return gravada;
}

FichaGravada atualizaFicha(int cod_projeto, const FichaDoProjeto& lida, const FichaDoProjeto& ficha)
{
    Transacao transacao;
    // Compared before the write, which would otherwise replace another program's changes
    // unnoticed. A project that is gone gives no record to compare and goes on to
    // `atualizaProjeto`.
    if (const auto agora = leFicha(cod_projeto); agora && *agora != lida)
        alteradoPorOutroPrograma(cod_projeto);
    atualizaProjeto(cod_projeto, camposDe(ficha)); // Which says so when the project is gone.
    FichaGravada gravada{cod_projeto, *leFicha(cod_projeto)};
    transacao.confirma();
    return gravada;
}

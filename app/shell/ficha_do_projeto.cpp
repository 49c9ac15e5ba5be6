#include "app/shell/ficha_do_projeto.h"

#include "app/core/globais.h"
#include "app/core/projeto.h"
#include "app/core/tabelas.h"

namespace {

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

int insereFicha(const FichaDoProjeto& ficha)
{
    return cldbSEL_PROJETO.Insert(camposDe(ficha));
}

void atualizaFicha(int cod_projeto, const FichaDoProjeto& ficha)
{
    atualizaProjeto(cod_projeto, camposDe(ficha));
}

/*
 * Answers the login questions with queries on the user tables, each run inside `comContexto` under
 * the module's and the method's name. A method reads no more than whether a row exists or the
 * first row in key order, and what the caller passes in is bound to the question marks.
 */
#include "app/core/logon.h"

#include "app/core/contexto.h"
#include "app/core/database.h"
#include "app/core/globais.h"

namespace {
constexpr char modulo[] = "BUS.Logon";
}

std::optional<Usuario> clBusLogon::LogonUsuario(const QString& login, const QString& senha)
{
    return comContexto(modulo, "LogonUsuario", [&]() -> std::optional<Usuario> {
        const auto usuario = primeira(OpenSnapshot(R"(
            SELECT cod_usuario, nome_completo, admin FROM Usuarios
            WHERE nome = ? AND senha = ? COLLATE BINARY AND ind_ativo = 1 ORDER BY cod_usuario)",
                                                   {login, senha}));
        if (!usuario)
            return {};
        // Set only after a row was found, so a refused login leaves both globals as they were.
        vgsLogin = login;
        vgsNomeUsuario = usuario->texto("nome_completo");
        return Usuario{usuario->inteiro("cod_usuario"), usuario->inteiro("admin") != 0};
    });
}

bool clBusLogon::AcessoUsuario(int codusuario)
{
    return comContexto(modulo, "AcessoUsuario", [&] {
        // The lowest code wins when several names contain "selecionamento"; when none does, the
        // access row is looked up for system 1.
        const auto sistema = primeira(OpenSnapshot(
            "SELECT cod_sistema FROM sistemas WHERE nome LIKE '%selecionamento%' ORDER BY cod_sistema"));
        return !OpenSnapshot("SELECT 1 FROM user_sys WHERE cod_usuario = ? AND cod_sistema = ?",
                             {codusuario, sistema ? sistema->inteiro("cod_sistema") : 1})
                    .empty();
    });
}

bool clBusLogon::ExisteUsuarioAtivo()
{
    return comContexto(modulo, "ExisteUsuarioAtivo", [] {
        return !OpenSnapshot("SELECT 1 FROM Usuarios WHERE ind_ativo = 1 LIMIT 1").empty();
    });
}

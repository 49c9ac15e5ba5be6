#pragma once

#include <QString>

#include <optional>

struct Usuario {
    int codigo;
    bool administrador;
};

/// The check against the user tables, which other systems maintain.
struct clBusLogon {
    /// The active user with that name and password. Success also sets `vgsLogin` and `vgsNomeUsuario`.
    static std::optional<Usuario> LogonUsuario(const QString& login, const QString& senha);

    /// Whether the user has an access row for this system.
    static bool AcessoUsuario(int codusuario);

    /// Without one, the program asks for no login.
    static bool ExisteUsuarioAtivo();
};

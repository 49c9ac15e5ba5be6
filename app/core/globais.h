#pragma once

// What the whole program shares for the length of a run. None of it is stored.

#include "app/core/codigos.h"

#include <QSqlDatabase>
#include <QString>

/// The one connection, from `OpenConnection` on.
inline QSqlDatabase adoCon;

/// The folder of the executable, without a trailing separator.
inline QString vgsPastaPrograma;

// From the configuration file.
inline QString vgsEmpresa;
inline QString vgsCaminhoBase;
inline QString vgsNomeBase;

inline Idioma vgnIdioma = Idioma::Nenhum;

/// The version of the project being edited, published by the simulation choice.
inline Pressao vgnPressao = Pressao::Nenhuma;

// From the login; empty when nobody has logged in.
inline int vgnCodUsuario = 0;
inline QString vgsLogin;
inline QString vgsNomeUsuario;
inline bool vgbAcesso = false;

#pragma once

#include "platform/erro.h"

/// SQLite's error, after a sentence for the user when the cause is one that the user can remove.
Erro erroDoBanco(int codigo, const QString& descricao);

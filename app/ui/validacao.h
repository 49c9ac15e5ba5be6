#pragma once

#include <initializer_list>
#include <optional>

/// Why a screen's entries are refused.
struct Falha {
    const char* mensagem;        ///< In Portuguese.
    const char* campo = nullptr; ///< The name of the control that takes the focus, if any does.
};

/// A row of a validation table.
struct Verificacao {
    bool falha;
    const char* mensagem;
    const char* campo = nullptr;
};

inline std::optional<Falha> primeiraFalha(std::initializer_list<Verificacao> verificacoes)
{
    for (const Verificacao& verificacao : verificacoes) {
        if (verificacao.falha)
            return Falha{verificacao.mensagem, verificacao.campo};
    }
    return {};
}

#pragma once

#include <initializer_list>
#include <optional>

class QWidget;

/// Why a screen's entries are refused, and the box that takes the focus, if any does. A screen that checks
/// with its boxes at hand names the box itself; a rule that is checked without a window names an
/// enumerator of its boxes, which the screen turns into its own box (`Tela::aceita`).
template <typename Campo>
struct FalhaEm {
    const char* mensagem; ///< In Portuguese.
    std::optional<Campo> campo = {};
};

using Falha = FalhaEm<QWidget*>;

/// A row of a validation table.
template <typename Campo>
struct VerificacaoEm {
    bool falha;
    const char* mensagem;
    std::optional<Campo> campo = {};
};

/// The first row that fails, made its failure by `falhaDe`: a table whose rows say more than a plain one.
template <typename Verificacao, typename FalhaDe>
auto primeiraFalhaDe(FalhaDe falhaDe, std::initializer_list<Verificacao> verificacoes)
    -> std::optional<decltype(falhaDe(*verificacoes.begin()))>
{
    for (const Verificacao& verificacao : verificacoes) {
        if (verificacao.falha)
            return falhaDe(verificacao);
    }
    return {};
}

/// The first row that fails. Unless told otherwise, the rows name the screen's own boxes.
template <typename Campo = QWidget*>
std::optional<FalhaEm<Campo>> primeiraFalha(std::initializer_list<VerificacaoEm<Campo>> verificacoes)
{
    const auto falhaDe = [](const VerificacaoEm<Campo>& verificacao) {
        return FalhaEm<Campo>{verificacao.mensagem, verificacao.campo};
    };
    return primeiraFalhaDe(falhaDe, verificacoes);
}

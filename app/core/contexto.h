#pragma once

// The error trace: each procedure of the data layer that an error passes adds a segment to its source.

#include "platform/erro.h"

QString MachineName();
QString AppVersion();

/// The error's source with one more segment.
QString ContextErrorSource(const Erro& erro, const QString& modulo, const QString& procedimento);

/// Throws the error again, with the same number and description and the longer source.
[[noreturn]] void ContextRaise(const Erro& erro, const QString& modulo, const QString& procedimento);

/// Runs `operacao` as the procedure of that name: an error that passes gets the procedure's segment.
template <typename Operacao>
auto comRastro(const QString& modulo, const QString& procedimento, Operacao operacao)
{
    try {
        return operacao();
    } catch (const Erro& erro) {
        ContextRaise(erro, modulo, procedimento);
    }
}

/// Set while a data operation that has read is under way.
/// Kept for callers that expect the full interface of the trace; nothing here reads it.
inline bool vgbLeitura = false;

/// How a data operation ended: both clear `vgbLeitura`.
/// Kept two for callers that expect the full interface of the trace; nothing here tells them apart.
void ContextComplete();
void ContextAbort();

/// Like `comRastro`, for a procedure that is a whole data operation and so ends it either way.
template <typename Operacao>
auto comContexto(const QString& modulo, const QString& procedimento, Operacao operacao)
{
    return comRastro(modulo, procedimento, [&] {
        try {
            auto resultado = operacao();
            ContextComplete();
            return resultado;
        } catch (...) {
            ContextAbort();
            throw;
        }
    });
}

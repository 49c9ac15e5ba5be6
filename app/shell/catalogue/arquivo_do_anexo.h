#pragma once

#include <QString>

/// Stores a file in an attachment's record, in place of the earlier one. Throws `Erro`, and changes
/// nothing, when the file cannot be read or stored or the record is gone.
void fGravaAnexo(int cod_anexo, const QString& caminho);

/// Throws `Erro` when a write to an attachment reached no row: somebody has deleted it.
void confereGravacao(int cod_anexo, int linhasAfetadas);

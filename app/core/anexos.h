#pragma once

#include <QString>

/// Writes an attachment's file under the temporary folder, and gives its path. Whatever the stored
/// name, the file stays in a folder of that attachment's own. Throws `Erro` when no file is stored.
QString ExportaAnexo(int cod_anexo);

/// What follows the last separator of either kind: stored names may come from any system.
QString nomeSemPasta(const QString& caminho);

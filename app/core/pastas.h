#pragma once

#include <QString>

/// The user's own cache folder for this program.
QString fDiretorioWindows();

/// "TEMP" under that folder, where reports and exported attachments go; created when missing.
QString pastaTemporaria();

/// Replaces a file whole or not at all; throws `Erro`.
void gravaArquivo(const QString& caminho, const QByteArray& conteudo);

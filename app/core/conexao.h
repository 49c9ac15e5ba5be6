#pragma once

#include <QString>

/// The URI of the configured database. Completes `vgsCaminhoBase` with a trailing separator.
QString ConnectionString();

/// Opens `adoCon`. A file that is missing, unreadable, not SQLite or without our tables throws an
/// `Erro` that names the path; nothing is created or changed.
void OpenConnection();

void CloseConnection();

#pragma once

#include <QString>

/// The URI of the configured database. Completes `vgsCaminhoBase` with a trailing separator.
QString ConnectionString();

/// Opens `adoCon`. A file that is missing, unreadable, not SQLite or without our tables throws an
/// `Erro` that names the path; nothing is created or changed.
void OpenConnection();

/// Opens the same file anew, under the handle that the lookups already hold. On failure the
/// connection is left closed.
void ReopenConnection();

/// Called before a write. A file that was write-protected when it was opened would stay so for this
/// connection, so outside a transaction it is opened anew once the protection is gone, and the
/// statements prepared until then are dropped. A connection that a failed reopen left closed is
/// opened again here too.
void reabreSeFicouGravavel();

/// Throws when the database cannot be read at present, as under another program's exclusive lock.
void exigeLeitura();

void CloseConnection();

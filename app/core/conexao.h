#pragma once

#include <QString>

#include <functional>

/// The URI of the configured database. Completes `vgsCaminhoBase` with a trailing separator.
QString ConnectionString();

/// Opens `adoCon`. A file that is missing, unreadable, not SQLite or without our tables throws an
/// `Erro` that names the path; nothing is created or changed. Another program's lock that keeps the file
/// from being read is waited for up to 10 s. Given `enquantoEspera`, that wait is cut into short tries,
/// and it is called between them, outside any statement: so a start can say why it shows nothing yet.
void OpenConnection(const std::function<void()>& enquantoEspera = {});

/// Opens the same file anew, under the handle that the lookups already hold. On failure the
/// connection is left closed.
void ReopenConnection();

/// Called before a write. A file that was write-protected when it was opened would stay so for this
/// connection, so outside a transaction it is opened anew once the protection is gone, and the
/// statements prepared until then are dropped. A connection that a failed reopen left closed is
/// opened again here too.
void reabreSeFicouGravavel();

/// Empties the interpolated rows that an older program may have left in the file, and marks the file,
/// unless it is marked already. A run calls it inside its transaction before it reads a point, so that no
/// rating rests on such a row; it throws when they cannot go, as under another program's lock or on a
/// full disk.
void descartaCacheAntigo();

/// Throws when the database cannot be read at present, as under another program's exclusive lock.
void exigeLeitura();

void CloseConnection();

#include "app/core/pastas.h"

#include "platform/erro.h"

#include <QDir>
#include <QStandardPaths>

QString fDiretorioWindows()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/velmora";
}

QString pastaTemporaria()
{
    const QString pasta = fDiretorioWindows() + "/TEMP";
    if (!QDir().mkpath(pasta))
        throw Erro("Não foi possível criar a pasta " + QDir::toNativeSeparators(pasta), Erro::Arquivo);
    // Whatever the user's umask, nobody else may plant a file or a link where we write.
    QFile::setPermissions(fDiretorioWindows(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return pasta;
}

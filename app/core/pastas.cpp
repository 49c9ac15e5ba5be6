#include "app/core/pastas.h"

#include "platform/erro.h"

#include <QDir>
#include <QSaveFile>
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

void gravaArquivo(const QString& caminho, const QByteArray& conteudo)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() ||
        !arquivo.commit()) {
        throw Erro("Não foi possível gravar " + QDir::toNativeSeparators(caminho) + ": " +
                       arquivo.errorString(),
                   Erro::Arquivo);
    }
}

#include "app/core/pastas.h"

#include "platform/erro.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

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
    // Unbuffered: a buffer that fails to reach the disk at the commit would not stop the commit, and a
    // file cut short would take the place of the old one.
    QSaveFile arquivo(caminho);
    bool gravando = arquivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // The system may take a part and say why it refuses the rest only at the next call.
    qint64 gravados = 0;
    while (gravando && gravados < conteudo.size()) {
        const qint64 parte = arquivo.write(conteudo.constData() + gravados, conteudo.size() - gravados);
        gravando = parte > 0;
        gravados += qMax<qint64>(parte, 0);
    }
    if (!gravando || !arquivo.commit()) {
        // The system's own text for it may be none at all.
        const bool semEspaco = QStorageInfo(QFileInfo(caminho).absolutePath()).bytesAvailable() <
                               qMax<qint64>(conteudo.size() - gravados, 1);
        throw Erro("Não foi possível gravar " + QDir::toNativeSeparators(caminho) + ": " +
                       (semEspaco ? "não há espaço no disco." : arquivo.errorString()),
                   Erro::Arquivo);
    }
}

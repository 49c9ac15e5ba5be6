/*
 * Copies a stored attachment into a temporary folder named after its number, reducing the stored
 * name to a plain file name first.
 */
#include "app/core/anexos.h"

#include "app/core/pastas.h"
#include "app/core/tabelas.h"
#include "platform/erro.h"

#include <QDir>
#include <QRegularExpression>

QString nomeSemPasta(const QString& caminho)
{
    // With no separator both searches give -1, and -1 + 1 = 0 keeps the whole name.
    return caminho.mid(qMax(caminho.lastIndexOf(u'/'), caminho.lastIndexOf(u'\\')) + 1);
}

QString ExportaAnexo(int cod_anexo)
{
    const auto anexo = cldbSEL_MODELO_ANEXO.Registro({cod_anexo});
    if (!anexo || (*anexo)["anexo"].isNull())
        throw Erro(QString("O anexo %1 não tem arquivo.").arg(cod_anexo), Erro::Arquivo);

    // Control characters and colons become underscores, and so does a name that is empty or all
    // dots: ".." would otherwise point at the parent folder.
    static const QRegularExpression semLugarNumNome(R"([\x00-\x1f:]|^\.*$)");
    const QString nome = nomeSemPasta(anexo->texto("anexo")).replace(semLugarNumNome, "_");
    const QDir pasta(pastaTemporaria() + QString("/anexo%1").arg(cod_anexo));
    pasta.mkpath(".");
    gravaArquivo(pasta.filePath(nome), (*anexo)["anexo_formato"].toByteArray());
    return pasta.filePath(nome);
}

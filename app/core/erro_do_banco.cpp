#include "app/core/erro_do_banco.h"

#include "app/core/globais.h"

#include <QFileInfo>
#include <QMap>

#include <sqlite3.h>

namespace {

/// What the user can mend, each told by one sentence.
enum class Causa { Nenhuma, DiscoCheio, Protegido, EmUso, Movido, Substituido, NaoEBanco, Vazio, Danificado };

/// SQLite's code, with the file's state where the code alone does not tell the cause.
Causa causaDe(int codigo)
{
    const QString arquivo = vgsCaminhoBase + vgsNomeBase;
    // SQLite takes a file emptied under it for a new database, which lacks every table.
    if (codigo != SQLITE_READONLY_DBMOVED && QFileInfo::exists(arquivo) && QFileInfo(arquivo).size() == 0)
        return Causa::Vazio;
    switch (codigo & 0xff) { // The upper bits only refine the code.
    case SQLITE_FULL:
        return Causa::DiscoCheio;
    case SQLITE_BUSY:
        return Causa::EmUso;
    case SQLITE_NOTADB:
        return Causa::NaoEBanco;
    case SQLITE_CORRUPT:
        return Causa::Danificado;
    case SQLITE_READONLY:
        // SQLite will not write a file whose path has come to name another file, or none: a journal
        // beside that path would not belong to it. The file may well be writable.
        if (codigo == SQLITE_READONLY_DBMOVED)
            return QFileInfo::exists(arquivo) ? Causa::Substituido : Causa::Movido;
        return Causa::Protegido;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: {
        // SQLite gives no cause of its own when the system refuses a file or folder that was writable
        // when the connection opened, as one made immutable since: it cannot write the file, or create
        // its journal. Not the same `QFileInfo`: once refused, it takes an immutable file for one that is
        // missing.
        const bool protegido = !QFileInfo(arquivo).isWritable() || !QFileInfo(vgsCaminhoBase).isWritable();
        return protegido && QFileInfo::exists(arquivo) ? Causa::Protegido : Causa::Nenhuma;
    }
    default:
        return Causa::Nenhuma;
    }
}

} // namespace

Erro erroDoBanco(int codigo, const QString& descricao)
{
    // Not translated: the translations lie in the very database that has failed.
    static const QMap<Causa, QString> frases = {
        {Causa::DiscoCheio, "Não há espaço no disco do banco de dados."},
        {Causa::Protegido, "O banco de dados, ou a sua pasta, está protegido contra gravação."},
        {Causa::EmUso, "O banco de dados está em uso por outro programa. Tente outra vez."},
        {Causa::Movido, "O arquivo do banco de dados não está mais na sua pasta: foi movido, renomeado ou "
                        "apagado depois que o programa o abriu. Ponha-o de volta no mesmo lugar."},
        {Causa::Substituido, "O arquivo do banco de dados foi substituído por outro depois que o programa o "
                             "abriu. Ponha o original de volta, ou feche o programa e abra-o de novo."},
        {Causa::NaoEBanco, "O arquivo do banco de dados não é um banco de dados: foi substituído ou está "
                           "danificado."},
        {Causa::Vazio, "O arquivo do banco de dados está vazio: o seu conteúdo foi apagado depois que o "
                       "programa o abriu. Feche o programa e ponha no lugar dele a sua cópia de segurança."},
        {Causa::Danificado, "O arquivo do banco de dados está danificado. Feche o programa e ponha no lugar "
                            "dele a sua cópia de segurança."},
    };
    const QString frase = frases.value(causaDe(codigo));
    return Erro(frase.isEmpty() ? descricao : frase + "\n\n" + descricao, codigo, "SQLite");
}

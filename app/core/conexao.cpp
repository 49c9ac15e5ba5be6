#include "app/core/conexao.h"

#include "app/core/comando.h"
#include "app/core/globais.h"
#include "app/core/transacao.h"
#include "platform/erro.h"
#include "platform/texto_sql.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QSqlError>
#include <QUrl>

#include <sqlite3.h>

namespace {

constexpr char nomeDaConexao[] = "adoCon";

constexpr const char* tabelasExigidas[] = {
    "SEL_PROJETO",
    "SEL_PROJETO_ITEM",
    "SEL_PROJETO_ITEM_TIPO",
    "SEL_PROJETO_ITEM_OPCIONAL",
    "DATA_SHEET",
    "DATA_SHEET_ITEM",
    "DATA_SHEET_TIPO_ITEM",
    "DADOS_DATA_SHEET",
    "SEL_MODELO",
    "SEL_CAPACIDADE",
    "SEL_CAPACIDADE_FREQUENCIA",
    "SEL_VELOCIDADE",
    "SEL_FILA",
    "SEL_TUBO",
    "SEL_PRESSAO",
    "SEL_FREQUENCIA",
    "SEL_TIPO",
    "SEL_MODELO_TUBO_FILA",
    "SEL_MODELO_PRESSAO",
    "SEL_FATOR_HEAVY",
    "SEL_CODIGO",
    "SEL_VALOR",
    "SEL_VALOR_CAPACIDADE",
    "SEL_VALOR_FREQUENCIA",
    "SEL_TABELA",
    "SEL_MODELO_ANEXO",
    "SEQUENCIA",
    "TERMOS",
    "TERMOS_LINGUAS",
    "LINGUAS",
    "Usuarios",
    "sistemas",
    "user_sys",
};

/// The interpolated rows that this program keeps depend on the catalogue alone. Those that an older
/// program left were made from whole planes, in the order of whatever had been asked before, so they
/// would give a request other figures after other requests. They are only a cache: a file that may hold
/// them loses them, and is marked.
constexpr int cacheDoCatalogo = 1;

/// How long a statement waits for another program's lock.
constexpr int esperaPelaTrava = 10000;

/// The start waits in tries this long, so that it can say soon why it waits.
constexpr int tentativaDeAbrir = 250;

/// Opening only tries, and at once: a start must not stall for a cache, and the first run tries again.
void tentaDescartarCacheAntigo()
{
    if (sqlite3_db_readonly(conexaoNativa(adoCon), "main") == 1)
        return;
    esperaPelasTravas(adoCon, 0);
    try {
        descartaCacheAntigo();
    } catch (const Erro&) {
        // Another program's lock, a protected folder or a full disk.
    }
}

void abreEConfere(const QString& arquivo, int espera)
{
    if (!QFileInfo(arquivo).isFile())
        throw Erro("O arquivo não existe.", Erro::Arquivo);
    if (!adoCon.open())
        throw Erro("O arquivo não pode ser lido: " + adoCon.lastError().databaseText(), Erro::Arquivo);
    ignoraCaixaDosAcentos(adoCon);
    esperaPelasTravas(adoCon, espera);
    // Otherwise a savepoint copies the pages it changes to a file, which halves the speed of the engine.
    Comando("PRAGMA temp_store = MEMORY").executa();
    // Otherwise a large save writes to the file before its commit. That shuts out the readers for the rest
    // of it, or, with a reader there first, waits out the time-out again at every statement.
    // The price is memory: all that a run writes is held until then.
    Comando("PRAGMA cache_spill = OFF").executa();

    QStringList tabelas;
    for (const Linha& tabela : Comando("SELECT name FROM sqlite_master WHERE type = 'table'").consulta())
        tabelas << tabela.texto("name");
    for (const char* tabela : tabelasExigidas) {
        if (!tabelas.contains(tabela, Qt::CaseInsensitive))
            throw Erro(QString("Falta a tabela %1.").arg(tabela), Erro::Arquivo);
    }

    // The file may lie in a network folder, where only the rollback journal is safe.
    Comando("PRAGMA journal_mode = DELETE").consulta();
    Comando("PRAGMA synchronous = FULL").executa();
    tentaDescartarCacheAntigo();
    esperaPelasTravas(adoCon, esperaPelaTrava);
}

void abre(int espera)
{
    CloseConnection();
    adoCon = QSqlDatabase::addDatabase("QSQLITE", nomeDaConexao);
    adoCon.setConnectOptions("QSQLITE_OPEN_URI");
    adoCon.setDatabaseName(ConnectionString());

    const QString arquivo = vgsCaminhoBase + vgsNomeBase;
    try {
        abreEConfere(arquivo, espera);
    } catch (const Erro& erro) {
        CloseConnection();
        throw Erro("Não foi possível abrir o banco de dados SQLite\n" + arquivo + "\n\n" + erro.descricao(),
                   erro.numero(), erro.origem());
    }
}

} // namespace

QString ConnectionString()
{
    if (!vgsCaminhoBase.isEmpty() && !vgsCaminhoBase.endsWith(QDir::separator()))
        vgsCaminhoBase += QDir::separator();
    // Mode "rw" never creates the file, and still opens a write-protected one for reading.
    const QString arquivo = QFileInfo(vgsCaminhoBase + vgsNomeBase).absoluteFilePath();
    return QUrl::fromLocalFile(arquivo).toString(QUrl::FullyEncoded) + "?mode=rw";
}

void OpenConnection(const std::function<void()>& enquantoEspera)
{
    const QDeadlineTimer prazo(esperaPelaTrava);
    for (;;) {
        try {
            abre(enquantoEspera ? int(qMin<qint64>(tentativaDeAbrir, prazo.remainingTime()))
                                : esperaPelaTrava);
            return;
        } catch (const Erro& erro) {
            if (!enquantoEspera || (erro.numero() & 0xff) != SQLITE_BUSY || prazo.hasExpired())
                throw;
        }
        enquantoEspera();
    }
}

void ReopenConnection()
{
    Comando::descartaPreparados();
    adoCon.close();
    try {
        abreEConfere(vgsCaminhoBase + vgsNomeBase, esperaPelaTrava);
    } catch (const Erro&) {
        // Closed, rather than open on a file that failed its checks: the next write tries again.
        adoCon.close();
        throw;
    }
}

void reabreSeFicouGravavel()
{
    if (!adoCon.isOpen()) {
        ReopenConnection();
        return;
    }
    sqlite3* nativa = conexaoNativa(adoCon);
    if (sqlite3_db_readonly(nativa, "main") == 1 && sqlite3_get_autocommit(nativa) &&
        QFileInfo(vgsCaminhoBase + vgsNomeBase).isWritable())
        ReopenConnection();
}

void descartaCacheAntigo()
{
    const auto versao = primeira(Comando("PRAGMA user_version").consulta());
    if (versao && versao->inteiro("user_version") >= cacheDoCatalogo)
        return;
    Transacao transacao;
    Comando("DELETE FROM SEL_TABELA WHERE ind_calculado = 1").executa();
    Comando(QString("PRAGMA user_version = %1").arg(cacheDoCatalogo)).executa();
    transacao.confirma();
}

void exigeLeitura()
{
    Comando("PRAGMA schema_version").consulta();
}

void CloseConnection()
{
    Comando::descartaPreparados();
    adoCon.close();
    adoCon = {};
    QSqlDatabase::removeDatabase(nomeDaConexao);
}

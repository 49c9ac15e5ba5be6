#include "platform/texto_sql.h"

#include "platform/erro.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <QTimer>
#include <QVariant>

#include <sqlite3.h>

namespace {

QString semCaixa(const void* utf8, int bytes)
{
    return QString::fromUtf8(static_cast<const char*>(utf8), bytes).toCaseFolded();
}

QString semAcentos(const QString& texto)
{
    return texto.normalized(QString::NormalizationForm_D).removeIf([](QChar c) { return c.isMark(); });
}

/// Accents only break ties, so that Água sorts before Bomba.
int compara(void*, int bytesDeA, const void* utf8DeA, int bytesDeB, const void* utf8DeB)
{
    const QString a = semCaixa(utf8DeA, bytesDeA);
    const QString b = semCaixa(utf8DeB, bytesDeB);
    const int ordem = semAcentos(a).compare(semAcentos(b));
    return ordem != 0 ? ordem : a.compare(b);
}

/// Folds both sides and leaves the wildcards to SQLite.
void like(sqlite3_context* contexto, int, sqlite3_value** argumentos)
{
    const unsigned char* padrao = sqlite3_value_text(argumentos[0]);
    const unsigned char* texto = sqlite3_value_text(argumentos[1]);
    if (padrao && texto) {
        const int diferenca =
            sqlite3_strlike(qUtf8Printable(semCaixa(padrao, -1)), qUtf8Printable(semCaixa(texto, -1)), 0);
        sqlite3_result_int(contexto, diferenca == 0);
    }
}

/// Qt hands out the driver's own pointers in a variant that names their type.
template <typename Nativo>
Nativo* nativoDe(const QVariant& alca, const char* tipo)
{
    if (!alca.isValid()) // No driver at all: the connection was closed for good.
        return nullptr;
    if (qstrcmp(alca.typeName(), tipo) != 0)
        throw Erro(QString("O banco de dados não é SQLite (%1).").arg(alca.typeName()));
    return *static_cast<Nativo* const*>(alca.constData());
}

/// SQLite calls it again and again while another program holds the lock; `milissegundos` is the time-out.
int esperaPelaTrava(void* milissegundos, int vezes)
{
    static QDeadlineTimer prazo;
    if (vezes == 0) {
        prazo.setRemainingTime(qintptr(milissegundos));
        // The handler runs inside a statement, where no event may be handled: the hourglass goes
        // once the program is back at its events.
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            QTimer::singleShot(0, qApp, [] { QApplication::restoreOverrideCursor(); });
        }
    }
    if (prazo.hasExpired())
        return 0;
    sqlite3_sleep(int(qMin<qint64>(prazo.remainingTime(), 20)));
    return 1;
}

} // namespace

sqlite3* conexaoNativa(const QSqlDatabase& conexao)
{
    sqlite3* nativa = nativoDe<sqlite3>(conexao.driver()->handle(), "sqlite3*");
    if (!nativa)
        throw Erro("O banco de dados está fechado, pois não foi possível abri-lo outra vez.", Erro::Arquivo);
    return nativa;
}

sqlite3_stmt* comandoNativo(const QSqlQuery& consulta)
{
    return nativoDe<sqlite3_stmt>(consulta.result()->handle(), "sqlite3_stmt*");
}

void ignoraCaixaDosAcentos(const QSqlDatabase& conexao)
{
    sqlite3* nativa = conexaoNativa(conexao);
    sqlite3_create_collation(nativa, "NOCASE", SQLITE_UTF8, nullptr, compara);
    sqlite3_create_function(nativa, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, like, nullptr,
                            nullptr);
}

void esperaPelasTravas(const QSqlDatabase& conexao, int milissegundos)
{
    sqlite3_busy_handler(conexaoNativa(conexao), milissegundos > 0 ? esperaPelaTrava : nullptr,
                         reinterpret_cast<void*>(qintptr(milissegundos)));
}

/*
 * Gives each test its own copy of the database and the helpers to query it. The constructor resets
 * the shared globals before it reads the settings and connects, so nothing carries over from an
 * earlier test. The helpers work on that one open connection.
 */
#include "tests/support/banco_de_teste.h"

#include "app/core/comando.h"
#include "app/core/conexao.h"
#include "app/core/configuracao.h"
#include "app/core/globais.h"
#include "platform/texto_sql.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

BancoDeTeste::BancoDeTeste() : mPasta(BUILD_FOLDER "/pasta de seleção-XXXXXX")
{
    if (!QFile::copy(DELIVERED_DATABASE, arquivo()))
        qFatal("The delivered database could not be copied.");
    vgsPastaPrograma = pasta();
    vgnIdioma = Idioma::Portugues;
    vgsLogin = vgsNomeUsuario = {};
    sLeConfiguracao();
    OpenConnection();
}

BancoDeTeste::~BancoDeTeste()
{
    CloseConnection();
}

QString linhasDe(const QString& sql, const Valores& valores)
{
    QStringList linhas;
    Comando(sql).percorre(valores, [&](const QSqlQuery& linha) {
        QStringList campos;
        for (int i = 0; i < linha.record().count(); ++i)
            campos << (linha.isNull(i) ? "NULL" : linha.value(i).toString());
        linhas << campos.join('|');
    });
    return linhas.join("; ");
}

// No row, or a NULL, gives 0, because text that is no number converts to 0.
double numeroDe(const QString& sql, const Valores& valores)
{
    return linhasDe(sql, valores).section(';', 0, 0).section('|', 0, 0).toDouble();
}

Recusa::Recusa(const QString& evento)
{
    // A TEMP trigger belongs to the connection and leaves the file alone. Its fixed name allows
    // one Recusa at a time.
    ExecuteSQL("CREATE TEMP TRIGGER recusa BEFORE " + evento + " BEGIN SELECT RAISE(ABORT, 'recusado'); END");
}

Recusa::~Recusa()
{
    ExecuteSQL("DROP TRIGGER recusa");
}

bool haTransacaoAberta()
{
    return !sqlite3_get_autocommit(conexaoNativa(adoCon));
}

bool estaTraduzido(const QString& termo)
{
    // One row for each of the two languages makes 2.
    return numeroDe(R"(SELECT count(*) FROM TERMOS JOIN TERMOS_LINGUAS USING (ID_TERMO)
                       WHERE TERMO = ? AND ID_LINGUA IN (2, 3) AND TRADUCAO <> '')",
                    {termo}) == 2;
}

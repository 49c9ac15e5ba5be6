/*
 * Follows the database layer from the configuration file to the running statement: which settings
 * are read, which files are accepted or upgraded, and how errors, transactions and text comparison
 * behave. Each test makes its own BancoDeTeste and often replaces its files. The settings are
 * global, so a changed configuration file counts only after sLeConfiguracao, which has to run
 * before OpenConnection.
 */
#include "app/core/conexao.h"
#include "app/core/configuracao.h"
#include "app/core/contexto.h"
#include "app/core/globais.h"
#include "app/core/transacao.h"
#include "tests/support/banco_de_teste.h"

#include <QTest>

namespace {

// Replaces what the file held. The QFile closes as it goes out of scope, so the content is on file
// before the caller reads it.
void grava(const QString& caminho, const QByteArray& conteudo)
{
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(conteudo);
}

// A file that is not there gives nullopt, an empty one an empty array. The refusal test needs the
// two kept apart.
std::optional<QByteArray> conteudoDe(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? std::optional(arquivo.readAll()) : std::nullopt;
}

} // namespace

class ConexaoTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheConfiguration()
    {
        BancoDeTeste banco;
        QCOMPARE(vgsEmpresa, "SOLVERA");

        // In order: an empty value and an absent key have different defaults; names match whatever
        // their case and surrounding spaces, after a UTF-8 mark, and the first of two equal keys
        // wins, with its value running past a second "="; bytes that are not UTF-8 are read as
        // Windows-1252 and the quotes dropped; 45 characters are cut to 39.
        const std::pair<QByteArray, QString> casos[] = {
            {"[inicio]\nEmpresa=", "SOLVERA Zurereva"},
            {"[outra]\nEmpresa=X\n[inicio]\n;Empresa=Y", "SOLVERA"},
            {"\xEF\xBB\xBF[ INICIO ]\r\n EMPRESA = Ar, Água\\Frio=1 \r\nempresa=segunda", "Ar, Água\\Frio=1"},
            {"[inicio]\nEmpresa=\"Climatiza\xE7\xE3o \x96 \x80\"", "Climatização – €"},
            {"[inicio]\nEmpresa=" + QByteArray(45, 'x'), QString(39, 'x')},
        };
        for (const auto& [ini, empresa] : casos) {
            grava(banco.pasta() + "/virudizuvoz.ini", ini);
            sLeConfiguracao();
            QCOMPARE(vgsEmpresa, empresa);
        }
    }

    void opensTheConfiguredFile()
    {
        BancoDeTeste banco;
        // Space, #, % and ? are ordinary in a folder name but have a meaning in a URI, where an
        // unescaped path would be cut or misread.
        const QString pasta = banco.pasta() + "/rede #1, 50%?";
        // The file is moved, not copied, so the query below can be answered only from the
        // configured folder.
        QVERIFY(QDir().mkdir(pasta) && QFile::rename(banco.arquivo(), pasta + "/obras.db"));
        grava(banco.pasta() + "/virudizuvoz.ini",
              ("[inicio]\nmdbpath=" + pasta + "\nnombase=obras.db").toUtf8());
        sLeConfiguracao();
        OpenConnection();
        // The setting was written without the final slash; reading it adds one.
        QCOMPARE(vgsCaminhoBase, pasta + '/');
        QCOMPARE(numeroDe("SELECT count(*) FROM SEL_TIPO"), 2);
    }

    void refusesWhatIsNotOurDatabaseAndLeavesItAlone()
    {
        BancoDeTeste banco;
        // Leaves a valid SQLite file that lacks one table, the first of the four contents tried.
        // The others are an empty file, bytes that are no database, and no file at all.
        ExecuteSQL("DROP TABLE SEL_TABELA");
        const std::optional<QByteArray> conteudos[] = {conteudoDe(banco.arquivo()), QByteArray(""),
                                                       QByteArray(5000, 'x'), std::nullopt};
        for (const auto& conteudo : conteudos) {
            QFile::remove(banco.arquivo());
            if (conteudo)
                grava(banco.arquivo(), *conteudo);
            const auto erro = erroDe([] { OpenConnection(); });
            QVERIFY(erro && erro->descricao().contains(banco.arquivo()));
            // The comparison covers absence too: SQLite by default creates a file it does not
            // find, and here none may appear.
            QVERIFY(conteudoDe(banco.arquivo()) == conteudo);
        }
    }

    void aFileOfAnOlderVersionLosesItsInterpolatedRowsOnce()
    {
        BancoDeTeste banco;
        // Rows per ind_calculado, then the file's version, as in "0|N; version|1". One comparison
        // thus covers both the rows and the version.
        const auto contagem = [] {
            return linhasDe("SELECT ind_calculado, count(*) FROM SEL_TABELA GROUP BY 1 UNION ALL"
                            " SELECT 'version', user_version FROM pragma_user_version");
        };
        // Adding 0.5 to nro_as sets the copies apart from their sources, and the closing 1 marks
        // them as calculated.
        const QString copias =
            "INSERT INTO SEL_TABELA SELECT cod_capacidade, cod_tipo, cod_velocidade, cod_fila,"
            " nro_at, nro_av, nro_as + 0.5, nro_au, CT, CS, PC, VZ, 1 FROM SEL_TABELA"
            " WHERE ind_calculado = 0 AND cod_capacidade = 4";
        const QString soCatalogo = contagem();
        QVERIFY(soCatalogo.startsWith("0|") && soCatalogo.endsWith("; version|1"));
        ExecuteSQL(copias);
        const QString comCopias = contagem();
        // Version 0 makes the file pass for an older one. The next opening must drop the copies
        // and set the version back to 1; the opening after that finds version 1 and must leave the
        // same copies in place.
        ExecuteSQL("PRAGMA user_version = 0");

        OpenConnection();
        QCOMPARE(contagem(), soCatalogo);
        ExecuteSQL(copias);
        OpenConnection();
        QCOMPARE(contagem(), comCopias);
        QVERIFY(comCopias.contains("; 1|"));
    }

    void anErrorCarriesItsStatement()
    {
        BancoDeTeste banco;
        // The %1 is there to show that the statement reaches the error text as typed, not taken
        // for a placeholder.
        const auto erro = erroDe([] { OpenSnapshot("SELECT %1 FROM"); });
        QVERIFY(erro && erro->descricao().contains("syntax error"));
        QCOMPARE(erro->origem(), "SQLite<br>[Database.bas]  OpenSnapshot(SELECT %1 FROM) [on " +
                                     MachineName() + " version 1.1.0]");
        // A failure after the first row must not pass for the end of the rows.
        QVERIFY(erroDe(
            [] { OpenSnapshot("SELECT abs(column1) FROM (VALUES (1), (-9223372036854775807 - 1))"); }));
    }

    void aPreparedStatementServesAgainAfterAFailure()
    {
        BancoDeTeste banco;
        const auto insere = [](int chave) {
            return ExecuteSQL("INSERT INTO SEL_TIPO VALUES (?, 'x')", {chave});
        };
        // Key 1 is already in the table, so this insert fails. The next one runs the same SQL text
        // with another key and must report one row.
        QVERIFY(erroDe([&] { insere(1); }));
        QCOMPARE(insere(3), 1);
    }

    void transactionsNest()
    {
        BancoDeTeste banco;
        const auto insere = [](int chave) {
            ExecuteSQL("INSERT INTO SEL_PROJETO (cod_projeto) VALUES (?)", {chave});
        };
        // In the first pass the outer transaction is abandoned, which also undoes the row that the
        // inner one had confirmed; otherwise key 1 would be taken in the second pass. There the
        // outer one is confirmed, and only row 2, left unconfirmed inside, is lost.
        for (const bool confirma : {false, true}) {
            Transacao externa;
            {
                Transacao confirmada;
                insere(1);
                confirmada.confirma();
            }
            {
                Transacao abandonada;
                insere(2);
            }
            if (confirma)
                externa.confirma();
        }
        QCOMPARE(linhasDe("SELECT cod_projeto FROM SEL_PROJETO"), "1");
        QVERIFY(!haTransacaoAberta());
    }

    void textIgnoresTheCaseOfAccentedLetters()
    {
        BancoDeTeste banco;
        ExecuteSQL("INSERT INTO SEL_VELOCIDADE VALUES (4, 'ágil'), (5, 'mínima'), (6, 'MEIA')");
        // É matches é, but E does not: MEIA stays out.
        QCOMPARE(linhasDe("SELECT dsc_velocidade FROM sel_velocidade WHERE dsc_velocidade LIKE 'MÉ%'"),
                 "Média");
        // Accented letters sort with their plain ones: "ág" comes before "Al", and "Méd" before
        // "MEI".
        QCOMPARE(linhasDe("SELECT dsc_velocidade FROM sel_velocidade ORDER BY dsc_velocidade"),
                 "ágil; Alta; Baixa; Média; MEIA; mínima");
    }
};

QTEST_GUILESS_MAIN(ConexaoTest)
#include "conexao_test.moc"

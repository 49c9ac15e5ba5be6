/*
 * Runs the table objects against a real database: writing, reading, listing, deleting and drawing
 * keys. Each test opens its own BancoDeTeste, while projetoCompleto and contagens set up and
 * measure whole projects. The program has its own main because one test starts this same
 * executable twice with --draw-keys; in that mode it prints keys and ends without running any
 * test.
 */
#include "app/core/conexao.h"
#include "app/core/configuracao.h"
#include "app/core/globais.h"
#include "app/core/tabelas.h"
#include "tests/support/banco_de_teste.h"

#include <QProcess>
#include <QTest>

namespace {

// Used on both sides: each child draws this many, and the parent expects twice as many different
// keys, 200.
constexpr int chavesPorProcesso = 100;

/// A project with a row in every table that it can own.
int projetoCompleto()
{
    const int projeto = cldbSEL_PROJETO.Insert({});
    cldbDATA_SHEET.Insert({projeto}, {{"nro_au", 19}});
    cldbDATA_SHEET_ITEM.Insert({projeto, TipoItem::TBS}, {{"step", "0,5"}});
    cldbDADOS_DATA_SHEET.Insert({projeto, 1, 1, 7, 5, 26.1f}, {{"CT", 1000}});
    // Two items for each project. In a new database the first project gets items 1 and 2, the
    // second 3 and 4, and the deletion test counts on these numbers.
    for (const int quarto : {1, 2}) {
        const int item = cldbSEL_PROJETO_ITEM.Insert({{"cod_projeto", projeto}, {"nroquarto", quarto}});
        cldbSEL_PROJETO_ITEM_TIPO.Insert({Tipo::Refrigeracao, item}, {{"nro_at", 7}});
        cldbSEL_PROJETO_I_OP.Insert({item, 5}, {{"cod_valor", 2}});
    }
    return projeto;
}

// One count after another, without separators, in the order of the list: two complete projects
// give "2222444". It stays readable only while each count has one digit.
QString contagens()
{
    QString texto;
    for (const QString tabela : {"SEL_PROJETO", "DATA_SHEET", "DATA_SHEET_ITEM", "DADOS_DATA_SHEET",
                                 "SEL_PROJETO_ITEM", "SEL_PROJETO_ITEM_TIPO", "SEL_PROJETO_ITEM_OPCIONAL"})
        texto += linhasDe("SELECT count(*) FROM " + tabela);
    return texto;
}

} // namespace

class TabelasTest : public QObject {
    Q_OBJECT

private slots:
    void omittedDiffersFromNull()
    {
        BancoDeTeste banco;
        const int projeto =
            cldbSEL_PROJETO.Insert({{"dsc_projeto", " Hotel "}, {"nom_cliente", "Ana"}, {"nroquarto", 3}});
        // A blank text and an empty value both store NULL, whereas dsc_projeto, not mentioned,
        // keeps its content. Field names match in any case.
        QCOMPARE(
            cldbSEL_PROJETO.Update({projeto}, {{"nom_cliente", "  "}, {"NROQUARTO", {}}, {"cod_pressao", 2}}),
            1);
        QCOMPARE(linhasDe("SELECT dsc_projeto, nom_cliente, nroquarto, cod_pressao FROM SEL_PROJETO"),
                 "Hotel|NULL|NULL|2");
        // A key that does not exist is no error: no row is changed and no record comes back.
        QCOMPARE(cldbSEL_PROJETO.Update({99}, {{"nroquarto", 1}}), 0);
        QVERIFY(!cldbSEL_PROJETO.Registro({99}));
        // These are errors: an update with no fields, an insert that gives cod_pressao, which
        // Update accepted above, and a fraction for a whole number, which is not rounded.
        QVERIFY(erroDe([&] { cldbSEL_PROJETO.Update({projeto}, {}); }));
        QVERIFY(erroDe([&] { cldbSEL_PROJETO.Insert({{"cod_pressao", 2}}); }));
        QVERIFY(erroDe([&] { cldbSEL_PROJETO.Update({projeto}, {{"nroquarto", 2.5}}); }));
    }

    void aDateIsStoredTheSameInEveryLanguage()
    {
        BancoDeTeste banco;
        // Both texts mean 5 March: English puts the month first, Spanish the day. They must be
        // stored alike, and like the QDate beside them.
        for (const auto& [idioma, digitada] :
             {std::pair{Idioma::Ingles, "03/05/2026"}, {Idioma::Espanhol, "05/03/2026"}}) {
            vgnIdioma = idioma;
            const int projeto =
                cldbSEL_PROJETO.Insert({{"dat_projeto", digitada}, {"dat_alteracao", QDate(2026, 3, 5)}});
            QCOMPARE(linhasDe("SELECT dat_projeto, dat_alteracao FROM SEL_PROJETO WHERE cod_projeto = ?",
                              {projeto}),
                     "2026-03-05|2026-03-05");
        }
        // The loop leaves the language at Spanish, so this reads as 31 February. A day that does
        // not exist becomes the SQL word NULL, not an error.
        QCOMPARE(SqlDate("31/02/2026"), "NULL");
    }

    void hostileTextChangesNoStatement()
    {
        BancoDeTeste banco;
        const int outro = cldbSEL_PROJETO.Insert({{"dsc_projeto", "outro"}});
        for (const QString hostil :
             {"x'); DELETE FROM SEL_PROJETO; --", "1 OR 1=1", "' OR ''='", "%1 %2 ? :a [\"", "1.234,5"}) {
            // The same text also goes to a date column. It is no date, yet the insert must still
            // succeed.
            const int projeto = cldbSEL_PROJETO.Insert({{"dsc_projeto", hostil}, {"dat_projeto", hostil}});
            QCOMPARE(cldbSEL_PROJETO.Update({projeto}, {{"obs_projeto", hostil}}), 1);
            QCOMPARE(cldbSEL_PROJETO.Registro({projeto})->texto("DSC_PROJETO"), hostil);
            QCOMPARE(cldbSEL_PROJETO.Registro({projeto})->texto("obs_projeto"), hostil);

            QCOMPARE(erroDe([&] {
                         cldbSEL_PROJETO.Update({projeto}, {{"nroquarto", hostil}});
                     })->numero(),
                     Erro::TipoIncompativel);
            QCOMPARE(erroDe([&] { cldbSEL_MODELO.Delete({hostil}); })->numero(), Erro::TipoIncompativel);
            // A pair of names not seen before starts its counter at 1. The Delete must then find
            // exactly that one row, whatever the names contain.
            QCOMPARE(cldbSEQUENCIA.PROCURA_CHAVE(hostil, hostil), 1);
            QCOMPARE(cldbSEQUENCIA.Delete({hostil, hostil}), 1);
        }
        // Had any of the texts run as SQL, the other project or some of the three models would be
        // gone.
        QVERIFY(cldbSEL_PROJETO.Registro({outro}));
        QCOMPARE(cldbSEL_MODELO.Listagem().size(), 3u);
    }

    void listsOverTheJoins()
    {
        BancoDeTeste banco;
        projetoCompleto();
        // The first text filters and the second sorts, so room 2 comes first. The value of nro_at
        // is stored with the item's type, not with the item, and arrives through the join.
        const Recordset itens = cldbSEL_PROJETO_ITEM.ListagemCompleta({"nroquarto > 0", "nroquarto DESC"});
        QCOMPARE(itens.size(), 2u);
        QCOMPARE(itens[0].inteiro("nroquarto"), 2);
        QCOMPARE(itens[0].real("nro_at"), 7);
        QCOMPARE(cldbSEL_MODELO_ANEXO.ListagemCompleta().at(0).texto("dsc_modelo"), "Amostra A - Dutado");
        // The row was stored with 26.1f, which differs from the double 26.1 after a few decimals;
        // the lookup must find it all the same.
        QCOMPARE(cldbDADOS_DATA_SHEET.Registro({1, 1, 1, 7, 5, 26.1})->real("CT"), 1000);
    }

    void aRefusedInsertSpendsNoKey()
    {
        BancoDeTeste banco;
        const int primeiro = cldbSEL_PROJETO.Insert({});
        // Each set fails for its own reason: text for a number, a null character, an unknown
        // column, a column that Insert does not take, a fraction for a whole number. The next good
        // insert must still get the key right after primeiro.
        for (const Campos& campos :
             {Campos{{"nroquarto", "três"}}, Campos{{"dsc_projeto", QString(QChar(0))}},
              Campos{{"coluna_que_nao_ha", 1}}, Campos{{"cod_pressao", 2}}, Campos{{"nroquarto", 2.5}}})
            QVERIFY(erroDe([&] { cldbSEL_PROJETO.Insert(campos); }));
        QCOMPARE(cldbSEL_PROJETO.Insert({}), primeiro + 1);
    }

    void aCounterNeverWrapsOrRestarts()
    {
        BancoDeTeste banco;
        // The catalogue already holds three speeds, so the first key drawn is 4.
        QCOMPARE(cldbSEL_VELOCIDADE.Insert({}), 4);
        const Valores par{"SEL_VELOCIDADE", "cod_velocidade"};
        // One more than 2147483647 would wrap to a negative key, and an empty counter would start
        // over at keys already in use. Both must be refused, with the counter left as it was.
        for (const Valor& contador : {Valor(2147483647), Valor()}) {
            cldbSEQUENCIA.Update(par, {{"contador", contador}});
            const auto erro = erroDe([] { cldbSEL_VELOCIDADE.Insert({}); });
            QVERIFY(erro && erro->origem().contains("[DB.SEQUENCIA]  PROCURA_CHAVE"));
            QCOMPARE((*cldbSEQUENCIA.Registro(par))["contador"].toInt(), contador.variante().toInt());
        }
    }

    void twoProcessesNeverDrawTheSameKey()
    {
        BancoDeTeste banco;
        QProcess processos[2];
        // Both are started before either is waited for, so that their draws can overlap.
        for (QProcess& processo : processos)
            processo.start(QCoreApplication::applicationFilePath(), {"--draw-keys", banco.pasta()});
        QSet<QByteArray> chaves;
        // The set drops repeated keys, so it reaches 200 only if no key was printed twice.
        for (QProcess& processo : processos) {
            QVERIFY(processo.waitForFinished(120'000) && processo.exitCode() == 0);
            for (const QByteArray& chave : processo.readAllStandardOutput().trimmed().split('\n'))
                chaves << chave;
        }
        QCOMPARE(chaves.size(), 2 * chavesPorProcesso);
    }

    void aProjectIsDeletedWholeOrNotAtAll()
    {
        BancoDeTeste banco;
        // The first project is there to stay; its rows must survive the deletion of the second.
        projetoCompleto();
        const int projeto = projetoCompleto();
        {
            // Item 4 is the last one of the second project, so the refusal strikes when the
            // deletion is already under way. The counts must then be those of two whole projects.
            const Recusa recusa("DELETE ON SEL_PROJETO_ITEM_OPCIONAL WHEN old.cod_item = 4");
            const auto erro = erroDe([&] { cldbSEL_PROJETO.Delete(projeto); });
            QVERIFY(erro);
            // The trail holds the source of the error, then the statement, then the method that
            // called it.
            const QStringList rastro = erro->origem().split("<br>");
            QCOMPARE(rastro.size(), 3);
            QVERIFY(
                rastro[1].startsWith("[Database.bas]  ExecuteSQL( DELETE FROM SEL_PROJETO_ITEM_OPCIONAL"));
            QVERIFY(rastro[2].startsWith("[DB.SEL_PROJETO]  Delete [on "));
            QVERIFY(!haTransacaoAberta());
            QCOMPARE(contagens(), "2222444");
        }
        QCOMPARE(cldbSEL_PROJETO.Delete(projeto), 1);
        QCOMPARE(contagens(), "1111222");
        QCOMPARE(cldbSEL_PROJETO.Delete(projeto), 0);
        // The key of a deleted project is not given out again.
        QCOMPARE(cldbSEL_PROJETO.Insert({}), projeto + 1);
    }
};

int main(int argc, char** argv)
{
    const QCoreApplication aplicacao(argc, argv);
    if (aplicacao.arguments().value(1) == "--draw-keys") {
        // The order matters: the folder received from the parent leads to the configuration, and
        // that to the database the two children share.
        vgsPastaPrograma = aplicacao.arguments().value(2);
        sLeConfiguracao();
        OpenConnection();
        for (int i = 0; i < chavesPorProcesso; ++i)
            printf("%d\n", cldbSEQUENCIA.PROCURA_CHAVE("SEL_PROJETO", "cod_projeto"));
        CloseConnection();
        return 0;
    }
    TabelasTest teste;
    // qExec returns the number of failed tests, so 0 means success.
    return QTest::qExec(&teste, argc, argv);
}
#include "tabelas_test.moc"

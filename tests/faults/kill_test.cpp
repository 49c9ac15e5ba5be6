#include "app/core/tabelas.h"
#include "platform/texto_sql.h"
#include "tests/faults/chamada_desviada.h"
#include "tests/faults/outro_programa.h"
#include "tests/faults/trabalhos.h"

#include <QRandomGenerator>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Moments are counted rather than timed, so that a seed gives the same ones on any machine under any
// load. A clock would also seldom hit the writes, which are brief and the only thing that can do harm.
enum Momento : char {
    AntesDeUmComando = 'c',
    AoEscreverNoJournal = 'j',
    AoEscreverNoBanco = 'b',
    LogoAposUmCommit = '!',
};

/// Does a job and is killed at the moment of that number. If there is none, it prints those that passed.
void trabalhaAteMorrer(Programa& programa, const QStringList& argumentos)
{
    const Trabalho& trabalho = trabalhoChamado(argumentos[0]);
    trabalho.prepara(programa);

    QByteArray momentos;
    std::function passa = [&, fatal = argumentos[1].toInt()](Momento momento) {
        if (momentos.size() == fatal)
            std::raise(SIGKILL);
        momentos += momento;
    };
    struct stat banco;
    stat(QFile::encodeName(vgsCaminhoBase + vgsNomeBase), &banco);
    const EscritaDesviada escrita(
        "pwrite64", [&](int arquivo, const void* dados, size_t bytes, off64_t onde) {
            struct stat alvo;
            fstat(arquivo, &alvo);
            passa(alvo.st_ino == banco.st_ino ? AoEscreverNoBanco : AoEscreverNoJournal);
            return pwrite64(arquivo, dados, bytes, onde);
        });
    const ChamadaDesviada<int, const char*> fimDoJournal("unlink", [&](const char* caminho) {
        const int resultado = unlink(caminho);
        passa(LogoAposUmCommit);
        return resultado;
    });
    sqlite3_trace_v2(
        conexaoNativa(adoCon), SQLITE_TRACE_STMT,
        [](unsigned, void* funcao, void*, void*) {
            (*static_cast<decltype(passa)*>(funcao))(AntesDeUmComando);
            return 0;
        },
        &passa);
    programa.clica(trabalho.botao);
    sqlite3_trace_v2(conexaoNativa(adoCon), 0, nullptr, nullptr);
    std::fputs(momentos, stdout);
}

/// SQLite fills in the journal's header just before it changes the database.
bool journalQuente(const QString& banco)
{
    QFile journal(banco + "-journal");
    return journal.open(QFile::ReadOnly) && journal.read(1) == "\xd9";
}

} // namespace

class KillTest : public QObject {
    Q_OBJECT

private slots:
    void everySaveIsWholeOrAbsent_data()
    {
        QTest::addColumn<int>("gravacoes");
        QTest::newRow("selection") << 2; // The entries, and then the run.
        QTest::newRow("data sheet") << 2;
        QTest::newRow("import") << 1;
        QTest::newRow("ticked project") << 1;
    }

    void everySaveIsWholeOrAbsent()
    {
        QFETCH(int, gravacoes);
        const Trabalho& trabalho = trabalhoChamado(QTest::currentDataTag());
        Programa programa;
        povoa(programa);
        QList<QStringList> estados{retrato()};
        OutroPrograma ensaio({trabalho.nome, "-1"});
        QVERIFY(ensaio.waitForFinished(-1) && ensaio.exitCode() == 0);
        const QByteArray momentos = ensaio.readAll();
        QCOMPARE(momentos.count(LogoAposUmCommit), gravacoes);

        // First at the end of each commit, which shows the states that are whole.
        QHash<char, QList<qsizetype>> porTipo;
        for (qsizetype i = 0; i < momentos.size(); ++i)
            porTipo[momentos[i]] << i;
        QList<qsizetype> fatais = porTipo[LogoAposUmCommit];
        QRandomGenerator acaso(9);
        for (int i = 0; formaLonga() ? fatais.size() < 200 : i < 2; ++i) {
            const Momento tipos[] = {AoEscreverNoBanco, AntesDeUmComando, AoEscreverNoJournal,
                                     AntesDeUmComando};
            const QList<qsizetype> candidatos = porTipo[tipos[i % std::size(tipos)]];
            fatais << candidatos[acaso.bounded(candidatos.size())];
        }

        int quentes = 0;
        QList<int> vezes(gravacoes + 1);
        for (const qsizetype fatal : fatais) {
            povoa(programa);
            OutroPrograma vitima({trabalho.nome, QString::number(fatal)});
            QVERIFY(vitima.waitForFinished(-1));
            QCOMPARE(vitima.exitStatus(), QProcess::CrashExit);
            QCOMPARE(vitima.exitCode(), SIGKILL);
            quentes += journalQuente(programa.banco.arquivo());

            OpenConnection(); // As at the program's next start.
            const qsizetype gravadas = momentos.left(fatal + 1).count(LogoAposUmCommit);
            if (gravadas == estados.size())
                estados << retrato();
            QCOMPARE(retrato(), estados[gravadas]);
            QCOMPARE(defeitosDoBanco(), QStringList());
            QCOMPARE(trabalho.feito(), gravadas == gravacoes);
            ++vezes[gravadas];

            const Trabalho& seguinte = trabalho.execucao ? trabalho : trabalhoChamado("selection");
            // Results from before an import are those of the old catalogue, until their project runs again.
            cldbSEL_PROJETO.Delete(projetoCalculado);
            seguinte.prepara(programa);
            programa.clica(seguinte.botao);
            QVERIFY(seguinte.feito());
            QCOMPARE(resultadosErrados(), QStringList());
        }
        qInfo() << fatais.size() << "kills among" << momentos.size() << "moments;" << quentes
                << "left a hot journal; by saves made:" << vezes;
        QVERIFY(quentes > 0);
    }
};

int main(int argc, char** argv)
{
    return testaComOutroPrograma<KillTest>(argc, argv, trabalhaAteMorrer);
}

#include "kill_test.moc"

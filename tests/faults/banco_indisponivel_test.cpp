#include "app/core/conexao.h"
#include "app/core/pastas.h"
#include "app/engine/regra.h"
#include "platform/texto_sql.h"
#include "tests/faults/chamada_desviada.h"
#include "tests/faults/trabalhos.h"

#include <QApplication>
#include <QTemporaryFile>
#include <QThread>

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

const QString cheio = "Não há espaço no disco do banco de dados.\n\ndatabase or disk is full";
const QString soLeitura = "O banco de dados, ou a sua pasta, está protegido contra gravação.\n\nattempt to "
                          "write a readonly database";
const QString protegido = "O banco de dados, ou a sua pasta, está protegido contra gravação.";
const QString emUso =
    "O banco de dados está em uso por outro programa. Tente outra vez.\n\ndatabase is locked";
const QString movido =
    "O arquivo do banco de dados não está mais na sua pasta: foi movido, renomeado ou "
    "apagado depois que o programa o abriu. Ponha-o de volta no mesmo lugar.\n\nattempt to "
    "write a readonly database";
const QString substituido =
    "O arquivo do banco de dados foi substituído por outro depois que o programa o abriu. "
    "Ponha o original de volta, ou feche o programa e abra-o de novo.\n\nattempt to "
    "write a readonly database";
const QString naoEBanco = "O arquivo do banco de dados não é um banco de dados: foi substituído ou está "
                          "danificado.\n\nfile is not a database";
// SQLite's own words after these name whichever table the save reached first.
const QString vazio =
    "O arquivo do banco de dados está vazio: o seu conteúdo foi apagado depois que o programa "
    "o abriu. Feche o programa e ponha no lugar dele a sua cópia de segurança.";
const QString danificado =
    "O arquivo do banco de dados está danificado. Feche o programa e ponha no lugar dele "
    "a sua cópia de segurança.";

/// Each of these keeps the program from saving for as long as it lives.
struct Causa {
    virtual ~Causa() = default;
};

/// Files grow by so many bytes, and then the system answers as on a full disk. A page limit would not
/// stop a save that fits in the file, and a size limit on the process gives another error.
class DiscoCheio : public Causa {
public:
    explicit DiscoCheio(qint64 livres) : mLivres(livres) {}

private:
    qint64 mLivres;
    EscritaDesviada mEscrita{"pwrite64", [this](int arquivo, const void* dados, size_t bytes, off64_t onde) {
                                 struct stat alvo;
                                 fstat(arquivo, &alvo);
                                 const qint64 amais = qMax<qint64>(0, onde + bytes - alvo.st_size);
                                 if (amais > mLivres) {
                                     errno = ENOSPC;
                                     return ssize_t(-1);
                                 }
                                 mLivres -= amais;
                                 return pwrite64(arquivo, dados, bytes, onde);
                             }};
};

/// A file or folder without write permission, from the moment the program opened the database.
class SemPermissao : public Causa {
public:
    explicit SemPermissao(const QString& caminho) : mCaminho(caminho), mModo(QFile::permissions(caminho))
    {
        QFile::setPermissions(caminho, mModo & ~(QFile::WriteOwner | QFile::WriteUser));
        usaPrivilegios(false);
        ReopenConnection();
    }

    ~SemPermissao() override
    {
        usaPrivilegios(true);
        QFile::setPermissions(mCaminho, mModo);
    }

private:
    /// Without its capabilities, root obeys permissions like anyone else.
    static void usaPrivilegios(bool usa)
    {
        __user_cap_header_struct cabecalho{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct dados[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &cabecalho, dados);
        dados[0].effective = usa ? dados[0].permitted : 0;
        syscall(SYS_capset, &cabecalho, dados);
    }

    QString mCaminho;
    QFile::Permissions mModo;
};

/// A file or folder made immutable while the program has it open, which even root cannot write.
class Imutavel : public Causa {
public:
    explicit Imutavel(const QString& caminho) : mArquivo(open(QFile::encodeName(caminho), O_RDONLY))
    {
        ioctl(mArquivo, FS_IOC_GETFLAGS, &mMarcas);
        int imutavel = mMarcas | FS_IMMUTABLE_FL;
        if (ioctl(mArquivo, FS_IOC_SETFLAGS, &imutavel) != 0)
            qFatal("This file system cannot make %s immutable.", qPrintable(caminho));
    }

    /// It takes a privilege, and a file system that knows the flag.
    static bool possivel()
    {
        QTemporaryFile arquivo(QDir::currentPath() + "/imutavel-XXXXXX");
        if (!arquivo.open())
            return false;
        int marcas = 0;
        ioctl(arquivo.handle(), FS_IOC_GETFLAGS, &marcas);
        int imutavel = marcas | FS_IMMUTABLE_FL;
        const bool feito = ioctl(arquivo.handle(), FS_IOC_SETFLAGS, &imutavel) == 0;
        ioctl(arquivo.handle(), FS_IOC_SETFLAGS, &marcas);
        return feito;
    }

    ~Imutavel() override
    {
        ioctl(mArquivo, FS_IOC_SETFLAGS, &mMarcas);
        close(mArquivo);
    }

private:
    int mArquivo;
    int mMarcas = 0;
};

/// The file moved away from its folder while the program has it open, and put back after.
class Movido : public Causa {
public:
    explicit Movido(const QString& caminho) : mCaminho(caminho)
    {
        QVERIFY(QFile::rename(caminho, guardado()));
    }
    ~Movido() override
    {
        QFile::remove(mCaminho);
        QFile::rename(guardado(), mCaminho);
    }

protected:
    QString mCaminho;

private:
    QString guardado() const { return mCaminho + ".movido"; }
};

/// In the file's place, another that is not a database.
class Substituido : public Movido {
public:
    explicit Substituido(const QString& caminho) : Movido(caminho) { gravaArquivo(caminho, naoEUmBanco()); }

    static QByteArray naoEUmBanco() { return QByteArray("Uma lista de compras\n").repeated(200); }
};

/// The file itself changed in place, and written back after.
class Sobrescrito : public Causa {
public:
    /// `muda` gives what the file holds meanwhile.
    Sobrescrito(const QString& caminho, QByteArray (*muda)(const QByteArray& conteudo)) : mArquivo(caminho)
    {
        QVERIFY(mArquivo.open(QFile::ReadWrite));
        mConteudo = mArquivo.readAll();
        reescreve(muda(mConteudo));
    }
    ~Sobrescrito() override { reescreve(mConteudo); }

    /// What is not a database.
    static QByteArray outraCoisa(const QByteArray&) { return Substituido::naoEUmBanco(); }
    /// Only the first page is left, which names tables that lie beyond it.
    static QByteArray cortado(const QByteArray& conteudo) { return conteudo.first(4096); }
    /// Every page after the first filled with what no page holds.
    static QByteArray estragado(const QByteArray& conteudo)
    {
        return conteudo.first(4096) + QByteArray(conteudo.size() - 4096, '\xA5');
    }

protected:
    void reescreve(const QByteArray& conteudo)
    {
        mArquivo.resize(0);
        mArquivo.seek(0);
        mArquivo.write(conteudo);
        mArquivo.flush();
    }

    QFile mArquivo;
    QByteArray mConteudo;
};

/// The file emptied. A connection that has read it so takes it for a new database until it is opened
/// anew, however it is put back; so the user closes the program first, and opens it again after.
class Esvaziado : public Sobrescrito {
public:
    explicit Esvaziado(const QString& caminho)
        : Sobrescrito(caminho, [](const QByteArray&) { return QByteArray(); })
    {}
    ~Esvaziado() override
    {
        reescreve(mConteudo);
        ReopenConnection();
    }
};

/// How often the program would have waited out its whole time-out.
int esperas = 0;

/// Counts the waits for a lock instead of waiting, until the connection is opened anew.
void contaEsperas()
{
    sqlite3_busy_handler(
        conexaoNativa(adoCon),
        [](void*, int) {
            ++esperas;
            return 0;
        },
        nullptr);
}

/// Another connection in the middle of a transaction.
class Trava : public Causa {
public:
    explicit Trava(const char* sql)
    {
        sqlite3_open(QFile::encodeName(vgsCaminhoBase + vgsNomeBase), &mOutra);
        QCOMPARE(sqlite3_exec(mOutra, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        contaEsperas();
    }
    ~Trava() override { sqlite3_close(mOutra); }

private:
    sqlite3* mOutra = nullptr;
};

const struct {
    const char* nome;
    QString erro;
    Causa* (*cria)(int tentativa);
} causas[] = {
    // With more room at each try, until it is enough: so the journal fails first, and later the commit.
    {"full", cheio, [](int tentativa) -> Causa* { return new DiscoCheio((4096 << tentativa) - 4096); }},
    {"read-only file", soLeitura,
     [](int) -> Causa* { return new SemPermissao(vgsCaminhoBase + vgsNomeBase); }},
    {"read-only folder", soLeitura, [](int) -> Causa* { return new SemPermissao(vgsCaminhoBase); }},
    {"immutable file", protegido + "\n\ndisk I/O error",
     [](int) -> Causa* { return new Imutavel(vgsCaminhoBase + vgsNomeBase); }},
    {"immutable folder", protegido + "\n\nunable to open database file",
     [](int) -> Causa* { return new Imutavel(vgsCaminhoBase); }},
    {"writer", emUso, [](int) -> Causa* { return new Trava("BEGIN IMMEDIATE"); }},
    {"exclusive lock", emUso, [](int) -> Causa* { return new Trava("BEGIN EXCLUSIVE"); }},
    {"reader", emUso, [](int) -> Causa* { return new Trava("BEGIN; SELECT * FROM SEL_TIPO"); }},
    {"moved file", movido, [](int) -> Causa* { return new Movido(vgsCaminhoBase + vgsNomeBase); }},
    {"replaced file", substituido,
     [](int) -> Causa* { return new Substituido(vgsCaminhoBase + vgsNomeBase); }},
    {"overwritten file", naoEBanco,
     [](int) -> Causa* { return new Sobrescrito(vgsCaminhoBase + vgsNomeBase, Sobrescrito::outraCoisa); }},
    {"emptied file", vazio, [](int) -> Causa* { return new Esvaziado(vgsCaminhoBase + vgsNomeBase); }},
    {"file cut short", danificado,
     [](int) -> Causa* { return new Sobrescrito(vgsCaminhoBase + vgsNomeBase, Sobrescrito::cortado); }},
    {"damaged pages", danificado,
     [](int) -> Causa* { return new Sobrescrito(vgsCaminhoBase + vgsNomeBase, Sobrescrito::estragado); }},
};

} // namespace

class BancoIndisponivelTest : public QObject {
    Q_OBJECT

private slots:
    void aSaveFailsCleanlyAndSucceedsLater_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("indice");
        const bool imutaveis = Imutavel::possivel();
        if (!imutaveis)
            qInfo("This file system or user cannot make a file immutable: those causes are left out.");
        // The short form takes every screen with a third of the causes, in turn.
        for (int vez = 0; const Trabalho& trabalho : trabalhos()) {
            for (int i = 0; i < std::ssize(causas); ++i) {
                if (!imutaveis && QByteArray(causas[i].nome).startsWith("immutable"))
                    continue;
                if (formaLonga() || i % 3 == vez % 3)
                    QTest::addRow("%s, %s", trabalho.nome, causas[i].nome) << trabalho.nome << i;
            }
            ++vez;
        }
    }

    void aSaveFailsCleanlyAndSucceedsLater()
    {
        QFETCH(QString, nome);
        QFETCH(int, indice);
        const Trabalho& trabalho = trabalhoChamado(nome);
        const auto& causa = causas[indice];
        Programa programa;
        povoa(programa);
        OpenSnapshot("PRAGMA cache_size = 5"); // These small jobs outgrow the cache, as real ones do.
        trabalho.prepara(programa);
        const QStringList digitadas = entradas(programa);

        for (int tentativa = 0;; ++tentativa) {
            QVERIFY(!trabalho.feito());
            QStringList antes;
            std::unique_ptr<Causa> impedimento;
            const auto impede = [&] {
                antes = retrato();
                if (tentativa == 0 || causa.erro == cheio)
                    impedimento.reset(causa.cria(tentativa));
            };
            // One button may save and then run. The cause meets only one of the two.
            const QObject duranteATentativa;
            connect(
                &programa.janela->pilha(), &QStackedWidget::currentChanged, &duranteATentativa,
                [&] { trabalho.execucao ? impede() : impedimento.reset(); }, Qt::SingleShotConnection);
            if (!trabalho.execucao)
                impede();
            esperas = 0;
            programa.clica(trabalho.botao);
            programa.janela->grab(); // Painting must not need the database.
            impedimento.reset();

            const QStringList erros = programa.erros();
            if (tentativa > 0 && erros.isEmpty())
                break;
            QVERIFY(tentativa == 0 || causa.erro == cheio);
            // The options screen reports its failed save and then moves on, which may fail in its turn.
            const bool avanca = nome == "options";
            QCOMPARE(erros.size(), avanca && programa.tela() == trabalho.tela ? 2 : 1);
            const QString dito = erros.first().section("\n\n", 1);
            QCOMPARE(causa.erro.contains("\n\n") ? dito : dito.section("\n\n", 0, 0), causa.erro);
            QCOMPARE(esperas, causa.erro == emUso ? erros.size() : 0);
            QCOMPARE(programa.mensagens(), QStringList());
            QVERIFY(!haTransacaoAberta() && !QApplication::overrideCursor());
            // A run keeps the items that it finished before the disk filled up.
            if (trabalho.execucao && tentativa > 0)
                QCOMPARE(defeitosDoBanco() + resultadosErrados(), QStringList());
            else
                QCOMPARE(retrato(), antes);

            if (trabalho.execucao) {
                QCOMPARE(programa.tela(), trabalho.execucao);
                QVERIFY(!programa.acha("btnProximo")->isEnabled());
                programa.clica("btnAnterior");
                programa.acha(trabalho.botao)->setFocus();
            } else if (avanca) {
                trabalho.prepara(programa);
            }
            QCOMPARE(entradas(programa), digitadas);
        }
        QVERIFY(trabalho.feito());
        if (trabalho.execucao)
            QCOMPARE(resultadosErrados(), QStringList());
        programa.mensagens();
    }

    void anOlderFilesCacheIsNeverRatedFromAndGoesOnceItCan_data()
    {
        QTest::addColumn<int>("indice");
        const bool imutaveis = Imutavel::possivel();
        // What keeps a file that the program can open and read from being written. Not an exclusive lock,
        // which keeps it from being read at all, nor a file moved or replaced under the program, which it
        // could not open again.
        const QByteArrayList impedimentos{"full",           "read-only file",   "read-only folder",
                                          "immutable file", "immutable folder", "writer",
                                          "reader"};
        for (int i = 0; i < std::ssize(causas); ++i) {
            const QByteArray nome = causas[i].nome;
            if (impedimentos.contains(nome) && (imutaveis || !nome.startsWith("immutable")))
                QTest::addRow("%s", nome.constData()) << i;
        }
    }

    void anOlderFilesCacheIsNeverRatedFromAndGoesOnceItCan()
    {
        QFETCH(int, indice);
        const auto& causa = causas[indice];
        Programa programa;
        povoa(programa);
        const Trabalho& selecao = trabalhoChamado("selection");
        selecao.prepara(programa);
        // What an older program may have left: a point, at every place that the rating looks up first,
        // with figures that no catalogue gives, even where the catalogue cannot rate at all.
        ExecuteSQL(R"(
            INSERT INTO SEL_TABELA SELECT DISTINCT B.cod_capacidade, cod_tipo, B.cod_velocidade, B.cod_fila,
                round(T.nro_at, 3), round(T.nro_av, 3), round(T.nro_as, 3),
                iif(cod_tipo = 1, round(T.nro_au, 3), 0), 99999, 99999, 99, 9, 1
            FROM SEL_TABELA B JOIN SEL_PROJETO_ITEM_TIPO T USING (cod_tipo) JOIN SEL_PROJETO_ITEM USING (cod_item)
            WHERE cod_projeto = 1)");
        ExecuteSQL("PRAGMA user_version = 0");
        const auto antigos = [] { return numeroDe("SELECT count(*) FROM SEL_TABELA WHERE CT = 99999"); };
        const double plantados = antigos();
        QVERIFY(plantados > 0);
        const int quarto = int(
            numeroDe("SELECT min(cod_item) FROM SEL_PROJETO_ITEM WHERE cod_projeto = 1 AND nroquarto > 0"));
        {
            const std::unique_ptr<Causa> impedimento(causa.cria(0));
            ReopenConnection(); // The program starts on the file while it cannot be written.
            contaEsperas();
            QCOMPARE(antigos(), plantados);
            // Meanwhile a rating is refused, and leaves the rows and the results as they were.
            const auto erro = erroDe([&] { clBusRegra().fBuscaDados(quarto); });
            // An immutable file opens read-only, and gives the same sentence with another detail.
            QCOMPARE(erro.value_or(Erro("")).descricao().section("\n\n", 0, 0),
                     causa.erro.section("\n\n", 0, 0));
            QCOMPARE(antigos(), plantados);
            QCOMPARE(resultadosErrados(), QStringList());
        }
        // In the same run of the program, once the obstacle is gone.
        programa.clica(selecao.botao);
        QCOMPARE(programa.erros(), QStringList());
        QVERIFY(selecao.feito());
        QCOMPARE(resultadosErrados(), QStringList());
        QCOMPARE(defeitosDoBanco(), QStringList());
        QCOMPARE(antigos(), 0);
        QCOMPARE(numeroDe("PRAGMA user_version"), 1);
    }

    void aFailedReopenIsReportedUntilTheFileCanBeReadAgain()
    {
        Programa programa;
        povoa(programa);
        const Trabalho& anexacao = trabalhoChamado("attached file");
        // What the user does first once the file is readable again: a write, or only a read.
        const std::pair<const char*, std::function<bool()>> depois[] = {
            {"btnAnexar", [&] { return anexacao.feito(); }},
            {"btnConsImagem", [&] { return programa.tela() == telas::cdconsImagem; }},
        };
        for (const auto& [botao, feito] : depois) {
            anexacao.prepara(programa);
            const QStringList digitadas = entradas(programa);
            const QString banco = vgsCaminhoBase + vgsNomeBase;
            {
                // Opened while protected, then writable but unreadable: the save opens it anew, which
                // fails and leaves the program without a connection.
                const SemPermissao protecao(banco);
                QFile::setPermissions(banco, QFile::WriteOwner);
                programa.clica("btnSalvar");
                QCOMPARE(programa.erros().value(0).section("\n\n", 1),
                         "O arquivo não pode ser lido: unable to open database file");
                QVERIFY(!adoCon.isOpen());
                for (const char* outro : {"btnAnexar", "btnSalvar", "btnConsImagem"}) {
                    programa.clica(outro);
                    QCOMPARE(programa.erros().size(), 1);
                    QCOMPARE(entradas(programa), digitadas);
                }
            }
            programa.clica(botao);
            QCOMPARE(programa.erros(), QStringList());
            QVERIFY2(feito(), botao);
            QCOMPARE(programa.mensagens(), QStringList());
        }
    }

    void aSaveThatWaitsForAnotherProgramShowsTheHourglass()
    {
        Programa programa;
        povoa(programa);
        const Trabalho& trabalho = trabalhoChamado("changed project");
        trabalho.prepara(programa);
        sqlite3* outra = nullptr;
        sqlite3_open(QFile::encodeName(vgsCaminhoBase + vgsNomeBase), &outra);
        QCOMPARE(sqlite3_exec(outra, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        // The program waits on the one thread that could look at it, so another looks, and then lets go.
        std::optional<Qt::CursorShape> cursor;
        std::thread outroPrograma([&] {
            QThread::msleep(500);
            if (const QCursor* atual = QApplication::overrideCursor())
                cursor = atual->shape();
            sqlite3_exec(outra, "ROLLBACK", nullptr, nullptr, nullptr);
        });
        programa.clica(trabalho.botao);
        outroPrograma.join();
        sqlite3_close(outra);
        QCOMPARE(cursor, Qt::WaitCursor);
        QVERIFY(trabalho.feito());
        QCOMPARE(programa.erros(), QStringList());
        QVERIFY(!QApplication::overrideCursor());
    }

    void aScreenThatCannotBeOpenedLeavesThePresentOne()
    {
        const std::pair<const char*, const char*> casos[] = {
            {"rooms", "btnCadProjeto"},     {"rooms", "btnConsProjeto"},    {"rooms", "btnCadImagem"},
            {"rooms", "btnConsImagem"},     {"rooms", "btnImpTabelas"},     {"rooms", "btnAnterior"},
            {"model", "btnAnterior"},       {"ranges", "btntiposimulacao"}, {"simulation", "btnAnterior"},
            {"new project", "btnAnterior"}, {"new attachment", "btnSair"},
        };
        Programa programa;
        povoa(programa);
        for (const auto& [nome, botao] : casos) {
            trabalhoChamado(nome).prepara(programa);
            const QStringList digitadas = entradas(programa);
            {
                const Trava trava("BEGIN EXCLUSIVE");
                esperas = 0;
                programa.clica(botao);
            }
            QCOMPARE(programa.erros(), {"Ocorreu um erro.\n\n" + emUso});
            QCOMPARE(programa.mensagens(), QStringList());
            QCOMPARE(esperas, 1);
            QCOMPARE(entradas(programa), digitadas);
            programa.clica(botao);
            QVERIFY2(programa.tela() != trabalhoChamado(nome).tela, botao);
        }
    }
};

QTEST_MAIN(BancoIndisponivelTest)
#include "banco_indisponivel_test.moc"

#include "app/core/pastas.h"
#include "platform/erro.h"

#include <QTemporaryDir>
#include <QTest>

#include <sched.h>
#include <sys/mount.h>

class PastasTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A small disk of its own, which this process alone sees and which goes with it.
        QVERIFY(mPasta.isValid());
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", QFile::encodeName(mPasta.path()), "tmpfs", 0, "size=64k") != 0)
            QSKIP("A disk of its own needs the right to mount one.");
    }

    void aFileThatDoesNotFitOnTheDiskIsRefusedWhole_data()
    {
        QTest::addColumn<int>("bytes");
        // Within one buffer, the failure came only at the commit, which went on all the same; beyond
        // it, the system took a part and gave no reason.
        QTest::newRow("within a buffer") << 6000;
        QTest::newRow("beyond it") << 100000;
    }

    void aFileThatDoesNotFitOnTheDiskIsRefusedWhole()
    {
        QFETCH(int, bytes);
        const QString relatorio = mPasta.filePath("relatorio.html");
        gravaArquivo(relatorio, "anterior");
        QFile enchimento(mPasta.filePath("enchimento"));
        QVERIFY(enchimento.open(QFile::WriteOnly | QFile::Unbuffered));
        while (enchimento.write(QByteArray(4096, 'x')) == 4096) {
        }
        QVERIFY(enchimento.resize(enchimento.size() - 4096)); // Some room, but not enough.
        enchimento.close();

        try {
            gravaArquivo(relatorio, QByteArray(bytes, 'y'));
            QFAIL("It was written.");
        } catch (const Erro& erro) {
            QCOMPARE(erro.descricao(), "Não foi possível gravar " + relatorio + ": não há espaço no disco.");
        }
        QFile gravado(relatorio);
        QVERIFY(gravado.open(QFile::ReadOnly));
        QCOMPARE(gravado.readAll(), "anterior");
        QCOMPARE(QDir(mPasta.path()).entryList(QDir::Files), QStringList({"enchimento", "relatorio.html"}));
        QVERIFY(enchimento.remove());
    }

private:
    QTemporaryDir mPasta;
};

QTEST_GUILESS_MAIN(PastasTest)
#include "pastas_test.moc"

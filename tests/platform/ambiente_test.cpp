/*
 * Puts a fake xdg-open ahead in PATH and checks that abre reports whether the file was opened.
 */
#include "platform/ambiente.h"

#include <QTemporaryDir>
#include <QTest>

class AmbienteTest : public QObject {
    Q_OBJECT

private slots:
    void tellsWhetherAnApplicationOpenedTheFile()
    {
        const QTemporaryDir pasta;
        qputenv("PATH", QFile::encodeName(pasta.path()) + ':' + qgetenv("PATH"));
        // A nonzero exit means failure, while a program still running, as sleep 2 is, counts as
        // having opened the file.
        const std::pair<QByteArray, bool> abridores[] = {
            {"exit 0", true}, {"exit 3", false}, {"exec sleep 2", true}};
        for (const auto& [comando, abriu] : abridores) {
            // WriteOnly empties the file, so each script replaces the last.
            QFile abridor(pasta.filePath("xdg-open"));
            QVERIFY(abridor.open(QIODevice::WriteOnly) &&
                    abridor.setPermissions(abridor.permissions() | QFile::ExeOwner));
            abridor.write("#!/bin/sh\n" + comando);
            abridor.close();
            QCOMPARE(Ambiente::atual().abre(pasta.filePath("relatório.html")), abriu);
        }
        QTest::qWait(1500); // For the last one to end, and be cleared away.
    }
};

QTEST_GUILESS_MAIN(AmbienteTest)
#include "ambiente_test.moc"

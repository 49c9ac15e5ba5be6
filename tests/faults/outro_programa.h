#pragma once

// A test's executable, started again by the test, is a second program on the test's database.

#include "app/core/conexao.h"
#include "tests/support/programa.h"

#include <QApplication>
#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

class OutroPrograma : public QProcess {
public:
    explicit OutroPrograma(const QStringList& argumentos)
    {
        setProcessChannelMode(ForwardedErrorChannel);
        start(QApplication::applicationFilePath(), QStringList{"--outro", vgsCaminhoBase} + argumentos);
    }
};

/// The `main` of such a test. `outro` is what the second program does with its arguments.
template <typename Teste>
int testaComOutroPrograma(int argc, char** argv, void (*outro)(Programa&, const QStringList&))
{
    QApplication aplicacao(argc, argv);
    const QStringList argumentos = QApplication::arguments();
    if (argumentos.value(1) != "--outro") {
        Teste teste;
        return QTest::qExec(&teste, argc, argv);
    }

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Programa programa;
    vgsCaminhoBase = argumentos[2];
    OpenConnection();
    QDir(programa.banco.pasta()).removeRecursively(); // Now, as it may not live to do so.
    programa.aoAbrirDialogo = [&](QDialog*) { qFatal("%s", qPrintable(programa.texto("lblDscErro"))); };
    outro(programa, argumentos.mid(3));
    return EXIT_SUCCESS;
}

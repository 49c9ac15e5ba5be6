// The start of the real executable, up to its painted project list, against that of an empty window.

#include "bench/medida.h"
#include "tests/support/banco_de_teste.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

// Starts the program with the Qt generic plugin `sai_ao_pintar` loaded and `controle` as its
// argument; the plugin ends the process after that widget's first paint, so the time runs from
// launch to exit.
Tempo ateAPrimeiraPintura(const QString& programa, const QString& controle)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("QT_PLUGIN_PATH", PLUGIN_FOLDER);
    ambiente.insert("QT_QPA_GENERIC_PLUGINS", "sai_ao_pintar:" + controle);
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    const Tempo tempo = cronometra([&] {
        processo.start(programa, {});
        processo.waitForFinished();
    });
    // The plugin alone writes this word, so an early exit, or a wait that ran out, is not taken
    // for a time.
    if (processo.readAllStandardOutput() != "pintado")
        throw Erro(programa + " did not paint its window.");
    return {tempo.segundos};
}

Medida partida()
{
    const BancoDeTeste banco;
    const QString pasta = QCoreApplication::applicationDirPath();
    const QString programa = banco.pasta() + "/velmora";
    QFile::copy(pasta + "/velmora", programa);

    // The huge seeds lose to the first try. The two programs take turns, so a slow spell of the
    // machine falls on both.
    Medida melhor{{1e9}, 1e9};
    for (int vez = 0; vez < 5; ++vez) {
        melhor.tempo.segundos =
            qMin(melhor.tempo.segundos, ateAPrimeiraPintura(programa, "GridProjetos").segundos);
        melhor.referencia =
            qMin(melhor.referencia, ateAPrimeiraPintura(pasta + "/janela_vazia", "vazia").segundos);
    }
    return melhor;
}

const Casos casos{{"start-up against a bare window", {.vezes = 2}, partida}};

} // namespace

/*
 * Runs the registered benchmarks and prints a table of them. `Casos` objects at namespace scope
 * fill one list before `main` starts. For each chosen case `main` starts this same program several
 * times with `--try` and the index of the case; the child measures once and writes four fields
 * separated by tabs, which the parent reads back and combines. The index holds in both processes
 * because both run the same executable.
 */
#include "bench/medida.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <optional>

namespace {

constexpr int tentativas = 3;
constexpr char opcaoDeUmaTentativa[] = "--try";

std::vector<Caso>& todosOsCasos()
{
    // Created at the first call, so that `Casos` objects in other source files can register
    // whatever the order in which they are initialised.
    static std::vector<Caso> casos;
    return casos;
}

// The kernel gives the peak resident memory in kB. It covers the whole life of the process and
// does not fall again, hence a process of its own for each attempt. Without that file the result
// is 0, shown as "-".
double picoEmMB()
{
    QFile estado("/proc/self/status");
    if (!estado.open(QFile::ReadOnly))
        return 0;
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(QString(estado.readAll())).captured(1).toDouble() /
           1024;
}

int tentaAqui(const Caso& caso)
{
    try {
        const Medida medida = caso.mede();
        // The parent expects exactly four fields, so a tab in the note, or one printed by the case
        // itself, would make the attempt count as failed.
        QTextStream(stdout) << medida.tempo.segundos << '\t' << medida.tempo.picoEmMB << '\t'
                            << medida.referencia << '\t' << medida.nota;
        return 0;
    } catch (const std::exception& erro) {
        QTextStream(stderr) << caso.nome << ": " << erro.what() << '\n';
        return 1;
    }
}

std::optional<Medida> tentaEmOutroProcesso(size_t caso)
{
    QProcess processo;
    // Error messages go straight to the terminal, which keeps them out of the fields read below.
    processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processo.start(QCoreApplication::applicationFilePath(), {opcaoDeUmaTentativa, QString::number(caso)});
    // Without a limit, since the default of 30 seconds could cut off a long case.
    processo.waitForFinished(-1);
    const QStringList campos = QString(processo.readAllStandardOutput()).split('\t');
    // A process that could not start leaves empty output, which splits into one field and so fails
    // here too.
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0 || campos.size() != 4)
        return {};
    return Medida{{campos[0].toDouble(), campos[1].toDouble()}, campos[2].toDouble(), campos[3]};
}

/// The least time, the least reference and the highest peak.
std::optional<Medida> melhorMedida(size_t caso)
{
    std::optional<Medida> melhor = tentaEmOutroProcesso(caso);
    for (int i = 1; melhor && i < tentativas; ++i) {
        const std::optional<Medida> outra = tentaEmOutroProcesso(caso);
        // One failed attempt fails the case, even after good ones.
        if (!outra)
            return {};
        // Each figure is chosen by itself, so the ratio may join two attempts: times of 1.2, 1.0
        // and 1.1 s with references of 0.5, 0.6 and 0.4 s give 1.0 / 0.4, or 2.5.
        melhor->tempo.segundos = std::min(melhor->tempo.segundos, outra->tempo.segundos);
        melhor->tempo.picoEmMB = std::max(melhor->tempo.picoEmMB, outra->tempo.picoEmMB);
        melhor->referencia = std::min(melhor->referencia, outra->referencia);
    }
    return melhor;
}

QString texto(double valor, int decimais, const char* unidade)
{
    return valor == 0 ? "-" : QString::number(valor, 'f', decimais) + unidade;
}

QStringList colunas(const Caso& caso, const Medida& medida)
{
    const auto [segundos, pico] = medida.tempo;
    const Meta& meta = caso.meta;
    // Without a reference the ratio is 0, which is within every limit and prints as "-".
    const double vezes = medida.referencia > 0 ? segundos / medida.referencia : 0;
    // A limit of 0 means that no target is set.
    const auto cabe = [](double valor, double limite) { return limite == 0 || valor <= limite; };
    const bool cumprida =
        cabe(vezes, meta.vezes) && cabe(segundos, meta.segundos) && cabe(pico, meta.picoEmMB);
    return {caso.nome,
            texto(segundos * 1000, 1, " ms"),
            texto(medida.referencia * 1000, 1, " ms"),
            texto(vezes, 2, " x"),
            meta.vezes != 0 ? texto(meta.vezes, 1, " x") : texto(meta.segundos * 1000, 0, " ms"),
            cumprida ? "met" : "MISSED",
            texto(pico, 0, " MB"),
            medida.nota};
}

void imprime(const QStringList& colunas)
{
    // Negative widths align to the left. They are least widths, so a longer text pushes the rest
    // along. A row may have fewer columns than this, as a failed case has, but not more.
    constexpr int larguras[] = {-50, 11, 11, 8, 8, 7, 7, 0};
    QStringList alinhadas;
    for (qsizetype i = 0; i < colunas.size(); ++i)
        alinhadas << QString("%1").arg(colunas[i], larguras[i]);
    QTextStream(stdout) << alinhadas.join("  ").trimmed() << '\n';
}

} // namespace

Tempo cronometra(const std::function<void()>& trabalho)
{
    QElapsedTimer relogio;
    relogio.start();
    trabalho();
    // Braces evaluate from left to right, so the clock is read before the time spent on reading
    // the peak.
    return {relogio.nsecsElapsed() / 1e9, picoEmMB()};
}

Casos::Casos(std::initializer_list<Caso> casos)
{
    todosOsCasos().insert(todosOsCasos().end(), casos);
}

/// A missed target is only shown, since a busy machine can cause one. A case that fails ends in failure.
int main(int argc, char** argv)
{
    const QApplication aplicacao(argc, argv);
    const QStringList argumentos = QApplication::arguments().mid(1);
    // The child's branch: it must print nothing but its result, so it comes before the headings.
    if (argumentos.value(0) == opcaoDeUmaTentativa)
        return tentaAqui(todosOsCasos().at(argumentos.value(1).toUInt()));

    imprime({"case", "time", "reference", "ratio", "target", "", "peak"});
    bool falhou = false;
    for (size_t i = 0; i < todosOsCasos().size(); ++i) {
        const Caso& caso = todosOsCasos()[i];
        const auto noNome = [&](const QString& filtro) {
            return caso.nome.contains(filtro, Qt::CaseInsensitive);
        };
        // Arguments are parts of names, in either case of letters, and one match is enough; with
        // none, all cases run.
        if (!argumentos.isEmpty() && std::ranges::none_of(argumentos, noNome))
            continue;
        const std::optional<Medida> medida = melhorMedida(i);
        imprime(medida ? colunas(caso, *medida) : QStringList{caso.nome, "FAILED"});
        falhou |= !medida;
    }
    return falhou;
}

// The project list and the screens with a column for each room, through the real main window.

#include "app/core/transacao.h"
#include "bench/medida.h"
#include "platform/texto_sql.h"
#include "tests/support/programa.h"
#include "tests/support/projetos.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

namespace {

/// Adds up the time from each BEGIN to the end of its COMMIT: while a screen opens, that is the engine's run.
struct TempoDoMotor {
    // SQLite keeps the bare `this` and calls back as each statement finishes, so the object must
    // stay where it is until the destructor takes the trace off.
    TempoDoMotor() { sqlite3_trace_v2(conexaoNativa(adoCon), SQLITE_TRACE_PROFILE, aoTerminar, this); }
    ~TempoDoMotor() { sqlite3_trace_v2(conexaoNativa(adoCon), 0, nullptr, nullptr); }

    static int aoTerminar(unsigned, void* contexto, void* comando, void*)
    {
        // The callback comes at the end of a statement, so the clock starts once BEGIN is done and
        // the sum includes COMMIT's own work. If BEGIN ends at 10 ms and COMMIT at 250 ms, 0.24 s
        // is added. Other statements change nothing by themselves.
        auto& tempo = *static_cast<TempoDoMotor*>(contexto);
        const QByteArrayView sql = sqlite3_sql(static_cast<sqlite3_stmt*>(comando));
        if (sql.startsWith("BEGIN"))
            tempo.relogio.start();
        else if (sql.startsWith("COMMIT"))
            tempo.segundos += tempo.relogio.nsecsElapsed() / 1e9;
        return 0;
    }

    QElapsedTimer relogio;
    double segundos = 0;
};

/// A project whose rooms have different sizes, and their options and codes.
int criaHotel(Programa& programa, int quartos)
{
    Transacao transacao;
    const int projeto = criaProjeto();
    // Loads repeat every twelve rooms, from 2000 to 13000: room 11 gets 13000, room 12 gets 2000,
    // room 13 gets 3000.
    for (int numero = 1; numero <= quartos; ++numero)
        criaItem(projeto, {.nroquarto = numero, .frio = {frioNominal, 2000.0f + numero % 12 * 1000}});
    transacao.confirma();
    programa.abre(telas::SelSeqSelecionamento, projeto);
    programa.clica("btnProximo");
    programa.clica("btnProximo");
    return projeto;
}

Tempo ateFicarPronta(Programa& programa, NomeDaTela tela, int quartos)
{
    const int projeto = criaHotel(programa, quartos);
    programa.abre(tela, projeto); // Fonts and prepared statements are no cost of the rooms.
    programa.clica("btnCadProjeto");

    // Created after the first opening, so that only the engine's run within the timed one is taken
    // off below.
    const TempoDoMotor motor;
    Tempo tempo = cronometra([&] {
        programa.abre(tela, projeto);
        // `repaint` paints at once, whereas `update` would leave the painting to the event loop,
        // outside the measured time.
        programa.janela->repaint();
    });
    // The model has a column for each room, so a screen that opened only in part fails here
    // instead of giving a short time.
    if (!programa.erros().isEmpty() || programa.grade()->modelo()->columnCount() != quartos)
        throw Erro(tela.texto() + " does not show every room.");
    tempo.segundos -= motor.segundos;
    return tempo;
}

// The limit is on the ratio of the times, not of the rooms. From 5 to 500 rooms the work grows 100
// times but may take only 10 times as long; from 500 to 5,000 it grows 10 times and may take 12.
Caso quartosContra(const QString& titulo, NomeDaTela tela, int muitos, int poucos, double vezes)
{
    return {QString("screen: %1, %2 rooms against %3").arg(titulo).arg(muitos).arg(poucos),
            {.vezes = vezes, .picoEmMB = 200},
            [=] {
                // Both sizes share one program, and the smaller goes first.
                Programa programa;
                const double referencia = ateFicarPronta(programa, tela, poucos).segundos;
                return Medida{ateFicarPronta(programa, tela, muitos), referencia};
            }};
}

Medida listaDeProjetos()
{
    Programa programa;
    // The recursion starts at 1 and adds a row while `n` is below 10000, so the last key is
    // exactly 10000.
    ExecuteSQL(R"(
        WITH RECURSIVE numeros (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numeros WHERE n < 10000)
        INSERT INTO SEL_PROJETO (cod_projeto, dsc_projeto, dat_projeto, nom_cliente, dat_alteracao)
        SELECT n, 'Hotel ' || n, '2026-03-05', 'Cliente ' || n, '2026-04-01' FROM numeros)");
    programa.clica("btnIdioma");

    // The reference is the least that a list must do: read every field of every project, straight
    // on Qt SQL.
    const Tempo leitura = cronometra([] {
        QSqlQuery consulta(adoCon);
        consulta.setForwardOnly(true);
        consulta.exec("SELECT * FROM SEL_PROJETO ORDER BY cod_projeto");
        // The number of fields is taken once, before the first `next`, as `record` builds a new
        // object at each call.
        for (const int campos = consulta.record().count(); consulta.next();) {
            for (int i = 0; i < campos; ++i)
                consulta.value(i);
        }
    });
    const Tempo tempo = cronometra([&] {
        programa.clica("btnConsProjeto");
        programa.janela->repaint();
    });
    return {tempo, leitura.segundos, programa.texto("lblregistros")};
}

const Casos casos{
    {"screen: list of 10,000 projects", {.vezes = 5, .picoEmMB = 200}, listaDeProjetos},
    quartosContra("conditions", telas::selSelecionamento, 500, 5, 10),
    quartosContra("conditions", telas::selSelecionamento, 5000, 500, 12),
    quartosContra("results", telas::SelSeqSelecionamento, 500, 5, 10),
    quartosContra("results", telas::SelSeqSelecionamento, 5000, 500, 12),
    quartosContra("options", telas::SelOpcional, 500, 5, 10),
    quartosContra("options", telas::SelOpcional, 5000, 500, 12),
    quartosContra("codes", telas::SelApresentacaoCodigo, 500, 5, 10),
    quartosContra("codes", telas::SelApresentacaoCodigo, 5000, 500, 12),
};

} // namespace

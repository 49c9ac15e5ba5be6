// The data sheet's grid and report, through the real screens, against reading its points once.

#include "tests/datasheet/data_sheet.h"
#include "bench/medida.h"
#include "platform/texto_sql.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

namespace {

constexpr int pontos = 7776;

/// The water of a sheet, at 8 sizes x 3 speeds x 9 dry bulbs.
struct Agua {
    const char* tAgua;
    DataSheet::Linha linha; ///< Of the differences or of the flows.
    const char* valores;
};

/// 6 water temperatures x 6 deltas: 7,776 points.
constexpr Agua porDeltas{"5 10", DataSheet::Delta, "3 8"};

/// Near the most rows that the screen takes, over the whole of the catalogue's water: 7 water temperatures
/// x 48 flows, 72,576 combinations. The catalogue's differences reach about half of them.
constexpr Agua largaPorFluxos{"5 11", DataSheet::Fluxo, "0,05 0,52 0,01"};

void digitaIntervalos(DataSheet& programa, const Agua& agua = porDeltas)
{
    programa.escolhe("cboVelocidadeFim", "ALTA");
    programa.intervalo(DataSheet::TBS, "22 30");
    programa.digita("txtTBUIni", "18");
    programa.intervalo(DataSheet::TAgua, agua.tAgua);
    programa.intervalo(agua.linha, agua.valores);
}

/// Straight on Qt SQL, so that it holds none of the program's own cost.
double segundosDeLeitura()
{
    int lidos = 0;
    const Tempo tempo = cronometra([&] {
        QSqlQuery consulta(adoCon);
        consulta.setForwardOnly(true);
        consulta.exec("SELECT * FROM DADOS_DATA_SHEET");
        const int campos = consulta.record().count();
        for (; consulta.next(); ++lidos) {
            for (int i = 0; i < campos; ++i)
                consulta.value(i).toDouble();
        }
    });
    if (lidos != pontos)
        throw Erro(QString("The sheet has %1 points.").arg(lidos));
    return tempo.segundos;
}

int iniciaNaLeitura(unsigned, void* relogio, void*, void* sql)
{
    if (const QByteArrayView texto(static_cast<const char*>(sql));
        texto.startsWith("SELECT") && texto.contains("DADOS_DATA_SHEET"))
        static_cast<QElapsedTimer*>(relogio)->start();
    return 0;
}

/// One click runs the engine and fills the grid. The clock runs from the query of the points until the
/// window has been painted.
Medida grade()
{
    DataSheet programa;
    digitaIntervalos(programa);
    QElapsedTimer relogio;
    sqlite3_trace_v2(conexaoNativa(adoCon), SQLITE_TRACE_STMT, iniciaNaLeitura, &relogio);
    double segundos = 0;
    const Tempo doClique = cronometra([&] {
        programa.clica("btnProximo");
        segundos = relogio.isValid() ? relogio.nsecsElapsed() / 1e9 : 0;
    });
    sqlite3_trace_v2(conexaoNativa(adoCon), 0, nullptr, nullptr);
    if (segundos == 0)
        throw Erro("The points were not read.");
    return {{segundos, doClique.picoEmMB},
            segundosDeLeitura(),
            QString("%1 rows; %2 ms with the run")
                .arg(programa.resultados()->model()->rowCount())
                .arg(qRound(doClique.segundos * 1000))};
}

Medida relatorio()
{
    DataSheet programa;
    digitaIntervalos(programa);
    programa.clica("btnProximo");
    const Tempo tempo = cronometra([&] { programa.clica("btnProximo"); });
    if (programa.ambiente.abertos.isEmpty())
        throw Erro("No report was opened.");
    return {tempo, segundosDeLeitura(),
            QString("%1 kB").arg(QFileInfo(programa.ambiente.abertos[0]).size() / 1024)};
}

/// The widest sheet by flow against the benchmark's by delta, each run and shown by one click.
Medida folhaLarga()
{
    const auto clique = [](const Agua& agua) {
        DataSheet programa;
        digitaIntervalos(programa, agua);
        const QString arquivo = vgsCaminhoBase + vgsNomeBase;
        const qint64 antes = QFileInfo(arquivo).size();
        const Tempo tempo = cronometra([&] { programa.clica("btnProximo"); });
        if (programa.resultados()->model()->rowCount() == 0)
            throw Erro("The grid is empty.");
        return std::tuple(tempo, numeroDe("SELECT count(*) FROM DADOS_DATA_SHEET"),
                          (QFileInfo(arquivo).size() - antes) / 1e6);
    };
    const auto [pequena, pontosPequenos, crescimentoPequeno] = clique(porDeltas);
    const auto [larga, pontos, crescimento] = clique(largaPorFluxos);
    return {larga, pequena.segundos,
            QString("%1 points against %2; file grew %3 MB and %4 MB")
                .arg(pontos)
                .arg(pontosPequenos)
                .arg(crescimento, 0, 'f', 1)
                .arg(crescimentoPequeno, 0, 'f', 1)};
}

const Casos casos{
    {"data sheet: grid of 7,776 points", {.vezes = 5}, grade},
    {"data sheet: report of 7,776 points", {.vezes = 5}, relatorio},
    {"data sheet: widest by flow against 7,776 by delta", {.vezes = 12, .picoEmMB = 0}, folhaLarga},
};

} // namespace

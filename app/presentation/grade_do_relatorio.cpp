/*
 * Writes a report's results table as HTML through a `Pagina`. Two constant tables, one for each
 * kind of report, hold the wording and markup of the rows, and their order is the order in print.
 * `escreveGrade` chooses one, drops the rows that do not apply and prepares the rest once as
 * `Cabeca` records. It then goes through the parts: a heading, and for each row `abreLinha`
 * followed by one cell for each unit. The values are found through the row's index in
 * `linhasDoResultado()`, so the printed order may differ from the order of the results.
 */
#include "app/presentation/grade_do_relatorio.h"

#include "app/core/globais.h"
#include "app/core/traducao.h"

namespace {

constexpr char margemSimples[] = "<td height=12 align=left class=texto bgcolor=#c7c7c7 width=5>";
// Spans the six rows from `CTQuente` to `FluxoQuente`. The five after the first must have no
// margin of their own, or their cells would shift by one column.
constexpr char bordaDoQuente[] = "<td height=12 align=left class=texto bgcolor=#c7c7c7 width=5 rowspan='6'>";
constexpr char unidadeDoTbs[] = "<td height=12 align=center class=texto >";
constexpr char quente[] = "<tr class=tr3>";

using enum QualLinha;

/// How one row of a results table is written. `linha` is the row of the result that gives its values.
struct Grafia {
    // The defaults below serve the common row, and the tables name only what differs. Designated
    // initialisers have to follow the order of declaration, so moving a field here means
    // reordering the tables too.
    QualLinha linha;
    const char* tr = "<tr>";
    const char* bloco = nullptr;  ///< A name written downwards in the grey strip, which spans its rows.
    const char* margem = nullptr; ///< In the grey strip, where no block spans the row.
    // Opens the strip's cell for a block's name and for a `margem` alike; unused when the row has
    // neither.
    const char* tdDaMargem = margemSimples;
    const char* legenda = "";    ///< Translated; empty leaves the cell blank.
    const char* sigla = nullptr; ///< Stands for the caption in every language.
    // Left out together with the caption when that is empty.
    const char* aposLegenda = ":";
    const char* unidade = "&nbsp;";
    const char* tdDaUnidade = celulaCentrada;
    // Follows a value only; a cell without one gets a blank of its own.
    const char* aposValor = "&nbsp;";
    const char* fim = "</tr>"; ///< Null leaves the row open.
};

// clang-format off
constexpr Grafia linhasDaPerformance[] = {
    {.linha = Capacidade,   .margem = "&nbsp;", .legenda = "Capacidade", .unidade = "BTU/h"},
    {.linha = CTFrio,       .bloco = "Frio", .tdDaMargem = "<td height=12 align=left class=texto bgcolor=#c7c7c7  width=5 rowspan='4'>", .legenda = "Capacidade Total", .unidade = "kcal/h"},
    {.linha = CSFrio,       .legenda = "Capacidade Sensível", .unidade = "kcal/h"},
    {.linha = PerdaFrio,    .legenda = "Perda de carga", .unidade = "kPa"},
    {.linha = TBSFrio,      .sigla = "TBS", .unidade = "ºC", .tdDaUnidade = unidadeDoTbs},
    {.linha = TBUFrio,      .margem = "&nbsp;&nbsp;", .sigla = "TBU", .unidade = "ºC"},
    {.linha = TAguaFrio,    .margem = "&nbsp;&nbsp;", .legenda = "T Água", .unidade = "ºC"},
    {.linha = DeltaFrio,    .margem = "&nbsp;&nbsp;", .legenda = "Delta T Água", .unidade = "ºC"},
    {.linha = FluxoFrio,    .margem = "&nbsp;&nbsp;", .legenda = "Fluxo d'água", .unidade = "I/s"},
    {.linha = CTQuente,     .tr = quente, .bloco = "Quente", .tdDaMargem = bordaDoQuente, .legenda = "Capacidade Total", .unidade = "kcal/h"},
    {.linha = PerdaQuente,  .tr = quente, .legenda = "Perda de carga", .unidade = "kPa"},
    {.linha = TBSQuente,    .tr = quente, .sigla = "TBS", .unidade = "ºC"},
    {.linha = TAguaQuente,  .tr = quente, .legenda = "T Água", .aposLegenda = "", .unidade = "°C"},
    {.linha = DeltaQuente,  .tr = quente, .legenda = "Delta T água", .unidade = "°C"},
    {.linha = FluxoQuente,  .tr = quente, .legenda = "Fluxo d'água", .unidade = "I/s", .aposValor = ""},
    {.linha = Velocidade,   .margem = "&nbsp;&nbsp;", .legenda = "Vel Ventilador"},
    {.linha = Pressao,      .margem = "&nbsp;&nbsp;", .legenda = "Pressão estática", .unidade = "Pa"},
    {.linha = PressaoValor, .margem = "&nbsp;&nbsp;", .unidade = "mm ca"},
    {.linha = Altura,       .margem = "&nbsp;D&nbsp;", .legenda = "Altura", .unidade = "mm"},
    {.linha = Largura,      .margem = "&nbsp;&nbsp;I&nbsp;", .legenda = "Largura", .unidade = "mm"},
    {.linha = Profundidade, .margem = "&nbsp;M&nbsp;", .legenda = "Profundidade", .unidade = "mm"},
};

// `Capacidade` has to stay first, for it is the one row that a table without units keeps. It is
// left open, and the next row's opening tag ends it. The name Frio spans the four rows from
// `CTFrio` to `TBSFrio`, so three of them have no margin; from `TBUFrio` on, the cooling rows
// bring their own.
constexpr Grafia linhasDoSelecionamento[] = {
    {.linha = Capacidade,   .margem = "&nbsp;", .legenda = "Capacidade", .unidade = "BTU/h", .fim = nullptr},
    {.linha = CTFrio,       .bloco = "Frio", .tdDaMargem = "<td height=12 align=left class=texto bgcolor=#c7c7c7 width=5 rowspan='4'> ", .legenda = "Capacidade Total", .unidade = "kcal/h"},
    {.linha = CSFrio,       .legenda = "Capacidade sensível", .unidade = "kcal/h"},
    {.linha = PerdaFrio,    .legenda = "Perda de carga", .unidade = "kPa"},
    {.linha = TBSFrio,      .sigla = "TBS", .unidade = "ºC", .tdDaUnidade = unidadeDoTbs},
    {.linha = TBUFrio,      .margem = "&nbsp;&nbsp;", .sigla = "TBU", .unidade = "ºC"},
    {.linha = TAguaFrio,    .margem = "&nbsp;", .legenda = "T Água", .unidade = "ºC"},
    {.linha = DeltaFrio,    .margem = "&nbsp;", .legenda = "Delta T água", .unidade = "ºC"},
    {.linha = FluxoFrio,    .margem = "&nbsp;", .legenda = "Fluxo d'água", .unidade = "I/s"},
    {.linha = CTQuente,     .tr = quente, .bloco = "Quente", .tdDaMargem = bordaDoQuente, .legenda = "Capacidade Total", .unidade = "kcal/h"},
    {.linha = PerdaQuente,  .tr = quente, .legenda = "Perda de carga", .unidade = "kPa"},
    {.linha = TBSQuente,    .tr = quente, .sigla = "*TBS", .unidade = "ºC"},
    {.linha = TAguaQuente,  .tr = quente, .legenda = "T Água", .unidade = "ºC"},
    {.linha = DeltaQuente,  .tr = quente, .legenda = "Delta T água", .unidade = "ºC"},
    {.linha = FluxoQuente,  .tr = quente, .legenda = "Fluxo d'água", .unidade = "I/s"},
    {.linha = Velocidade,   .margem = "&nbsp;", .legenda = "Vel Ventilador"},
    {.linha = Pressao,      .margem = "&nbsp;", .legenda = "Pressão estática", .unidade = "Pa"},
    {.linha = PressaoValor, .margem = "&nbsp;", .unidade = "mm ca"},
    {.linha = Altura,       .margem = "&nbsp;D&nbsp;", .legenda = "Altura", .unidade = "mm"},
    {.linha = Largura,      .margem = "&nbsp;&nbsp;I&nbsp;", .legenda = "Largura", .unidade = "mm"},
    {.linha = Profundidade, .margem = "&nbsp;M&nbsp;", .legenda = "Profundidade", .unidade = "mm"},
};
// clang-format on

/// Where the tables of the two reports differ.
struct Estilo {
    const char* canto; ///< Above the captions.
    // Between the model's heading and the column's number: "Modelo 3" in one report, "Modelo3" in
    // the other.
    const char* antesDoNumero;
    // A view of one of the tables above, not a copy.
    std::span<const Grafia> linhas;
};

constexpr Estilo daPerformance{"&nbsp;&nbsp;&nbsp;", " ", linhasDaPerformance};
constexpr Estilo doSelecionamento{"&nbsp;", "", linhasDoSelecionamento};

constexpr char celulaDaLegenda[] = "<td height=12 align=right class=texto width=122>";

// Text passes unchanged and an external pressure is written without rounding or the Brazilian
// locale. Any other quantity is first rounded to its own number of decimals: where that is 1,
// 12.34 becomes "12,3".
QString textoDoValor(const QVariant& valor, Grandeza grandeza)
{
    if (grandeza == Grandeza::Texto)
        return valor.toString();
    if (grandeza == Grandeza::PressaoExterna)
        return textoGeral(valor.toDouble());
    // Built once, since this runs for nearly every cell of the report.
    static const QLocale comVirgula(QLocale::Portuguese, QLocale::Brazil);
    return textoGeral(arredondaParaPar(valor.toDouble(), decimaisDe(grandeza)), comVirgula);
}

/// How a row begins in every part of the table, with its texts translated once for all of them.
struct Cabeca {
    size_t linha; ///< In `linhasDoResultado()`.
    // Points into a constant table, which outlives every `Cabeca`.
    const Grafia& grafia;
    QByteArray bloco;
    QString legenda;
};

// The block's name is finished markup, with a break after each letter, and so is kept as bytes.
// The caption stays a `QString`, the kind of text that `Pagina::poe` escapes. A `sigla` wins over
// `legenda` and is not translated.
Cabeca cabecaDe(size_t linha, const Grafia& grafia)
{
    return {linha, grafia, grafia.bloco ? fTextoVertical(fTraduz(grafia.bloco)) : QByteArray(),
            grafia.sigla ? grafia.sigla : fTraduz(grafia.legenda)};
}

/// The heading of a part, whose texts "Unidades" and "Modelo" come translated.
void escreveCabecalho(Pagina& pagina, const Estilo& estilo, const QString& unidades, const QString& modelo,
                      Colunas parte)
{
    pagina.linha("<tr class=tr2>");
    pagina.celula("<td height=12 align=right class=texto width=5>", "&nbsp;");
    pagina.celula(celulaDaLegenda, "<b>", estilo.canto, "</b>");
    pagina.celula(celulaCentrada, "<b>", unidades, "</b>");
    // The parts count from 0 and exclude their end, while the printed numbers start at 1: the part
    // {10, 20} is headed 11 to 20.
    for (int numero = parte.inicio + 1; numero <= parte.fim; ++numero)
        pagina.celula(celulaCentrada, "<b>", modelo, estilo.antesDoNumero, QString::number(numero), "</b>");
    pagina.linha("</tr>");
}

// Writes what stands left of the values and leaves the row open for them. The strip has three
// cases: a block's name in a cell that spans rows, a margin in a cell of its own, or no cell at
// all, because the spanning cell of a row above already fills that place.
void abreLinha(Pagina& pagina, const Cabeca& cabeca)
{
    const Grafia& grafia = cabeca.grafia;
    pagina.linha(grafia.tr);
    if (grafia.bloco)
        pagina.celula(grafia.tdDaMargem, "<b>", cabeca.bloco, "</b>");
    else if (grafia.margem)
        pagina.celula(grafia.tdDaMargem, "<b>", grafia.margem, "</b>");

    // An empty caption still gets its cell, which keeps the unit and the values in their columns.
    if (cabeca.legenda.isEmpty())
        pagina.celula(celulaDaLegenda, "&nbsp;");
    else
        pagina.celula(celulaDaLegenda, "<b>", cabeca.legenda, grafia.aposLegenda, "</b>&nbsp;");
    pagina.celula(grafia.tdDaUnidade, grafia.unidade);
}

} // namespace

void escreveGrade(Pagina& pagina, TipoSimulacao simulacao, const std::vector<Unidade>& unidades,
                  const std::function<void()>& abreParte, const std::function<void()>& fechaParte)
{
    const bool selecionamento = simulacao == TipoSimulacao::Selecionamento;
    const Estilo& estilo = selecionamento ? doSelecionamento : daPerformance;
    const auto linhas = linhasDoResultado();
    // Without units a Selecionamento shows its first row alone. The heading is written even then,
    // for `partesDe` gives one empty part when there are no columns.
    const auto grafias = selecionamento && unidades.empty() ? estilo.linhas.first(1) : estilo.linhas;
    std::vector<Cabeca> cabecas;
    // The rows are chosen and translated before the parts begin, so all parts show the same rows.
    for (const Grafia& grafia : grafias) {
        const size_t linha = indiceDe(grafia.linha);
        // Rows of external pressure appear only in a Selecionamento with Heavy pressure. That
        // pressure is read from a global, which has to be set before the call.
        if (linhas[linha].grandeza != Grandeza::PressaoExterna ||
            (selecionamento && vgnPressao == Pressao::Heavy))
            cabecas.push_back(cabecaDe(linha, grafia));
    }

    const QString titulo = fTraduz("Unidades"), modelo = fTraduz("Modelo");
    for (const Colunas parte : partesDe(std::ssize(unidades), unidadesPorParte)) {
        abreParte();
        // `cabecalho` opens the table's body behind the heading, so the rows below fall into it.
        pagina.cabecalho([&] { escreveCabecalho(pagina, estilo, titulo, modelo, parte); });
        for (const Cabeca& cabeca : cabecas) {
            abreLinha(pagina, cabeca);
            const Grandeza grandeza = linhas[cabeca.linha].grandeza;
            // Units are columns here: each one gives its value for this row before the next row
            // begins.
            for (int coluna = parte.inicio; coluna < parte.fim; ++coluna) {
                // A missing value prints as a blank cell and not as 0, and the later units keep
                // their columns.
                if (const QVariant& valor = unidades[coluna].valores[cabeca.linha]; valor.isNull())
                    pagina.celula(celulaCentrada, "&nbsp;");
                else
                    pagina.celula(celulaCentrada, textoDoValor(valor, grandeza), cabeca.grafia.aposValor);
            }
            if (cabeca.grafia.fim)
                pagina.linha(cabeca.grafia.fim);
        }
        fechaParte();
    }
}

/*
 * Writes the data-sheet report as HTML into a `Pagina`. `escreveDataSheet` prints the filters
 * first, from the sheet's ranges, and then walks the rows of the `Folha` block by block. A block
 * has one size and one fan speed; when its dry bulbs are too many for the page width, its rows are
 * repeated for each part of the columns. `EscritorDeResultados` turns a row into markup, and its
 * caller must close each part that a heading row opened.
 */
#include "app/datasheet/rel_data_sheet.h"

#include "app/core/tabelas.h"
#include "app/core/traducao.h"
#include "app/presentation/pagina.h"
#include "app/projects/folha.h"

namespace {

// Indexed by `fileira.quantidade`, so the order must follow that of the quantities in `Folha`.
constexpr const char* unidades[] = {"   kcal/h", "   kcal/h", "   kPa", "   °C"};

constexpr char tdLegenda[] = "<td height=12 align=right class=texto width=20%>";
constexpr char tdUnidade[] = "<td height=12 align=center class=texto width=10%>";
constexpr char tdExtremo[] = "<td height=12 align=center class=texto width=20%>";
constexpr char tdColuna[] = R"(<td height=12 align="center" class="texto">)";

constexpr char recuoDoStep[] = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp&nbsp;&nbsp;&nbsp";
constexpr char recuoDoStepDoFluxo[] =
    "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp";

struct Descricoes {
    QString capacidadeIni, capacidadeFim, velocidadeIni, velocidadeFim;
};

// Start and end are looked up separately, even when they hold the same key. A key without a record
// gives an empty text.
Descricoes sBuscaDescricoes(const Intervalos& intervalos)
{
    const auto descricao = [](const ClasseDeDados& tabela, const char* campo, std::optional<int> chave) {
        const std::optional<Linha> registro = tabela.Registro({chave});
        return registro ? registro->texto(campo) : QString();
    };
    return {descricao(cldbSEL_CAPACIDADE, "dsc_capacidade", intervalos.capacidadeIni),
            descricao(cldbSEL_CAPACIDADE, "dsc_capacidade", intervalos.capacidadeFim),
            descricao(cldbSEL_VELOCIDADE, "dsc_velocidade", intervalos.velocidadeIni),
            descricao(cldbSEL_VELOCIDADE, "dsc_velocidade", intervalos.velocidadeFim)};
}

// One line of the filter table. A line without a step leaves `step` empty, and its cell then holds
// just the trailing space.
struct Filtro {
    QString legenda;
    const char* unidade;
    QString inicio, fim, step;
    const char* recuo = "";
    const char* folga = "&nbsp;"; ///< After the start and after the end.
};

std::vector<Filtro> filtrosDe(const Intervalos& intervalos)
{
    // An unset number is formatted as zero: a flow range left empty reads as zeros, not as blanks.
    const auto numero = [](std::optional<double> valor) { return textoGeral(valor.value_or(0)); };
    const auto comStep = [&](const QString& legenda, const char* unidade, const Intervalo& intervalo,
                             const char* recuo = recuoDoStep) {
        return Filtro{.legenda = legenda,
                      .unidade = unidade,
                      .inicio = numero(intervalo.inicio),
                      .fim = numero(intervalo.fim),
                      .step = numero(intervalo.step),
                      .recuo = recuo};
    };
    const Descricoes descricoes = sBuscaDescricoes(intervalos);
    // TBU is a single value, shown as both start and end.
    return {
        {.legenda = fTraduz("Capacidade"),
         .unidade = "&nbsp;",
         .inicio = descricoes.capacidadeIni,
         .fim = descricoes.capacidadeFim,
         .folga = "&nbsp"},
        {.legenda = fTraduz("Vel Ventilador"),
         .unidade = "&nbsp;",
         .inicio = fTraduz(descricoes.velocidadeIni),
         .fim = fTraduz(descricoes.velocidadeFim)},
        comStep("TBS", "ºC", intervalos.tbs),
        {.legenda = "TBU", .unidade = "ºC", .inicio = numero(intervalos.tbu), .fim = numero(intervalos.tbu)},
        comStep(fTraduz("T Água"), "ºC", intervalos.tAgua),
        comStep(fTraduz("Delta T Água"), "ºC", intervalos.delta),
        comStep(fTraduz("Fluxo d'água"), "I/s", intervalos.fluxo, recuoDoStepDoFluxo),
    };
}

void escreveFiltros(Pagina& pagina, const Intervalos& intervalos)
{
    pagina.titulo("<tr class=tr3>", "<td height=12 align=center class=titulo1 colspan=15 width=20%>",
                  "FILTROS");
    pagina.espacador();
    // The filters sit in a table nested in one wide cell; the last call of this method closes
    // table, cell and row.
    pagina.linhas("<tr>", "<td colspan=15>", tabelaSimples, "<tr class=tr2>");
    pagina.celula(tdLegenda, "<b>&nbsp;&nbsp;&nbsp;</b>");
    pagina.celula(tdUnidade, "<b>", fTraduz("Unidades"), "</b>");
    pagina.celula(tdExtremo, "<b>", fTraduz("Início"), "</b>");
    pagina.celula(tdExtremo, "<b>", fTraduz("Fim"), "</b>");
    pagina.celula("<td height=12 align=left class=texto width=10%>", QByteArray("&nbsp;").repeated(9),
                  "<b>Step</b>");
    pagina.linha("</tr>");
    for (const Filtro& filtro : filtrosDe(intervalos)) {
        pagina.linha("<tr class=tr3>");
        pagina.celula(tdLegenda, "<b>", filtro.legenda, ":</b>&nbsp;");
        pagina.celula(tdUnidade, filtro.unidade);
        pagina.celula(tdExtremo, filtro.inicio, filtro.folga);
        pagina.celula(tdExtremo, filtro.fim, filtro.folga);
        pagina.celula("<td height=12 align=left class=texto width=30%>", filtro.recuo, filtro.step, "&nbsp;");
        pagina.linha("</tr>");
    }
    pagina.linhas("</table>", "</td>", "</tr>");
}

/// The most dry bulbs in one part of a block. Fifteen fit beside the row names on A4 and Letter in
/// portrait, with capacities of five digits.
constexpr int tbsPorParte = 15;

/// Writes the rows of a sheet, and looks up only once what they repeat.
class EscritorDeResultados {
public:
    // Keeps references, so the page and the sheet must outlive the writer.
    EscritorDeResultados(Pagina& pagina, const Folha& folha) : mPagina(pagina), mFolha(folha) {}

    /// A row, with the dry bulbs of one part of its block. The heading of a part opens a table of
    /// its own, so that every page holding rows of the part also holds the block's size and fan speed
    /// and the dry bulbs above them; `fechaParte` closes it.
    void escreve(const Folha::Fileira& fileira, Colunas parte)
    {
        using enum Folha::Fileira::Papel;
        // A title row yields just a spacer and ignores `parte`.
        switch (fileira.papel) {
        case Titulo:
            return mPagina.espacador();
        case Cabecalho:
            return cabecalho(fileira.bloco, parte);
        case Resultado:
            return resultado(fileira, parte);
        }
    }

    void fechaParte() { mPagina.linhas("</table>", "</td>", "</tr>"); }

private:
    // Leaves the outer row, its cell and the new table open for the result rows that follow.
    void cabecalho(int bloco, Colunas parte)
    {
        mPagina.linhas("<tr>", "<td colspan=15>", tabelaSimples);
        mPagina.cabecalho([&] {
            // Across the four columns of the row names and the part's dry bulbs, and no more, which
            // would give the table empty columns.
            mPagina.linha("<tr>");
            // `parte.fim` is exclusive: a part from 15 to 20 has five dry bulbs and spans 4 + 20 -
            // 15 = 9 columns.
            mPagina.linha("<td colspan=", 4 + parte.fim - parte.inicio, R"( class="titulo1" align=center>)");
            mPagina.linha(fTraduz(mFolha.capacidade(bloco).descricao), " - ");
            mPagina.linhas(fTraduz(mFolha.velocidade(bloco).descricao).toUpper(), "</td>", "</tr>");

            mPagina.linha(R"(<tr class="tr2">)");
            mPagina.celula(R"(<td height=12 align="left" class="texto" colspan=4 nowrap>)", "&nbsp;<b>",
                           mTemperaturaAgua, "</b>");
            for (int coluna = parte.inicio; coluna < parte.fim; ++coluna)
                mPagina.celula(tdColuna, "<b>", mFolha.tbs()[coluna], " C°</b>");
            mPagina.linha("</tr>");
        });
    }

    void resultado(const Folha::Fileira& fileira, Colunas parte)
    {
        // Each group is a body of its own, which a page break does not split.
        if (fileira.quantidade == Folha::CT && fileira.grupo > 0)
            mPagina.linhas("</tbody>", "<tbody>");
        // The shade follows the group, not the row, so that the quantities of one group read as a
        // band: groups 0 and 2 get `tr3`, groups 1 and 3 `tr2`.
        mPagina.linhas(fileira.grupo % 2 == 0 ? "<tr class=tr3>" : "<tr class=tr2>",
                       "<td height=12 align=left class=texto colspan=4 width=150>");
        mPagina.linha("&nbsp;", mFolha.tAgua(fileira.grupo), "&nbsp;<img src=", mSeta, "> ");
        mPagina.linhas(mFolha.saida(fileira.grupo), "&nbsp;&nbsp; ", nome(fileira));
        mPagina.linha("  ", unidades[fileira.quantidade]);
        mPagina.linha("</td>");
        for (int coluna = parte.inicio; coluna < parte.fim; ++coluna) {
            // A missing value still takes a cell, or the later values of the row would slide under
            // the wrong dry bulb.
            if (const auto valor = mFolha.valor(fileira, coluna, 0))
                mPagina.celula(tdColuna, *valor);
            else
                mPagina.celula(R"(<td height=12 align=center class="texto">)", "<b>&nbsp;</b>");
        }
        mPagina.linha("</tr>");
    }

    /// "Delta" is translated only beside temperatures of one digit.
    QString nome(const Folha::Fileira& fileira) const
    {
        // `mPorDelta` decides which of the two temperatures is tested. With a `tAgua` of 7 and a
        // `saida` of 12, a sheet by delta tests 12 and takes the name from `Folha::nomes`;
        // otherwise 7 is tested and `mDelta` is used.
        const double maior = mPorDelta ? mFolha.saida(fileira.grupo) : mFolha.tAgua(fileira.grupo);
        return fileira.quantidade == Folha::Delta && maior <= 9 ? mDelta : Folha::nomes[fileira.quantidade];
    }

    Pagina& mPagina;
    const Folha& mFolha;
    // Initialised from `mFolha`, so it must stay declared after it.
    const bool mPorDelta = mFolha.intervalos().porDelta();
    const QString mTemperaturaAgua = fTraduz("Temperatura Água");
    const QString mDelta = fTraduz("Delta");
    const QByteArray mSeta = urlNoPrograma("seta.gif");
};

} // namespace

void escreveDataSheet(Pagina& pagina, const Folha& folha)
{
    constexpr int porRotulo = 300, porCelula = 70;
    // An estimate of the room needed: 100 rows with 10 dry bulbs reserve 100 * (300 + 70 * 10) =
    // 100000.
    pagina.reserva(folha.linhas() * (porRotulo + porCelula * std::ssize(folha.tbs())));
    escreveFiltros(pagina, folha.intervalos());
    pagina.espacador();
    pagina.espacador();
    pagina.titulo("<tr>", "<td colspan=15 class=titulo1 align=center>", "RESULTADOS");
    EscritorDeResultados escritor(pagina, folha);
    // The columns are split once, since the blocks share the same dry bulbs. `front` below needs
    // at least one part.
    const std::vector<Colunas> partes = partesDe(std::ssize(folha.tbs()), tbsPorParte);
    // Each block starts with its title row, written once; its other rows are written once for each
    // part. A block of 9 rows in two parts makes 1 + 2 * 8 = 17 calls of `escreve`. `linhas` must
    // be a multiple of `linhasPorBloco`, as the inner loop runs through a full block.
    for (int topo = 0; topo < folha.linhas(); topo += folha.linhasPorBloco()) {
        escritor.escreve(folha.fileira(topo), partes.front());
        for (const Colunas parte : partes) {
            for (int linha = topo + 1; linha < topo + folha.linhasPorBloco(); ++linha)
                escritor.escreve(folha.fileira(linha), parte);
            escritor.fechaParte();
        }
    }
}

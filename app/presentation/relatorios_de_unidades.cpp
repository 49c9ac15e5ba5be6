/*
 * Writes the bodies of the Performance and Selecionamento reports, which `geraRelatorio` puts into
 * the common frame. Both read the project's units, derive their codes, and print a table of codes
 * followed by the grid of results; the Selecionamento puts a table of options before them. Units,
 * codes and option values are parallel lists: index i means the same unit in each, and i + 1 is
 * the number printed for it. The tables are nested in rows of an outer table, so each opened row,
 * cell and table needs its closing counterpart.
 */
#include "app/presentation/relatorios_de_unidades.h"

#include "app/presentation/codigos_das_unidades.h"
#include "app/presentation/grade_do_relatorio.h"
#include "app/presentation/largura_no_papel.h"
#include "app/presentation/relatorio.h"
#include "app/projects/opcionais.h"

namespace {

// Spans the 15 columns of the outer table, the same number that `espacador` takes by default.
constexpr char celulaLarga[] = "<td align=left class=texto colspan=15 width=100%>";
constexpr char celulaSemQuebra[] = "<td height=12 align=center class=texto nowrap>";
constexpr char tituloDoSelecionamento[] =
    "<td height=12 align=center class=titulo1 valign=middle colspan=15>";

// Leaves a row, a cell and a table open inside the outer table. What follows must be rows of the
// inner table, until `fechaTabela` closes the three.
void abreTabela(Pagina& pagina, const char* tr = "<tr>")
{
    pagina.espacador();
    pagina.linhas(tr, celulaLarga, tabelaSimples);
}

void fechaTabela(Pagina& pagina)
{
    pagina.linhas("</table>", "</td>", "</tr>");
}

/// The most option positions in one part of the options table, where their words are short.
constexpr int posicoesPorParte = 6;

/// What each room has at each position, translated.
std::vector<std::vector<QString>> valoresDe(const Projeto& projeto, const std::vector<Unidade>& unidades,
                                            const std::vector<Posicao>& posicoes)
{
    QHash<QString, QString> traducoes; // Of the few values that many rooms share.
    const auto escolhas = leEscolhas(projeto);
    // Indexed by room and then by position, in the orders of `unidades` and `posicoes`.
    std::vector<std::vector<QString>> valores(unidades.size());
    for (size_t i = 0; i < unidades.size(); ++i) {
        for (const Posicao& posicao : posicoes) {
            // Choices are found by item and position code together. A room without a choice at a
            // position gets an empty text, so that its row still has one entry for each position
            // and the columns stay aligned.
            const auto escolha = escolhas.find({unidades[i].item, posicao.codigo});
            const QString descricao = escolha == escolhas.end() ? QString() : escolha->second.descricao;
            auto traducao = traducoes.find(descricao);
            // An empty text is stored as it is and not sent to the translation. Each other
            // description is translated once, at its first use.
            if (traducao == traducoes.end())
                traducao = traducoes.insert(descricao, descricao.isEmpty() ? descricao : fTraduz(descricao));
            valores[i].push_back(*traducao);
        }
    }
    return valores;
}

/// A text as a cell prints it, with the no-break space that follows it in the markup: a caption, whose
/// colon stays with its last word, or a text that does not wrap.
QString legendaNoPapel(const QString& legenda)
{
    return legenda + ':' + QChar::Nbsp;
}

QString semQuebra(const QString& texto)
{
    // With its blanks replaced, the text is measured as one unbroken line.
    return QString(texto).replace(' ', QChar::Nbsp) + QChar::Nbsp;
}

/// The parts of the options table. The room and its size print on one line each, and the positions
/// beside them break at blanks only: a part holds no more positions than the paper does at their
/// longest words.
std::vector<Colunas> partesDosOpcionais(const std::vector<Posicao>& posicoes,
                                        const std::vector<std::vector<QString>>& valores,
                                        const std::vector<CodigoDaUnidade>& codigos,
                                        const QString& identificacao, const QString& tamanho,
                                        const QString& modelo)
{
    QHash<QString, double> medidas; // Of the few texts that many rooms share.
    const auto largura = [&](const QString& texto) {
        auto medida = medidas.find(texto);
        if (medida == medidas.end())
            medida = medidas.insert(texto, larguraNoPapel(texto));
        return *medida;
    };

    // The size column is as wide as the widest of its bold caption and the sizes of the rooms.
    double doTamanho = larguraNoPapel(legendaNoPapel(tamanho), Peso::Negrito);
    for (const CodigoDaUnidade& codigo : codigos)
        doTamanho = std::max(doTamanho, largura(semQuebra(codigo.tamanho)));
    // One text is measured for all the rooms, the one with the highest number, which has the most
    // digits. With 12 rooms that is the translated word followed by 12.
    const double doQuarto = std::max(larguraNoPapel(legendaNoPapel(identificacao), Peso::Negrito),
                                     larguraNoPapel(semQuebra(modelo + QString::number(valores.size()))));

    std::vector<double> larguras;
    for (size_t coluna = 0; coluna < posicoes.size(); ++coluna) {
        // A position needs the width of its bold caption or of its widest value, whichever is
        // larger. The widths keep the order of `posicoes`, since the parts returned below are
        // indexes into it.
        double maior = larguraNoPapel(legendaNoPapel(posicoes[coluna].legenda), Peso::Negrito);
        for (const std::vector<QString>& quarto : valores)
            maior = std::max(maior, largura(quarto[coluna]));
        larguras.push_back(maior);
    }
    // The room and size columns are printed again in each part, so their widths are taken off the
    // paper before the positions share the rest. Eight narrow positions still need at least two
    // parts, because a part holds six at most.
    return partesDe(larguras, larguraDoPapel - doQuarto - doTamanho, posicoesPorParte);
}

// A project without option positions gets no section, not even the title. `codigos` must hold an
// entry for each of `unidades`, in the same order.
void escreveOpcionais(Pagina& pagina, const Projeto& projeto, const std::vector<Unidade>& unidades,
                      const std::vector<CodigoDaUnidade>& codigos)
{
    const std::vector<Posicao> posicoes = lePosicoes(projeto);
    if (posicoes.empty())
        return;
    pagina.titulo("<tr class=tr3>", tituloDoSelecionamento, "OPCIONAIS");

    const std::vector<std::vector<QString>> valores = valoresDe(projeto, unidades, posicoes);
    const QString identificacao = fTraduz("Identificação"), tamanho = fTraduz("Tamanho"),
                  modelo = fTraduz("Modelo");
    // Each part is a complete table with all the rooms, their names and sizes, so it can be read
    // without the part above it.
    for (const Colunas parte :
         partesDosOpcionais(posicoes, valores, codigos, identificacao, tamanho, modelo)) {
        abreTabela(pagina, "<tr class=tr3>");
        // Passed as the heading so that the captions appear again on each page that a long list of
        // rooms runs onto.
        pagina.cabecalho([&] {
            pagina.linhas("<tr class=tr2>", celulaSemQuebra);
            pagina.linha("<b>", identificacao, ":</b>&nbsp;");
            pagina.celula(celulaSemQuebra, "<b>", tamanho, ":</b>&nbsp;");
            // `fim` is not included: a part from 6 to 8 writes the positions 6 and 7. The rows
            // below must use the same bounds, or the values would stand under the wrong captions.
            for (int coluna = parte.inicio; coluna < parte.fim; ++coluna)
                pagina.celula(celulaSemQuebra, "<b> ", posicoes[coluna].legenda, ":</b>&nbsp;");
            pagina.linha("</tr>");
        });
        for (size_t i = 0; i < unidades.size(); ++i) {
            pagina.linha("<tr>");
            // The number is the room's place in the list, counted from 1, and not its item code.
            pagina.celula(celulaSemQuebra, modelo, QString::number(i + 1));
            pagina.celula(celulaSemQuebra, codigos[i].tamanho, "&nbsp;");
            for (int coluna = parte.inicio; coluna < parte.fim; ++coluna)
                pagina.celula(celulaSemQuebra, valores[i][coluna]);
        }
        pagina.linha("</tr>");
        fechaTabela(pagina);
    }
}

// `legendaDoTamanho` is the untranslated caption, since the translation happens here. `tdDoTitulo`
// is markup and is written unescaped.
void escreveCodigos(Pagina& pagina, const char* tdDoTitulo, const QString& legendaDoTamanho,
                    const std::vector<CodigoDaUnidade>& codigos)
{
    pagina.titulo("<tr class=tr3>", tdDoTitulo, "CÓDIGO MONTADO");
    abreTabela(pagina);
    pagina.cabecalho([&] {
        pagina.linha("<tr class=tr2>");
        pagina.celula("<td height=4 align=center class=texto>", "<b>", fTraduz("Identificação"), ":</b>");
        pagina.celula(celulaCentrada, "<b>", fTraduz(legendaDoTamanho), ":</b>");
        pagina.celula(celulaCentrada, "<b>", fTraduz("Código"), ":</b>");
        pagina.celula(celulaCentrada, "<b>&nbsp</b>");
        pagina.linha("</tr>");
    });

    // Translated once, before the loop, because each row repeats it.
    const QString modelo = fTraduz("Modelo");
    for (size_t i = 0; i < codigos.size(); ++i) {
        pagina.linha("<tr class=tr3>");
        pagina.celula(celulaCentrada, modelo, QString::number(i + 1));
        pagina.celula(celulaCentrada, codigos[i].tamanho);
        // Size and code are `QString`, so `Pagina` escapes them, while the literals around them go
        // in as markup.
        pagina.celula(celulaCentrada, codigos[i].codigo);
        pagina.celula(celulaCentrada, "&nbsp;");
        pagina.linha("</tr>");
    }
    fechaTabela(pagina);
    pagina.espacador();
    pagina.espacador();
}

} // namespace

void sGeraRelPerformance(QWidget* tela, const Projeto& projeto)
{
    // The units are read inside this function, which `geraRelatorio` calls after it has deleted
    // the earlier report. A read that fails therefore cannot leave the old report to be taken for
    // the new one.
    geraRelatorio(tela, TipoSimulacao::Performance, projeto, [&](Pagina& pagina) {
        const std::vector<Unidade> unidades = leUnidades(projeto);
        escreveCodigos(pagina, "<td height=12 align=center class=titulo1 colspan=15>", "Tamanho Selecionado",
                       codigosDe(projeto, unidades));

        pagina.titulo("<tr>", "<td colspan=15 class=titulo1 align=center>", "RESULTADOS");
        pagina.espacador(9);
        // This table stays open around the whole grid and is closed after it. The tables of the
        // grid itself are nested one level deeper.
        pagina.linhas("<tr>", "<td colspan=15>", tabelaSimples);
        // The two functions are a pair: the second closes the row, the cell and the table that the
        // first opens. The tables here are nine columns wide, which is why the spacers get 9
        // instead of the default.
        escreveGrade(
            pagina, TipoSimulacao::Performance, unidades,
            [&] { pagina.linhas("<tr>", "<td align=left class=texto colspan=9 width=100%>", tabelaSimples); },
            [&] {
                // Written before the table is closed, so this spacer is the inner table's last
                // row; the one after it separates the tables.
                pagina.espacador(9);
                fechaTabela(pagina);
                pagina.espacador(9);
            });
        pagina.linha();
        fechaTabela(pagina);
    });
}

void sGeraRelSelecionamento(QWidget* tela, const Projeto& projeto)
{
    geraRelatorio(tela, TipoSimulacao::Selecionamento, projeto, [&](Pagina& pagina) {
        const std::vector<Unidade> unidades = leUnidades(projeto);
        // Computed once and given to both sections, so the options table and the code table show
        // the same sizes.
        const std::vector<CodigoDaUnidade> codigos = codigosDe(projeto, unidades);
        escreveOpcionais(pagina, projeto, unidades, codigos);
        pagina.espacador();
        escreveCodigos(pagina, tituloDoSelecionamento, "Produto - Tamanho", codigos);

        pagina.titulo("<tr>", "<td colspan=15 class=titulo1 align=center valign=middle>", "Resultados");
        // Here the grid's tables are opened by `abreTabela`, which brings its own spacer and spans
        // 15 columns.
        escreveGrade(
            pagina, TipoSimulacao::Selecionamento, unidades, [&] { abreTabela(pagina); },
            [&] {
                pagina.linha("</tr>");
                fechaTabela(pagina);
            });
    });
}

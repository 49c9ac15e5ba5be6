/*
 * Builds a page's HTML in one growing buffer, `mHtml`, and prepares the texts, URLs and column
 * ranges that go into it. Plain text is escaped as it enters, while `preenche` copies a template
 * from the resources and replaces its markers on the way. At the marker `miolo` it calls back, and
 * the callback writes the page's own content into the same buffer.
 */
#include "app/presentation/pagina.h"

#include "app/core/traducao.h"
#include "platform/erro.h"
#include "platform/numeros.h"

#include <QFile>
#include <QTextBoundaryFinder>
#include <QUrl>

#include <charconv>
#include <cmath>

namespace {

QByteArray leModelo(const QString& nome)
{
    QFile arquivo(":/html/" + nome);
    if (!arquivo.open(QFile::ReadOnly | QFile::Text))
        throw Erro("Não há o modelo de página " + nome + ".", Erro::Arquivo);
    // Text mode has already reduced the line ends to a bare newline, so no carriage return is
    // doubled.
    return arquivo.readAll().replace('\n', "\r\n");
}

// Text is translated and escaped and a file becomes a quoted URL, but a value from `marcacoes`
// goes in as it is, so the caller must have escaped it. An unknown marker gives nothing.
QByteArray valorDe(const QByteArray& marcador, const QMap<QByteArray, QByteArray>& marcacoes)
{
    const QString argumento = marcador.mid(marcador.indexOf(':') + 1);
    if (marcador.startsWith("texto:"))
        return escapa(fTraduz(argumento));
    if (marcador.startsWith("arquivo:"))
        return urlNoPrograma(argumento);
    return marcacoes.value(marcador);
}

} // namespace

void Pagina::poe(const QString& dado)
{
    mHtml += escapa(dado);
}

void Pagina::poe(double numero)
{
    // A data sheet has whole numbers by the ten thousand, and they are the same in every locale.
    if (char digitos[24]; std::abs(numero) < 1e15 && numero == std::trunc(numero))
        mHtml.append(digitos, std::to_chars(digitos, std::end(digitos), qint64(numero)).ptr - digitos);
    else
        poe(textoGeral(numero));
}

void Pagina::espacador(int colunas)
{
    linha("<tr>");
    linha("<td height=4 colspan=", colunas, "><img src=", urlNoPrograma("pix.gif"), " height=4></td>");
    linha("</tr>");
}

void Pagina::titulo(const char* tr, const char* td, const QString& texto)
{
    linha(tr);
    celula(td, "<b>", fTraduz(texto), "</b>");
    linha("</tr>");
}

void Pagina::cabecalho(const std::function<void()>& escreve)
{
    linha("<thead>");
    escreve();
    linhas("</thead>", "<tbody>");
}

void Pagina::preenche(const QString& modelo, const QMap<QByteArray, QByteArray>& marcacoes,
                      const std::function<void()>& miolo)
{
    const QByteArray fonte = leModelo(modelo);
    qsizetype feito = 0;
    for (qsizetype inicio = 0; (inicio = fonte.indexOf("{{", feito)) >= 0;) {
        const qsizetype fim = fonte.indexOf("}}", inicio);
        // Has to go in before the marker is handled, because `miolo` appends to the same buffer.
        mHtml += fonte.sliced(feito, inicio - feito);
        if (const QByteArray marcador = fonte.sliced(inicio + 2, fim - inicio - 2); marcador == "miolo")
            miolo();
        else
            mHtml += valorDe(marcador, marcacoes);
        feito = fim + 2;
    }
    mHtml += fonte.sliced(feito);
}

std::vector<Colunas> partesDe(int colunas, int porParte)
{
    // Widths of 0 always fit, so only the count divides: 23 columns by 10 give {0, 10}, {10, 20}
    // and {20, 23}.
    return partesDe(std::vector<double>(colunas), 0, porParte);
}

// Fills each part from the left until the next column would exceed `cabe` or `porParte`. With 100
// to fill, widths of 40, 50 and 30 give {0, 2} and {2, 3}. A part's first column is taken whatever
// its width, so one that is too wide stands alone or begins its part.
std::vector<Colunas> partesDe(std::span<const double> larguras, double cabe, int porParte)
{
    std::vector<Colunas> partes{{0, 0}};
    double ocupada = 0;
    for (int coluna = 0; coluna < std::ssize(larguras); ++coluna) {
        const Colunas parte = partes.back();
        if (parte.fim > parte.inicio &&
            (parte.fim - parte.inicio == porParte || ocupada + larguras[coluna] > cabe)) {
            partes.push_back({coluna, coluna});
            ocupada = 0;
        }
        partes.back().fim = coluna + 1;
        ocupada += larguras[coluna];
    }
    return partes;
}

QByteArray escapa(const QString& texto)
{
    return texto.toHtmlEscaped().toUtf8();
}

// The quotes belong to the result, which can follow an attribute's equals sign directly.
QByteArray urlDoArquivo(const QString& caminho)
{
    return '"' + escapa(QUrl::fromLocalFile(caminho).toString(QUrl::FullyEncoded)) + '"';
}

QByteArray urlNoPrograma(const QString& nome)
{
    return urlDoArquivo(vgsPastaPrograma + '/' + nome);
}

QByteArray fTextoVertical(const QString& texto)
{
    QByteArray marcacao;
    // Cuts by whole characters as a reader sees them, so an accent stays with its letter.
    QTextBoundaryFinder letras(QTextBoundaryFinder::Grapheme, texto);
    for (qsizetype inicio = 0; letras.toNextBoundary() > 0; inicio = letras.position())
        marcacao += "&nbsp;" + escapa(texto.sliced(inicio, letras.position() - inicio).toUpper()) + "<br>";
    return marcacao;
}

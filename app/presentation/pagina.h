#pragma once

#include <QMap>
#include <QString>

#include <functional>
#include <span>
#include <vector>

/// HTML in the making, in UTF-8 with CR LF line ends. The type of a piece tells what it is: a literal
/// or a `QByteArray` is markup, a `QString` is data, which is always escaped, and a number is
/// written as the locale does.
class Pagina {
public:
    /// One line, made of the pieces.
    template <typename... Pedacos>
    void linha(const Pedacos&... pedacos)
    {
        (poe(pedacos), ...);
        mHtml += "\r\n";
    }

    /// One line for each piece.
    template <typename... Pedacos>
    void linhas(const Pedacos&... pedacos)
    {
        (linha(pedacos), ...);
    }

    /// Three lines: the opening tag, the pieces, and "</td>".
    template <typename... Pedacos>
    void celula(QByteArrayView abertura, const Pedacos&... pedacos)
    {
        mHtml += abertura;
        linha();
        linha(pedacos...);
        linha("</td>");
    }

    /// A row with nothing but a little height.
    void espacador(int colunas = 15);

    /// A row, given by its two opening tags, with the translation of `texto` in bold.
    void titulo(const char* tr, const char* td, const QString& texto);

    /// The heading of a table, whose rows `escreve` writes. The browser prints it again at the top of
    /// every page that the table runs onto. The rows after it, up to "</table>", are the table's body.
    void cabecalho(const std::function<void()>& escreve);

    /// Writes a template of html/. In it {{name}} is one of `marcacoes`, {{texto:Fechar}} a translation
    /// and {{arquivo:pix.gif}} a file of the program folder. What is put in is not searched again.
    /// At {{miolo}}, `miolo` writes straight into this page, so that a long report is never copied.
    void preenche(const QString& modelo, const QMap<QByteArray, QByteArray>& marcacoes,
                  const std::function<void()>& miolo = {});

    /// Makes room for about so many more bytes.
    void reserva(qsizetype bytes) { mHtml.reserve(mHtml.size() + bytes); }

    const QByteArray& html() const { return mHtml; }

private:
    void poe(const char* marcacao) { mHtml += marcacao; }
    void poe(const QByteArray& marcacao) { mHtml += marcacao; }
    void poe(const QString& dado);
    void poe(double numero);

    QByteArray mHtml;
};

/// Columns from `inicio` up to `fim`, without `fim`.
struct Colunas {
    int inicio, fim;
};

/// A table with more columns than a portrait page holds is written as parts, one under the other and
/// each with its own captions. These are the columns of each part, at most `porParte`; a table without
/// columns is still one part.
std::vector<Colunas> partesDe(int colunas, int porParte);

/// The same for columns of the widths `larguras`. A part also holds no more of them than fill `cabe`,
/// but always one: a column wider than that is a part by itself.
std::vector<Colunas> partesDe(std::span<const double> larguras, double cabe, int porParte);

/// The opening tag of every table that only arranges its cells.
inline constexpr char tabelaSimples[] = "<table width=100% cellpadding=0 cellspacing=0 border=0>";

/// The markup that shows a text as it is.
QByteArray escapa(const QString& texto);

/// The file's URL between quotes, as the value of an attribute.
QByteArray urlDoArquivo(const QString& caminho);

/// The same for a file of the program folder, such as "seta.gif".
QByteArray urlNoPrograma(const QString& nome);

/// The markup that shows a text in capitals, one letter under the other.
QByteArray fTextoVertical(const QString& texto);

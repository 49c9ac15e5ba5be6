#include "app/presentation/grade_do_relatorio.h"

namespace {

/// How one row is written. It starts from the row of the result, and `Ajuste`s change single pieces.
struct Grafia {
    const char* legenda;
    const char* unidade;
    const char* tr;
    const char* margem;          ///< In the grey strip; null under a block name that spans the row.
    const char* bloco = nullptr; ///< A name to write downwards in the strip instead.
    const char* sigla = nullptr; ///< Stands for the caption in every language.
    const char* tdDaMargem = "<td height=12 align=left class=texto bgcolor=#c7c7c7 width=5>";
    const char* aposLegenda = ":";
    const char* tdDaUnidade = celulaCentrada;
    const char* aposValor = "&nbsp;";
    const char* fim = "</tr>"; ///< Null leaves the row open.
};

struct Ajuste {
    std::string_view linha;
    const char* Grafia::*pedaco;
    const char* texto;
};

// clang-format off
constexpr Ajuste ajustesComuns[] = {
    {"txtcapacidade",   &Grafia::margem,      "&nbsp;"},
    {"txtCP1",          &Grafia::bloco,       "Frio"},
    {"txtCS1",          &Grafia::margem,      nullptr},
    {"txtPerda",        &Grafia::margem,      nullptr},
    {"txtPerda",        &Grafia::legenda,     "Perda de carga"},
    {"txtTBS1",         &Grafia::margem,      nullptr},
    {"txtTBS1",         &Grafia::sigla,       "TBS"},
    {"txtTBS1",         &Grafia::tdDaUnidade, "<td height=12 align=center class=texto >"},
    {"txtTBU1",         &Grafia::margem,      "&nbsp;&nbsp;"},
    {"txtTBU1",         &Grafia::sigla,       "TBU"},
    {"txtCPQ1",         &Grafia::bloco,       "Quente"},
    {"txtCPQ1",         &Grafia::tdDaMargem,  "<td height=12 align=left class=texto bgcolor=#c7c7c7 width=5 rowspan='6'>"},
    {"txtPerdaQ",       &Grafia::legenda,     "Perda de carga"},
    {"txtDeltaQ1",      &Grafia::legenda,     "Delta T água"},
    {"txtPressao",      &Grafia::legenda,     "Pressão estática"},
    {"txtAltura",       &Grafia::margem,      "&nbsp;D&nbsp;"},
    {"txtLargura",      &Grafia::margem,      "&nbsp;&nbsp;I&nbsp;"},
    {"txtProfundidade", &Grafia::margem,      "&nbsp;M&nbsp;"},
};

constexpr Ajuste ajustesDaPerformance[] = {
    {"txtCP1",          &Grafia::tdDaMargem,  "<td height=12 align=left class=texto bgcolor=#c7c7c7  width=5 rowspan='4'>"},
    {"txtTBSQ1",        &Grafia::sigla,       "TBS"},
    {"txtTAguaQ1",      &Grafia::aposLegenda, ""},
    {"txtTAguaQ1",      &Grafia::unidade,     "°C"},
    {"txtDeltaQ1",      &Grafia::unidade,     "°C"},
    {"txtFluxoQ1",      &Grafia::aposValor,   ""},
};

constexpr Ajuste ajustesDoSelecionamento[] = {
    {"txtcapacidade",   &Grafia::fim,         nullptr},
    {"txtCP1",          &Grafia::tdDaMargem,  "<td height=12 align=left class=texto bgcolor=#c7c7c7 width=5 rowspan='4'> "},
    {"txtCS1",          &Grafia::legenda,     "Capacidade sensível"},
    {"txtDelta1",       &Grafia::legenda,     "Delta T água"},
    {"txtTBSQ1",        &Grafia::sigla,       "*TBS"},
};
// clang-format on

/// Where the tables of the two reports differ.
struct Estilo {
    const char* canto; ///< Above the captions.
    const char* antesDoNumero;
    const char* margem;
    std::span<const Ajuste> ajustes;
};

constexpr Estilo daPerformance{"&nbsp;&nbsp;&nbsp;", " ", "&nbsp;&nbsp;", ajustesDaPerformance};
constexpr Estilo doSelecionamento{"&nbsp;", "", "&nbsp;", ajustesDoSelecionamento};

constexpr char celulaDaLegenda[] = "<td height=12 align=right class=texto width=122>";

Grafia grafiaDe(const LinhaDoResultado& linha, const Estilo& estilo)
{
    const bool quente = linha.faixa == Faixa::Quente;
    Grafia grafia{.legenda = linha.legenda,
                  .unidade = *linha.unidade ? linha.unidade : "&nbsp;",
                  .tr = quente ? "<tr class=tr3>" : "<tr>",
                  .margem = quente ? nullptr : estilo.margem};
    for (const auto ajustes : {std::span<const Ajuste>(ajustesComuns), estilo.ajustes}) {
        for (const Ajuste& ajuste : ajustes) {
            if (ajuste.linha == linha.nome)
                grafia.*ajuste.pedaco = ajuste.texto;
        }
    }
    return grafia;
}

QString textoDoValor(const QVariant& valor, Grandeza grandeza)
{
    if (grandeza == Grandeza::Texto)
        return valor.toString();
    if (grandeza == Grandeza::PressaoExterna)
        return textoGeral(valor.toDouble());
    static const QLocale comVirgula(QLocale::Portuguese, QLocale::Brazil);
    return textoGeral(arredondaParaPar(valor.toDouble(), decimaisDe(grandeza)), comVirgula);
}

/// How a row begins in every part of the table, with its texts translated once for all of them.
struct Cabeca {
    size_t linha; ///< In `linhasDoResultado()`.
    Grafia grafia;
    QByteArray bloco;
    QString legenda;
};

Cabeca cabecaDe(size_t linha, const Estilo& estilo)
{
    const Grafia grafia = grafiaDe(linhasDoResultado()[linha], estilo);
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
    for (int numero = parte.inicio + 1; numero <= parte.fim; ++numero)
        pagina.celula(celulaCentrada, "<b>", modelo, estilo.antesDoNumero, QString::number(numero), "</b>");
    pagina.linha("</tr>");
}

void abreLinha(Pagina& pagina, const Cabeca& cabeca)
{
    const Grafia& grafia = cabeca.grafia;
    pagina.linha(grafia.tr);
    if (grafia.bloco)
        pagina.celula(grafia.tdDaMargem, "<b>", cabeca.bloco, "</b>");
    else if (grafia.margem)
        pagina.celula(grafia.tdDaMargem, "<b>", grafia.margem, "</b>");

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
    const auto linhas =
        selecionamento && unidades.empty() ? linhasDoResultado().first(1) : linhasDoResultado();
    std::vector<Cabeca> cabecas;
    for (size_t i = 0; i < linhas.size(); ++i) {
        if (linhas[i].grandeza != Grandeza::PressaoExterna ||
            (selecionamento && vgnPressao == Pressao::Heavy))
            cabecas.push_back(cabecaDe(i, estilo));
    }

    const QString titulo = fTraduz("Unidades"), modelo = fTraduz("Modelo");
    for (const Colunas parte : partesDe(std::ssize(unidades), unidadesPorParte)) {
        abreParte();
        escreveCabecalho(pagina, estilo, titulo, modelo, parte);
        for (const Cabeca& cabeca : cabecas) {
            abreLinha(pagina, cabeca);
            const Grandeza grandeza = linhas[cabeca.linha].grandeza;
            for (int coluna = parte.inicio; coluna < parte.fim; ++coluna) {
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

/*
 * Builds a report as one HTML page in the temporary folder and opens it. `geraRelatorio` takes the
 * settings that differ between the reports from `molduraDe`, deletes the earlier file and fills
 * moldura.html. While that template is being written, the caller's sections and then the images of
 * the project's model go straight into the same `Pagina`. The file is written last, so an error on
 * the way leaves none behind.
 */
#include "app/presentation/relatorio.h"

#include "app/core/anexos.h"
#include "app/core/database.h"
#include "app/core/datas.h"
#include "app/core/pastas.h"
#include "app/core/traducao.h"
#include "app/ui/auxiliares.h"
#include "platform/erro.h"

#include <QDir>

namespace {

/// Where the frames of the three reports differ.
struct Moldura {
    // Joined to the path of the temporary folder. Each kind of report has its own name, so one
    // kind does not replace another.
    const char* arquivo;
    const char* acao;
    // This and the texts below enter the frame as markup, without being escaped. Quotes or a
    // leading blank that the attribute needs are therefore part of the value.
    const char* borda = "0";
    const char* alinhamento = "";
    const char* alturaDoRodape = "4";
    const char* folgaDoRodape = "4";
    bool comAnexos = true;
};

Moldura molduraDe(TipoSimulacao simulacao)
{
    switch (simulacao) {
    case TipoSimulacao::Performance:
        return {.arquivo = "relperformance.html", .acao = "selPerformance.asp"};
    case TipoSimulacao::DataSheet:
        return {.arquivo = "reldatasheet.html",
                .acao = "imprDataSheet.asp",
                .alinhamento = " align=center",
                .alturaDoRodape = "8",
                .folgaDoRodape = "9",
                .comAnexos = false};
    default:
        return {.arquivo = "relselecionamento.html", .acao = "imprSelecionamento.asp", .borda = "'0'"};
    }
}

// The inner joins give no row when the model, its tube or its rows are missing from the catalogue,
// and that throws instead of passing for a model without images. Attachments whose content is Null
// are left out.
Recordset anexosDoModelo(int cod_projeto)
{
    const auto modelo = primeira(OpenSnapshot(R"(
        SELECT cod_modelo FROM SEL_PROJETO
        JOIN SEL_MODELO USING (cod_modelo) JOIN SEL_TUBO USING (cod_tubo) JOIN SEL_FILA USING (cod_fila)
        WHERE cod_projeto = ?)",
                                              {cod_projeto}));
    if (!modelo)
        throw Erro("O modelo, o tipo de tubo ou as filas do projeto não estão no catálogo.");
    return OpenSnapshot("SELECT cod_anexo, dsc_anexo FROM SEL_MODELO_ANEXO"
                        " WHERE cod_modelo = ? AND anexo IS NOT NULL ORDER BY nro_ordem",
                        {modelo->inteiro("cod_modelo")});
}

// Opens a row, a cell and a table, which its last line closes again. A model without attachments
// still gets the title.
void escreveAnexos(Pagina& pagina, int cod_projeto)
{
    pagina.espacador();
    pagina.espacador();
    pagina.linhas("<tr>", "<td>", tabelaSimples);
    pagina.titulo("<tr>", "<td colspan=15 class=titulo1 align=center valign=middle>", "IMAGENS");
    for (const Linha& anexo : anexosDoModelo(cod_projeto)) {
        // The page shows the image by URL, so it has to be exported to a file first. The
        // description needs `escapa` because the values given to a template count as markup.
        pagina.preenche("anexo.html", {{"descricao", escapa(fTraduz(anexo.texto("dsc_anexo")))},
                                       {"imagem", urlDoArquivo(ExportaAnexo(anexo.inteiro("cod_anexo")))}});
    }
    pagina.linhas("</table>", "</td>", "</tr>");
}

} // namespace

void geraRelatorio(QWidget* tela, TipoSimulacao simulacao, const Projeto& projeto,
                   const std::function<void(Pagina&)>& secoes)
{
    const Moldura moldura = molduraDe(simulacao);
    const QString caminho = pastaTemporaria() + '/' + moldura.arquivo;
    // Should this run fail, the report of an earlier one must not pass for its result.
    if (QFile antigo(caminho); antigo.exists() && !antigo.remove()) {
        throw Erro("Não foi possível apagar " + QDir::toNativeSeparators(caminho) + ": " +
                       antigo.errorString(),
                   Erro::Arquivo);
    }

    Pagina pagina;
    // Runs inside `preenche`, at the place of the body in the frame, and writes into the very page
    // that is being filled.
    const auto miolo = [&] {
        secoes(pagina);
        if (moldura.comAnexos)
            escreveAnexos(pagina, projeto.codigo);
    };
    pagina.preenche("moldura.html",
                    {{"acao", moldura.acao},
                     {"borda", moldura.borda},
                     {"alinhamento", moldura.alinhamento},
                     {"alturaDoRodape", moldura.alturaDoRodape},
                     {"folgaDoRodape", moldura.folgaDoRodape},
                     {"data", escapa(textoDaData(projeto.data))},
                     {"projeto", escapa(projeto.nome)},
                     {"modelo", escapa(projeto.textoDoModelo)},
                     {"tipo", escapa(nomeDaSimulacao(simulacao))}},
                    miolo);
    gravaArquivo(caminho, pagina.html());
    abreArquivo(tela, caminho);
}

/*
 * Shows the size and ordering code of each unit in a grid with one column for each unit, and
 * starts the report from there. `carrega` derives the codes from the project, builds a grid model
 * with as many columns, fills it and gives it to the widget. The kind of project decides both the
 * screen to go back to and the report to make.
 */
#include "app/presentation/sel_apresentacao_codigo.h"

#include "app/presentation/codigos_das_unidades.h"
#include "app/presentation/relatorios_de_unidades.h"
#include "app/ui/grade_de_unidades.h"
#include "app/ui/nomes_das_telas.h"

namespace {

// Row indexes of the grid. They must follow the order in which `sMontaColunas` lists its rows.
enum { Identificacao, Tamanho, Codigo };

std::unique_ptr<ModeloDeUnidades> sMontaColunas(int unidades)
{
    return std::make_unique<ModeloDeUnidades>(
        std::vector<LinhaDaGrade>{
            {.nome = "txtindentificacao", .legenda = traduzLegenda("Identificação :"), .identifica = true},
            {.nome = "txttamselecionado",
             .legenda = traduzLegenda("Produto - Tamanho :"),
             .identifica = true},
            {.nome = "txtcodigo", .legenda = traduzLegenda("Código :")}},
        unidades);
}

// `colunas` must have a column for each code. Columns count from 0 and the names shown from 1, so
// column 0 carries the number 1.
void sPreencheCodigos(ModeloDeUnidades& colunas, const std::vector<CodigoDaUnidade>& codigos)
{
    const QString modelo = fTraduz("Modelo");
    for (int i = 0; i < std::ssize(codigos); ++i) {
        colunas.defineTexto(Identificacao, i, modelo + ' ' + QString::number(i + 1));
        colunas.defineTexto(Tamanho, i, codigos[i].tamanho);
        colunas.defineTexto(Codigo, i, codigos[i].codigo);
    }
}

} // namespace

SelApresentacaoCodigo::SelApresentacaoCodigo(PilhaDeTelas& pilha)
    : Passo(pilha, {.caixaDeCarga = true}),
      picContainer(new GradeDeUnidades(1900, GradeDeUnidades::Cabecalho::Nenhum))
{
    corpo()->addWidget(picContainer, 1);
    corpo()->addStretch();
}

void SelApresentacaoCodigo::carrega()
{
    const std::vector<CodigoDaUnidade> codigos = codigosDe(projeto(), leUnidades(projeto()));
    auto colunas = sMontaColunas(int(codigos.size()));
    sPreencheCodigos(*colunas, codigos);
    // The model is filled before it is handed over; after the move `colunas` is empty.
    picContainer->mostra(std::move(colunas));
}

void SelApresentacaoCodigo::anterior()
{
    vaiPara(ePerformance() ? telas::SelSeqPerformance : telas::SelOpcional);
}

void SelApresentacaoCodigo::proximo()
{
    // The report reads the units from the project again and takes nothing from the grid.
    if (ePerformance())
        sGeraRelPerformance(this, projeto());
    else
        sGeraRelSelecionamento(this, projeto());
}

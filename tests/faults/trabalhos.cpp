/*
 * Holds the table of jobs that a user can do, and the means to check the database after one. A job
 * opens its screen, fills it in and leaves the button focused; its SQL condition then tells
 * whether the press did its work. The jobs count on the state that povoa lays down, as they use
 * its project keys and the workbook beside the database. The checks rate stored results again with
 * a plain interpolator and allow small tolerances.
 */
#include "tests/faults/trabalhos.h"
#include "app/projects/entradas_das_condicoes.h"

#include "app/core/conexao.h"
#include "app/core/pastas.h"
#include "app/core/transacao.h"
#include "app/engine/regra.h"
#include "tests/support/interpolador.h"
#include "tests/support/projetos.h"
#include "tests/support/xls_de_teste.h"

#include <QCryptographicHash>

namespace {

QString planilha()
{
    return vgsCaminhoBase + "pontos.xls";
}

void nada(Programa&) {}

void descreve(Programa& programa)
{
    programa.digita("txtDescricao", "Novo");
}

// Space goes to the widget that has the focus, so the list must get it first.
void marca(Programa& programa, const char* lista)
{
    programa.acha(lista)->setFocus();
    programa.tecla(Qt::Key_Space);
}

void digitaTBS(Programa& programa)
{
    programa.digita("txtTBSFrio", "25,5");
}

void digitaUmQuarto(Programa& programa)
{
    programa.digitaNaCelula(caixaDoQuarto(QualCampo::CTFrio), 1, "2500");
}

// Each tab moves on to the next field, so the doubled one leaves the field after 18 empty. The
// "ranges" job then looks for that 18 in nro_au.
void digitaIntervalos(Programa& programa)
{
    programa.digita("txtTBSIni", "23\t25\t2\t18\t\t6\t7\t1");
}

// The 4 is projetoCalculado. The union covers the project, its items and its data sheet, so a
// deletion that left rows in one of the three does not pass.
constexpr char semOCalculado[] = "4 NOT IN (SELECT cod_projeto FROM SEL_PROJETO UNION"
                                 " SELECT cod_projeto FROM SEL_PROJETO_ITEM UNION"
                                 " SELECT cod_projeto FROM DADOS_DATA_SHEET)";
constexpr char semAnexos[] = "count(*) = 0 FROM SEL_MODELO_ANEXO";

// Each condition is the tail of a SELECT: an expression, then FROM. "defaults" and "performance"
// share screen and input, but the first proves that the typed 25.5 was stored, the second that 8
// such rows also got a capacity. "selection" expects 24 rows, 12 rooms by 2 types, and "import"
// 320, the 4 x 4 x 5 x 4 points of the workbook.
const Trabalho todos[] = {
    {"new project", telas::cdProjeto, std::nullopt, descreve, "btnProximo",
     "count(*) = 1 FROM SEL_PROJETO WHERE dsc_projeto = 'Novo'"},
    {"changed project", telas::cdProjeto, projetoDeSelecao, descreve, "btnProximo",
     "dsc_projeto = 'Novo' FROM SEL_PROJETO WHERE cod_projeto = 1"},
    {"deleted project", telas::cdProjeto, projetoCalculado, nada, "btnExcluir", semOCalculado},
    {"ticked project", telas::cdConsProjeto, 0,
     [](Programa& programa) {
         // Rows count from 0, so the fourth project is row 3. This relies on the grid listing the
         // projects by key.
         programa.acha<QTableView>("GridProjetos")->selectRow(projetoCalculado - 1);
         marca(programa, "GridProjetos");
     },
     "btnExcluir", semOCalculado},
    {"model", telas::cdSel_Modelo, projetoDeSelecao,
     [](Programa& programa) { programa.escolhe("cboFila", "2 FILAS"); }, "btnProximo",
     "cod_fila = 2 FROM SEL_PROJETO WHERE cod_projeto = 1"},
    {"simulation", telas::Sel_Tipo_Simulacao, projetoDeSelecao,
     [](Programa& programa) { programa.digita("txtnroquartos", "90"); }, "btnProximo",
     "count(*) = 91 FROM SEL_PROJETO_ITEM WHERE cod_projeto = 1"},
    {"defaults", telas::SelDadosBasico, projetoDePerformance, digitaTBS, "btnProximo",
     "count(*) > 0 FROM SEL_PROJETO_ITEM_TIPO WHERE nro_as = 25.5"},
    {"performance", telas::SelDadosBasico, projetoDePerformance, digitaTBS, "btnProximo",
     "count(*) = 8 FROM SEL_PROJETO_ITEM_TIPO WHERE nro_as = 25.5 AND CT > 0", telas::SelSeqPerformance},
    {"rooms", telas::selSelecionamento, projetoDeSelecao, digitaUmQuarto, "btnProximo",
     "count(*) = 1 FROM SEL_PROJETO_ITEM_TIPO WHERE CT_INFORMADO = 2500"},
    {"selection", telas::selSelecionamento, projetoDeSelecao, digitaUmQuarto, "btnProximo",
     "count(*) = 24 FROM SEL_PROJETO_ITEM JOIN SEL_PROJETO_ITEM_TIPO USING (cod_item)"
     " WHERE cod_projeto = 1 AND CT > coalesce(CT_INFORMADO, 0)",
     telas::SelSeqSelecionamento},
    {"options", telas::SelOpcional, projetoCalculado,
     [](Programa& programa) { programa.tecla("esquerda\n"); }, "btnProximo",
     "count(*) = 1 FROM SEL_PROJETO_ITEM WHERE cod_montado LIKE '%R1E%'"},
    {"ranges", telas::selDataSheet, projetoDeFolha, digitaIntervalos, "btnProximo",
     "nro_au = 18 FROM DATA_SHEET"},
    {"data sheet", telas::selDataSheet, projetoDeFolha, digitaIntervalos, "btnProximo",
     "count(*) = 32 FROM DADOS_DATA_SHEET WHERE cod_projeto = 3", telas::SelDataSheetResultado},
    {"import", telas::prImpTabelas, 0,
     [](Programa& programa) {
         programa.escolhe("cboModelo", "Amostra A - Dutado");
         programa.escolhe("cboCapacidade", "9000 BTU/h");
         programa.escolhe("cboFila", "1 Fila");
         programa.escolhe("cbovelocidade", "Alta");
         programa.escolhe("cboTipo", "Refrigeração");
         programa.ambiente.arquivoEscolhido = planilha();
         programa.clica("btnBrowse");
     },
     "btnEnviar",
     "count(*) = 320 FROM SEL_TABELA WHERE (cod_capacidade, cod_tipo, cod_velocidade, cod_fila) = (1, 1, 3, "
     "1)"},
    {"new attachment", telas::cdImagem, 1,
     [](Programa& programa) {
         programa.clica("btnNovo");
         descreve(programa);
         programa.escolhe("cboModelo", "Amostra C - Parede");
         programa.digita("txtOrdem", "2");
     },
     "btnSalvar", "count(*) = 2 FROM SEL_MODELO_ANEXO"},
    {"changed attachment", telas::cdImagem, 1, descreve, "btnSalvar",
     "dsc_anexo = 'Novo' FROM SEL_MODELO_ANEXO"},
    {"attached file", telas::cdImagem, 1,
     [](Programa& programa) {
         programa.ambiente.arquivoEscolhido = planilha();
         programa.clica("btnBrowse");
     },
     "btnAnexar", "anexo = 'pontos.xls' FROM SEL_MODELO_ANEXO"},
    {"deleted attachment", telas::cdImagem, 1, nada, "btnExcluir", semAnexos},
    {"ticked attachment", telas::cdconsImagem, 0, [](Programa& programa) { marca(programa, "GridImagem"); },
     "btnExcluir", semAnexos},
};

/// The rows of `sql`, shaped like those of `SEL_TABELA`, that differ from a plain interpolation.
QStringList errados(const QString& sql)
{
    QStringList achados;
    std::map<Bloco, Interpolador> catalogo;
    for (const Linha& linha : OpenSnapshot(sql)) {
        const Bloco bloco{linha.inteiro("cod_capacidade"), Tipo(linha.inteiro("cod_tipo")),
                          linha.inteiro("cod_velocidade"), linha.inteiro("cod_fila")};
        // try_emplace builds the interpolator of a block the first time that block turns up, and
        // later rows of the block share it.
        const auto certo = catalogo.try_emplace(bloco, bloco)
                               .first->second.em(linha.real("nro_at"), linha.real("nro_av"),
                                                 linha.real("nro_as"), linha.real("nro_au"));
        const auto perto = [&](const char* campo, double valor, double tolerancia) {
            return std::abs(linha.real(campo) - valor) <= tolerancia;
        };
        // A point that the interpolator cannot give counts as wrong. That test must come first, as
        // the others read through certo.
        if (!certo || !perto("CT", certo->CT, 0.02) || !perto("CS", certo->CS, 0.02) ||
            !perto("PC", certo->PC, 0.01) || !perto("VZ", certo->VZ, 0.003))
            achados << QString("Size %1 is wrong with CT %2").arg(bloco.capacidade).arg(linha.real("CT"));
    }
    return achados;
}

void criaProjetos()
{
    using enum TipoSimulacao;
    Transacao transacao;
    // This order gives the projects the keys 1 to 4 that the enum in the header names, so the two
    // must agree. Fila 1 is the one that reduzCatalogo keeps.
    for (const TipoSimulacao simulacao : {Selecionamento, Performance, DataSheet, Selecionamento})
        criaProjeto({.simulacao = simulacao, .fila = 1});
    criaItem(projetoDePerformance, {.nroquarto = 0});

    clBusRegra regra;
    for (int quarto = 1; quarto <= 12; ++quarto) {
        // Room 1 asks for 22.35 and room 12 for 25.1, so no two rooms ask for the same point.
        criaItem(projetoDeSelecao,
                 {.nroquarto = quarto, .frio = {{6.5f, 4.5f, 22 + quarto / 4.f + 0.1f, 18}}});
        regra.fBuscaDados(criaItem(projetoCalculado, {.nroquarto = quarto, .frio = {{6, 5, 27, 19}}}));
    }
    // Gives this project data sheet rows too, so that its deletion has all three tables of
    // semOCalculado to clear.
    regra.fDataSheet(projetoCalculado, blocoImportado, frioNominal);
    transacao.confirma();
}

} // namespace

void Trabalho::prepara(Programa& programa) const
{
    programa.abre(tela, chave);
    preenche(programa);
    programa.acha(botao)->setFocus();
}

bool Trabalho::feito() const
{
    return numeroDe(QString("SELECT ") + prova) == 1;
}

std::span<const Trabalho> trabalhos()
{
    return todos;
}

const Trabalho& trabalhoChamado(const QString& nome)
{
    // The name must be in the table, as the result of the search is dereferenced at once.
    return *std::ranges::find(todos, nome, &Trabalho::nome);
}

void reduzCatalogo()
{
    // Sizes up to 8 stay, with fila 1 and the speeds other than 2. That keeps blocoImportado,
    // which is size 1 at speed 3.
    ExecuteSQL("DELETE FROM SEL_TABELA WHERE cod_capacidade > 8 OR cod_fila > 1 OR cod_velocidade = 2");
}

void povoa(Programa& programa)
{
    // Built on the first call and kept as bytes, so later calls just write the file back. VACUUM
    // comes after criaProjetos has ended its transaction, as SQLite refuses it inside one.
    static const QByteArray banco = [&] {
        reduzCatalogo();
        criaProjetos();
        ExecuteSQL("VACUUM");
        QFile arquivo(programa.banco.arquivo());
        return arquivo.open(QFile::ReadOnly) ? arquivo.readAll() : QByteArray();
    }();
    programa.abre(telas::SelIdioma, 0); // It has no lookup that would hold on to the connection.
    // The file is replaced whole, so the connection is closed before and opened again after. The
    // workbook comes last, as it is computed from the restored catalogue.
    CloseConnection();
    gravaArquivo(programa.banco.arquivo(), banco);
    OpenConnection();
    gravaPlanilha(fatorDaPlanilha);
}

void gravaPlanilha(double fator)
{
    const Interpolador catalogo(blocoImportado);
    // Two heading lines, for as and au, then four lines for each pair of at and av: CT, CS, PC and
    // VZ. That makes 2 + 16 x 4 = 66 lines of 4 + 20 = 24 cells.
    xls::Tabela celulas(2, {"", "", "", ""});
    for (const int at : {5, 7, 9, 11}) {
        for (const int av : {3, 5, 7, 9}) {
            xls::Tabela linhas(4, {at, av, "", ""});
            for (const int as : {22, 24, 26, 28, 30}) {
                for (const int au : {15, 17, 19, 21}) {
                    // True during the first pair alone, since a pair's lines are added after its
                    // loops. The headings are thus written once.
                    if (celulas.size() == 2) {
                        celulas[0] << as;
                        celulas[1] << au;
                    }
                    const auto [CT, CS, PC, VZ] = catalogo.em(at, av, as, au).value();
                    for (int i = 0; const double valor : {CT, CS, PC, VZ})
                        linhas[i++] << valor * fator;
                }
            }
            celulas << linhas;
        }
    }
    gravaArquivo(planilha(), xls::arquivo(celulas));
}

QStringList retrato()
{
    // The catalogue is summed up by totals, which do not depend on the order of its rows. The
    // other tables are hashed whole, so a change in one cell shows.
    QStringList tabelas{
        linhasDe("SELECT count(*), total(ind_calculado), total(CT), total(VZ) FROM SEL_TABELA")};
    for (const QString tabela :
         {"SEL_PROJETO", "SEL_PROJETO_ITEM", "SEL_PROJETO_ITEM_TIPO", "SEL_PROJETO_ITEM_OPCIONAL",
          "DATA_SHEET", "DATA_SHEET_ITEM", "DADOS_DATA_SHEET", "SEL_MODELO_ANEXO"}) {
        const QByteArray linhas = linhasDe("SELECT * FROM " + tabela).toUtf8();
        tabelas << tabela + ' ' + QCryptographicHash::hash(linhas, QCryptographicHash::Md5).toHex();
    }
    return tabelas;
}

QStringList defeitosDoBanco()
{
    const Transacao semMudancasNoMeio;
    QStringList defeitos = errados("SELECT * FROM SEL_TABELA WHERE ind_calculado = 1");
    defeitos << linhasDe("PRAGMA integrity_check").remove("ok") << linhasDe(R"(
        SELECT 'Stored twice', * FROM SEL_TABELA
        GROUP BY cod_capacidade, cod_tipo, cod_velocidade, cod_fila, nro_at, nro_av, nro_as, nro_au
        HAVING count(*) > 1)");
    // An intact file answers "ok", which is cut to nothing, and a query without rows gives an
    // empty text too.
    defeitos.removeAll("");
    return defeitos;
}

QStringList resultadosErrados()
{
    // Both queries bring their rows into the shape that errados reads. An item without a size has
    // no block to compare with, hence the condition. Data sheet rows are taken as type 1 and get
    // nro_au from DATA_SHEET.
    return errados(R"(
               SELECT T.*, cod_capacidade, cod_velocidade, cod_fila FROM SEL_PROJETO_ITEM_TIPO T
               JOIN SEL_PROJETO_ITEM USING (cod_item) JOIN SEL_PROJETO USING (cod_projeto)
               WHERE cod_capacidade > 0)") +
           errados(R"(
               SELECT D.*, 1 AS cod_tipo, cod_fila, nro_au FROM DADOS_DATA_SHEET D
               JOIN DATA_SHEET USING (cod_projeto) JOIN SEL_PROJETO USING (cod_projeto))");
}

QStringList entradas(Programa& programa)
{
    const Tela* tela = programa.janela->pilha().atual();
    if (!tela || !tela->isVisible())
        return {};
    QStringList textos{tela->nome().texto()};
    // A hidden field adds an empty text, which is dropped at the end together with the empty
    // visible ones.
    for (const auto* caixa : tela->findChildren<CaixaDeTexto*>())
        textos << (caixa->isVisible() ? caixa->Text() : QString());
    for (const auto* combo : tela->findChildren<Combo*>())
        textos << (combo->isVisible() ? combo->Text() : QString());
    for (const auto* grade : tela->findChildren<QTableView*>()) {
        const QAbstractItemModel* modelo = grade->model();
        for (int linha = 0; linha < modelo->rowCount(); ++linha) {
            for (int coluna = 0; coluna < modelo->columnCount(); ++coluna) {
                // Read from the model, so rows scrolled out of view count too. The tick is joined
                // to the text, so ticking a row changes the result.
                const QModelIndex celula = modelo->index(linha, coluna);
                textos << celula.data().toString() + celula.data(Qt::CheckStateRole).toString();
            }
        }
    }
    textos.removeAll("");
    return textos;
}

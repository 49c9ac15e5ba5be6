/*
 * Shows one column per room and one list per position of the code, and stores the choices on
 * leaving. carrega keeps the loaded options in mOpcionais and builds the grid from them; grava
 * walks the same rooms and positions in the same order to copy the choices back before saving.
 * Cells are matched by counting alone, so mOpcionais must keep its shape in between.
 */
#include "app/conditions/sel_opcional.h"

namespace {

// Two identification rows come first, so the first position sits in row 2 and the fourth in row 5.
enum { LinhaDaIdentificacao, LinhaDoTamanho, PrimeiraPosicao };

std::unique_ptr<ModeloDeUnidades> sMontaOpcionais(const Opcionais& opcionais)
{
    std::vector<LinhaDaGrade> linhas{
        {.nome = "txtindentificacao", .legenda = traduzLegenda("Identificação :"), .identifica = true},
        {.nome = "txttamselecionado", .legenda = traduzLegenda("Tamanho Selecionado :"), .identifica = true}};
    for (const Posicao& posicao : opcionais.posicoes)
        linhas.push_back({.nome = QString("cboSel%1").arg(posicao.codigo),
                          .legenda = posicao.legenda + ':',
                          .celula = Celula::Lista});

    const QString palavraModelo = fTraduz("Modelo");
    auto modelo = std::make_unique<ModeloDeUnidades>(std::move(linhas), int(opcionais.quartos.size()));
    for (int coluna = 0; const OpcionaisDoQuarto& quarto : opcionais.quartos) {
        modelo->defineTexto(LinhaDaIdentificacao, coluna, palavraModelo + ' ' + QString::number(coluna + 1));
        modelo->defineTexto(LinhaDoTamanho, coluna, quarto.tamanho);
        for (int linha = PrimeiraPosicao; const Escolha& escolha : quarto.escolhas)
            modelo->defineOpcoes(linha++, coluna, escolha.opcoes, escolha.valor,
                                 primeiraChave(escolha.opcoes));
        ++coluna;
    }
    return modelo;
}

} // namespace

SelOpcional::SelOpcional(PilhaDeTelas& pilha)
    : Passo(pilha, {}), mGrade(new GradeDeUnidades(1900, GradeDeUnidades::Cabecalho::Nenhum))
{
    corpo()->addWidget(mGrade, 1);
    corpo()->addStretch();
}

void SelOpcional::carrega()
{
    mOpcionais = sCarregaOpcionais(projeto());
    mGrade->mostra(sMontaOpcionais(mOpcionais));
}

void SelOpcional::grava()
{
    for (int coluna = 0; OpcionaisDoQuarto & quarto : mOpcionais.quartos) {
        for (int linha = PrimeiraPosicao; Escolha & escolha : quarto.escolhas)
            escolha.valor = mGrade->modelo()->numero(linha++, coluna);
        ++coluna;
    }
    fGravaOpcionais(projeto(), mOpcionais);
}

// Passo::vaiPara is called by its qualified name because a plain call would come back here and
// save again without end. Without a model there is nothing to save, and the screen just changes.
void SelOpcional::vaiPara(NomeDaTela tela)
{
    // A failed save is reported and the button still leads on: all three save, so there is no other way out.
    if (mGrade->modelo() && protegido([this] { grava(); }))
        vaiDepoisDeGravar([&] { Passo::vaiPara(tela); });
    else
        Passo::vaiPara(tela);
}

/*
 * Shows the outcome of a simulation on two wizard steps, one for each simulation type. On loading,
 * each runs the engine, reads the units back from the database and hands the grid a new model. The
 * order matters, since `executaSimulacao` returns nothing and its results are seen only by reading
 * them afterwards.
 */
#include "app/results/sel_seq.h"

#include "app/results/execucao.h"
#include "app/results/grade_de_resultados.h"

SelSeqPerformance::SelSeqPerformance(PilhaDeTelas& pilha)
    : Passo(pilha, {.caixaDeCarga = true}),
      mGrade(new GradeDeUnidades(1040, GradeDeUnidades::Cabecalho::Modelos)),
      lblmsg(new Rotulo("Não há nenhuma máquina com as especificações solicitadas.", "lblmsg"))
{
    lblmsg->setAlignment(Qt::AlignCenter);
    corpo()->addWidget(mGrade, 1);
    corpo()->addWidget(lblmsg, 1);
    corpo()->addStretch();
    lblmsg->hide();
}

void SelSeqPerformance::carrega()
{
    executaSimulacao(projeto());
    // The engine keeps a size only when it could rate every duty of the tube.
    const std::vector<Unidade> tamanhos = leUnidades(projeto());
    mGrade->mostra(sMontaColunas(projeto(), tamanhos));
    // Set in both directions on each load, so the grid and the next button come back when a later
    // run finds sizes. Without any, only the message shows and the way forward is closed.
    mGrade->setHidden(tamanhos.empty());
    btnProximo->setHidden(tamanhos.empty());
    lblmsg->setVisible(tamanhos.empty());
}

SelSeqSelecionamento::SelSeqSelecionamento(PilhaDeTelas& pilha)
    : Passo(pilha, {.caixaDeCarga = true}),
      mGrade(new GradeDeUnidades(1250, GradeDeUnidades::Cabecalho::Modelos))
{
    corpo()->addWidget(mGrade, 1);
    corpo()->addStretch();
}

void SelSeqSelecionamento::carrega()
{
    executaSimulacao(projeto());
    mGrade->mostra(sMontaColunas(projeto(), leUnidades(projeto())));
}

/*
 * Lays out a form table on one grid: a side strip, captions, units, fields and, last, marks. Row 0
 * holds the headings, `linha` fills the next free row, and `fechaBloco` labels the rows added
 * since its previous call, so it is called after the rows it names. Backgrounds are plain widgets
 * that span the cells of the others and lie behind them.
 */
#include "app/ui/tabela_de_campos.h"

#include "app/ui/elementos.h"
#include "app/ui/estilo.h"

#include <QGridLayout>

namespace {
// Columns of the grid. With two titles the fields take columns 3 and 4, and the marks column 5.
enum { Lateral, Legendas, Unidades, PrimeiroCampo };
}

TabelaDeCampos::TabelaDeCampos(const QStringList& titulos)
    : mGrade(new QGridLayout(this)), mColunaDasMarcas(PrimeiroCampo + int(titulos.size()))
{
    setFrameShape(StyledPanel);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    mGrade->setContentsMargins({});
    mGrade->setHorizontalSpacing(8);
    mGrade->setVerticalSpacing(0);
    mGrade->setColumnMinimumWidth(mColunaDasMarcas, 20);

    poeFundo(cor::marinho, 0, 1);
    // Counting starts at `Unidades`, so the first title lands on `PrimeiroCampo`.
    for (int coluna = Unidades; const QString& titulo : QStringList{"Unidades"} + titulos)
        mGrade->addWidget(comoFaixa(new Rotulo(titulo)), 0, coluna++);
}

void TabelaDeCampos::poeFundo(const QColor& cor, int primeiraLinha, int linhas)
{
    auto* fundo = new QWidget;
    pinta(fundo, cor);
    mGrade->addWidget(fundo, primeiraLinha, Lateral, linhas, mColunaDasMarcas + 1);
    // `fechaBloco` adds a background after the widgets of its rows, and a later sibling would be
    // drawn over them.
    fundo->lower();
}

void TabelaDeCampos::linha(const QString& legenda, const QString& unidade, const QWidgetList& campos,
                           const QString& marca)
{
    const int linha = mProximaLinha++;
    auto* rotulo = new Rotulo(legenda);
    rotulo->setContentsMargins(16, 9, 0,
                               9); // Sets the height of the row, which so shrinks to nothing when hidden.
    auto* textoDaUnidade = new TextoPuro({}, unidade);
    auto* textoDaMarca = new TextoPuro({}, marca);
    mGrade->addWidget(rotulo, linha, Legendas, Qt::AlignRight);
    mGrade->addWidget(textoDaUnidade, linha, Unidades, Qt::AlignHCenter);
    mGrade->addWidget(textoDaMarca, linha, mColunaDasMarcas);
    for (int coluna = PrimeiroCampo; QWidget * campo : campos) {
        mGrade->addWidget(campo, linha, coluna++);
        // Each field is a key to its whole row, so `linhaDe` finds the row from any of its fields.
        mLinhas[campo] = QWidgetList{rotulo, textoDaUnidade, textoDaMarca} + campos;
    }
}

void TabelaDeCampos::fechaBloco(Faixa faixa)
{
    // After three first rows `mProximaLinha` is 4: the block starts at 1 and spans 3, and the next
    // one starts at 4.
    const int primeira = std::exchange(mInicioDoBloco, mProximaLinha);
    if (faixa == Faixa::Quente)
        poeFundo(cor::cinzaClaro, primeira, mProximaLinha - primeira);
    // An empty separator splits the name into single characters, one to a line, so that it reads
    // downwards. The empty pieces at both ends are skipped.
    const QString letras = nomeDaFaixa(faixa).split("", Qt::SkipEmptyParts).join(u'\n');
    QLabel* lateral = comoFaixa(new TextoPuro({}, letras));
    lateral->setContentsMargins(3, 0, 3, 0);
    mGrade->addWidget(lateral, primeira, Lateral, mProximaLinha - primeira, 1);
}

/*
 * Shows a sheet as a table whose cells are worked out when the view asks for them. `sMontaGrid`
 * wraps the sheet in a model, merges the title row of each block, measures the labels and sets the
 * column widths. For each cell the model asks the sheet what part its row plays, and from that
 * follow text, font, alignment and colours. The delegate and the scrolling code keep the titles
 * centred in the visible part.
 */
#include "app/datasheet/grade_da_folha.h"

#include "app/core/traducao.h"
#include "app/projects/folha.h"
#include "app/ui/estilo.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

using enum Folha::Fileira::Papel;

constexpr int colunasVisiveis = 6;
// Indexed by `quantidade` together with `Folha::nomes`, so both must keep the same order.
constexpr const char* unidades[] = {" kcal/h", " kcal/h", " kPa", " Cº"};

class ModeloDaFolha : public QAbstractTableModel {
public:
    ModeloDaFolha(Folha folha, QWidget* grade)
        : QAbstractTableModel(grade), mFolha(std::move(folha)), mNegrito(grade->font()),
          mDestaque(grade->palette().color(QPalette::Highlight))
    {
        mNegrito.setBold(true);
        for (int bloco = 0; bloco < mFolha.blocos(); ++bloco) {
            // `fTraduz` queries the database on each call, so every speed is translated once here
            // rather than at each painting of a title. Blocks that share a speed share the entry.
            const ItemDoCatalogo& velocidade = mFolha.velocidade(bloco);
            if (!mVelocidades.contains(velocidade.chave))
                mVelocidades.insert(velocidade.chave, fTraduz(velocidade.descricao).toUpper());
        }
    }

    const Folha& folha() const { return mFolha; }

    int rowCount(const QModelIndex& = {}) const override { return mFolha.linhas(); }
    int columnCount(const QModelIndex& = {}) const override { return int(mFolha.tbs().size()) + 1; }

    QVariant data(const QModelIndex& celula, int papel) const override
    {
        if (!celula.isValid())
            return {};
        const Folha::Fileira fileira = mFolha.fileira(celula.row());
        // Column 0 holds the labels, except in a title row, where it holds the title itself. There
        // `texto` receives column -1, which is harmless only because its title branch returns
        // before using the column.
        const bool eRotulo = celula.column() == 0 && fileira.papel != Titulo;
        switch (papel) {
        case Qt::DisplayRole:
            return eRotulo ? rotulo(fileira) : texto(fileira, celula.column() - 1);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignVCenter | (eRotulo ? Qt::AlignLeft : Qt::AlignHCenter));
        case Qt::BackgroundRole:
            return fundo(fileira);
        case Qt::ForegroundRole:
            return fileira.papel == Titulo ? cor::branco : QVariant();
        case Qt::FontRole:
            return fileira.papel == Resultado ? QVariant() : mNegrito;
        default:
            return {};
        }
    }

    /// Every block has the labels of the first. Measured in bold, the longest leaves room for the others.
    int larguraDosRotulos() const
    {
        // Row 0 of the block is the title and is skipped. Length is compared in characters and
        // only the winner is measured; the height of the font serves as a margin.
        QString maisLongo;
        for (int linha = 1; linha < mFolha.linhasPorBloco(); ++linha) {
            if (const QString outro = rotulo(mFolha.fileira(linha)); outro.size() > maisLongo.size())
                maisLongo = outro;
        }
        const QFontMetrics letras(mNegrito);
        return std::max(letras.horizontalAdvance(maisLongo), letras.horizontalAdvance(mTemperaturaAgua)) +
               letras.height();
    }

private:
    QString rotulo(const Folha::Fileira& fileira) const
    {
        if (fileira.papel == Cabecalho)
            return mTemperaturaAgua;
        return textoGeral(mFolha.tAgua(fileira.grupo)) + " -> " + textoGeral(mFolha.saida(fileira.grupo)) +
               ' ' + Folha::nomes[fileira.quantidade] + ' ' + unidades[fileira.quantidade];
    }

    QString texto(const Folha::Fileira& fileira, int coluna) const
    {
        if (fileira.papel == Titulo)
            return mFolha.capacidade(fileira.bloco).descricao + " - " +
                   mVelocidades[mFolha.velocidade(fileira.bloco).chave];
        if (fileira.papel == Cabecalho)
            return "  " + textoGeral(mFolha.tbs()[coluna]) + " C°";
        const std::optional<double> valor = mFolha.valor(fileira, coluna, 1);
        return valor ? textoGeral(*valor) : QString();
    }

    QColor fundo(const Folha::Fileira& fileira) const
    {
        if (fileira.papel == Titulo)
            return mDestaque;
        // Groups are counted across blocks so that the stripes go on from one to the next. With 3
        // groups to a block, the last of block 0 is number 2 and light grey, and the first of
        // block 1 is number 3 and takes the button colour.
        const int gruposAcima = fileira.bloco * mFolha.gruposPorBloco() + fileira.grupo;
        return fileira.papel == Resultado && gruposAcima % 2 == 0 ? cor::cinzaClaro : cor::faceDeBotao;
    }

    const Folha mFolha;
    QFont mNegrito;
    QColor mDestaque;
    QString mTemperaturaAgua = "  " + fTraduz("Temperatura Água");
    QHash<int, QString> mVelocidades;
};

/// Centres a title in the part of its row that can be seen, however wide the sheet is.
class PintorDaFolha : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& celula) const override
    {
        // The cast needs the table as the delegate's parent, which the constructor of
        // `GradeDaFolha` sees to.
        const auto* grade = static_cast<const QTableView*>(parent());
        QStyleOptionViewItem visivel = opcao;
        // Only title rows are merged. For a sheet 1500 wide, scrolled by 300 in a viewport of 800,
        // the merged cell runs from -300 to 1199 and the title is drawn from 0 to 800.
        if (grade->columnSpan(celula.row(), 0) > 1) {
            visivel.rect.setLeft(0);
            visivel.rect.setRight(std::min(opcao.rect.right(), grade->viewport()->width()));
        }
        QStyledItemDelegate::paint(pintor, visivel, celula);
    }
};

} // namespace

GradeDaFolha::GradeDaFolha(const QString& nome)
{
    setObjectName(nome);
    setItemDelegate(new PintorDaFolha(this));
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void GradeDaFolha::sMontaGrid(Folha folha)
{
    auto* modelo = new ModeloDaFolha(std::move(folha), this);
    setModel(modelo);
    // The first row of each block is its title, so the loop goes from block to block.
    for (int linha = 0; linha < modelo->rowCount(); linha += modelo->folha().linhasPorBloco())
        setSpan(linha, 0, 1, modelo->columnCount());
    mLarguraDosRotulos = modelo->larguraDosRotulos();
    ajustaColunas();
}

const Folha& GradeDaFolha::folha() const
{
    // Valid only after `sMontaGrid`, which sets the model that the cast expects.
    return static_cast<const ModeloDaFolha*>(model())->folha();
}

/// Up to six columns share the width in equal parts, unless the labels need more. Further ones scroll.
void GradeDaFolha::ajustaColunas()
{
    // The lower bound of 2 keeps the division by `colunas - 1` valid while there is no sheet yet.
    // With labels of 200 and a viewport of 900, 4 columns get 225 each; with 10 columns the labels
    // take 200, the others 700 / 5 = 140, and the rest scroll.
    const int colunas = std::clamp(horizontalHeader()->count(), 2, colunasVisiveis);
    const int rotulos = std::max(mLarguraDosRotulos, viewport()->width() / colunas);
    horizontalHeader()->setDefaultSectionSize(
        std::max(mLarguraDosRotulos / 2, (viewport()->width() - rotulos) / (colunas - 1)));
    // Comes after the default size, which resizes column 0 as well.
    setColumnWidth(0, rotulos);
}

void GradeDaFolha::resizeEvent(QResizeEvent* evento)
{
    ajustaColunas();
    QTableView::resizeEvent(evento);
}

void GradeDaFolha::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Scrolling sideways moves the pixels already drawn, titles included, so the whole viewport is
    // painted again.
    if (dx != 0)
        viewport()->update(); // The titles stay where they are.
}

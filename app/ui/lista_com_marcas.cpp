/*
 * Shows the rows of a query in a table, with an optional column of ticks in front. The model keeps
 * the rows and, beside them, one tick per row. Mouse and Space both change a tick through the
 * model's `setData`, and `marcados` turns the ticks back into keys. A refill is one model reset,
 * which clears the ticks and brings the counter label up to date. Column widths are worked out
 * again at each resize.
 */
#include "app/ui/lista_com_marcas.h"

#include "app/core/datas.h"
#include "app/core/traducao.h"
#include "app/ui/elementos.h"
#include "app/ui/estilo.h"
#include "platform/medidas.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

/// Formats a cell only when it is shown, so that a long list costs no more than reading it.
class ModeloDaLista : public QAbstractTableModel {
public:
    ModeloDaLista(std::vector<ColunaDaLista> todas, QObject* pai)
        : QAbstractTableModel(pai), colunas(std::move(todas))
    {
        for (const ColunaDaLista& coluna : colunas)
            mLegendas << fTraduz(coluna.legenda);
    }

    void preenche(Recordset novas)
    {
        // The reset makes the view drop its current cell and ask for everything again. Rows and
        // ticks must change together inside it, because `data` uses one row number for both.
        beginResetModel();
        linhas = std::move(novas);
        marcas.assign(linhas.size(), false);
        endResetModel();
    }

    // A null `campo` is what makes a tick column, so an ordinary column needs a field name.
    bool deMarcas(int coluna) const { return !colunas[coluna].campo; }
    // With ticks the key is in column 1, because the tick column was put before it; without them
    // it is in column 0.
    int chave(size_t linha) const { return linhas[linha].inteiro(colunas[deMarcas(0) ? 1 : 0].campo); }

    int rowCount(const QModelIndex& = {}) const override { return int(linhas.size()); }
    int columnCount(const QModelIndex& = {}) const override { return int(colunas.size()); }

    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        return orientacao == Qt::Horizontal && papel == Qt::DisplayRole ? mLegendas[secao] : QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex& celula) const override
    {
        // The view toggles a tick on a click only where this flag is set.
        return QAbstractTableModel::flags(celula).setFlag(Qt::ItemIsUserCheckable,
                                                          celula.isValid() && deMarcas(celula.column()));
    }

    QVariant data(const QModelIndex& celula, int papel) const override
    {
        // Ctrl+C asks for the current cell, also when there is none.
        if (!celula.isValid())
            return {};
        // Tick cells must return here, as they have no field to read below.
        if (deMarcas(celula.column()))
            return papel == Qt::CheckStateRole ? (marcas[celula.row()] ? Qt::Checked : Qt::Unchecked)
                                               : QVariant();
        if (papel != Qt::DisplayRole)
            return {};
        const ColunaDaLista& coluna = colunas[celula.column()];
        const Linha& linha = linhas[celula.row()];
        return coluna.formato == Formato::Data ? textoDaData(linha.data(coluna.campo))
                                               : linha.texto(coluna.campo);
    }

    bool setData(const QModelIndex& celula, const QVariant& estado, int) override
    {
        // Neither column nor role is looked at, so the caller must pass a cell of the tick column.
        marcas[celula.row()] = estado.toInt() == Qt::Checked;
        emit dataChanged(celula, celula);
        return true;
    }

    // `campo` stays a bare pointer, so the field names must outlive the model, as literals do.
    const std::vector<ColunaDaLista> colunas;
    Recordset linhas;
    std::vector<bool> marcas;

private:
    QStringList mLegendas;
};

ListaComMarcas::ListaComMarcas(const QString& nome, std::vector<ColunaDaLista> colunas, Marcas marcas,
                               double escala)
    : mEscala(escala)
{
    // Must come before the model is made: its columns are const, and `deMarcas(0)` goes by the
    // first one.
    if (marcas == Marcas::Sim)
        colunas.insert(colunas.begin(), {"Todos", 1217, nullptr});
    mModelo = new ModeloDaLista(std::move(colunas), this);

    setObjectName(nome);
    setModel(mModelo);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    // The search runs over the model's columns, so the index already counts the tick column. Of
    // equal widths the first one stretches. The sections exist only after `setModel`.
    const auto maisLarga = std::ranges::max_element(mModelo->colunas, {}, &ColunaDaLista::largura);
    horizontalHeader()->setSectionResizeMode(int(maisLarga - mModelo->colunas.begin()), QHeaderView::Stretch);
    poeEmNegrito(horizontalHeader());
    connect(this, &QTableView::doubleClicked, this, &ListaComMarcas::DblClick);
}

void ListaComMarcas::preenche(Recordset linhas)
{
    mModelo->preenche(std::move(linhas));
    // The reset left no current row. In an empty list this does nothing, and `atual` then gives 0.
    selectRow(0);
}

std::vector<int> ListaComMarcas::marcados() const
{
    std::vector<int> chaves;
    for (size_t linha = 0; linha < mModelo->marcas.size(); ++linha) {
        if (mModelo->marcas[linha])
            chaves.push_back(mModelo->chave(linha));
    }
    return chaves;
}

int ListaComMarcas::atual() const
{
    return currentIndex().isValid() ? mModelo->chave(currentIndex().row()) : 0;
}

QLabel* ListaComMarcas::criaContador()
{
    QLabel* lblregistros = comoFaixa(new TextoPuro("lblregistros"), Qt::AlignRight);
    // The text is written only on a reset, so the label must exist before the `preenche` it is to
    // count. As the connection's context, the label ends the connection when it is destroyed.
    connect(mModelo, &ModeloDaLista::modelReset, lblregistros,
            [=, this, palavras = fTraduz("registro(s) encontrado(s)")] {
                lblregistros->setText(QString::number(mModelo->rowCount()) + ' ' + palavras);
            });
    return lblregistros;
}

void ListaComMarcas::keyPressEvent(QKeyEvent* evento)
{
    // Ticks are in column 0, whichever column of the row has the cursor. Without a current cell
    // this is invalid, and the key goes to QTableView.
    const QModelIndex primeira = currentIndex().siblingAtColumn(0);
    const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    const bool espaco = evento->key() == Qt::Key_Space;
    // A held key opens or ticks once, as a button is pressed once; the arrows may run down the list.
    if ((enter || espaco) && evento->isAutoRepeat())
        return;
    if (primeira.isValid() && enter)
        emit DblClick();
    else if (primeira.isValid() && espaco && mModelo->deMarcas(0))
        mModelo->setData(primeira, mModelo->marcas[primeira.row()] ? Qt::Unchecked : Qt::Checked,
                         Qt::CheckStateRole);
    else
        QTableView::keyPressEvent(evento);
}

/// Columns have their designed widths where those fit, and the widest takes the rest. In a narrower window
/// they shrink in proportion, but never under their captions.
void ListaComMarcas::resizeEvent(QResizeEvent* evento)
{
    QTableView::resizeEvent(evento);
    std::vector<std::pair<int, double>> minimaEFolga;
    int minimas = 0;
    // Starts at 1 so that the division below is never by zero, even when no column has room to
    // shrink.
    double folgas = 1;
    for (int i = 0; i < mModelo->columnCount(); ++i) {
        const int minima = horizontalHeader()->sectionSizeHint(i);
        // What a column can give up: its designed width less the width its caption needs, or 0 if
        // the caption is wider.
        minimaEFolga.emplace_back(minima, qMax(0.0, pixels(mModelo->colunas[i].largura) * mEscala - minima));
        minimas += minima;
        folgas += minimaEFolga.back().second;
    }
    // The share of the slack that fits. With minimums 100 and 80, slacks 200 and 100 and a view of
    // 330, it is 150 / 301, about 0.498, giving widths of 199 and 129. Under 180 it stays 0, and
    // the columns keep their minimums.
    const double parte = std::clamp((viewport()->width() - minimas) / folgas, 0.0, 1.0);
    for (int i = 0; const auto& [minima, folga] : minimaEFolga)
        setColumnWidth(i++, minima + int(folga * parte));
}

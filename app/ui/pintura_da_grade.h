#pragma once

// How the unit columns look: the row headings, the column headings and the cells.

#include "app/ui/modelo_de_unidades.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>

QColor fundoDaLinha(const LinhaDaGrade& linha);

/// The part of a cell that its box, or its editor, takes. The rest is for the "*".
QRect caixaDaCelula(const QRect& celula);

/// The side strip with the names of the blocks, the captions and the units. It never scrolls sideways.
class CabecalhoDeLinhas : public QHeaderView {
public:
    CabecalhoDeLinhas(const ModeloDeUnidades& modelo, QWidget* pai);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Trecho {
        int primeira, ultima;
        QString nome;
    };

    const ModeloDeUnidades& mModelo;
    std::vector<Trecho> mTrechos;
    int mLarguraDaFaixa = 0;
    int mLarguraDasLegendas = 0;
    int mLarguraDasUnidades = 0;
};

/// The navy band over the columns.
class CabecalhoDeColunas : public QHeaderView {
public:
    explicit CabecalhoDeColunas(QWidget* pai);

protected:
    void paintEvent(QPaintEvent*) override;
};

/// Paints editable cells as the boxes that they become under the cursor. A text too long for its cell
/// is shortened, and shown whole in the cell's tooltip.
class PintorDeCelulas : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {}; }
    bool helpEvent(QHelpEvent* evento, QAbstractItemView* vista, const QStyleOptionViewItem& opcao,
                   const QModelIndex& indice) override;
};

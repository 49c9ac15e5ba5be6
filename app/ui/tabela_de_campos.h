#pragma once

#include "app/ui/modelo_de_unidades.h"

#include <QFrame>
#include <QHash>

class QGridLayout;

/// Rows of a caption, a unit, one or more fields and a mark, under a navy strip of headings.
class TabelaDeCampos : public QFrame {
public:
    /// `titulos` head the columns of fields.
    explicit TabelaDeCampos(const QStringList& titulos);

    /// A row may have fewer fields than there are columns.
    void linha(const QString& legenda, const QString& unidade, const QWidgetList& campos,
               const QString& marca = {});

    /// Names the rows added since the last block on a side strip. The heating block is grey.
    void fechaBloco(Faixa faixa);

    /// Everything in the row of that field, to hide or to disable it.
    QWidgetList linhaDe(QWidget* campo) const { return mLinhas.value(campo); }

private:
    void poeFundo(const QColor& cor, int primeiraLinha, int linhas);

    QGridLayout* mGrade;
    int mColunaDasMarcas;
    int mProximaLinha = 1;
    int mInicioDoBloco = 1;
    QHash<QWidget*, QWidgetList> mLinhas;
};

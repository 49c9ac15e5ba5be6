#pragma once

#include "app/core/recordset.h"

#include <QTableView>

class ModeloDaLista;
class QLabel;

enum class Formato { Texto, Data };

struct ColunaDaLista {
    const char* legenda; ///< In Portuguese.
    int largura;         ///< In twips.
    const char* campo;
    Formato formato = Formato::Texto;
};

/// The rows of a query, read-only. With ticks, a first column "Todos" lets the user mark rows by
/// mouse or Space. The first of the given columns holds the key.
class ListaComMarcas : public QTableView {
    Q_OBJECT
public:
    enum class Marcas { Sim, Nao };

    /// `escala` widens every column.
    ListaComMarcas(const QString& nome, std::vector<ColunaDaLista> colunas, Marcas marcas = Marcas::Sim,
                   double escala = 1);

    /// Replaces the rows; none is ticked.
    void preenche(Recordset linhas);

    /// The keys of the ticked rows, from top to bottom.
    std::vector<int> marcados() const;

    /// The key of the row under the cursor.
    int atual() const;

    /// Makes the navy strip `lblregistros`, which follows the number of rows.
    QLabel* criaContador();

signals:
    /// A row was double-clicked, or Enter was pressed on it; a held Enter counts once.
    void DblClick();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    ModeloDaLista* mModelo;
    double mEscala;
};

#pragma once

#include "app/ui/modelo_de_unidades.h"

#include <QTableView>

#include <memory>

class QLabel;

/// The unit columns. Only the cell under the cursor has a real editor, whose value is in the
/// model once the focus has left it. Enter and Tab go down a unit's fields and on to the next unit; Page Up
/// and Page Down go sideways, and Ctrl+Tab leaves the grid.
class GradeDeUnidades : public QTableView {
    Q_OBJECT
public:
    enum class Cabecalho { Modelos, Nenhum };

    /// `larguraDaColuna` is the least width, in twips.
    GradeDeUnidades(int larguraDaColuna, Cabecalho cabecalho);
    ~GradeDeUnidades() override;

    /// Shows a filled model. Called once.
    void mostra(std::unique_ptr<ModeloDeUnidades> modelo);

    /// Null before `mostra`.
    ModeloDeUnidades* modelo() const { return mModelo; }

    void rolaAte(int linha, int unidade);
    void edita(int linha, int unidade);

signals:
    /// The user has left an editable cell.
    void LostFocus(int linha, int unidade);

protected:
    bool focusNextPrevChild(bool adiante) override;
    void focusInEvent(QFocusEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyboardSearch(const QString&) override {}
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void wheelEvent(QWheelEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void updateGeometries() override;

private:
    QModelIndex editavelApos(int posicao, int passo) const;
    Controle* criaEditor(int linha, int unidade);
    void concluiEdicao();
    bool sai(bool adiante);
    void ajustaColunas();

    int mLarguraDesenhada; ///< The least width, as the screen gives it.
    int mLarguraMinima;    ///< Wider where the longest text or heading needs it.
    ModeloDeUnidades* mModelo = nullptr;
    QLabel* lbltitulo;
    Controle* mEditor = nullptr;
    QModelIndex mEditada;
};

#pragma once

#include <QTableView>

class Folha;

/// The rows of a data sheet, read-only: labels in the first column, and then one column for each dry bulb.
class GradeDaFolha : public QTableView {
public:
    explicit GradeDaFolha(const QString& nome);

    /// Called once. A cell is formatted only when it is shown.
    void sMontaGrid(Folha folha);

    /// The sheet that `sMontaGrid` was given.
    const Folha& folha() const;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void ajustaColunas();

    int mLarguraDosRotulos = 0;
};

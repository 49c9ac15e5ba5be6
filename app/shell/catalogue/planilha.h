#pragma once

#include <QByteArrayView>
#include <QString>

#include <map>
#include <variant>

/// Where a cell is, counted from 1: {7, 6} is F7.
struct Endereco {
    int linha;
    int coluna;

    QString nome() const;
    auto operator<=>(const Endereco&) const = default;
};

/// What a cell such as #DIV/0! holds.
struct ErroDeFormula {
    bool operator==(const ErroDeFormula&) const = default;
};

/// A formula saved with the result 0, which may not be its result: LibreOffice saves 0 for most formulas that
/// give a text, even one such as 7,5.
struct FormulaZerada {
    bool operator==(const FormulaZerada&) const = default;
};

/// A formula saved with no result, or with the empty text: programs that do not calculate leave all their
/// formulas so. It is no empty cell, which would end a row of points there.
struct FormulaSemResultado {
    bool operator==(const FormulaSemResultado&) const = default;
};

/// The value of a cell; of a formula, the result saved with it. An empty cell is the empty text.
using CelulaDaPlanilha =
    std::variant<QString, double, bool, ErroDeFormula, FormulaZerada, FormulaSemResultado>;

/// The cells of the first worksheet of an Excel 97-2003 workbook: all of them, or an Erro that says why not.
class Planilha {
public:
    static Planilha doArquivo(const QString& caminho);
    static Planilha dosRegistros(QByteArrayView registros);

    CelulaDaPlanilha celula(Endereco endereco) const;

private:
    std::map<Endereco, CelulaDaPlanilha> mCelulas;
};

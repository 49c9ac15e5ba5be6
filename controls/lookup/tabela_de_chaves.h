#pragma once

#include <QVariant>

#include <optional>

/// The key columns of one entry. The first is the one that is shown and searched.
using Chaves = QVariantList;

struct Entrada {
    Chaves chaves;
    QString descricao;
};

/// Reads "key, tab, ..., description". Throws `Erro` when tabs are missing.
Entrada leEntrada(const QString& dados, int nroChaves, bool chaveTexto);

/// The keys of a list's entries, in list order.
class TabelaDeChaves {
public:
    void acrescenta(const Chaves& chaves) { mLinhas << chaves; }
    void esvazia() { mLinhas.clear(); }

    /// Invalid outside the table.
    QVariant chave(int linha, int coluna = 0) const { return mLinhas.value(linha).value(coluna); }

    /// The first row from `inicio` on whose first key reads exactly as `valor` does.
    std::optional<int> procuraTexto(const QVariant& valor, int inicio = 0) const;

    /// The first row whose first key is that number.
    std::optional<int> procuraNumero(double numero) const;

private:
    QList<Chaves> mLinhas;
};

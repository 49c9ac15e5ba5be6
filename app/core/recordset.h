#pragma once

#include <QDate>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

/// One row of a query. Fields go by name, in any letter case; an unknown name throws.
class Linha {
public:
    Linha(QStringList nomes, QVariantList valores) : mNomes(std::move(nomes)), mValores(std::move(valores)) {}

    const QVariant& operator[](QAnyStringView campo) const;

    // Null reads as 0, as the empty text or as an invalid date.
    int inteiro(QAnyStringView campo) const { return (*this)[campo].toInt(); }
    double real(QAnyStringView campo) const { return (*this)[campo].toDouble(); }
    QString texto(QAnyStringView campo) const { return (*this)[campo].toString(); }
    QDate data(QAnyStringView campo) const;

    /// Empty for Null.
    template <typename T>
    std::optional<T> opcional(QAnyStringView campo) const
    {
        const QVariant& valor = (*this)[campo];
        return valor.isNull() ? std::nullopt : std::optional(valor.value<T>());
    }

private:
    QStringList mNomes; // Shared by all rows of the query.
    QVariantList mValores;
};

/// The rows of a query, detached from the connection.
using Recordset = std::vector<Linha>;

inline std::optional<Linha> primeira(const Recordset& linhas)
{
    return linhas.empty() ? std::nullopt : std::optional(linhas.front());
}

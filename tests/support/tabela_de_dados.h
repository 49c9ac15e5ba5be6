#pragma once

// The rows of a Qt Test data table, where a plain `QTest::newRow() << ...` is not enough.

#include <QTest>

#include <array>

/// Declares a data table's columns by type and name, and returns the function that adds a named row:
/// `caso("tie", 2850, "", "3: 3200|5; 6400|10")`. The row's values convert to the column types where it
/// is called, since a row must hold each column's exact type: a `3000` for a `float` column would
/// otherwise be refused as an `int`.
template <typename... Tipos>
auto colunas(const std::array<const char*, sizeof...(Tipos)>& nomes)
{
    std::size_t coluna = 0;
    (QTest::addColumn<Tipos>(nomes[coluna++]), ...);
    return [](const char* nome, const Tipos&... valores) { (QTest::newRow(nome) << ... << valores); };
}

/// The current row's value in `coluna`, as `QFETCH` gives it, for a fixture that builds itself from
/// the row before the test's body runs.
template <typename Tipo>
const Tipo& daLinha(const char* coluna)
{
    return *static_cast<const Tipo*>(QTest::qData(coluna, qMetaTypeId<Tipo>()));
}

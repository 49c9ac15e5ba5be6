#pragma once

// The pieces of an ordering code. What is missing or Null gives the empty text.

#include <QString>

#include <optional>

namespace motor {

QString fVerificaCodCapacidade(int cod_item);
QString fVerificaCodFila(int cod_item);

/// The code of the option chosen for one position.
QString fVerificaCodValor(int cod_codigo, int cod_item);

/// A capacity from kcal/h to W or kW, or from kW to W or kcal/h. Empty for any other pair of units.
std::optional<double> fConverte(float valor, const QString& origem, const QString& destino);

} // namespace motor

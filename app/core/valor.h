#pragma once

#include "platform/numeros.h"

#include <QDate>
#include <QVariant>

#include <optional>
#include <type_traits>
#include <vector>

/// A value on its way into the database. Default-made, or made from an empty optional, it is Null.
class Valor {
public:
    Valor() = default;
    Valor(std::nullopt_t) {}
    Valor(int numero) : mValor(numero) {}
    Valor(qint64 numero) : mValor(numero) {}
    Valor(double numero) : mValor(numero) {}
    /// A single is stored and searched at seven digits, so that 26.1f finds the row written as 26.1.
    Valor(float numero) : mValor(decimalDe(numero)) {}
    /// Qt would bind a null `QString` as Null rather than as the empty text.
    Valor(const QString& texto) : mValor(texto.isNull() ? QString("") : texto) {}
    Valor(const char* texto) : Valor(QString(texto)) {}
    Valor(const QByteArray& bytes) : mValor(bytes.isNull() ? QByteArray("") : bytes) {}
    Valor(QDate data) : mValor(data.isValid() ? QVariant(data.toString(Qt::ISODate)) : QVariant()) {}
    Valor(QVariant valor) : mValor(std::move(valor)) {}

    template <typename Codigo, typename = std::enable_if_t<std::is_enum_v<Codigo>>>
    Valor(Codigo codigo) : mValor(static_cast<int>(codigo))
    {}

    template <typename T>
    Valor(const std::optional<T>& valor) : Valor(valor ? Valor(*valor) : Valor())
    {}

    bool nulo() const { return mValor.isNull(); }
    const QVariant& variante() const { return mValor; }

private:
    QVariant mValor;
};

/// The values for the question marks of a statement, in their order.
using Valores = std::vector<Valor>;

/// A column with its value. A column that is left out of a list is not written, which differs from Null.
struct Campo {
    QString coluna;
    Valor valor;
};
using Campos = std::vector<Campo>;

#pragma once

#include "app/core/recordset.h"
#include "app/core/valor.h"

#include <functional>
#include <memory>
#include <span>

class QSqlQuery;

/// A statement on `adoCon`. One with question marks is prepared once for the life of the connection.
/// A failure throws `Erro` with the database's number and description, and never holds a bound value.
class Comando {
public:
    explicit Comando(const QString& sql);

    /// Gives the number of rows affected.
    int executa(const Valores& valores = {});

    Recordset consulta(const Valores& valores = {});

    /// Walks the rows without keeping them, for the few queries that are large.
    void percorre(const Valores& valores, const std::function<void(const QSqlQuery&)>& porLinha);

    /// The same where every value and field is a number, and Null reads as 0. It goes past Qt, which
    /// takes longer over a row than SQLite does: the engine reads hundreds of thousands in a run.
    void percorreNumeros(std::span<const double> valores,
                         const std::function<void(std::span<const double>)>& porLinha);

    /// Called before the connection closes.
    static void descartaPreparados();

private:
    void roda(const Valores& valores);

    std::shared_ptr<QSqlQuery> mConsulta;
};

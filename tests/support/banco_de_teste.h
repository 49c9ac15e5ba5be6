#pragma once

#include "app/core/database.h"
#include "platform/erro.h"

#include <QTemporaryDir>

/// A program folder of its own, with a fresh copy of the delivered database open as `adoCon`.
/// It lies on the build's disk, and its name has a blank and an accent.
class BancoDeTeste {
public:
    BancoDeTeste();
    ~BancoDeTeste();

    QString pasta() const { return mPasta.path(); }
    QString arquivo() const { return mPasta.filePath("BaseSelecionamento.mdb"); }

private:
    QTemporaryDir mPasta;
};

/// The rows of a query as one text, to compare at a glance: "1|Baixa; 2|NULL".
QString linhasDe(const QString& sql, const Valores& valores = {});

/// The first field of the first row.
double numeroDe(const QString& sql, const Valores& valores = {});

/// Makes the database refuse an event such as "DELETE ON SEL_PROJETO WHEN old.cod_projeto = 2",
/// with the description "recusado", for as long as it lives.
class Recusa {
public:
    explicit Recusa(const QString& evento);
    ~Recusa();
};

bool haTransacaoAberta();

/// Whether the term has both an English and a Spanish text.
bool estaTraduzido(const QString& termo);

/// The error that `acao` throws, if any.
template <typename Acao>
std::optional<Erro> erroDe(Acao acao)
{
    try {
        acao();
    } catch (const Erro& erro) {
        return erro;
    }
    return {};
}

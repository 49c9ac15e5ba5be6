/*
 * Times the bare writing of rows that an earlier run left behind. `linhasDaConsulta` reads them in
 * column order, `insercao` builds a statement with a placeholder for each column, and
 * `tempoDoPiso` runs the pairs in order in one transaction. The rows are gathered beforehand, so
 * reading them is not timed.
 */
#include "bench/piso.h"

#include "app/core/comando.h"
#include "app/core/globais.h"
#include "app/core/transacao.h"
#include "bench/medida.h"
#include "platform/erro.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

/// Straight on Qt SQL, so that the floor holds none of the program's own cost.
void repete(const QString& sql, const Linhas& linhas)
{
    QSqlQuery comando(adoCon);
    comando.setForwardOnly(true);
    comando.prepare(sql);
    for (const QVariantList& linha : linhas) {
        for (int i = 0; i < linha.size(); ++i)
            comando.bindValue(i, linha[i]);
        if (!comando.exec())
            throw Erro(comando.lastError().text());
    }
}

} // namespace

QString insercao(const QString& tabela, int colunas)
{
    // Three columns give `VALUES (?, ?, ?)`; without column names, `colunas` must match the
    // table's own count.
    return "INSERT INTO " + tabela + " VALUES (" + QStringList(colunas, "?").join(", ") + ")";
}

Linhas linhasDaConsulta(const QString& sql)
{
    Linhas linhas;
    Comando(sql).percorre({}, [&](const QSqlQuery& atual) {
        const QSqlRecord registro = atual.record();
        QVariantList& linha = linhas.emplace_back();
        for (int i = 0; i < registro.count(); ++i)
            linha << registro.value(i);
    });
    return linhas;
}

double tempoDoPiso(const Piso& piso)
{
    const Tempo tempo = cronometra([&] {
        Transacao transacao;
        for (const auto& [sql, linhas] : piso)
            repete(sql, linhas);
        transacao.confirma();
    });
    return tempo.segundos;
}

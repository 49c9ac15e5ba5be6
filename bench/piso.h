#pragma once

// The floor of work on the database: its bare statements, prepared once and run in one transaction.

#include <QVariant>

#include <vector>

using Linhas = std::vector<QVariantList>;

/// Statements, each with the values of its runs.
using Piso = std::vector<std::pair<QString, Linhas>>;

QString insercao(const QString& tabela, int colunas);
Linhas linhasDaConsulta(const QString& sql);

/// In seconds.
double tempoDoPiso(const Piso& piso);

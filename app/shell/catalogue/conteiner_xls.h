#pragma once

#include "platform/erro.h"

#include <QByteArray>

/// Why a file is not read as a workbook.
enum class Motivo { OutroFormato, FormatoAntigo, Protegida, Danificada, GrandeDemais, SemPlanilha };

Erro erroDe(Motivo motivo);

/// The stream of records inside an .xls file, which is a small file system of its own. Throws Erro.
QByteArray registrosDoXls(const QString& caminho);

#pragma once

#include <QDate>
#include <QString>

/// The separator of the user's regional settings.
QString separadorDeData();

// On screen a date is month-first in English and day-first otherwise. It is stored in neither order.

/// Empty for an invalid date.
QString textoDaData(QDate data);

/// Invalid unless the text is a whole date with a four-digit year.
QDate leData(const QString& texto);

// The helpers of `clsIntl::fgsDataIntl`. Their date texts are in the order of the regional settings.

/// Fills the text up from the left; of a longer one it keeps the end.
QString fCompletaEsquerda(const QString& texto, int tamanho, QChar enchimento);

/// Reads a day-first date leniently: what is missing comes from 1 January 1800, and a time is kept.
QString fConverteData(const QString& texto);

QString fDataMMDDAAAA(const QString& texto);
QString fDataDDMMAAAA(const QString& texto);

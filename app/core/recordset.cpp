/*
 * Looks a field up by going through the column names in order, so where a join yields a name
 * twice, the first column wins.
 */
#include "app/core/recordset.h"

#include "platform/erro.h"

const QVariant& Linha::operator[](QAnyStringView campo) const
{
    for (qsizetype i = 0; i < mNomes.size(); ++i) {
        if (mNomes[i].size() == campo.size() &&
            QAnyStringView::compare(mNomes[i], campo, Qt::CaseInsensitive) == 0)
            return mValores[i];
    }
    throw Erro("A consulta não tem o campo " + campo.toString() + ".");
}

QDate Linha::data(QAnyStringView campo) const
{
    // Only the ten characters of yyyy-MM-dd count, so a time after them is ignored.
    return QDate::fromString(texto(campo).left(10), Qt::ISODate);
}

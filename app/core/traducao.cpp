/*
 * Looks terms and language codes up in the database on every call, falling back to the Portuguese
 * text.
 */
#include "app/core/traducao.h"

#include "app/core/database.h"
#include "app/core/datas.h"

QString clsIntl::fgsIntl(const QString& vlsTermo, Idioma vlnIdioma)
{
    // The left join still yields a row for a term without a translation, with Null in `TRADUCAO`;
    // an unknown term yields no row. Both give the term back.
    const auto termo = primeira(OpenSnapshot(R"(
        SELECT TL.TRADUCAO FROM TERMOS AS T
        LEFT JOIN TERMOS_LINGUAS AS TL ON T.ID_TERMO = TL.ID_TERMO AND ID_LINGUA = ?
        WHERE TERMO = ? ORDER BY T.ID_TERMO)",
                                             {vlnIdioma, vlsTermo.left(1000)}));
    return termo ? termo->opcional<QString>("TRADUCAO").value_or(vlsTermo) : vlsTermo;
}

QString clsIntl::fgsDataIntl(const QString& vlsData, Idioma vlnIdioma)
{
    const auto lingua = primeira(OpenSnapshot("SELECT SIGLA FROM LINGUAS WHERE ID_LINGUA = ?", {vlnIdioma}));
    if (!lingua)
        return {};
    const QString data = fConverteData(vlsData);
    // Only the language with the code "ING" puts the month first.
    return lingua->texto("SIGLA") == "ING" ? fDataMMDDAAAA(data) : fDataDDMMAAAA(data);
}

QString fTraduz(const QString& termo, Idioma idioma)
{
    // An untranslated term comes back trimmed, but an empty translation gives back the text with
    // its blanks.
    const QString traducao = clsIntl::fgsIntl(termo.trimmed(), idioma);
    return traducao.isEmpty() ? termo : traducao;
}

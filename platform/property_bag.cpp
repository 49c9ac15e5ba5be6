/*
 * Stores settings under lower-cased names, the key that reading and writing share.
 */
#include "platform/property_bag.h"

PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, QVariant>> ajustes)
{
    for (const auto& [nome, valor] : ajustes)
        WriteProperty(nome, valor);
}

QVariant PropertyBag::ReadProperty(const QString& nome, const QVariant& padrao) const
{
    return mAjustes.value(nome.toLower(), padrao);
}

void PropertyBag::WriteProperty(const QString& nome, const QVariant& valor, const QVariant& padrao)
{
    // Removes instead of just skipping, or an earlier value would outlive the return to the
    // default.
    if (valor == padrao)
        mAjustes.remove(nome.toLower());
    else
        mAjustes.insert(nome.toLower(), valor);
}

#pragma once

#include <QMap>
#include <QVariant>

/// The stored settings of one control. Names match in any letter case, and defaults are left out.
class PropertyBag {
public:
    PropertyBag() = default;
    PropertyBag(std::initializer_list<std::pair<QString, QVariant>> ajustes);

    QVariant ReadProperty(const QString& nome, const QVariant& padrao = {}) const;
    void WriteProperty(const QString& nome, const QVariant& valor, const QVariant& padrao = {});

    /// The stored names, in lower case.
    QStringList nomes() const { return mAjustes.keys(); }

    bool operator==(const PropertyBag&) const = default;

private:
    QVariantMap mAjustes;
};

Q_DECLARE_METATYPE(PropertyBag)

#pragma once

#include "platform/property_bag.h"

#include <QWidget>

/// The settings that a control writes for its host to store, reached by name as the host reaches them.
inline PropertyBag gravados(QWidget* controle)
{
    PropertyBag ajustes;
    QMetaObject::invokeMethod(controle, "WriteProperties", Q_ARG(PropertyBag&, ajustes));
    return ajustes;
}

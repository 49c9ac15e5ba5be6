/*
 * Lengthens an error's source as it passes through procedures and throws it again, and clears the
 * flag that marks a read under way.
 */
#include "app/core/contexto.h"

#include <QSysInfo>

QString MachineName()
{
    return QSysInfo::machineHostName();
}

QString AppVersion()
{
    return VELMORA_VERSION;
}

QString ContextErrorSource(const Erro& erro, const QString& modulo, const QString& procedimento)
{
    // One call fills all five places, so a "%1" inside the source or a statement stays as it is.
    return QString("%1<br>[%2]  %3 [on %4 version %5]")
        .arg(erro.origem(), modulo, procedimento, MachineName(), AppVersion());
}

void ContextRaise(const Erro& erro, const QString& modulo, const QString& procedimento)
{
    throw Erro(erro.descricao(), erro.numero(), ContextErrorSource(erro, modulo, procedimento));
}

void ContextComplete()
{
    vgbLeitura = false;
}

void ContextAbort()
{
    vgbLeitura = false;
}

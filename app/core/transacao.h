#pragma once

#include <QtGlobal>

/// A scoped transaction on `adoCon` that rolls back unless committed. The outermost takes the write
/// lock at once, after it may have opened the connection anew (`reabreSeFicouGravavel`); one inside
/// another is a savepoint, which only the outermost makes durable.
class Transacao {
public:
    Transacao();
    ~Transacao();
    Q_DISABLE_COPY_MOVE(Transacao)

    void confirma();

private:
    bool mExterna;
    bool mConfirmada = false;
};

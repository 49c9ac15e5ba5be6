#pragma once

#include "app/ui/porta_de_entrada.h"

#include <memory>

class QWidget;

/// The hourglass, for as long as it lives, and the stricter of the two click policies: clicks and keys
/// made meanwhile are dropped by `PortaDeEntrada`. Both, and when to use which: docs/architecture.md,
/// "Clicks and keys while the program works".
class Espera {
public:
    Espera() : Espera(true) {}
    ~Espera();
    Q_DISABLE_COPY_MOVE(Espera)

    /// Drops the waiting clicks alone, after work that turned out to be slow.
    static void descartaCliques();

private:
    explicit Espera(bool deTeclas);

    PortaDeEntrada::Retencao mRetencao;
};

/// For as long as it lives, a screen shows nothing but the loading box, under the hourglass.
class Carregamento {
public:
    explicit Carregamento(QWidget* tela);
    ~Carregamento();
    Q_DISABLE_COPY_MOVE(Carregamento)

private:
    QWidget* mTela;
    std::unique_ptr<QWidget> mTxtMensagem;
    Espera mEspera;
};

#pragma once

#include <QObject>

#include <memory>

class QWidget;

/// The hourglass, for as long as it lives, and the stricter of the two click policies: clicks and keys
/// made meanwhile are dropped. Both, and when to use which: docs/architecture.md, "Clicks and keys while
/// the program works".
class Espera : public QObject {
public:
    Espera();
    ~Espera() override;

    /// Drops the waiting clicks alone, after work that turned out to be slow.
    static void descartaCliques();

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    bool mDescartaTeclas = true;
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

#pragma once

#include <QPushButton>

#include <functional>

/// A command button of a screen, which `sTraduzForm` translates. Enter presses it too. Its action runs
/// under the error guard, and a click leads on once: `PortaDeEntrada` keeps the second half of a double
/// click and the repeats of a held key from it. Which clicks and keys count while it works, beside those
/// of `Espera`: docs/architecture.md, "Clicks and keys while the program works".
class Botao : public QPushButton {
    Q_OBJECT
public:
    Botao(const QString& nome, const QString& legenda, std::function<void()> acao,
          const QString& mensagemDeErro = {});

    QSize sizeHint() const override;
};

#pragma once

// The small widgets that screens are made of.

#include "app/core/globais.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

/// A label that shows data as plain text, and is never translated.
class TextoPuro : public QLabel {
    Q_OBJECT
public:
    explicit TextoPuro(const QString& nome = {}, const QString& texto = {});
};

/// A bold caption, which `sTraduzForm` translates.
class Rotulo : public TextoPuro {
    Q_OBJECT
public:
    explicit Rotulo(const QString& legenda, const QString& nome = {});
};

/// A command button of a screen, which `sTraduzForm` translates. Enter presses it too. Its action runs
/// under the error guard, and a click leads on once. Which clicks and keys count while it works, beside
/// those of `Espera`: docs/architecture.md, "Clicks and keys while the program works".
class Botao : public QPushButton {
    Q_OBJECT
public:
    Botao(const QString& nome, const QString& legenda, std::function<void()> acao,
          const QString& mensagemDeErro = {});

    QSize sizeHint() const override;

protected:
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
};

/// Makes a label the navy strip with white letters.
QLabel* comoFaixa(QLabel* rotulo, Qt::Alignment alinhamento = Qt::AlignCenter);

/// A caption that is not bold.
QLabel* nota(const QString& legenda);

/// The note that explains the "*" marks.
QLabel* notaDeObrigatorios();

/// Translates a caption; a closing colon is not part of the term.
QString traduzLegenda(const QString& legenda, Idioma idioma = vgnIdioma);

/// Translates every `Rotulo`, `Botao` and option button inside `tela`. Each keeps its Portuguese
/// caption in its property "Tag", for the next change of language.
void sTraduzForm(QWidget* tela, Idioma idioma = vgnIdioma);

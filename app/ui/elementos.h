#pragma once

// The small widgets that screens are made of.

#include "app/core/globais.h"

#include <QLabel>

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

/// Makes a label the navy strip with white letters.
QLabel* comoFaixa(QLabel* rotulo, Qt::Alignment alinhamento = Qt::AlignCenter);

/// A caption that is not bold.
QLabel* nota(const QString& legenda);

/// The note that explains the "*" marks.
QLabel* notaDeObrigatorios();

/// Translates a caption; a closing colon is not part of the term.
QString traduzLegenda(const QString& legenda, Idioma idioma = vgnIdioma);

#pragma once

#include <QGridLayout>

enum class Preenchimento { Opcional, Obrigatorio };

/// Rows of a right-aligned caption, a field and what stands beside it, centred in the space they get.
class Formulario : public QGridLayout {
public:
    /// `larguraDosCampos` is in pixels; the fields shrink from it when the window is narrow.
    explicit Formulario(int larguraDosCampos);

    /// A required field gets its "*".
    void linha(const QString& legenda, QWidget* campo, Preenchimento preenchimento = Preenchimento::Opcional);

    /// A row with something else beside the field.
    void linha(const QString& legenda, QWidget* campo, QWidget* aoLado);

    /// A row under the fields, without a caption.
    void rodape(QWidget* widget);

private:
    int mLinhas = 0;
};

#pragma once

#include <QString>

class QWidget;

enum class Icone { Informacao, Exclamacao, Critico };

/// The desktop around the program: message boxes, the file dialog and other applications.
/// Tests put one of their own in its place, and so answer for the user.
class Ambiente {
public:
    virtual ~Ambiente() = default;

    /// Modal. The text is never read as markup.
    virtual void mensagem(QWidget* pai, Icone icone, const QString& titulo, const QString& texto);

    /// Asks for an existing file; empty when cancelled. `filtros` is in Qt's notation.
    virtual QString escolheArquivo(QWidget* pai, const QString& pasta, const QString& filtros);

    /// Hands the file to the application for its type; false when there is none.
    virtual bool abre(const QString& arquivo);

    static Ambiente& atual();

    /// Null brings the real desktop back. The caller keeps the ownership.
    static void substitui(Ambiente* outro);
};

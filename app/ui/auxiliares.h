#pragma once

// Helpers for the screens and dialogs.

#include <QString>

#include <initializer_list>

class QLineEdit;
class QWidget;

/// A translated message box with the exclamation icon, titled with the company name. `complemento`,
/// such as the caption of a field, follows the message after a blank, as it stands.
void avisa(QWidget* pai, const QString& mensagem, const QString& complemento = {});

/// The same with the information icon.
void informa(QWidget* pai, const QString& mensagem);

/// Hands a file to the application for its type. Where there is none, tells the user where the file is.
void abreArquivo(QWidget* pai, const QString& caminho);

void sSelecionaTexto(QLineEdit* caixa);

/// Moves the focus to the next field, as Tab does.
void sProximoCampo();

/// Places a dialog slightly above the middle of the display.
void sCentralizaForm(QWidget* dialogo);

/// Places a control slightly above the middle of its screen.
void fPosicionaControle(const QWidget* tela, QWidget* controle);

/// Sets the least width, in twips, of each control.
void fAjustaLargura(std::initializer_list<QWidget*> controles, int largura);

/// Shows or hides all that lies on a screen. Controls inside those parts keep their own visibility.
void fMostraControles(QWidget* tela, bool visivel);

#pragma once

#include "platform/erro.h"

#include <QDialog>

#include <functional>

class QPlainTextEdit;

/// The error dialog: a message, and the error's trace behind a button. It is not translated.
class grErro : public QDialog {
    Q_OBJECT
public:
    grErro(const QString& texto, const QString& detalhes, QWidget* pai);

private:
    void AlternaDetalhes();

    QPushButton* btnDetalhes;
    QPlainTextEdit* txtDetalhes;
    bool mExpandido = true;
};

/// Shows the error under `mensagem`, or under "Ocorreu um erro.", and waits.
void sMostraErro(const Erro& erro, const QString& mensagem = {});

/// The guard around every handler: whatever `acao` throws ends in the error dialog, and gives false.
bool protegido(const std::function<void()>& acao, const QString& mensagem = {});

/// Connects a signal to a guarded handler.
template <typename Origem, typename Sinal>
void trata(Origem* origem, Sinal sinal, std::function<void()> acao, const QString& mensagem = {})
{
    QObject::connect(origem, sinal, origem,
                     [acao = std::move(acao), mensagem] { protegido(acao, mensagem); });
}

#pragma once

#include <QDialog>

class QLineEdit;

/// The login dialog. A failed attempt leaves it open for another.
class grLogin : public QDialog {
    Q_OBJECT
public:
    explicit grLogin(QWidget* pai);

    bool isLogado() const { return result() == Accepted; }

protected:
    bool eventFilter(QObject* caixa, QEvent* evento) override;

private:
    QLineEdit* criaCaixa(const QString& nome);
    void tentaLogin();

    QPushButton* btnOk;
    QLineEdit* txtUsuario;
    QLineEdit* txtSenha;
};

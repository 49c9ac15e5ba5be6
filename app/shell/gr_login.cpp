#include "app/shell/gr_login.h"

#include "app/core/logon.h"
#include "app/core/traducao.h"
#include "app/ui/auxiliares.h"
#include "app/ui/elementos.h"
#include "app/ui/gr_erro.h"
#include "app/ui/traducao_da_tela.h"
#include "platform/ambiente.h"
#include "platform/medidas.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

grLogin::grLogin(QWidget* pai)
    : QDialog(pai, Qt::CustomizeWindowHint | Qt::WindowTitleHint), btnOk(new QPushButton("&OK")),
      txtUsuario(criaCaixa("txtUsuario")), txtSenha(criaCaixa("txtSenha"))
{
    setObjectName("grLogin");
    setWindowTitle("Conexão ao Banco de Dados");
    txtSenha->setEchoMode(QLineEdit::Password);
    txtSenha->setStyleSheet("lineedit-password-character: 42");

    auto* icone = new QLabel;
    icone->setPixmap(QApplication::windowIcon().pixmap(pixels(480)));
    auto* lblUsuario = new Rotulo("&Usuário :", "lblUsuario");
    lblUsuario->setBuddy(txtUsuario);
    auto* lblSenha = new Rotulo("&Senha :");
    lblSenha->setBuddy(txtSenha);

    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    btnOk->setEnabled(false);
    auto* btnCancelar = new QPushButton("&Cancelar");
    btnCancelar->setObjectName("btnCancelar");

    auto* grade = new QGridLayout(this);
    grade->setSizeConstraint(QLayout::SetFixedSize);
    grade->setContentsMargins(16, 16, 16, 16);
    grade->setSpacing(10);
    grade->addWidget(icone, 0, 0, 2, 1, Qt::AlignTop);
    grade->addWidget(lblUsuario, 0, 1, Qt::AlignRight);
    grade->addWidget(txtUsuario, 0, 2);
    grade->addWidget(lblSenha, 1, 1, Qt::AlignRight);
    grade->addWidget(txtSenha, 1, 2);
    grade->addWidget(btnOk, 0, 3);
    grade->addWidget(btnCancelar, 1, 3);

    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    trata(btnOk, &QPushButton::clicked, [this] {
        try {
            tentaLogin();
        } catch (const Erro& erro) {
            Ambiente::atual().mensagem(this, Icone::Exclamacao, vgsEmpresa,
                                       fTraduz("Não foi possível completar o login!") + '\n' +
                                           erro.descricao());
        }
    });

    protegido([this] { sTraduzForm(this); });
    sCentralizaForm(this);
}

QLineEdit* grLogin::criaCaixa(const QString& nome)
{
    auto* caixa = new QLineEdit;
    caixa->setObjectName(nome);
    caixa->setMaxLength(16);
    caixa->setMinimumWidth(pixels(1800));
    caixa->installEventFilter(this);
    connect(caixa, &QLineEdit::textChanged, this,
            [this] { btnOk->setEnabled(!txtUsuario->text().isEmpty() && !txtSenha->text().isEmpty()); });
    return caixa;
}

bool grLogin::eventFilter(QObject* caixa, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(evento)->reason() != Qt::ActiveWindowFocusReason)
        sSelecionaTexto(static_cast<QLineEdit*>(caixa));
    if (evento->type() != QEvent::KeyPress)
        return false;

    // Once both boxes are filled, Enter belongs to the default button.
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && !btnOk->isEnabled()) {
        sProximoCampo();
        return true;
    }
    return tecla->text() == "'" || tecla->text() == " ";
}

void grLogin::tentaLogin()
{
    if (txtUsuario->text().isEmpty()) {
        avisa(this, "Usuário não informado!");
        txtUsuario->setFocus();
        return;
    }

    vgnCodUsuario = 0;
    const auto usuario = clBusLogon::LogonUsuario(txtUsuario->text(), txtSenha->text());
    if (!usuario) {
        avisa(this, "Usuário ou senha inválida!");
        txtSenha->setFocus();
        sSelecionaTexto(txtSenha);
        return;
    }

    vgnCodUsuario = usuario->codigo;
    vgbAcesso = usuario->administrador || clBusLogon::AcessoUsuario(usuario->codigo);
    if (vgbAcesso)
        accept();
    else
        avisa(this, "Usuário sem acesso! Contacte o Administrador do Sistema!");
}

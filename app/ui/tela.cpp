/*
 * Builds the frame shared by the screens and gives them their buttons, the refusal of bad entries
 * and the first focus. The constructor makes the button row but leaves it out of the layout;
 * `concluiMontagem` places it, so that must run once the fields and buttons have been added.
 * Checks end in `aceita`, which shows one message and moves the focus to the box concerned.
 */
#include "app/ui/tela.h"

#include "app/ui/auxiliares.h"
#include "app/ui/controles.h"
#include "app/ui/estilo.h"
#include "app/ui/traducao_da_tela.h"

Tela::Tela(PilhaDeTelas& pilha, const QString& titulo)
    : mPilha(pilha), mEsquerda(new QHBoxLayout), mDireita(new QHBoxLayout), mRodape(new QWidget(this))
{
    pinta(this, cor::branco);

    auto* botoes = new QHBoxLayout(mRodape);
    botoes->setContentsMargins({});
    botoes->addLayout(mEsquerda);
    botoes->addStretch();
    botoes->addLayout(mDireita);
    // Reversed, so that each further button goes to the left of the one before.
    mDireita->setDirection(QBoxLayout::RightToLeft);

    auto* miolo = new QWidget;
    mCorpo = new QVBoxLayout(miolo);
    mCorpo->setContentsMargins({});

    auto* leiaute = new QVBoxLayout(this);
    leiaute->addWidget(comoFaixa(new Rotulo(titulo, "lblTitulo")));
    leiaute->addWidget(miolo, 1);
}

Botao* Tela::botaoADireita(const QString& nome, const QString& legenda, std::function<void()> acao,
                           const QString& mensagemDeErro)
{
    auto* botao = new Botao(nome, legenda, std::move(acao), mensagemDeErro);
    mDireita->addWidget(botao);
    return botao;
}

Botao* Tela::botaoAEsquerda(const QString& nome, const QString& legenda, std::function<void()> acao)
{
    Botao* botao = botaoADireita(nome, legenda, std::move(acao));
    // This takes the button out of the layout only: it remains a child of `mRodape`, ready for the
    // other end of the row.
    mDireita->removeWidget(botao);
    mEsquerda->addWidget(botao);
    return botao;
}

bool Tela::aceita(const std::optional<Falha>& falha)
{
    // Entries that pass the screen's own rules must still pass the search for null characters.
    if (!falha)
        return semNulos();
    avisa(this, falha->mensagem);
    if (QWidget* campo = falha->campo.value_or(nullptr))
        campo->setFocus();
    return false;
}

/// Typing cannot put a null character into a box, but another program can write one into the database,
/// and no statement can carry it. The user is told which box to mend.
bool Tela::semNulos()
{
    for (CaixaDeTexto* caixa : findChildren<CaixaDeTexto*>()) {
        if (!caixa->Text().contains(QChar::Null))
            continue;
        QString legenda = caixa->objectName();
        // The caption is the label whose buddy is this box, less its colon: "Altura:" is reported
        // as "Altura". A box without such a label goes by its object name.
        for (const QLabel* rotulo : findChildren<QLabel*>()) {
            if (rotulo->buddy() == caixa) {
                legenda = rotulo->text().trimmed();
                if (legenda.endsWith(u':'))
                    legenda = legenda.chopped(1).trimmed();
            }
        }
        avisa(this, "Um caractere nulo não pode ser gravado. Apague-o do campo", legenda + '.');
        caixa->setFocus();
        return false;
    }
    return true;
}

void Tela::nomeia(NomeDaTela nome)
{
    mNome = nome;
    setObjectName(nome.texto());
}

void Tela::concluiMontagem()
{
    // Taken out and put back, the buttons come after the fields in the tab order.
    mRodape->setParent(nullptr);
    layout()->addWidget(mRodape);
    // Comes last, because the translation visits only descendants of the screen, and the buttons
    // are none while their row is out.
    sTraduzForm(this);
}

void Tela::focaPrimeiroCampo()
{
    // The focus chain is a ring through the whole window, so widgets outside this screen are
    // passed over, and coming back to `this` means that no field can take the focus.
    for (QWidget* campo = nextInFocusChain(); campo != this; campo = campo->nextInFocusChain()) {
        // Visibility is asked relative to the screen, so the search also works before the screen
        // itself is shown.
        if (isAncestorOf(campo) && (campo->focusPolicy() & Qt::TabFocus) && campo->isEnabled() &&
            campo->isVisibleTo(this)) {
            campo->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

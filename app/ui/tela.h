#pragma once

#include "app/projects/validacao.h"
#include "app/ui/botao.h"
#include "app/ui/elementos.h"
#include "app/ui/gr_erro.h"
#include "app/ui/nomes_das_telas.h"

#include <QBoxLayout>

class PilhaDeTelas;

/// A working screen: a title strip, a body, and a row of buttons. Its constructor lays it out;
/// the captions are translated once that is done.
class Tela : public QWidget {
    Q_OBJECT
public:
    /// Hands the screen the key of its project or record; none asks a record screen for a new record.
    /// False keeps it from being shown.
    virtual bool recebe(std::optional<int> /*chave*/) { return true; }

    /// The screen has come to the front of the stack.
    virtual void Activate() {}

    /// The name that the stack loaded it under.
    NomeDaTela nome() const { return *mNome; }

protected:
    Tela(PilhaDeTelas& pilha, const QString& titulo);

    /// Tab goes through the body in the order of adding, and then through the buttons.
    QVBoxLayout* corpo() const { return mCorpo; }

    /// Buttons fill the row from its ends: the first on the right is the rightmost.
    Botao* botaoADireita(const QString& nome, const QString& legenda, std::function<void()> acao,
                         const QString& mensagemDeErro = {});
    Botao* botaoAEsquerda(const QString& nome, const QString& legenda, std::function<void()> acao);

    /// True when there is no failure. Otherwise shows its message and puts the focus on its field.
    /// A box that holds a null character is a failure too.
    bool aceita(const std::optional<Falha>& falha);

    /// The same for a rule that is checked without a window: `caixaDe` gives this screen's box for the
    /// enumerator that the failure names.
    template <typename UmaFalha, typename CaixaDe>
    bool aceita(const std::optional<UmaFalha>& falha, CaixaDe caixaDe)
    {
        if (!falha)
            return aceita(std::nullopt);
        return aceita(Falha{falha->mensagem, falha->campo ? caixaDe(*falha->campo) : nullptr});
    }

    PilhaDeTelas& mPilha;

private:
    friend class PilhaDeTelas;
    void nomeia(NomeDaTela nome);
    void concluiMontagem();
    void focaPrimeiroCampo();
    bool semNulos();

    QVBoxLayout* mCorpo;
    QHBoxLayout* mEsquerda;
    QHBoxLayout* mDireita;
    QWidget* mRodape;
    std::optional<NomeDaTela> mNome; ///< Given before anything can ask for it.
};

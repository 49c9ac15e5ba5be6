#pragma once

#include "app/ui/nomes_das_telas.h"

#include "app/projects/ficha_do_projeto.h"
#include "app/ui/controles.h"
#include "app/ui/tela.h"

class QLineEdit;

/// The project record, first step of the wizard: creates, edits or deletes a project.
class cdProjeto : public Tela {
public:
    static constexpr auto nomeDaTela = telas::cdProjeto;

    explicit cdProjeto(PilhaDeTelas& pilha);

    bool recebe(std::optional<int> chave) override;

    /// Shows the stored project. False when there is none, or after an error that has been shown.
    bool PROCURA_PROJETO(int cod_projeto);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void NovoProjeto();
    void mostra(std::optional<int> cod_projeto, const FichaDoProjeto& ficha);
    void mostraCodigo(std::optional<int> cod_projeto);
    std::optional<Falha> fValidaCampos() const;
    void proximo();

    std::optional<int> mCodProjeto; ///< None while the project is new.
    FichaDoProjeto mLida;           ///< What the file held when the screen showed it, or last saved it.
    QString mMascaraVazia;

    TextoPuro* lblCodProjeto = new TextoPuro("lblCodProjeto");
    CaixaDeTexto* txtDescricao = new CaixaDeTexto("txtDescricao", AjustesDeTexto{100});
    QLineEdit* mskData;
    CaixaDeTexto* txtendereco = new CaixaDeTexto("txtendereco", AjustesDeTexto{250, true});
    CaixaDeTexto* txtobservacao = new CaixaDeTexto("txtobservacao", AjustesDeTexto{250, true});
    CaixaDeTexto* txtnomcliente = new CaixaDeTexto("txtnomcliente", AjustesDeTexto{60});
    CaixaDeTexto* txtEndCliente = new CaixaDeTexto("txtEndCliente", AjustesDeTexto{250, true});
    CaixaDeTexto* txtNomProjetista = new CaixaDeTexto("txtNomProjetista", AjustesDeTexto{60});
    Botao* btnNovo;
    Botao* btnExcluir;
};

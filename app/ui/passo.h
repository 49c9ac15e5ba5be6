#pragma once

#include "app/core/projeto.h"
#include "app/ui/pilha_de_telas.h"
#include "app/ui/tela.h"

/// The frame of a wizard step: header band, navigation buttons, loading box and error handling.
/// Each visit makes a new step, which reads its project again; so does a step whose save went through
/// but whose next step did not open.
class Passo : public Tela {
    Q_OBJECT
public:
    void pCodProjeto(int varCod_Projeto) { mCodProjeto = varCod_Projeto; }

    /// A step declines to be opened without its project.
    bool recebe(std::optional<int> chave) final;
    void Activate() final;

protected:
    /// How far the wizard has come: the header band shows what has been chosen by then, and the steps
    /// of a simulation get the button back to the simulation choice.
    enum class Etapa { Modelo, TipoDeSimulacao, Simulacao };

    struct Moldura {
        Etapa etapa = Etapa::Simulacao;
        bool caixaDeCarga = false;
        bool traduzNome = false; ///< Looks the project's name up in the translations.
    };

    Passo(PilhaDeTelas& pilha, const Moldura& moldura);

    /// Fills the screen; `projeto()` is ready. If this throws, the user can only go back.
    virtual void carrega() = 0;

    virtual void anterior() = 0;
    virtual void proximo() = 0;

    /// Hands the project to another step, and closes this one.
    virtual void vaiPara(NomeDaTela tela);

    /// The same, to a step that takes something more.
    template <typename Entrega>
    void vaiPara(NomeDaTelaQueRecebe<Entrega> tela, const Entrega& entrega)
    {
        mPilha.abre(tela, mCodProjeto, entrega, {.emLugarDe = this});
    }

    /// `vai` after a save. Should the other step not come, this one reads its project again: what it
    /// read before is no longer what the file holds, and its next save would take its own change for
    /// another program's.
    void vaiDepoisDeGravar(const std::function<void()>& vai);

    int codProjeto() const { return mCodProjeto; }
    const Projeto& projeto() const { return mProjeto; }

    Botao* btnProximo;

private:
    void sCarregaCabecalho();

    const Moldura mMoldura;
    int mCodProjeto = 0;
    bool mCarregado = false;
    Projeto mProjeto;

    TextoPuro* lbldataprojeto = new TextoPuro("lbldataprojeto");
    TextoPuro* lblnomprojeto = new TextoPuro("lblnomprojeto");
    TextoPuro* lblModelo = nullptr;
    TextoPuro* lbltiposimulacao = nullptr;
};

#pragma once

#include "app/ui/nomes_das_telas.h"

#include "app/ui/controles.h"
#include "app/ui/lista_com_marcas.h"
#include "app/ui/tela.h"

/// The record of one attachment of a model, and the file that is stored in it.
class cdImagem : public Tela {
public:
    static constexpr auto nomeDaTela = telas::cdImagem;

    explicit cdImagem(PilhaDeTelas& pilha);

    bool recebe(std::optional<int> chave) override;

    /// Shows the stored record. False when there is none, or after an error that has been shown.
    bool PROCURA_IMAGEM(int cod_anexo);

private:
    QWidget* criaFaixaDoAnexo();
    void MostraAnexo(int cod_anexo);
    void EscondeAnexo();
    void CarregaGridAnexo();
    void LimpaCampos();
    std::optional<Falha> fValidaCampos() const;
    void novo();
    void salva();
    void exclui();
    void anexa();

    std::optional<int> mCodAnexo; ///< None while the record is new.

    TextoPuro* lblCodigo = new TextoPuro("lblCodigo");
    CaixaDeTexto* txtDescricao = new CaixaDeTexto("txtDescricao", AjustesDeTexto{100});
    Combo* cboModelo = new Combo("cboModelo", {"SEL_MODELO", "cod_modelo", "dsc_modelo"});
    CaixaDeTexto* txtOrdem = new CaixaDeTexto("txtOrdem", AjustesDeInteiro{2});
    CaixaDeTexto* txtAnexo = new CaixaDeTexto("txtAnexo", AjustesDeTexto{});
    ListaComMarcas* GridAnexo;
    QWidget* mFaixaDoAnexo;
    Botao* btnExcluir;
};

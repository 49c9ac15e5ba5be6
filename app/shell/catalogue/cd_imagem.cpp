/*
 * Edits one attachment's record and stores a file in it. Whether mCodAnexo holds a key decides the
 * mode: without one, the file strip and the delete button are hidden and saving inserts; with one,
 * they are shown and saving updates. MostraAnexo and EscondeAnexo change the key and the
 * visibility together, so the handlers of those controls can take mCodAnexo.value() without a
 * test.
 */
#include "app/shell/catalogue/cd_imagem.h"

#include "app/core/anexos.h"
#include "app/core/tabelas.h"
#include "app/shell/catalogue/arquivo_do_anexo.h"
#include "app/shell/catalogue/botao_de_procura.h"
#include "app/ui/auxiliares.h"
#include "app/ui/carregamento.h"
#include "app/ui/formulario.h"
#include "app/ui/pilha_de_telas.h"

namespace {

/// The record, if it exists, without its file's content.
Recordset leAnexo(int cod_anexo)
{
    return cldbSEL_MODELO_ANEXO.Listagem(
        {.strFiltro = QString("cod_anexo = %1").arg(cod_anexo),
         .strCampos = "cod_modelo, nro_ordem, dsc_anexo, anexo, anexo_tipo_mme"});
}

} // namespace

cdImagem::cdImagem(PilhaDeTelas& pilha)
    : Tela(pilha, "CADASTRO DE IMAGEM"),
      GridAnexo(new ListaComMarcas(
          "GridAnexo", {{"Nome da imagem", 7355, "anexo"}, {"Tipo da imagem", 6879, "anexo_tipo_mme"}},
          ListaComMarcas::Marcas::Nao))
{
    txtOrdem->setMaximumWidth(60);
    auto* campos = new Formulario(520);
    corpo()->addLayout(campos);
    campos->linha("Código :", lblCodigo);
    campos->linha("Descrição :", txtDescricao, Preenchimento::Obrigatorio);
    campos->linha("Modelo :", cboModelo, Preenchimento::Obrigatorio);
    campos->linha("Order :", txtOrdem, Preenchimento::Obrigatorio);
    campos->rodape(notaDeObrigatorios());
    // The strip is built as one widget and kept in a member, so that it can be hidden and shown
    // whole.
    mFaixaDoAnexo = criaFaixaDoAnexo();
    corpo()->addWidget(mFaixaDoAnexo, 1);
    corpo()->addStretch();

    Botao* btnNovo = botaoAEsquerda("btnNovo", "Novo", [this] { novo(); });
    Botao* btnSalvar = botaoAEsquerda("btnSalvar", "Salvar", [this] { salva(); });
    btnExcluir = botaoAEsquerda("btnExcluir", "Excluir", [this] { exclui(); });
    botaoADireita("btnSair", "Sair", [this] { mPilha.fecha(this); });
    // Enter leads from the last field to the first button, which must not be the one that empties them.
    setTabOrder(btnSalvar, btnNovo);
    trata(GridAnexo, &ListaComMarcas::DblClick,
          [this] { abreArquivo(this, ExportaAnexo(mCodAnexo.value())); });
    // A screen without a record starts in the mode for a new one. This must come after the strip
    // and btnExcluir are made, since it hides both.
    EscondeAnexo();
}

QWidget* cdImagem::criaFaixaDoAnexo()
{
    auto* faixa = new QWidget;
    auto* leiaute = new QVBoxLayout(faixa);
    leiaute->setContentsMargins({});
    leiaute->addWidget(comoFaixa(new Rotulo("CADASTRO ANEXO", "lblanexo")));

    auto* btnAnexar = new Botao("btnAnexar", "Anexar", [this] { anexa(); });
    auto* escolha = new QHBoxLayout;
    leiaute->addLayout(escolha);
    escolha->addWidget(new Rotulo("Imagem :", "lblimagem"));
    escolha->addWidget(txtAnexo, 1);
    escolha->addWidget(botaoDeProcura(txtAnexo));
    escolha->addWidget(btnAnexar);

    leiaute->addWidget(new Rotulo("IMAGENS ANEXAS"), 0, Qt::AlignHCenter);
    leiaute->addWidget(GridAnexo);
    return faixa;
}

bool cdImagem::recebe(std::optional<int> chave)
{
    // Without a key the screen opens blank for a new record; with one, the result tells whether
    // the record could be shown.
    if (chave)
        return PROCURA_IMAGEM(*chave);
    novo();
    return true;
}

bool cdImagem::PROCURA_IMAGEM(int cod_anexo)
{
    // The rows stay empty when the query fails as well as when there is no such record, so the one
    // test below covers both.
    Recordset linhas;
    protegido([&] { linhas = leAnexo(cod_anexo); }, "Não foi possivel localizar a Imagem");
    if (linhas.empty())
        return false;
    const Linha& anexo = linhas.front();
    // Clearing comes only after the record was found, so a failed search leaves the screen as it
    // was. It also empties txtAnexo, which nothing below fills, so no path chosen for an earlier
    // record stays behind.
    LimpaCampos();
    txtDescricao->setValue(anexo.texto("dsc_anexo"));
    cboModelo->Encontrar(anexo.inteiro("cod_modelo"));
    txtOrdem->setValue(anexo.opcional<double>("nro_ordem"));
    MostraAnexo(cod_anexo);
    // The rows already read serve the grid too, which needs no second query here.
    GridAnexo->preenche(linhas);
    return true;
}

void cdImagem::MostraAnexo(int cod_anexo)
{
    mCodAnexo = cod_anexo;
    lblCodigo->setNum(cod_anexo);
    mFaixaDoAnexo->show();
    btnExcluir->show();
}

void cdImagem::EscondeAnexo()
{
    mCodAnexo.reset();
    lblCodigo->clear();
    mFaixaDoAnexo->hide();
    btnExcluir->hide();
}

void cdImagem::CarregaGridAnexo()
{
    // Read anew, because storing a file changes the name and type that the grid shows.
    GridAnexo->preenche(leAnexo(mCodAnexo.value()));
}

void cdImagem::LimpaCampos()
{
    txtAnexo->limpa();
    txtDescricao->limpa();
    cboModelo->Clear();
    txtOrdem->limpa();
    GridAnexo->preenche({});
}

std::optional<Falha> cdImagem::fValidaCampos() const
{
    return primeiraFalha({{!cboModelo->chave() || txtDescricao->vazia() || txtOrdem->vazia(),
                           "Preencha todos os campos marcados com *."}});
}

void cdImagem::novo()
{
    txtDescricao->setFocus();
    EscondeAnexo();
    LimpaCampos();
}

void cdImagem::salva()
{
    if (!aceita(fValidaCampos()))
        return;
    const Campos campos{{"cod_modelo", cboModelo->chave()},
                        {"nro_ordem", txtOrdem->Value()},
                        {"dsc_anexo", txtDescricao->Text()}};
    if (!mCodAnexo) {
        // The new key goes straight to MostraAnexo, so a second click on save updates this record
        // instead of inserting another, and the strip for attaching a file appears.
        MostraAnexo(cldbSEL_MODELO_ANEXO.Insert(campos));
        informa(this, "Registro Inserido com sucesso!");
    } else {
        confereGravacao(*mCodAnexo, cldbSEL_MODELO_ANEXO.Update({*mCodAnexo}, campos));
        informa(this, "Registro Atualizado com sucesso!");
    }
}

void cdImagem::exclui()
{
    cldbSEL_MODELO_ANEXO.Delete({mCodAnexo.value()});
    // This drops the key, so it must follow the deletion that uses it. If the deletion throws, the
    // record stays on the screen.
    novo();
    informa(this, "Registro Excluido com sucesso!");
}

void cdImagem::anexa()
{
    if (txtAnexo->vazia())
        return;
    const Espera espera;
    // The path is emptied only after this call returns; if it throws, the path stays in the box
    // for another try.
    fGravaAnexo(mCodAnexo.value(), txtAnexo->Text());
    txtAnexo->limpa();
    CarregaGridAnexo();
}

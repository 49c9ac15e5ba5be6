#include "app/shell/cd_projeto.h"

#include "app/core/datas.h"
#include "app/core/tabelas.h"
#include "app/ui/formulario.h"
#include "app/ui/nomes_das_telas.h"
#include "app/ui/pilha_de_telas.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

/// The shape of a date, with `digito` for each digit.
QString fMascaraData(QChar digito)
{
    return QStringList{QString(2, digito), QString(2, digito), QString(4, digito)}.join(separadorDeData());
}

/// Shows how many characters the box still takes.
QWidget* contadorDe(CaixaDeTexto* caixa, const QString& nome)
{
    auto* restantes = new TextoPuro(nome, QString::number(caixa->MaxLength()));
    restantes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    restantes->setMinimumWidth(restantes->sizeHint().width());
    trata(caixa, &CaixaDeTexto::Change,
          [=] { restantes->setNum(int(caixa->MaxLength() - caixa->Text().size())); });

    auto* contador = new QWidget;
    auto* leiaute = new QHBoxLayout(contador);
    leiaute->setContentsMargins({});
    leiaute->addWidget(restantes);
    leiaute->addWidget(nota("Caracteres"));
    return contador;
}

} // namespace

cdProjeto::cdProjeto(PilhaDeTelas& pilha)
    : Tela(pilha, "CADASTRO PROJETO"), mMascaraVazia(fMascaraData(u'_')), mskData(new QLineEdit)
{
    mskData->setObjectName("mskData");
    mskData->setInputMask(fMascaraData(u'9') + ";_");
    mskData->setMaximumWidth(fontMetrics().horizontalAdvance(fMascaraData(u'0')) + 40);
    mskData->installEventFilter(this);

    auto* campos = new Formulario(520);
    corpo()->addLayout(campos);
    corpo()->addStretch();
    campos->linha("Código :", lblCodProjeto);
    campos->linha("Descrição :", txtDescricao, Preenchimento::Obrigatorio);
    campos->linha("Data :", mskData, Preenchimento::Obrigatorio);
    campos->linha("Endereço :", txtendereco, contadorDe(txtendereco, "lblCharEndereco"));
    campos->linha("Observação :", txtobservacao, contadorDe(txtobservacao, "lblCharObservacao"));
    campos->linha("Nome Cliente :", txtnomcliente);
    campos->linha("Endereço Cliente :", txtEndCliente, contadorDe(txtEndCliente, "lblCharEndCliente"));
    campos->linha("Nome Projetista :", txtNomProjetista);
    campos->rodape(notaDeObrigatorios());

    botaoADireita("btnProximo", "Próximo", [this] { proximo(); });
    botaoADireita("btnAnterior", "Anterior", [this] { mPilha.mostra(telas::cdConsProjeto); });
    btnNovo = botaoAEsquerda("btnNovo", "Novo", [this] { NovoProjeto(); });
    btnExcluir = botaoAEsquerda("btnExcluir", "Excluir", [this] {
        cldbSEL_PROJETO.Delete(mCodProjeto.value());
        NovoProjeto();
    });
    NovoProjeto();
}

bool cdProjeto::recebe(std::optional<int> chave)
{
    if (chave)
        return PROCURA_PROJETO(*chave);
    // What was typed for a new project is kept; a stored one must not pass for new.
    if (mCodProjeto)
        NovoProjeto();
    return true;
}

bool cdProjeto::PROCURA_PROJETO(int cod_projeto)
{
    std::optional<FichaDoProjeto> ficha;
    protegido([&] { ficha = leFicha(cod_projeto); }, "Não foi possivel localizar o Projeto");
    if (ficha)
        mostra(cod_projeto, *ficha);
    return ficha.has_value();
}

/// Like the boxes around it, the date box moves on with Enter and the arrows, and is selected when the
/// keyboard arrives: typed over the old digits, 2/1/2026 would become the 20th of October.
bool cdProjeto::eventFilter(QObject*, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason) {
            mskData->selectAll();
            QFocusEvent semMoverOCursor(QEvent::FocusIn, Qt::OtherFocusReason);
            return QCoreApplication::sendEvent(mskData, &semMoverOCursor);
        }
    }
    const int tecla = evento->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(evento)->key() : 0;
    const bool adiante = tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down;
    return (adiante || tecla == Qt::Key_Up) && focusNextPrevChild(adiante);
}

void cdProjeto::NovoProjeto()
{
    txtDescricao->setFocus();
    mostra(std::nullopt, {.data = QDate::currentDate()});
}

void cdProjeto::mostra(std::optional<int> cod_projeto, const FichaDoProjeto& ficha)
{
    mostraCodigo(cod_projeto);
    mLida = ficha;
    txtDescricao->setValue(ficha.descricao);
    mskData->setText(textoDaData(ficha.data));
    txtendereco->setValue(ficha.endereco);
    txtobservacao->setValue(ficha.observacao);
    txtnomcliente->setValue(ficha.cliente);
    txtEndCliente->setValue(ficha.enderecoDoCliente);
    txtNomProjetista->setValue(ficha.projetista);
}

void cdProjeto::mostraCodigo(std::optional<int> cod_projeto)
{
    mCodProjeto = cod_projeto;
    lblCodProjeto->setText(cod_projeto ? QString::number(*cod_projeto) : QString());
    btnNovo->setVisible(cod_projeto.has_value());
    btnExcluir->setVisible(cod_projeto.has_value());
}

std::optional<Falha> cdProjeto::fValidaCampos() const
{
    const bool semData = mskData->displayText() == mMascaraVazia;
    return primeiraFalha({
        {!semData && !leData(mskData->displayText()).isValid(), "Data inválida"},
        {semData || txtDescricao->vazia(), "Preencha os campos marcados com *"},
    });
}

void cdProjeto::proximo()
{
    if (!aceita(fValidaCampos()))
        return;
    const FichaDoProjeto ficha{txtDescricao->Text(),    leData(mskData->displayText()), txtendereco->Text(),
                               txtobservacao->Text(),   txtnomcliente->Text(),          txtEndCliente->Text(),
                               txtNomProjetista->Text()};
    // Should the next step fail to open, another try must neither insert the project again nor take
    // this save for another program's.
    const auto gravou = [this](const FichaGravada& gravada) {
        mostraCodigo(gravada.codigo);
        mLida = gravada.ficha;
    };
    const bool gravado =
        mCodProjeto ? protegido([&] { gravou(atualizaFicha(*mCodProjeto, mLida, ficha)); },
                                "Não foi possível gravar as alterações do projeto")
                    : protegido([&] { gravou(insereFicha(ficha)); }, "Não foi possivel inserir o projeto");
    if (gravado)
        mPilha.abre(telas::cdSel_Modelo, mCodProjeto, {.emLugarDe = this});
}

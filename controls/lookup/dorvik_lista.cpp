#include "controls/lookup/dorvik.h"

#include "platform/ambiente.h"
#include "platform/erro.h"
#include "platform/numeros.h"

#include <QGuiApplication>
#include <QScopeGuard>

void Dorvik::setConexaoDB(const QVariant& conexao)
{
    if (comportamento() == Comportamento::compAddItem)
        return;
    mConexao = conexao.value<QSqlDatabase>();
    if (comportamento() != Comportamento::compEstatico)
        return;

    // The host is told nothing here, so its choice has to outlast the reload.
    const QVariant escolhida = CR(0);
    if (carrega()) {
        mConfirmada = mChaves.procuraTexto(escolhida).value_or(nenhuma);
        mostra(mConfirmada);
    }
}

void Dorvik::Requery()
{
    if (comportamento() == Comportamento::compEstatico) {
        setText({});
        if (!carrega())
            return;
    }
    Clear();
}

void Dorvik::Clear()
{
    if (comportamento() == Comportamento::compDinamico)
        esvaziaLista();
    else
        setText({});
    limpaSelecao();
}

void Dorvik::RemoveAll()
{
    if (comportamento() != Comportamento::compAddItem)
        return;
    setText({});
    esvaziaLista();
    limpaSelecao();
}

void Dorvik::AddItem(const QVariant& dados)
{
    if (comportamento() != Comportamento::compAddItem)
        return;
    if (mNroChaves <= 0) {
        Ambiente::atual().mensagem(this, Icone::Critico, "Dorvi " + mTitulo,
                                   "Nro de chaves deve ser diferente de 0(zero)!");
        return;
    }
    if (dados.toString().trimmed().isEmpty())
        return;

    try {
        acrescenta(leEntrada(dados.toString(), mNroChaves, mChaveTexto));
    } catch (const Erro& erro) {
        Ambiente::atual().mensagem(this, Icone::Critico, mTitulo,
                                   "Problemas no Additem!\r\n" + erro.descricao());
    }
}

void Dorvik::Encontrar(const QVariant& filtro)
{
    if (comportamento() != Comportamento::compDinamico) {
        for (auto linha = mChaves.procuraTexto(filtro); linha;
             linha = mChaves.procuraTexto(filtro, *linha + 1))
            seleciona(*linha, Foco::Fica);
    } else if (filtro.toString().isEmpty()) {
        avisa("Filtro não informado!");
    } else if (carrega({filtro.toString()})) {
        ofereceResultado(Foco::Fica);
    }
}

void Dorvik::SelecionaPrimeiro()
{
    if (linhasRetornadas() > 0)
        seleciona(0, Foco::Avanca);
}

QVariant Dorvik::CR(int index) const
{
    return index < mNroChaves ? mChaves.chave(mCmbFk->currentIndex(), index) : QVariant();
}

void Dorvik::pPesquisaDinamica(const QString& texto, std::optional<double> numero)
{
    if (!numero && texto.trimmed().size() < mNroCaractMin) {
        avisa(QString("Informe no mínimo %1 letras!").arg(mNroCaractMin));
        return;
    }

    const ModoDeBusca modo{.emQualquerPosicao = mPesquisaAtraves,
                           .tambemNaChave = mChaveTexto && chavesDigitaveis(),
                           .curinga = mOdbc ? u'%' : u'*'};
    if (!carrega(numero ? condicaoDeNumero(origem(), *numero) : condicaoDeTexto(origem(), texto, modo)))
        return;
    if (linhasRetornadas() == 0)
        naoEncontrou(numero ? textoGeral(*numero) : texto);
    else if (const auto mostrada = entradaQueMostra(texto))
        seleciona(*mostrada, Foco::Avanca);
    else
        ofereceResultado(Foco::Avanca);
}

void Dorvik::ofereceResultado(Foco foco)
{
    if (linhasRetornadas() == 1)
        seleciona(0, foco);
    else
        abreLista();
}

Origem Dorvik::origem() const
{
    return {mChave, mCodigo, mDescricao, mTabela, mFiltro, mOrderBy};
}

/// Rebuilds the list from the database; false when that failed, which the user has then been told.
bool Dorvik::carrega(const Sql& condicao)
{
    esvaziaLista();
    try {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto ponteiroNormal = qScopeGuard(QGuiApplication::restoreOverrideCursor);
        leEntradas(mConexao, instrucao(origem(), condicao), mNroChaves,
                   [this](const Entrada& entrada) { acrescenta(entrada); });
        return true;
    } catch (const Erro& erro) {
        avisa("Ocorreu um erro no processo!\r\n" + erro.descricao());
        return false;
    }
}

void Dorvik::acrescenta(const Entrada& entrada)
{
    mChaves.acrescenta(entrada.chaves);
    mCmbFk->acrescenta(entrada.descricao);
    updateGeometry();
}

void Dorvik::esvaziaLista()
{
    mCmbFk->hidePopup();
    mCmbFk->clear();
    mCmbFk->clearEditText();
    mChaves.esvazia();
    mDigitou = false;
    esqueceSelecao();
    updateGeometry();
}

/// Always the last thing that a handler does: while the box is up, the host may delete the control.
void Dorvik::avisa(const QString& texto)
{
    Ambiente::atual().mensagem(this, Icone::Exclamacao, mTitulo, texto);
}

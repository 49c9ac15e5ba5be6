#include "app/ui/pilha_de_telas.h"

#include "app/core/conexao.h"

Tela* PilhaDeTelas::carregada(const QString& nome) const
{
    for (Tela* tela : mTelas) {
        if (tela->objectName() == nome)
            return tela;
    }
    return nullptr;
}

bool PilhaDeTelas::deTrabalho(const Tela* tela) const
{
    return mRegistro[tela->objectName()].permanencia == Permanencia::DeTrabalho;
}

Tela* PilhaDeTelas::carrega(const QString& nome)
{
    if (Tela* tela = carregada(nome))
        return tela;
    if (!mRegistro.contains(nome))
        throw Erro("A tela " + nome + " não existe.");

    // Or each of its lookups would wait for a locked database, and report it, in turn.
    exigeLeitura();
    std::unique_ptr<Tela> nova(mRegistro[nome].cria());
    nova->setObjectName(nome);
    nova->concluiMontagem();
    addWidget(nova.get());
    mTelas.prepend(nova.release());
    return mTelas.first();
}

void PilhaDeTelas::ativa(Tela* tela)
{
    mTelas.move(mTelas.indexOf(tela), mTelas.size() - 1);
    // The focus waits here while the screen fills itself, so that no field takes that for typing.
    setFocus();
    setCurrentWidget(tela);
    protegido([tela] { tela->Activate(); });
    if (!tela->isAncestorOf(window()->focusWidget()))
        tela->focaPrimeiroCampo();
}

void PilhaDeTelas::descarrega(Tela* tela)
{
    if (tela == currentWidget())
        setFocus();
    mTelas.removeOne(tela);
    removeWidget(tela);
    tela->deleteLater();
}

void PilhaDeTelas::sFechaForms(const QString& manter)
{
    if (!manter.isEmpty())
        carrega(manter);
    for (Tela* tela : QList(mTelas)) {
        if (tela->objectName() != manter && deTrabalho(tela))
            descarrega(tela);
    }
}

void PilhaDeTelas::mostra(const QString& nome)
{
    ativa(carrega(nome));
}

bool PilhaDeTelas::abre(const QString& nome, int chave, Tela* anterior, const QVariantMap& propriedades)
{
    const bool jaCarregada = fFormCarregado(nome);
    Tela* tela = carrega(nome);
    if (!tela->recebe(chave)) {
        if (!jaCarregada)
            descarrega(tela);
        return false;
    }
    for (const auto& [propriedade, valor] : propriedades.asKeyValueRange())
        tela->setProperty(qPrintable(propriedade), valor);
    ativa(tela);
    if (anterior)
        descarrega(anterior);
    return true;
}

void PilhaDeTelas::fecha(Tela* tela)
{
    QList<Tela*> outras = mTelas;
    outras.removeOne(tela);
    mostra(!outras.isEmpty() && deTrabalho(outras.last()) ? outras.last()->objectName() : mTelaInicial);
    descarrega(tela);
}

#include "app/ui/pilha_de_telas.h"

#include "app/core/conexao.h"
#include "app/ui/porta_de_entrada.h"

PilhaDeTelas::PilhaDeTelas(NomeDaTela telaInicial) : mTelaInicial(telaInicial)
{
    PortaDeEntrada::daAplicacao().guardaAsTelas(this);
}

Tela* PilhaDeTelas::carregada(NomeDaTela nome) const
{
    for (Tela* tela : mTelas) {
        if (tela->nome() == nome)
            return tela;
    }
    return nullptr;
}

bool PilhaDeTelas::deTrabalho(const Tela* tela) const
{
    return mRegistro[tela->nome()].permanencia == Permanencia::DeTrabalho;
}

Tela* PilhaDeTelas::carrega(NomeDaTela nome)
{
    if (Tela* tela = carregada(nome))
        return tela;
    if (!mRegistro.contains(nome))
        throw Erro("A tela " + nome.texto() + " não existe.");

    // Or each of its lookups would wait for a locked database, and report it, in turn.
    exigeLeitura();
    std::unique_ptr<Tela> nova(mRegistro[nome].cria());
    nova->nomeia(nome);
    nova->concluiMontagem();
    addWidget(nova.get());
    mTelas.prepend(nova.release());
    return mTelas.first();
}

void PilhaDeTelas::ativa(Tela* tela)
{
    mTelas.move(mTelas.indexOf(tela), mTelas.size() - 1);
    PortaDeEntrada::daAplicacao().telaTrocada();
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

void PilhaDeTelas::mostra(NomeDaTela nome, const Abertura& abertura)
{
    traz(nome, abertura, [](Tela*) { return true; });
}

bool PilhaDeTelas::abre(NomeDaTela nome, std::optional<int> chave, const Abertura& abertura)
{
    return traz(nome, abertura, [chave](Tela* tela) { return tela->recebe(chave); });
}

/// The screen is loaded and has taken what it is handed before any other closes, so that a failure
/// leaves the user where they were.
bool PilhaDeTelas::traz(NomeDaTela nome, const Abertura& abertura, const std::function<bool(Tela*)>& recebe)
{
    const bool jaCarregada = carregada(nome);
    Tela* tela = carrega(nome);
    if (!recebe(tela)) {
        if (!jaCarregada)
            descarrega(tela);
        return false;
    }
    if (abertura.sozinha)
        fechaAsOutras(tela);
    ativa(tela);
    if (abertura.emLugarDe && abertura.emLugarDe != tela && mTelas.contains(abertura.emLugarDe))
        descarrega(abertura.emLugarDe);
    return true;
}

void PilhaDeTelas::fechaAsOutras(const Tela* manter)
{
    for (Tela* tela : QList(mTelas)) {
        if (tela != manter && deTrabalho(tela))
            descarrega(tela);
    }
}

void PilhaDeTelas::fecha(Tela* tela)
{
    QList<Tela*> outras = mTelas;
    outras.removeOne(tela);
    mostra(!outras.isEmpty() && deTrabalho(outras.last()) ? outras.last()->nome() : mTelaInicial);
    descarrega(tela);
}

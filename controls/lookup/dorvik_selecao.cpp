#include "controls/lookup/dorvik.h"

#include "platform/numeros.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <limits>

namespace {

/// The keys are 32-bit: beyond that a number is an overflow, not a key that is missing.
bool cabeNaChave(double numero)
{
    const double inteiro = arredondaParaPar(numero);
    return inteiro >= std::numeric_limits<int>::min() && inteiro <= std::numeric_limits<int>::max();
}

/// The number that a description begins with, as the user reads it: 3 in "3 Filas", 12000 in "12000 BTU/h".
std::optional<double> numeroNoInicio(const QString& descricao)
{
    static const QRegularExpression numero(R"(^[+-]?\d[\d.,]*)");
    const QRegularExpressionMatch inicio = numero.match(descricao);
    return inicio.hasMatch() ? leNumeroDigitado(inicio.captured()) : std::nullopt;
}

} // namespace

void Dorvik::conectaCampo()
{
    connect(mCmbFk, &CampoComLista::editado, this, &Dorvik::aoEditar);
    connect(mCmbFk, &CampoComLista::apagouEmVao, this, [this] { mDigitou = true; });
    connect(mCmbFk, &CampoComLista::enter, this, &Dorvik::aoTeclarEnter);
    connect(mCmbFk, &CampoComLista::enterNaLista, this, &Dorvik::aoTeclarEnterNaLista);
    connect(mCmbFk, &CampoComLista::tabNaLista, this, &Dorvik::aoTeclarTabNaLista);
    connect(mCmbFk, &CampoComLista::percorrida, this, [this] { mostra(mCmbFk->currentIndex()); });
    connect(mCmbFk, &CampoComLista::activated, this, [this](int linha) { seleciona(linha, Foco::Avanca); });
    connect(mCmbFk, &CampoComLista::fechada, this, &Dorvik::aoFecharLista);
    connect(mCmbFk, &CampoComLista::setaComListaFechada, this, &Dorvik::moveFoco);
    connect(mCmbFk, &CampoComLista::deixado, this, &Dorvik::aoDeixar);
}

void Dorvik::setText(const QString& texto)
{
    if (texto == text() && !texto.isEmpty())
        return;
    const bool apagaDigitacao = mDigitou && !text().isEmpty() && texto.trimmed().isEmpty();
    mCmbFk->mostraTexto(texto);
    esqueceSelecao();
    if (apagaDigitacao) {
        mDigitou = false;
        emit AoLimpar();
    }
}

void Dorvik::aoEditar()
{
    mDigitou = !text().trimmed().isEmpty();
    if (!mDigitou)
        limpaSelecao();
}

void Dorvik::aoTeclarEnter()
{
    const bool semEntrada = mCmbFk->currentIndex() == nenhuma;
    if (mDigitou && !text().trimmed().isEmpty()) {
        pesquisa(text());
    } else if (semEntrada && !mDigitou && mSeVazioAbreAoEnter &&
               comportamento() != Comportamento::compDinamico) {
        abreNoTexto();
    } else {
        mDigitou = false;
        if (semEntrada)
            limpaSelecao();
        avanca();
    }
}

void Dorvik::aoTeclarEnterNaLista(int linha)
{
    if (linha != nenhuma) {
        seleciona(linha, Foco::Avanca);
    } else if (mDigitou) {
        aoTeclarEnter();
    } else {
        limpaSelecao();
        avanca();
    }
}

void Dorvik::aoTeclarTabNaLista(int linha, bool adiante)
{
    if (linha != nenhuma && linha != mConfirmada)
        seleciona(linha, Foco::Fica);
    moveFoco(adiante);
}

/// An entry that was only looked at must not stay: the host's dependent lists belong to the confirmed one.
void Dorvik::aoFecharLista()
{
    if (!mDigitou && mCmbFk->currentIndex() != mConfirmada)
        mostra(mConfirmada);
}

void Dorvik::aoDeixar()
{
    if (mCmbFk->currentIndex() == nenhuma && mConfirmada != nenhuma)
        limpaSelecao();
}

void Dorvik::pesquisa(const QString& texto)
{
    const bool nasChaves = chavesDigitaveis();
    const auto numero = nasChaves && !mChaveTexto ? leNumeroDigitado(texto) : std::nullopt;
    if (numero && !cabeNaChave(*numero)) {
        avisa("Estouro.");
    } else if (comportamento() == Comportamento::compDinamico) {
        pPesquisaDinamica(texto, numero);
    } else if (numero) {
        pesquisaNumero(*numero);
    } else if (const auto linha = nasChaves && mChaveTexto ? mChaves.procuraTexto(texto) : std::nullopt) {
        seleciona(*linha, Foco::Avanca);
    } else if (const auto mostrada = entradaQueMostra(texto)) {
        seleciona(*mostrada, Foco::Avanca);
    } else if (numeroNasDescricoes(texto)) {
        // A number names the entry that shows it and no other, even when that other is the only one:
        // "2" is not "3 Filas".
        poeNoTexto();
        abreLista();
    } else {
        abreNoTexto();
    }
}

/// A key that is not shown cannot be typed knowingly: where the key box is hidden, "7" is the start of
/// a description, never the key 7 of "48000 BTU/h".
bool Dorvik::chavesDigitaveis() const
{
    return mVisibleTxt;
}

/// Where the keys are hidden, a typed number is looked for in what the entries show.
std::optional<double> Dorvik::numeroNasDescricoes(const QString& texto) const
{
    return chavesDigitaveis() ? std::nullopt : leNumeroDigitado(texto);
}

/// Where the keys are hidden, a typed number names the entry whose description shows that number first:
/// "3" chooses "3 Filas" at once, while "12" only opens the list on "12000 BTU/h".
std::optional<int> Dorvik::entradaQueMostra(const QString& texto) const
{
    const auto numero = numeroNasDescricoes(texto);
    for (int linha = 0; numero && linha < linhasRetornadas(); ++linha) {
        if (numeroNoInicio(mCmbFk->itemText(linha)) == numero)
            return linha;
    }
    return {};
}

/// The number as typed, and nothing near it: 4,4 is not the key 4.
void Dorvik::pesquisaNumero(double numero)
{
    if (const auto linha = mChaves.procuraNumero(numero))
        seleciona(*linha, Foco::Avanca);
    else
        naoEncontrou(textoGeral(numero));
}

/// Opens the list on the first entry that begins with the field's text. A lone entry is chosen outright.
void Dorvik::abreNoTexto()
{
    poeNoTexto();
    ofereceResultado(Foco::Avanca);
}

/// Shows the first entry that begins with the field's text, without telling the host; with none, the host
/// hears that there is no choice.
void Dorvik::poeNoTexto()
{
    const int linha = text().isEmpty() ? nenhuma : mCmbFk->findText(text(), Qt::MatchStartsWith);
    mDigitou = false;
    if (linha == nenhuma)
        limpaSelecao();
    else
        mostra(linha);
}

void Dorvik::abreLista()
{
    if (linhasRetornadas() > 0 && isVisible())
        mCmbFk->showPopup();
}

void Dorvik::naoEncontrou(const QString& procurado)
{
    mDigitou = false;
    mCmbFk->mostraTexto(mPreservaString ? procurado : QString());
    limpaSelecao();
    setFocus();
    avisa("Não foi encontrado nenhum registro!");
}

/// Puts the entry in both boxes without telling the host.
void Dorvik::mostra(int linha)
{
    mDigitou = false;
    mCmbFk->mostraEntrada(linha);
    mTxtFk->setText(comoTexto(mChaves.chave(linha)));
    mTxtFk->setCursorPosition(0);
}

void Dorvik::seleciona(int linha, Foco foco)
{
    mCmbFk->hidePopup();
    mostra(linha);
    mConfirmada = linha;
    emit Selecao();
    if (foco == Foco::Avanca)
        avanca();
}

void Dorvik::esqueceSelecao()
{
    mConfirmada = nenhuma;
    mTxtFk->clear();
}

void Dorvik::limpaSelecao()
{
    esqueceSelecao();
    emit AoLimpar();
}

void Dorvik::avanca()
{
    if (mAutoTab)
        moveFoco(true);
}

/// A control that the host is merely filling must not move a focus that is somewhere else.
void Dorvik::moveFoco(bool adiante)
{
    if (mCmbFk->temFoco())
        focusNextPrevChild(adiante);
}

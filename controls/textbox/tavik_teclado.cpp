#include "controls/textbox/tavik.h"

#include "controls/textbox/teclas.h"
#include "controls/textbox/textos.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace {

bool eSetaVertical(int tecla)
{
    return tecla == Tecla::Cima || tecla == Tecla::Baixo;
}

bool disparaAutoTab(int tecla)
{
    const bool modificador = tecla >= Tecla::Shift && tecla <= Tecla::Alt;
    return !modificador && (!eCursorOuDelete(tecla) || eSetaVertical(tecla));
}

/// Whether `resto`, left out at the caret, leaves the number as it is: only zeros do that, and only past
/// the decimal mark with nothing but zeros after them. A zero before the mark, or amid the decimals, moves
/// the digits after it.
bool zerosDoFimDasDecimais(const Trecho& trecho, QStringView resto)
{
    const auto soZeros = [](QStringView texto) {
        return std::ranges::all_of(texto, [](QChar c) { return c == u'0'; });
    };
    const qsizetype marca = trecho.texto.indexOf(separadorDecimal());
    return marca >= 0 && marca < trecho.inicio && soZeros(resto) &&
           soZeros(QStringView(trecho.texto).mid(trecho.fim));
}

} // namespace

void Tavik::CancelarEdicao()
{
    if (!mEditando)
        return;
    restauraTexto();
    mEditando = false;
}

Regras Tavik::regras() const
{
    return {.tipo = mTipo,
            .decimais = decimaisMostrados(),
            .caixaDasLetras = mCase,
            .maxLength = mMaxLength,
            .multiLine = mMultiLine,
            .negativo = mNegativo,
            .espacoUnico = mEspacoUnico,
            .soDigitos = mTextoNumerico,
            .digitosComEspacos = mTxtNumEspacos};
}

/// True when the key is dealt with, and so is not for the box or its ancestors.
bool Tavik::teclaDesceu(const QKeyEvent& evento)
{
    const int tecla = codigoDaTecla(evento.key());
    mUltimaTecla = tecla;
    const bool mudaDeCampo = eSetaVertical(tecla) && !mCaixa->multiLine();
    if (mudaDeCampo || tecla == Tecla::Delete)
        trataCaractere(tecla);

    int doHost = tecla;
    emit KeyDown(doHost, codigoDosModificadores(evento.modifiers()));
    if (mudaDeCampo || doHost == 0)
        return true;
    if (doHost == tecla)
        return executaTecla(evento);

    mUltimaTecla = doHost;
    const int outra = teclaDoQt(doHost);
    QKeyEvent trocada(QEvent::KeyPress, outra, evento.modifiers(), outra < 128 ? QChar(outra) : QString());
    if (!executaTecla(trocada))
        static_cast<QObject*>(mCaixa->widget())->event(&trocada);
    return true;
}

bool Tavik::executaTecla(const QKeyEvent& evento)
{
    if (const QString caracteres = caracteresDe(evento); !caracteres.isEmpty()) {
        digita(caracteres);
        return true;
    }
    // Delete has had its chance to start an edit. After a veto the caret is at the end, with nothing to
    // delete.
    return mUltimaTecla != Tecla::Delete && eAtalhoDeEdicao(evento) && !iniciaEdicao();
}

void Tavik::teclaSubiu(const QKeyEvent& evento)
{
    int tecla = codigoDaTecla(evento.key());
    // Keys pressed in the previous field, such as the two of Shift+Tab, come up in this one.
    const bool digitouAqui = mUltimaTecla != 0 && !mIgnoraAutoTab;
    if (mAutoTab && digitouAqui && disparaAutoTab(tecla) && mMaxLength > 0 && text().size() == mMaxLength) {
        focusNextPrevChild(true);
        return;
    }
    mIgnoraAutoTab = false;
    emit KeyUp(tecla, codigoDosModificadores(evento.modifiers()));
}

/// What dead keys or an input method have composed is typed like any other character.
bool Tavik::recebeComposicao(const QInputMethodEvent& evento)
{
    if (mLocked)
        return true;
    if (evento.commitString().isEmpty())
        return false;

    QInputMethodEvent resto(evento.preeditString(), evento.attributes());
    resto.setCommitString({}, evento.replacementStart(), evento.replacementLength());
    static_cast<QObject*>(mCaixa->widget())->event(&resto);
    mUltimaTecla = Tecla::Outra;
    digita(evento.commitString());
    return true;
}

void Tavik::digita(const QString& caracteres)
{
    for (const char32_t digitado : caracteres.toUcs4()) {
        char32_t caractere = trataCaractere(digitado);
        if (mLocked)
            continue;
        if (caractere == Tecla::Enter && mCaixa->multiLine())
            caractere = '\n';

        const QString texto = QString::fromUcs4(&caractere, 1);
        if (caractere == Tecla::Backspace)
            mCaixa->apagaAtras();
        else if ((caractere >= ' ' || caractere == '\n') && cabe(mCaixa->trecho().com(texto), regras()))
            mCaixa->insere(texto);
    }
}

/// Takes a character through the filters, the keys with a meaning of their own and the host.
/// The result is what is left for the box: 0 for nothing.
char32_t Tavik::trataCaractere(char32_t digitado)
{
    const Trecho trecho = mCaixa->trecho();
    const std::optional<char32_t> filtrado = filtraCaractere(digitado, mUltimaTecla, trecho, regras());
    if (!filtrado)
        return 0;
    int caractere = int(*filtrado);

    if (numerico() && caractere == '-') {
        inverteSinal();
        caractere = 0;
    }
    if (caractere == Tecla::Esc) {
        restauraTexto();
        if (!std::exchange(mEditando, false)) {
            emit CancelouEdicao();
            return 0;
        }
    } else if (!mCaixa->multiLine() && (caractere == Tecla::Enter || eSetaVertical(mUltimaTecla))) {
        saiPeloTeclado();
        return 0;
    } else if (!mLocked && (mUltimaTecla != Tecla::Delete || trecho.inicio < trecho.texto.size())) {
        if (!iniciaEdicao())
            return 0;
        if (mUltimaTecla == Tecla::Delete && (trecho.tudoMarcado() || trecho.texto.size() == 1))
            mApagouTudo = true;
    }

    if (caractere != 0)
        emit KeyPress(caractere);
    return caractere;
}

void Tavik::cola(const QString& colado)
{
    mUltimaTecla = Tecla::Outra;
    if (colado.isEmpty() || !iniciaEdicao())
        return;
    if (numerico())
        return colaNumero(colado);

    const QString aceito = filtraColagem(colado, mCaixa->trecho(), regras());
    if (aceito.isEmpty())
        QApplication::beep();
    else
        mCaixa->insere(aceito);
}

/// A number is pasted as its characters would be typed, so that both follow one set of rules, in the
/// place of the selection, so that the sign in -5 is not that of the selected number. It goes in whole or
/// not at all: a character that typing would leave out, such as the second mark of 1.234,56, the unit
/// of 12 kPa or a digit past MaxLength, would leave another number in the box than the one copied. Only
/// zeros at the end of the decimals may stay out, as they change nothing.
void Tavik::colaNumero(const QString& colado)
{
    // A cell copied from a sheet may be padded, and ends in a line break. A tab or line break between
    // characters parts two cells; typed, it would act besides.
    const QString numero = colado.trimmed();
    if (numero.isEmpty() ||
        std::ranges::any_of(numero, [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QApplication::beep();

    const Trecho antes = mCaixa->trecho();
    const QString semSelecao = antes.com({});
    // Out of sight: the first character that goes in tells the host of the change.
    mCaixa->poeTexto(semSelecao);
    mCaixa->marca(antes.inicio, antes.inicio);
    for (qsizetype posicao = 0; posicao < numero.size(); ++posicao) {
        const QString anterior = text();
        digita(numero[posicao]);
        if (text() == anterior &&
            !zerosDoFimDasDecimais(mCaixa->trecho(), QStringView(numero).mid(posicao))) {
            const bool entrouAlgo = anterior != semSelecao;
            mCaixa->poeTexto(antes.texto);
            mCaixa->marca(antes.inicio, antes.fim);
            if (entrouAlgo) // The host has heard of a number that is gone, and the value must follow.
                textoMudou();
            return QApplication::beep();
        }
    }
}

void Tavik::inverteSinal()
{
    const Trecho trocado = trocaSinal(mCaixa->trecho());
    if (mLocked || (trocado.texto.startsWith(u'-') && !cabe(trocado.texto, regras())))
        return;
    mCaixa->poeTexto(trocado.texto);
    mCaixa->marca(trocado.inicio, trocado.fim);
    textoMudou();
}

void Tavik::saiPeloTeclado()
{
    const bool avisa = !numerico() || !eSetaVertical(mUltimaTecla);
    focusNextPrevChild(mUltimaTecla != Tecla::Cima);
    if (avisa)
        emit aoENTER();
}

/// False when the box is locked or the host vetoes the edit.
bool Tavik::iniciaEdicao()
{
    if (mLocked)
        return false;
    if (!std::exchange(mEditando, true))
        emit InicioEdicao();
    return mEditando;
}

void Tavik::restauraTexto()
{
    if (!mLocked)
        mostra(mTextoAnterior);
    mCaixa->marca(text().size(), text().size());
}

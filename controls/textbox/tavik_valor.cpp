#include "controls/textbox/tavik.h"

#include "controls/textbox/teclas.h"
#include "controls/textbox/textos.h"
#include "platform/erro.h"
#include "platform/numeros.h"

#include <cmath>

void Tavik::setText(const QVariant& valor)
{
    if (valor.isNull()) {
        mostra({});
    } else if (numerico()) {
        const std::optional<double> numero = comoNumero(valor);
        if (!atribuiNumero(numero && mTipo == tTipo::tvinteiro ? std::floor(*numero) : numero))
            return;
    } else {
        const QString texto = mEspacoUnico ? fRemoveEspacosDuplos(comoTexto(valor)) : comoTexto(valor);
        if (mTextoNumerico)
            atribui(comoNumero(texto) ? texto.toUpper() : QString());
        else if (mCase == tCase::tvMaiusculas)
            atribui(texto.toUpper());
        else
            atribui(mCase == tCase::tvMinusculas ? texto.toLower() : texto);
    }
    emit PropertyChanged("Text");
}

QVariant Tavik::value() const
{
    return numerico() ? mValue : text();
}

void Tavik::setValue(const QVariant& valor)
{
    if (numerico()) {
        const bool vazio = comoTexto(valor).trimmed().isEmpty();
        if (!atribuiNumero(vazio ? std::nullopt : std::optional(comoNumero(valor).value_or(0))))
            return;
    } else {
        if (valor.isNull())
            throw Erro("Uso inválido de Null.", Erro::UsoInvalidoDeNulo, "Tavik");
        mValue = 0;
        atribui(comoTexto(valor));
    }
    emit PropertyChanged("Value");
}

int Tavik::decimaisMostrados() const
{
    if (mTipo != tTipo::tvvalor_decimal)
        return 0;
    return mNumDecimais > 0 ? mNumDecimais : 2;
}

/// What the host assigns ends the edit in progress, and is what Esc brings back from then on.
void Tavik::atribui(const QString& texto)
{
    mEditando = false;
    mTextoAnterior = texto;
    mostra(texto);
}

/// False, with nothing changed, for a number that the box cannot keep exactly.
bool Tavik::atribuiNumero(std::optional<double> numero)
{
    if (numero && !cabeNaCaixa(*numero))
        return false;
    mEditando = false;
    pFormataNumero(numero);
    mTextoAnterior = comoTexto(mValue);
    return true;
}

/// The box keeps the number rounded to its decimals, and shows it in its shortest text. That text has to
/// read back as the same number, and be one that the box would take from the keyboard.
bool Tavik::cabeNaCaixa(double numero) const
{
    const double guardado = arredondaParaLonge(numero, decimaisMostrados());
    const QString texto = textoGeral(guardado);
    return leNumero(texto) == guardado && cabeNumero(texto, regras());
}

void Tavik::pFormataNumero(std::optional<double> numero)
{
    const int decimais = decimaisMostrados();
    mValue = numero ? QVariant(arredondaParaLonge(*numero, decimais)) : QString();
    if (numero && !mComFoco)
        mostra(textoFixo(*numero, decimais, mMilhar ? Milhar::ComSeparador : Milhar::SemSeparador));
    else
        mostra(comoTexto(mValue));
}

/// Makes the value follow the text; false when the text is no number, nor the start of one.
bool Tavik::pAtualizaValor()
{
    const QString texto = text();
    if (texto.isEmpty()) {
        mValue = QString();
    } else if (const std::optional<double> numero = leNumero(texto)) {
        mValue = mTipo == tTipo::tvinteiro ? *numero : arredondaParaLonge(*numero, decimaisMostrados());
    } else {
        // A sign or a mark alone starts a number, and one too small for a double is zero at the decimals
        // shown. Any other text is no number.
        mValue = 0.0;
        return temFormaDeNumero(texto);
    }
    return true;
}

void Tavik::mostra(const QString& texto)
{
    if (texto == text())
        return;
    mCaixa->poeTexto(texto);
    // Away from the focus, a text longer than its box shows its start.
    const qsizetype cursor = mComFoco ? text().size() : 0;
    mCaixa->marca(cursor, cursor);
    textoMudou();
}

void Tavik::textoMudou()
{
    if (numerico() && !pAtualizaValor())
        return mostra("0");

    const QString texto = text();
    mNulo = texto.trimmed().isEmpty();
    if (!numerico())
        mSize = int(mMultiLine ? texto.size() : texto.trimmed().size());

    const bool porDelete = mUltimaTecla == Tecla::Delete;
    const bool porOutraTecla = mCaixa->multiLine() ? !porDelete : !eCursorOuDelete(mUltimaTecla);
    if ((mEditando && porOutraTecla) || (porDelete && texto.isEmpty() == mApagouTudo)) {
        emit Mudou();
        mApagouTudo = false;
    }
    emit Change();
}

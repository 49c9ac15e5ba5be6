#include "controls/textbox/tavik.h"

#include "controls/textbox/textos.h"
#include "platform/medidas.h"
#include "platform/numeros.h"

#include <QApplication>

#include <algorithm>

namespace {

template <typename Valor>
QVariant paraBag(const Valor& valor)
{
    if constexpr (std::is_enum_v<Valor>)
        return int(valor);
    else if constexpr (std::is_same_v<Valor, QPixmap>)
        return valor.isNull() ? QVariant() : valor;
    else
        return valor;
}

} // namespace

/// The settings that are simply a member: stored name, member and default.
template <typename Visita>
void Tavik::paraCadaAjuste(Visita visita)
{
    visita("cCase", mCase, tCase::tvMaiusculas);
    visita("cTipo", mTipo, tTipo::tvTexto);
    visita("cNumDecimais", mNumDecimais, 0);
    visita("cFoco", mFoco, tFoco::tvAutoMarca);
    visita("cMilhar", mMilhar, false);
    visita("MaxLength", mMaxLength, 0);
    visita("cEspacoUnico", mEspacoUnico, true);
    visita("cAutoTab", mAutoTab, false);
    visita("MultiLine", mMultiLine, false);
    visita("Value", mValue, QVariant(QString()));
    visita("BackColor", mBackColor, 0x80000005u);
    visita("ForeColor", mForeColor, 0x80000008u);
    visita("BorderStyle", mBorderStyle, 0);
    visita("PasswordChar", mPasswordChar, QString());
    visita("cToolTip", mToolTip, QString());
    visita("cNegativo", mNegativo, false);
    visita("Locked", mLocked, false);
    visita("cTextoNumérico", mTextoNumerico, false);
    visita("cTxtNumEspaços", mTxtNumEspacos, false);
    visita("MouseIcon", mMouseIcon, QPixmap());
    visita("MousePointer", mMousePointer, tMouse::Default);
    visita("Size", mSize, QVariant(0));
    visita("Iniciais", mIniciais, QVariant(0));
    visita("Nulo", mNulo, true);
    visita("cPermiteNulo", mPermiteNulo, true);
    visita("Criptografado", mCriptografado, QVariant(0));
}

void Tavik::ReadProperties(const PropertyBag& ajustes)
{
    mNomeControle = "Tavik";
    paraCadaAjuste([&]<typename Valor>(const char* nome, Valor& ajuste, const Valor& padrao) {
        ajuste = qvariant_cast<Valor>(ajustes.ReadProperty(nome, paraBag(padrao)));
    });
    mNumDecimais = std::clamp(mNumDecimais, 0, maximoDeDecimais);
    setFont(ajustes.ReadProperty("Font").value<QFont>());
    setEnabled(ajustes.ReadProperty("Enabled", true).toBool());
    pMostraCaixaAtiva();

    const QVariant texto = ajustes.ReadProperty("Text");
    if (numerico())
        atribuiNumero(comoNumero(ajustes.ReadProperty("Value", texto)));
    else
        atribui(comoTexto(texto));
    // Showing the text has worked these two out, but a stored one has the last word.
    mSize = ajustes.ReadProperty("Size", mSize);
    mNulo = ajustes.ReadProperty("Nulo", mNulo).toBool();
}

void Tavik::WriteProperties(PropertyBag& ajustes)
{
    paraCadaAjuste([&](const char* nome, const auto& ajuste, const auto& padrao) {
        ajustes.WriteProperty(nome, paraBag(ajuste), paraBag(padrao));
    });
    ajustes.WriteProperty("Text", text(), QString());
    ajustes.WriteProperty("Font", font(), parentWidget() ? parentWidget()->font() : QApplication::font());
    ajustes.WriteProperty("Enabled", habilitado(), true);
    ajustes.WriteProperty("Height", height() * twipsPorPixel, alturaMinima);
}

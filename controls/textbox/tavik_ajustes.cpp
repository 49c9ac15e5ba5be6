#include "controls/textbox/tavik.h"

#include "controls/textbox/textos.h"
#include "platform/ajustes.h"
#include "platform/medidas.h"
#include "platform/numeros.h"

#include <QApplication>

#include <algorithm>

/// The settings that are simply a member: stored name, member and default.
template <typename Eu, typename Visita>
void Tavik::paraCadaAjuste(Eu& eu, Visita visita)
{
    visita("cCase", eu.mCase, tCase::tvMaiusculas);
    visita("cTipo", eu.mTipo, tTipo::tvTexto);
    visita("cNumDecimais", eu.mNumDecimais, 0);
    visita("cFoco", eu.mFoco, tFoco::tvAutoMarca);
    visita("cMilhar", eu.mMilhar, false);
    visita("MaxLength", eu.mMaxLength, 0);
    visita("cEspacoUnico", eu.mEspacoUnico, true);
    visita("cAutoTab", eu.mAutoTab, false);
    visita("MultiLine", eu.mMultiLine, false);
    visita("Value", eu.mValue, QVariant(QString()));
    visita("BackColor", eu.mBackColor, 0x80000005u);
    visita("ForeColor", eu.mForeColor, 0x80000008u);
    visita("BorderStyle", eu.mBorderStyle, 0);
    visita("PasswordChar", eu.mPasswordChar, QString());
    visita("cToolTip", eu.mToolTip, QString());
    visita("cNegativo", eu.mNegativo, false);
    visita("Locked", eu.mLocked, false);
    visita("cTextoNumérico", eu.mTextoNumerico, false);
    visita("cTxtNumEspaços", eu.mTxtNumEspacos, false);
    visita("MouseIcon", eu.mMouseIcon, QPixmap());
    visita("MousePointer", eu.mMousePointer, tMouse::Default);
    visita("Size", eu.mSize, QVariant(0));
    visita("Iniciais", eu.mIniciais, QVariant(0));
    visita("Nulo", eu.mNulo, true);
    visita("cPermiteNulo", eu.mPermiteNulo, true);
    visita("Criptografado", eu.mCriptografado, QVariant(0));
}

// The settings are read by name, each with its default: hosts load this library at run time, so no
// compiler checks a name across that boundary, and a setting that a host leaves out takes its default.
void Tavik::ReadProperties(const PropertyBag& ajustes)
{
    mNomeControle = "Tavik";
    paraCadaAjuste(*this, LeAjustes{ajustes});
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
    paraCadaAjuste(*this, GravaAjustes{ajustes});
    ajustes.WriteProperty("Text", text(), QString());
    ajustes.WriteProperty("Font", font(), parentWidget() ? parentWidget()->font() : QApplication::font());
    ajustes.WriteProperty("Enabled", habilitado(), true);
    ajustes.WriteProperty("Height", height() * twipsPorPixel, alturaMinima);
}

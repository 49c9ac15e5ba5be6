/*
 * Builds property bags and a window for driving the control by keyboard. The window makes the
 * control from a bag through criaControle, sets it between two line edits and waits to become
 * active before its constructor ends, because typed keys go to the window that has the focus. A
 * test then reads the outcome from the control's Text and Value properties and from where the
 * focus went.
 */
#pragma once

#include "controls/textbox/tavik_tipos.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

inline const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
inline const QLocale eua(QLocale::English, QLocale::UnitedStates);

// Taking the bag by value lets a const bag such as livre be the base of another.
inline PropertyBag com(PropertyBag ajustes, const QString& nome, const QVariant& valor = true)
{
    ajustes.WriteProperty(nome, valor);
    return ajustes;
}

inline const PropertyBag maiusculas;
inline const PropertyBag livre{{"cCase", int(tCase::tvAmbos)}};
inline const PropertyBag variasLinhas = com(livre, "MultiLine");
inline const PropertyBag inteiro{{"cTipo", int(tTipo::tvinteiro)}};
inline const PropertyBag decimal{
    {"ctipo", int(tTipo::tvvalor_decimal)}, {"cnumdecimais", "2"}, {"cmilhar", true}};

/// A shown window with the control between two other fields. The focus starts in the first.
class TelaComTavik : public QWidget {
public:
    explicit TelaComTavik(const PropertyBag& ajustes) : campo(criaControle(classeTavik, ajustes, this))
    {
        auto* coluna = new QVBoxLayout(this);
        coluna->addWidget(antes);
        coluna->addWidget(campo);
        coluna->addWidget(depois);
        ativa(*this);
    }

    static void ativa(QWidget& janela)
    {
        janela.show();
        janela.activateWindow();
        // On failure QVERIFY returns from this function alone: the test is marked as failed, but
        // its caller runs on.
        QVERIFY(QTest::qWaitForWindowActive(&janela));
    }

    /// Presses and releases keys wherever the focus is at that moment: "12{Left}{Ctrl+V}".
    /// What stands in brackets arrives composed, as from a dead key: "[é]".
    static void tecla(const QString& roteiro)
    {
        // The alternatives are tried from the left, so a lone character is taken only where no
        // group matches: "1{Left}" gives the key 1, then Left.
        static const QRegularExpression passo(R"(\{(.+?)\}|\[(.+?)\]|.)");
        for (const QRegularExpressionMatch& achado : passo.globalMatch(roteiro)) {
            if (achado.hasCaptured(1)) {
                const QKeyCombination atalho = QKeySequence(achado.captured(1))[0];
                // The window is looked up again for each key, since the key before it may have
                // moved the focus.
                QTest::keyClick(QGuiApplication::focusWindow(), atalho.key(), atalho.keyboardModifiers());
            } else if (achado.hasCaptured(2)) {
                QInputMethodEvent composto;
                composto.setCommitString(achado.captured(2));
                QApplication::sendEvent(QApplication::focusWidget(), &composto);
            } else {
                // A character outside Latin-1 would turn into 0 here, so it has to come in
                // brackets.
                QTest::keyClick(QGuiApplication::focusWindow(), achado.captured().front().toLatin1());
            }
        }
    }

    QString texto() const { return campo->property("Text").toString(); }
    QVariant valor() const { return campo->property("Value"); }
    // Null if the control has no focus proxy or the proxy is not a QLineEdit.
    QLineEdit* caixa() const { return qobject_cast<QLineEdit*>(campo->focusProxy()); }

    /// -1 before the control, 0 in it, 1 after it.
    int foco() const { return campo->hasFocus() ? 0 : antes->hasFocus() ? -1 : depois->hasFocus() ? 1 : 99; }

    // Members are created in the order of their declaration, and Qt's default tab order follows
    // creation. Keep antes, campo, depois in this order, or Tab will not pass through them as
    // foco() expects.
    QLineEdit* antes = new QLineEdit(this);
    QWidget* campo;
    QLineEdit* depois = new QLineEdit(this);
};

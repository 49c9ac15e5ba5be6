/*
 * Sets the look of the whole application and repaints single widgets. `aplicaEstilo` sets the
 * defaults, and the other two change a widget's own palette or font on top of them.
 */
#include "app/ui/estilo.h"

#include <QApplication>
#include <QWidget>

void aplicaEstilo()
{
    QApplication::setStyle("Fusion");

    QPalette paleta(cor::faceDeBotao, cor::faceDeBotao);
    paleta.setColor(QPalette::Base, cor::branco);
    paleta.setColor(QPalette::AlternateBase, QColor(245, 246, 251));
    paleta.setColor(QPalette::Highlight, QColor(43, 83, 176));
    paleta.setColor(QPalette::HighlightedText, cor::branco);
    // Gives disabled boxes the grey of the window.
    paleta.setColor(QPalette::Disabled, QPalette::Base, cor::faceDeBotao);
    for (const auto papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group this sets all of them, so the disabled colour must follow.
        paleta.setColor(papel, Qt::black);
        paleta.setColor(QPalette::Disabled, papel, cor::inativo);
    }
    QApplication::setPalette(paleta);

    QFont fonte({"Arial", "Liberation Sans"});
    // One point below the default but at least 9: 12 gives 11, and 9 stays 9.
    fonte.setPointSizeF(qMax(9.0, QApplication::font().pointSizeF() - 1));
    QApplication::setFont(fonte);
}

void pinta(QWidget* widget, const QColor& fundo, const QColor& texto)
{
    QPalette paleta = widget->palette();
    paleta.setColor(QPalette::Window, fundo);
    // The disabled text colour is left out, so disabled labels keep theirs.
    paleta.setColor(QPalette::Active, QPalette::WindowText, texto);
    paleta.setColor(QPalette::Inactive, QPalette::WindowText, texto);
    widget->setPalette(paleta);
    // Without this a child widget would not paint its own background.
    widget->setAutoFillBackground(true);
}

void poeEmNegrito(QWidget* widget)
{
    QFont fonte = widget->font();
    fonte.setBold(true);
    widget->setFont(fonte);
}

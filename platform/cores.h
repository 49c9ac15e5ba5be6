#pragma once

#include <QMap>
#include <QPalette>
#include <QWidget>

/// A stored colour: 0x00BBGGRR, or 0x800000nn for a system colour, which is taken from `paleta`.
inline QColor corOle(quint32 cor, const QPalette& paleta = {})
{
    static const QMap<quint32, QPalette::ColorRole> doSistema{
        {0x05, QPalette::Base},
        {0x08, QPalette::Text},
        {0x09, QPalette::HighlightedText},
        {0x0D, QPalette::Highlight},
        {0x0E, QPalette::HighlightedText},
        {0x0F, QPalette::Button},
        {0x10, QPalette::Dark},
        {0x11, QPalette::PlaceholderText},
        {0x12, QPalette::ButtonText},
        {0x14, QPalette::Light},
        {0x17, QPalette::ToolTipText},
        {0x18, QPalette::ToolTipBase},
    };
    if (cor & 0x80000000)
        return paleta.color(QPalette::Active, doSistema.value(cor & 0xFF, QPalette::Window));
    return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
}

/// Gives a box's field and text stored colours, whose system colours come from `sistema`. The colours
/// of the disabled state are left alone, so that a disabled box still looks it.
inline void pintaCaixa(QWidget* caixa, quint32 fundo, quint32 texto, const QPalette& sistema = {})
{
    QPalette paleta = caixa->palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive}) {
        paleta.setColor(grupo, QPalette::Base, corOle(fundo, sistema));
        paleta.setColor(grupo, QPalette::Text, corOle(texto, sistema));
    }
    caixa->setPalette(paleta);
}

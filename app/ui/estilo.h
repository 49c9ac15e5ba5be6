#pragma once

#include <QColor>

class QWidget;

namespace cor {
inline constexpr QColor marinho(0, 0, 128);
inline constexpr QColor branco(255, 255, 255);
inline constexpr QColor cinzaClaro(224, 224, 224);
inline constexpr QColor faceDeBotao(240, 240, 240);
inline constexpr QColor amarelo(255, 255, 128);
inline constexpr QColor contorno(171, 171, 171);
inline constexpr QColor inativo(128, 128, 128);
} // namespace cor

/// Gives the application its own light palette and font. The screens have fixed colours, which a
/// dark desktop theme would otherwise mix with its own.
void aplicaEstilo();

void pinta(QWidget* widget, const QColor& fundo, const QColor& texto = cor::marinho);
void poeEmNegrito(QWidget* widget);

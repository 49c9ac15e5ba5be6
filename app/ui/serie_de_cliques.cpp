#include "app/ui/serie_de_cliques.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace serieDeCliques {
namespace {

struct Toque {
    Qt::MouseButton botao;
    QPointF lugar;
    quint64 momento;
};

std::optional<Toque> ultimo;
int numero = 0;
int encerrada = 0; ///< The number of the last run that is over.

/// Qt's own rule for the second press of a double click, applied to every press of the run.
bool segue(const Toque& anterior, const Toque& toque)
{
    const QStyleHints& dicas = *QGuiApplication::styleHints();
    const QPointF distancia = toque.lugar - anterior.lugar;
    return toque.botao == anterior.botao && toque.momento >= anterior.momento &&
           toque.momento - anterior.momento < quint64(dicas.mouseDoubleClickInterval()) &&
           qAbs(distancia.x()) <= dicas.mouseDoubleClickDistance() &&
           qAbs(distancia.y()) <= dicas.mouseDoubleClickDistance();
}

} // namespace

bool anota(const QMouseEvent& evento)
{
    const Toque toque{evento.button(), evento.globalPosition(), evento.timestamp()};
    if (!ultimo || !segue(*ultimo, toque))
        ++numero;
    ultimo = toque;
    return numero > encerrada;
}

void encerra()
{
    encerrada = numero;
}

} // namespace serieDeCliques

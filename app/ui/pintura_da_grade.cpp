/*
 * Draws the row headings, column headings and cells of a grid backed by `ModeloDeUnidades`. Text
 * passes through `textoAVista` or `textoDaCelula`, which settle its place and its shortened form
 * before it is drawn. Cell painting and tooltips both use `textoDaCelula`, so a tooltip appears
 * just when the painted text was shortened. The cells share their box geometry through
 * `caixaDaCelula`, while the row headings measure their widths once, in the constructor, and paint
 * from those.
 */
#include "app/ui/pintura_da_grade.h"

#include "app/ui/estilo.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

namespace {

constexpr int folga = 8;
constexpr int larguraDaMarca = 10;
constexpr int larguraDaSeta = 18;

QFont negrito(QFont fonte)
{
    fonte.setBold(true);
    return fonte;
}

// The word must not be empty, since its length divides the height. With a font 16 high, six
// letters in an area of 200 step by 16 and start at 99 - 48 = 51; in an area of 60 they step by
// 10, and `TextDontClip` keeps the letters whole although their slots are lower than the font.
void pintaLetrasEmPe(QPainter& pintor, const QRect& area, const QString& palavra)
{
    const int passo = qMin(pintor.fontMetrics().height(), area.height() / int(palavra.size()));
    QRect lugar(area.left(), area.center().y() - passo * int(palavra.size()) / 2, area.width(), passo);
    for (const QChar letra : palavra) {
        pintor.drawText(lugar, Qt::AlignCenter | Qt::TextDontClip, letra);
        lugar.translate(0, passo);
    }
}

void pintaSeta(QPainter& pintor, const QRect& caixa)
{
    // The centre lies half of `larguraDaSeta` in from the right edge, within the strip that
    // `textoDaCelula` keeps free of text. The brush and the antialiasing set below stay on the
    // painter until the caller restores it.
    const QPointF centro(caixa.right() - larguraDaSeta / 2.0, caixa.center().y() + 1);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(pintor.pen().color());
    pintor.drawPolygon(
        QPolygonF({centro + QPointF(-3, -1.5), centro + QPointF(3, -1.5), centro + QPointF(0, 2)}));
}

/// What a heading or a cell shows of its text, and where.
struct Texto {
    QRect lugar;
    QString visivel; ///< Shortened when the whole does not fit.
    QString inteiro;
};

/// The text kept to the part of `secao` that lies in `vista`, less a margin. Cut at the edge, it would
/// seem to run on under the caption beside it; so it is shortened instead, at the side where it is cut.
Texto textoAVista(const QRect& secao, const QRect& vista, const QString& texto, const QFontMetrics& medidas)
{
    // A section from -40 to 59 in a view that starts at 0 leaves 0 to 59, and the margins narrow
    // that to 4 to 55. Its left side is the one cut, so the end of the text is kept. When both
    // sides are cut, the left one decides.
    const QRect lugar = secao.intersected(vista).adjusted(folga / 2, 0, -folga / 2, 0);
    const Qt::TextElideMode corte = secao.left() < vista.left() ? Qt::ElideLeft : Qt::ElideRight;
    return {lugar, medidas.elidedText(texto, corte, lugar.width()), texto};
}

/// Where a cell's text goes: a read-only one in the middle, a box's within the box.
Texto textoDaCelula(const QStyleOptionViewItem& opcao, const QModelIndex& indice)
{
    // The cast is unchecked: the index must come straight from a `ModeloDeUnidades`, with no proxy
    // model between.
    const auto& modelo = *static_cast<const ModeloDeUnidades*>(indice.model());
    const LinhaDaGrade& linha = modelo.linha(indice.row());
    const QString texto = indice.data().toString();
    // In a cell 100 wide the box takes 88. A list's text gets 88 - 4 - 18 = 66 of it, clear of the
    // arrow, and other boxes give theirs 80.
    const QRect lugar = linha.celula == Celula::Leitura
                            ? opcao.rect
                            : caixaDaCelula(opcao.rect)
                                  .adjusted(4, 0, linha.celula == Celula::Lista ? -larguraDaSeta : -4, 0);
    // A figure is never shortened: cut, it would read as another one.
    if (linha.celula == Celula::Nenhuma ||
        (linha.celula != Celula::Lista && modelo.numero(indice.row(), indice.column())))
        return {lugar, texto, texto};
    // The number of a list row is only the key of its entry, so the text shown is words and may be
    // shortened.
    if (linha.celula != Celula::Leitura)
        return {lugar, opcao.fontMetrics.elidedText(texto, Qt::ElideRight, lugar.width()), texto};
    // What names the unit stays within the part of its column in view, as a heading does.
    const auto* vista = static_cast<const QAbstractItemView*>(opcao.widget);
    // Other read-only rows pass their own rectangle as the view, so that scrolling does not move
    // or shorten their text.
    return textoAVista(lugar, linha.identifica ? vista->viewport()->rect() : lugar, texto, opcao.fontMetrics);
}

} // namespace

QColor fundoDaLinha(const LinhaDaGrade& linha)
{
    return linha.faixa == Faixa::Quente ? cor::cinzaClaro : cor::branco;
}

QRect caixaDaCelula(const QRect& celula)
{
    // The 10 pixels left at the right are where `paint` puts the "*": a cell from 0 to 99 has its
    // box from 2 to 89.
    return celula.adjusted(2, 1, -larguraDaMarca, -1);
}

CabecalhoDeLinhas::CabecalhoDeLinhas(const ModeloDeUnidades& modelo, QWidget* pai)
    : QHeaderView(Qt::Vertical, pai), mModelo(modelo)
{
    setSectionResizeMode(Fixed);
    // Captions are painted in bold, so they are measured in bold too.
    const QFontMetrics emNegrito(negrito(font()));
    for (int i = 0; i < modelo.rowCount(); ++i) {
        const LinhaDaGrade& linha = modelo.linha(i);
        // Hidden rows count towards the widths, though they start or extend no block below.
        mLarguraDasLegendas =
            qMax(mLarguraDasLegendas, emNegrito.horizontalAdvance(linha.legenda) + 2 * folga);
        // With no unit in the whole grid the width stays 0, instead of reserving room for the
        // margins alone.
        if (!linha.unidade.isEmpty())
            mLarguraDasUnidades =
                qMax(mLarguraDasUnidades, fontMetrics().horizontalAdvance(linha.unidade) + 2 * folga);
        if (linha.faixa == Faixa::Nenhuma || linha.oculta)
            continue;
        // Skipped rows do not end a block: if rows 3 and 5 have the same `faixa` and row 4 has
        // none, one block runs from 3 to 5.
        if (mTrechos.empty() || modelo.linha(mTrechos.back().ultima).faixa != linha.faixa)
            mTrechos.push_back({i, i, nomeDaFaixa(linha.faixa)});
        mTrechos.back().ultima = i;
        mLarguraDaFaixa = emNegrito.height() + folga;
    }
}

QSize CabecalhoDeLinhas::sizeHint() const
{
    // These three widths must match the areas that `paintEvent` lays out from left to right:
    // strip, captions, units.
    return {mLarguraDaFaixa + mLarguraDasLegendas + mLarguraDasUnidades, 0};
}

void CabecalhoDeLinhas::paintEvent(QPaintEvent*)
{
    QPainter pintor(viewport());
    pintor.fillRect(viewport()->rect(), cor::branco);
    // `count()` follows the model set on the header and `linha` follows `mModelo`, so both must be
    // the same model.
    for (int i = 0; i < count(); ++i) {
        const LinhaDaGrade& linha = mModelo.linha(i);
        if (linha.oculta)
            continue;
        const QRect area(0, sectionViewportPosition(i), width(), sectionSize(i));
        pintor.fillRect(area, fundoDaLinha(linha));
        pintor.fillRect(0, area.top(), mLarguraDaFaixa, area.height(), cor::marinho);
        pintor.setPen(linha.celula == Celula::Bloqueada ? cor::inativo : cor::marinho);
        pintor.setFont(negrito(font()));
        pintor.drawText(area.adjusted(0, 0, -mLarguraDasUnidades - folga, 0),
                        Qt::AlignRight | Qt::AlignVCenter, linha.legenda);
        pintor.setFont(font());
        pintor.drawText(area.adjusted(width() - mLarguraDasUnidades, 0, 0, 0), Qt::AlignCenter,
                        linha.unidade);
    }

    // The blocks come in a second pass, because the fill of each row would cover lines and letters
    // that reach into it.
    pintor.setPen(cor::branco);
    pintor.setFont(negrito(font()));
    for (const Trecho& trecho : mTrechos) {
        const int topo = sectionViewportPosition(trecho.primeira);
        // This is the first pixel below the block, so two blocks that touch draw their shared
        // border at the same height.
        const int base = sectionViewportPosition(trecho.ultima) + sectionSize(trecho.ultima);
        pintor.drawLine(0, topo, mLarguraDaFaixa - 1, topo);
        pintor.drawLine(0, base, mLarguraDaFaixa - 1, base);
        pintaLetrasEmPe(pintor, QRect(0, topo, mLarguraDaFaixa, base - topo), trecho.nome);
    }
}

CabecalhoDeColunas::CabecalhoDeColunas(QWidget* pai) : QHeaderView(Qt::Horizontal, pai)
{
    setSectionResizeMode(Fixed);
    setFixedHeight(fontMetrics().height() + folga);
}

void CabecalhoDeColunas::paintEvent(QPaintEvent*)
{
    QPainter pintor(viewport());
    pintor.fillRect(viewport()->rect(), cor::marinho);
    pintor.setPen(cor::branco);
    pintor.setFont(negrito(font()));
    // `logicalIndexAt` gives -1 when no column lies at the left edge, hence the `qMax`. Painting
    // runs from the first column in view to the right edge, and counts on the columns keeping
    // their logical order.
    for (int i = qMax(0, logicalIndexAt(0)); i < count() && sectionViewportPosition(i) < width(); ++i) {
        const Texto titulo =
            textoAVista(QRect(sectionViewportPosition(i), 0, sectionSize(i), height()), viewport()->rect(),
                        model()->headerData(i, Qt::Horizontal).toString(), pintor.fontMetrics());
        pintor.drawText(titulo.lugar, Qt::AlignCenter, titulo.visivel);
    }
}

void PintorDeCelulas::paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
                            const QModelIndex& indice) const
{
    const LinhaDaGrade& linha = static_cast<const ModeloDeUnidades*>(indice.model())->linha(indice.row());
    const Texto texto = textoDaCelula(opcao, indice);
    pintor->save();

    if (linha.celula == Celula::Leitura) {
        const bool comCursor = opcao.state & QStyle::State_HasFocus;
        // A read-only cell shows the cursor by the colour of its frame alone; without the cursor
        // the frame is a slightly darker shade of the row's background.
        pintor->setPen(comCursor ? opcao.palette.highlight().color() : fundoDaLinha(linha).darker(112));
        pintor->drawRect(opcao.rect.adjusted(1, 1, -2, -1));
        pintor->setPen(cor::marinho);
        pintor->drawText(texto.lugar, Qt::AlignCenter, texto.visivel);
    } else if (linha.celula != Celula::Nenhuma) {
        const QRect caixa = caixaDaCelula(opcao.rect);
        const bool bloqueada = linha.celula == Celula::Bloqueada;
        pintor->setPen(bloqueada ? cor::contorno.lighter(120) : cor::contorno);
        // Being blocked outweighs `amarela`.
        pintor->setBrush(bloqueada ? cor::faceDeBotao : linha.ajustes.amarela ? cor::amarelo : cor::branco);
        // `drawRect` puts its right and bottom lines one pixel past the rectangle's own, so the
        // rectangle is made smaller by one: a box from 2 to 89 gets its right line at 89.
        pintor->drawRect(caixa.adjusted(0, 0, -1, -1));

        const bool lista = linha.celula == Celula::Lista;
        pintor->setPen(cor::marinho);
        pintor->drawText(texto.lugar, Qt::AlignVCenter | (lista ? Qt::AlignLeft : Qt::AlignRight),
                         texto.visivel);
        if (linha.obrigatoria && !bloqueada)
            pintor->drawText(opcao.rect.adjusted(caixa.width() + 2, 0, 0, 0), Qt::AlignCenter, "*");
        if (lista)
            pintaSeta(*pintor, caixa);
    }
    // Undoes the pen, the brush and the arrow's antialiasing, as the view goes on to paint other
    // cells with the same painter.
    pintor->restore();
}

bool PintorDeCelulas::helpEvent(QHelpEvent* evento, QAbstractItemView* vista,
                                const QStyleOptionViewItem& opcao, const QModelIndex& indice)
{
    if (evento->type() != QEvent::ToolTip || !indice.isValid())
        return QAbstractItemDelegate::helpEvent(evento, vista, opcao, indice);
    const Texto texto = textoDaCelula(opcao, indice);
    // The text is whole on screen, so a tooltip left from another cell is taken away. Figures end
    // here too, since `textoDaCelula` returns them uncut.
    if (texto.visivel == texto.inteiro) {
        QToolTip::hideText();
        return false;
    }
    // Values come from the catalogue, and are never read as markup. Their words may wrap, so that a long
    // one stays within the screen.
    QToolTip::showText(evento->globalPos(),
                       Qt::convertFromPlainText(texto.inteiro.trimmed(), Qt::WhiteSpaceNormal),
                       vista->viewport(), opcao.rect);
    return true;
}

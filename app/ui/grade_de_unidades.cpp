#include "app/ui/grade_de_unidades.h"

#include "app/ui/elementos.h"
#include "app/ui/gr_erro.h"
#include "app/ui/pintura_da_grade.h"
#include "platform/medidas.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int larguraFolgada = 200;

/// What a list cell holds when it is left. Typing that was not confirmed with Enter counts too, as
/// long as it can mean only one entry.
std::optional<double> escolhaDe(const Combo& combo, const Opcoes& opcoes)
{
    const QString texto = combo.Text().trimmed();
    std::vector<double> iguais, comecadas;
    for (const Opcao& opcao : opcoes) {
        if (opcao.descricao.trimmed().compare(texto, Qt::CaseInsensitive) == 0)
            iguais.push_back(opcao.chave);
        else if (!texto.isEmpty() && opcao.descricao.startsWith(texto, Qt::CaseInsensitive))
            comecadas.push_back(opcao.chave);
    }
    if (combo.CR().isValid() && std::ranges::count(iguais, combo.CR().toDouble()) > 0)
        return combo.CR().toDouble();
    const std::vector<double>& possiveis = iguais.empty() ? comecadas : iguais;
    return possiveis.size() == 1 ? std::optional(possiveis.front()) : std::nullopt;
}

} // namespace

GradeDeUnidades::GradeDeUnidades(int larguraDaColuna, Cabecalho cabecalho)
    : mLarguraDesenhada(pixels(larguraDaColuna)), mLarguraMinima(mLarguraDesenhada),
      lbltitulo(comoFaixa(new Rotulo("Unidades    ", "lbltitulo"), Qt::AlignRight))
{
    setObjectName("picContainer");
    setFrameShape(NoFrame);
    setShowGrid(false);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setItemDelegate(new PintorDeCelulas(this));
    setHorizontalHeader(new CabecalhoDeColunas(this));
    horizontalHeader()->setHidden(cabecalho == Cabecalho::Nenhum);
    lbltitulo->setParent(this);
    lbltitulo->hide();
}

GradeDeUnidades::~GradeDeUnidades()
{
    if (mEditor)
        mEditor->disconnect(this);
}

void GradeDeUnidades::mostra(std::unique_ptr<ModeloDeUnidades> modelo)
{
    setVerticalHeader(new CabecalhoDeLinhas(*modelo, this));
    mModelo = modelo.release();
    mModelo->setParent(this);
    setModel(mModelo);
    lbltitulo->setHidden(horizontalHeader()->isHidden());

    const bool editavel = editavelApos(-1, 1).isValid();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + (editavel ? 12 : 8));
    verticalHeader()->show();
    for (int linha = 0; linha < mModelo->rowCount(); ++linha) {
        setRowHidden(linha, mModelo->linha(linha).oculta);
        const int moldura = mModelo->linha(linha).celula == Celula::Lista ? 44 : 16;
        if (!isRowHidden(linha))
            mLarguraMinima =
                qMax(mLarguraMinima,
                     fontMetrics().horizontalAdvance(mModelo->textosMaisLongos()[linha]) + moldura);
    }
    const QString ultimoTitulo =
        mModelo->headerData(mModelo->columnCount(), Qt::Horizontal, Qt::DisplayRole).toString();
    mLarguraMinima = qMax(mLarguraMinima, lbltitulo->fontMetrics().horizontalAdvance(ultimoTitulo) + 8);
    ajustaColunas();

    // The scroll bar belongs right under the rows, not at the foot of the window.
    setMaximumHeight((horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height()) +
                     verticalHeader()->length() + horizontalScrollBar()->sizeHint().height() + 4);
}

void GradeDeUnidades::rolaAte(int linha, int unidade)
{
    setCurrentIndex(mModelo->index(linha, unidade));
    scrollTo(currentIndex());
}

Controle* GradeDeUnidades::criaEditor(int linha, int unidade)
{
    const LinhaDaGrade& daLinha = mModelo->linha(linha);
    if (daLinha.celula == Celula::Numero) {
        auto* caixa = new CaixaDeTexto(daLinha.nome, daLinha.ajustes);
        caixa->setValue(mModelo->numero(linha, unidade));
        connect(caixa, &CaixaDeTexto::Change, this, [=, this] {
            mModelo->defineNumero(linha, unidade, caixa->Value());
            scrollTo(mModelo->index(linha, unidade)); // The wheel may have taken it out of sight.
        });
        return caixa;
    }
    auto* combo = new Combo(daLinha.nome);
    for (const Opcao& opcao : mModelo->opcoes(linha, unidade))
        combo->AddItem(opcao);
    if (const auto chave = mModelo->numero(linha, unidade))
        combo->Encontrar(*chave);
    return combo;
}

void GradeDeUnidades::edita(int linha, int unidade)
{
    const QModelIndex celula = mModelo->index(linha, unidade);
    if (mEditor && celula == mEditada)
        return;
    // Leaving a cell may change the next one, so it comes first.
    concluiEdicao();
    rolaAte(linha, unidade);
    protegido([&] {
        mEditor = criaEditor(linha, unidade);
        mEditada = celula;
        mEditor->setParent(viewport());
        mEditor->setGeometry(caixaDaCelula(visualRect(celula)));
        mEditor->show();
        mEditor->setFocus(Qt::TabFocusReason);
        connect(mEditor, &Controle::LostFocus, this, &GradeDeUnidades::concluiEdicao);
    });
}

void GradeDeUnidades::concluiEdicao()
{
    Controle* editor = std::exchange(mEditor, nullptr);
    if (!editor)
        return;
    const int linha = mEditada.row();
    const int unidade = mEditada.column();
    editor->disconnect(this);
    if (const auto* combo = qobject_cast<Combo*>(editor))
        mModelo->defineNumero(linha, unidade, escolhaDe(*combo, mModelo->opcoes(linha, unidade)));

    // Hiding it with the focus inside would move the focus on, as Tab does.
    if (editor->isAncestorOf(window()->focusWidget()))
        setFocus(Qt::OtherFocusReason);
    editor->hide();
    editor->deleteLater();
    emit LostFocus(linha, unidade);
}

/// The next editable cell in that direction. Positions count down each column, and on to the next.
QModelIndex GradeDeUnidades::editavelApos(int posicao, int passo) const
{
    const int linhas = mModelo ? mModelo->rowCount() : 0;
    for (int tentativa = 0; tentativa < linhas; ++tentativa) {
        posicao += passo;
        if (posicao < 0 || posicao >= linhas * mModelo->columnCount())
            break;
        if (mModelo->linha(posicao % linhas).editavel())
            return mModelo->index(posicao % linhas, posicao / linhas);
    }
    return {};
}

bool GradeDeUnidades::sai(bool adiante)
{
    concluiEdicao();
    return QWidget::focusNextPrevChild(adiante);
}

bool GradeDeUnidades::focusNextPrevChild(bool adiante)
{
    const QModelIndex proxima =
        mEditor ? editavelApos(mEditada.column() * mModelo->rowCount() + mEditada.row(), adiante ? 1 : -1)
                : QModelIndex();
    if (!proxima.isValid() || !isVisible())
        return sai(adiante);
    edita(proxima.row(), proxima.column());
    return true;
}

void GradeDeUnidades::focusInEvent(QFocusEvent* evento)
{
    QTableView::focusInEvent(evento);
    if (!mModelo || (evento->reason() != Qt::TabFocusReason && evento->reason() != Qt::BacktabFocusReason))
        return;
    // The keyboard comes back to the cell where it left, or starts at the first.
    const QModelIndex atual = currentIndex();
    const QModelIndex celula =
        editavelApos(qMax(0, atual.column() * mModelo->rowCount() + atual.row()) - 1, 1);
    if (celula.isValid())
        edita(celula.row(), celula.column());
}

void GradeDeUnidades::keyPressEvent(QKeyEvent* evento)
{
    const int tecla = evento->key();
    if (!mEditor) {
        QTableView::keyPressEvent(evento);
    } else if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) {
        sai(tecla == Qt::Key_Tab);
    } else if (tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown) {
        const int unidade = mEditada.column() + (tecla == Qt::Key_PageDown ? 1 : -1);
        edita(mEditada.row(), std::clamp(unidade, 0, mModelo->columnCount() - 1));
    }
}

void GradeDeUnidades::mousePressEvent(QMouseEvent* evento)
{
    const QModelIndex celula = indexAt(evento->pos());
    if (celula.isValid() && mModelo->linha(celula.row()).editavel())
        edita(celula.row(), celula.column());
    else
        QTableView::mousePressEvent(evento);
}

/// A list opened by the press would be closed again by the release.
void GradeDeUnidades::mouseReleaseEvent(QMouseEvent* evento)
{
    if (auto* combo = qobject_cast<Combo*>(mEditor); combo && evento->button() == Qt::LeftButton)
        combo->abreLista();
    else
        QTableView::mouseReleaseEvent(evento);
}

/// While all rows are in sight, the wheel goes through the units.
void GradeDeUnidades::wheelEvent(QWheelEvent* evento)
{
    if (verticalScrollBar()->maximum() == 0)
        QCoreApplication::sendEvent(horizontalScrollBar(), evento);
    else
        QTableView::wheelEvent(evento);
}

void GradeDeUnidades::paintEvent(QPaintEvent* evento)
{
    if (mModelo) {
        // The bands run across the whole width, also where there is no column.
        QPainter pintor(viewport());
        for (int linha = 0; linha < mModelo->rowCount(); ++linha)
            pintor.fillRect(0, rowViewportPosition(linha), viewport()->width(), rowHeight(linha),
                            fundoDaLinha(mModelo->linha(linha)));
    }
    QTableView::paintEvent(evento);
}

void GradeDeUnidades::resizeEvent(QResizeEvent* evento)
{
    ajustaColunas();
    QTableView::resizeEvent(evento);
}

/// A column fits its longest text, but grows no wider than the view: the rows that name its unit must be
/// in sight wherever it is scrolled to, and a longer value is shortened, with its tooltip showing it
/// whole. A few columns spread out a little, rather than huddle on the left.
void GradeDeUnidades::ajustaColunas()
{
    if (!mModelo || mModelo->columnCount() == 0)
        return;
    const int justa = qMin(mLarguraMinima, qMax(viewport()->width(), mLarguraDesenhada));
    const int largura =
        std::clamp(viewport()->width() / mModelo->columnCount(), justa, qMax(justa, larguraFolgada));
    if (largura != horizontalHeader()->defaultSectionSize())
        horizontalHeader()->setDefaultSectionSize(largura);
}

void GradeDeUnidades::updateGeometries()
{
    QTableView::updateGeometries();
    lbltitulo->setGeometry(0, 0, viewport()->x(), viewport()->y());
    lbltitulo->raise();
    if (mEditor)
        mEditor->setGeometry(caixaDaCelula(visualRect(mEditada)));
}

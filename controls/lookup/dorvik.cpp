#include "controls/lookup/dorvik.h"

#include "controls/lookup/sobre.h"
#include "platform/ajustes.h"
#include "platform/cores.h"
#include "platform/medidas.h"

#include <QApplication>
#include <QLineEdit>

#include <algorithm>

EXPORTA_CONTROLE(Dorvik, classeDorvik)

namespace {

constexpr int larguraDeDesenho = pixels(2625);
constexpr int larguraDaListaNoDesenho = pixels(1995);
constexpr int larguraMinimaDaLista = pixels(900);
constexpr int vao = pixels(165);

} // namespace

Dorvik::Dorvik(QWidget* pai) : QWidget(pai), mCmbFk(new CampoComLista(this)), mTxtFk(new QLineEdit(this))
{
    mCmbFk->setObjectName("cmbFk");
    mTxtFk->setObjectName("txtFk");
    mTxtFk->setReadOnly(true);
    mTxtFk->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(mCmbFk);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAutoFillBackground(true);

    conectaCampo();
    ReadProperties({});
}

Dorvik::~Dorvik()
{
    // The field outlives this destructor, and still reports the list closing and the focus leaving.
    mCmbFk->disconnect(this);
}

/// The settings that are simply a member: stored name, member and default.
template <typename Eu, typename Visita>
void Dorvik::paraCadaAjuste(Eu& eu, Visita visita)
{
    visita("Comportamento", eu.mComportamento, static_cast<int>(Comportamento::compDinamico));
    visita("Chaves", eu.mChave, QString());
    visita("NroChaves", eu.mNroChaves, 1); // Stored, it holds over the count that "Chaves" gives.
    visita("Codigo", eu.mCodigo, QString());
    visita("Descricao", eu.mDescricao, QString());
    visita("Tabela", eu.mTabela, QString());
    visita("Filtro", eu.mFiltro, QString());
    visita("OrderBy", eu.mOrderBy, QString());
    visita("AutoTab", eu.mAutoTab, true);
    visita("PesquisaAtraves", eu.mPesquisaAtraves, false);
    visita("PreservaString", eu.mPreservaString, false);
    visita("ChaveTexto", eu.mChaveTexto, false);
    visita("NroCaracteres", eu.mNroCaractMin, 2);
    visita("Titulo", eu.mTitulo, QString("SOLVERA"));
    visita("ODBC", eu.mOdbc, true);
    visita("VazioAbreAoEnter", eu.mSeVazioAbreAoEnter, false);
    visita("VisibleTxt", eu.mVisibleTxt, true);
    visita("Tamanho", eu.mWidthTxt, 465);
    visita("BackColor", eu.mBackColor, 0xC0C0C0u);
    visita("BackColorTxt", eu.mBackColorTxt, 0xC0C0C0u);
    visita("BackColorCmb", eu.mBackColorCmb, 0xFFFFFFu);
    visita("ForeColor", eu.mForeColor, 0u);
}

// The settings are read by name, each with its default: hosts load this library at run time, so no
// compiler checks a name across that boundary, and a setting that a host leaves out takes its default.
void Dorvik::ReadProperties(const PropertyBag& ajustes)
{
    const QSignalBlocker semAvisos(this);
    esvaziaLista();
    paraCadaAjuste(*this, LeAjustes{ajustes});
    setEnabled(ajustes.ReadProperty("Enabled", true).toBool());
    // A default-constructed font follows the container's.
    setFont(ajustes.ReadProperty("Font").value<QFont>());
    aplicaCores();
    setVisibleTxt(mVisibleTxt);
    resize(larguraDaListaNoDesenho + vao + pixels(mWidthTxt), sizeHint().height());
    posiciona();
}

void Dorvik::WriteProperties(PropertyBag& ajustes) const
{
    paraCadaAjuste(*this, GravaAjustes{ajustes});
    ajustes.WriteProperty("Enabled", habilitado(), true);
    ajustes.WriteProperty("Font", font(), parentWidget() ? parentWidget()->font() : QApplication::font());
}

void Dorvik::ShowAboutBox()
{
    mostraSobre(this);
}

void Dorvik::setHabilitado(bool habilitado)
{
    setEnabled(habilitado);
    emit PropertyChanged("Enabled");
}

void Dorvik::setFonte(const QFont& fonte)
{
    setFont(fonte);
    emit PropertyChanged("Font");
}

void Dorvik::mudaCor(uint& ajuste, uint cor, const QString& nome)
{
    ajuste = cor;
    aplicaCores();
    emit PropertyChanged(nome);
}

void Dorvik::aplicaCores()
{
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, corOle(mBackColor));
    setPalette(paleta);
    pintaCaixa(mCmbFk, mBackColorCmb, mForeColor);
    pintaCaixa(mTxtFk, mBackColorTxt, mForeColor);
}

void Dorvik::setChave(const QString& chave)
{
    const QStringList colunas = chave.split(u',');
    mChave = chave;
    mCodigo = colunas.size() > 1 ? colunas.first().trimmed() : chave;
    mNroChaves = chave.trimmed().isEmpty() ? 0 : static_cast<int>(colunas.size());
}

void Dorvik::setVisibleTxt(bool visivel)
{
    mVisibleTxt = visivel;
    mTxtFk->setVisible(visivel);
    setMinimumWidth(visivel ? larguraDeDesenho : 0);
    posiciona();
    updateGeometry();
}

void Dorvik::setWidthTxt(int twips)
{
    const int larguraDaLista = width() - larguraDaChave();
    mWidthTxt = twips;
    resize(larguraDaLista + larguraDaChave(), height());
    posiciona();
    updateGeometry();
}

/// What the key box and the gap before it take from the list.
int Dorvik::larguraDaChave() const
{
    return mVisibleTxt ? vao + pixels(mWidthTxt) : 0;
}

QSize Dorvik::sizeHint() const
{
    return mCmbFk->sizeHint() + QSize(larguraDaChave(), 0);
}

QSize Dorvik::minimumSizeHint() const
{
    return {larguraMinimaDaLista + larguraDaChave(), sizeHint().height()};
}

void Dorvik::resizeEvent(QResizeEvent*)
{
    posiciona();
}

void Dorvik::posiciona()
{
    // Fixed, or the combo box would resize itself to its entries a moment after each filling.
    mCmbFk->setFixedSize(std::max(0, width() - larguraDaChave()), height());
    mTxtFk->setGeometry(mCmbFk->width() + vao, 0, pixels(mWidthTxt), height());
}

#include "controls/lookup/dorvik.h"

#include "controls/lookup/sobre.h"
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

struct Ajuste {
    const char* nomeGravado;
    const char* propriedade;
    QVariant padrao;
};

/// In the order of loading: a stored count of keys holds over the one derived from "Chaves".
const Ajuste ajustesGravados[] = {
    {"Comportamento", "Comportamento", static_cast<int>(Comportamento::compDinamico)},
    {"Chaves", "Chave", ""},
    {"NroChaves", "NroChaves", 1},
    {"Descricao", "cDescricao", ""},
    {"Tabela", "cTabela", ""},
    {"Filtro", "cFiltro", ""},
    {"OrderBy", "cOrderBy", ""},
    {"AutoTab", "AutoTab", true},
    {"PesquisaAtraves", "PesquisaAtraves", false},
    {"PreservaString", "PreservaString", false},
    {"ChaveTexto", "ChaveTexto", false},
    {"NroCaracteres", "NroCaractMin", 2},
    {"Titulo", "Titulo", "SOLVERA"},
    {"ODBC", "ODBC", true},
    {"VazioAbreAoEnter", "SeVazioAbreAoEnter", false},
    {"VisibleTxt", "VisibleTxt", true},
    {"Tamanho", "WidthTxt", 465},
    {"BackColor", "BackColor", 0xC0C0C0},
    {"BackColorTxt", "BackColorTxt", 0xC0C0C0},
    {"BackColorCmb", "BackColorCmb", 0xFFFFFF},
    {"ForeColor", "ForeColor", 0},
    {"Enabled", "Enabled", true},
};

/// The colours of the disabled state are left alone, so that a disabled box still looks it.
void pintaCaixa(QWidget* caixa, uint fundo, uint texto)
{
    QPalette paleta = caixa->palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive}) {
        paleta.setColor(grupo, QPalette::Base, corOle(fundo));
        paleta.setColor(grupo, QPalette::Text, corOle(texto));
    }
    caixa->setPalette(paleta);
}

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

void Dorvik::ReadProperties(const PropertyBag& ajustes)
{
    const QSignalBlocker semAvisos(this);
    esvaziaLista();
    for (const Ajuste& ajuste : ajustesGravados)
        setProperty(ajuste.propriedade, ajustes.ReadProperty(ajuste.nomeGravado, ajuste.padrao));
    mCodigo = ajustes.ReadProperty("Codigo").toString();
    // A default-constructed font follows the container's.
    setFont(ajustes.ReadProperty("Font").value<QFont>());
    resize(larguraDaListaNoDesenho + vao + pixels(mWidthTxt), sizeHint().height());
    posiciona();
}

void Dorvik::WriteProperties(PropertyBag& ajustes) const
{
    for (const Ajuste& ajuste : ajustesGravados)
        ajustes.WriteProperty(ajuste.nomeGravado, property(ajuste.propriedade), ajuste.padrao);
    ajustes.WriteProperty("Codigo", mCodigo, "");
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
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, corOle(mBackColor));
    setPalette(paleta);
    pintaCaixa(mCmbFk, mBackColorCmb, mForeColor);
    pintaCaixa(mTxtFk, mBackColorTxt, mForeColor);
    emit PropertyChanged(nome);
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

/*
 * Wraps controls from libraries loaded at run time in typed widgets. `Controle` creates the
 * control, fills itself with it and watches the focus; `CaixaDeTexto` and `Combo` add the typed
 * calls. These go through `porNome`, which looks members up by name and turns a failed lookup into
 * `Erro`. Settings travel in a `PropertyBag` at creation, while later changes are written as
 * properties.
 */
#include "app/ui/controles.h"

#include "app/ui/estilo.h"
#include "controls/lookup/dorvik_tipos.h"
#include "controls/textbox/tavik_tipos.h"
#include "platform/erro.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

/// Stored colours are 0x00BBGGRR.
int corGuardada(const QColor& cor)
{
    // Red lies in the lowest byte: pure red gives 0x0000FF and pure blue 0xFF0000, the reverse of
    // the usual RGB order.
    return cor.blue() << 16 | cor.green() << 8 | cor.red();
}

// Works on its own copy of the bag, so the caller's settings stay as they were.
PropertyBag com(PropertyBag ajustes, std::initializer_list<std::pair<QString, QVariant>> outros)
{
    for (const auto& [nome, valor] : outros)
        ajustes.WriteProperty(nome, valor);
    return ajustes;
}

} // namespace

void porNome::semMembro(const QObject* controle, const char* membro)
{
    throw Erro(
        QString("O componente %1 não tem o membro %2.").arg(controle->metaObject()->className(), membro),
        Erro::MembroInexistente);
}

QVariant porNome::le(const QObject* controle, const char* propriedade)
{
    // Without this test a misspelt name would just read as an invalid `QVariant`, which looks like
    // an empty value.
    if (controle->metaObject()->indexOfProperty(propriedade) < 0)
        semMembro(controle, propriedade);
    return controle->property(propriedade);
}

// A declared property that is read-only or cannot convert the value also ends in `semMembro`, so
// that error does not always mean a wrong name.
void porNome::escreve(QObject* controle, const char* propriedade, const QVariant& valor)
{
    // Checked first: QObject would take an unknown name as a new dynamic property of its own.
    if (controle->metaObject()->indexOfProperty(propriedade) < 0 ||
        !controle->setProperty(propriedade, valor))
        semMembro(controle, propriedade);
}

void porNome::repassa(QObject* controle, const char* sinal, QObject* destino, const char* nosso)
{
    // Connecting by text reports an unknown signal only through its result, hence the test.
    if (!QObject::connect(controle, sinal, destino, nosso))
        semMembro(controle, sinal + 1); // Past the code that SIGNAL() puts first.
}

Controle::Controle(const QString& nome, const ClasseDeControle& classe, const PropertyBag& ajustes)
    : mControle(criaControle(classe, ajustes, this))
{
    setObjectName(nome);
    // Focus given to this widget goes on to the control, so screens need not know what is inside.
    setFocusProxy(mControle);
    // Layouts then stretch the wrapper as they would the control itself.
    setSizePolicy(mControle->sizePolicy());
    auto* leiaute = new QVBoxLayout(this);
    leiaute->setContentsMargins({});
    leiaute->addWidget(mControle);

    // The window's own focus widget stays the same while another window or a popup has the keyboard.
    mVigiaDoFoco = connect(qApp, &QApplication::focusChanged, this, [this] {
        // Stores the new state and yields the old one, so the signal comes only on the change from
        // true to false. Moving from box A to box B, A emits and B merely notes its focus. A move
        // between two parts of the same control keeps the state true and emits nothing.
        const bool tinha = std::exchange(mComFoco, isAncestorOf(window()->focusWidget()));
        if (tinha && !mComFoco)
            emit LostFocus();
    });
}

Controle::~Controle()
{
    // The control is deleted later, by the `QWidget` destructor. A focus change at that point must
    // not reach the lambda, whose members would already be gone.
    disconnect(mVigiaDoFoco);
    mControle->disconnect(this);
}

CaixaDeTexto::CaixaDeTexto(const QString& nome, PropertyBag ajustes, int MaxLength)
    : Controle(nome, classeTavik,
               com(std::move(ajustes), {{"cCase", int(tCase::tvAmbos)}, {"MaxLength", MaxLength}}))
{
    // The typed constructors all delegate to this one, so the signal is connected once for each
    // box.
    porNome::repassa(mControle, SIGNAL(Change()), this, SIGNAL(Change()));
}

CaixaDeTexto::CaixaDeTexto(const QString& nome, const AjustesDeTexto& ajustes)
    : CaixaDeTexto(nome, {{"MultiLine", ajustes.MultiLine}}, ajustes.MaxLength)
{}

CaixaDeTexto::CaixaDeTexto(const QString& nome, const AjustesDeInteiro& ajustes)
    // Settings go by their stored names, accents and all; the property is `cTextoNumerico` (tavik.h).
    : CaixaDeTexto(nome, {{"cTipo", int(tTipo::tvinteiro)}, {"cTextoNumérico", true}}, ajustes.MaxLength)
{}

// Without `amarela`, BackColor is passed as an invalid `QVariant` and not as a colour.
CaixaDeTexto::CaixaDeTexto(const QString& nome, const AjustesDeDecimal& ajustes)
    : CaixaDeTexto(nome,
                   {{"cTipo", int(tTipo::tvvalor_decimal)},
                    {"cNumDecimais", 2},
                    {"cMilhar", ajustes.cMilhar == Milhar::ComSeparador},
                    {"cAutoTab", ajustes.cAutoTab},
                    {"ForeColor", corGuardada(cor::marinho)},
                    {"BackColor", ajustes.amarela ? corGuardada(cor::amarelo) : QVariant()}},
                   ajustes.MaxLength)
{}

QString CaixaDeTexto::Text() const
{
    return porNome::le(mControle, "Text").toString();
}

std::optional<double> CaixaDeTexto::Value() const
{
    const QVariant valor = porNome::le(mControle, "Value");
    // Tells an empty box from zero: a box without a value gives nullopt, and one holding 0 gives
    // 0.0.
    return valor.toString().isEmpty() ? std::nullopt : std::optional(valor.toDouble());
}

void CaixaDeTexto::setValue(const QString& texto)
{
    porNome::escreve(mControle, "Value", texto.isNull() ? QString("") : texto);
}

void CaixaDeTexto::setValue(std::optional<double> numero)
{
    // A missing number empties the box and does not write zero, which matches what `Value` reads
    // back.
    if (numero)
        porNome::escreve(mControle, "Value", *numero);
    else
        limpa();
}

int CaixaDeTexto::MaxLength() const
{
    return porNome::le(mControle, "MaxLength").toInt();
}

void CaixaDeTexto::marcaTudo()
{
    // The control's focus proxy is its inner editor. When that is not a `QLineEdit`, the cast
    // gives null and nothing is selected.
    if (auto* caixa = qobject_cast<QLineEdit*>(mControle->focusProxy()))
        caixa->selectAll();
}

void CaixaDeTexto::setLocked(bool bloqueada)
{
    porNome::escreve(mControle, "Locked", bloqueada);
    // Disabling the wrapper disables the control inside it as well.
    setEnabled(!bloqueada);
}

Combo::Combo(const QString& nome, PropertyBag ajustes, int comportamento)
    : Controle(nome, classeDorvik,
               com(std::move(ajustes), {{"Comportamento", comportamento}, {"VisibleTxt", false}}))
{
    porNome::repassa(mControle, SIGNAL(Selecao()), this, SIGNAL(Selecao()));
    porNome::repassa(mControle, SIGNAL(AoLimpar()), this, SIGNAL(AoLimpar()));
}

Combo::Combo(const QString& nome) : Combo(nome, {}, int(Comportamento::compAddItem)) {}

// The key list is split at its commas: "A,B" makes "A" the Codigo and gives 1 + 1 = 2 for
// NroChaves. A single name has no comma and counts as 1.
Combo::Combo(const QString& nome, const AjustesDeTabela& ajustes)
    : Combo(nome,
            {{"Tabela", ajustes.tabela},
             {"Chaves", ajustes.chave},
             {"Codigo", ajustes.chave.section(u',', 0, 0)},
             {"NroChaves", int(ajustes.chave.count(u',')) + 1},
             {"Descricao", ajustes.descricao},
             {"OrderBy", ajustes.ordem},
             {"Filtro", ajustes.filtro}},
            int(Comportamento::compEstatico))
{
    // Written once the control exists, after its settings, as a live connection is an object and
    // not a stored setting.
    porNome::escreve(mControle, "ConexaoDB", QVariant::fromValue(adoCon));
}

QVariant Combo::CR(int index) const
{
    QVariant valor;
    porNome::chama(mControle, "CR", Q_RETURN_ARG(QVariant, valor), Q_ARG(int, index));
    return valor;
}

std::optional<int> Combo::chave(int index) const
{
    const QVariant valor = CR(index);
    // A key of 0 is a real key; only a null value means that there is none.
    return valor.isNull() ? std::nullopt : std::optional(valor.toInt());
}

QString Combo::Text() const
{
    return porNome::le(mControle, "Text").toString();
}

void Combo::Requery(const QString& cFiltro)
{
    // The condition has to be in place before the call that lists the table again.
    porNome::escreve(mControle, "cFiltro", cFiltro);
    porNome::chama(mControle, "Requery");
}

void Combo::Encontrar(const QVariant& chave)
{
    porNome::chama(mControle, "Encontrar", Q_ARG(QVariant, chave));
}

void Combo::SelecionaPrimeiro()
{
    porNome::chama(mControle, "SelecionaPrimeiro");
}

void Combo::AddItem(const Opcao& opcao)
{
    // Key and description go as one text with a tab between them: key 3 with "Norte" becomes "3",
    // a tab, and "Norte".
    const QString dados = textoGeral(opcao.chave) + '\t' + opcao.descricao;
    porNome::chama(mControle, "AddItem", Q_ARG(QVariant, dados));
}

void Combo::Clear()
{
    porNome::chama(mControle, "Clear");
}

void Combo::RemoveAll()
{
    porNome::chama(mControle, "RemoveAll");
}

void Combo::abreLista()
{
    // Reaches the drop-down list through the focus proxy, and does nothing if that is not a
    // `QComboBox`.
    if (auto* lista = qobject_cast<QComboBox*>(mControle->focusProxy()))
        lista->showPopup();
}

void sCarregaCombo(Combo* combo, const Opcoes& opcoes)
{
    combo->RemoveAll();
    for (const Opcao& opcao : opcoes)
        combo->AddItem(opcao);
    // Comes after the additions, so that the first entry exists. The call is made for an empty
    // `opcoes` too.
    combo->SelecionaPrimeiro();
}

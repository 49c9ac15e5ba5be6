#include "app/ui/elementos.h"

#include "app/core/traducao.h"
#include "app/ui/carregamento.h"
#include "app/ui/estilo.h"
#include "app/ui/gr_erro.h"

#include <QDeadlineTimer>

#include <QKeyEvent>
#include <QRadioButton>

namespace {

template <typename Legendado>
void traduzTodos(QWidget* tela, Idioma idioma)
{
    for (Legendado* controle : tela->findChildren<Legendado*>()) {
        if (controle->property("Tag").toString().isEmpty())
            controle->setProperty("Tag", controle->text());
        controle->setText(traduzLegenda(controle->property("Tag").toString(), idioma));
    }
}

} // namespace

TextoPuro::TextoPuro(const QString& nome, const QString& texto)
{
    setObjectName(nome);
    setTextFormat(Qt::PlainText);
    setText(texto);
}

Rotulo::Rotulo(const QString& legenda, const QString& nome) : TextoPuro(nome, legenda)
{
    poeEmNegrito(this);
}

Botao::Botao(const QString& nome, const QString& legenda, std::function<void()> acao,
             const QString& mensagemDeErro)
    : QPushButton(legenda)
{
    setObjectName(nome);
    setAutoDefault(true);
    // Not every desktop focuses a clicked button, and the field being typed in must be left first.
    connect(this, &QPushButton::pressed, this, [this] { setFocus(); });
    const auto executa = [acao = std::move(acao)] {
        // Clicks but not keys: docs/architecture.md, "Clicks and keys while the program works".
        const QDeadlineTimer imediato(std::chrono::milliseconds(400));
        acao();
        if (imediato.hasExpired())
            Espera::descartaCliques();
    };
    trata(this, &QPushButton::clicked, executa, mensagemDeErro);
}

QSize Botao::sizeHint() const
{
    return (QPushButton::sizeHint() + QSize(12, 0)).expandedTo({100, 28});
}

void Botao::mouseDoubleClickEvent(QMouseEvent*) {}

void Botao::keyPressEvent(QKeyEvent* evento)
{
    if (!evento->isAutoRepeat())
        QPushButton::keyPressEvent(evento);
}

QLabel* comoFaixa(QLabel* rotulo, Qt::Alignment alinhamento)
{
    pinta(rotulo, cor::marinho, cor::branco);
    poeEmNegrito(rotulo);
    rotulo->setAlignment(alinhamento | Qt::AlignVCenter);
    rotulo->setMargin(4);
    return rotulo;
}

QLabel* nota(const QString& legenda)
{
    auto* rotulo = new Rotulo(legenda);
    rotulo->setFont({});
    return rotulo;
}

QLabel* notaDeObrigatorios()
{
    return nota("Obs.: Os campos marcados com * são obrigatórios");
}

QString traduzLegenda(const QString& legenda, Idioma idioma)
{
    const bool doisPontos = legenda.endsWith(u':') && legenda.count(u':') == 1;
    const QString termo = legenda.chopped(doisPontos ? 1 : 0).trimmed();
    return clsIntl::fgsIntl(termo, idioma) + (doisPontos ? ":" : "");
}

void sTraduzForm(QWidget* tela, Idioma idioma)
{
    traduzTodos<Rotulo>(tela, idioma);
    traduzTodos<Botao>(tela, idioma);
    traduzTodos<QRadioButton>(tela, idioma);
}

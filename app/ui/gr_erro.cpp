#include "app/ui/gr_erro.h"

#include "app/ui/auxiliares.h"
#include "app/ui/elementos.h"
#include "platform/medidas.h"

#include <QApplication>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

namespace {

/// The width that a text needs, wrapped at its words within `largura`: more where a word is longer,
/// as a file name may be.
int larguraPara(const QString& texto, const QFont& fonte, int largura)
{
    QTextLayout leiaute(QString(texto).replace(u'\n', QChar::LineSeparator), fonte);
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WordWrap);
    leiaute.setTextOption(opcao);
    qreal maior = largura;
    leiaute.beginLayout();
    for (QTextLine linha = leiaute.createLine(); linha.isValid(); linha = leiaute.createLine()) {
        linha.setLineWidth(largura);
        maior = std::max(maior, linha.naturalTextWidth());
    }
    leiaute.endLayout();
    return int(std::ceil(maior));
}

} // namespace

grErro::grErro(const QString& texto, const QString& detalhes, QWidget* pai)
    : QDialog(pai), btnDetalhes(new QPushButton), txtDetalhes(new QPlainTextEdit(detalhes))
{
    setObjectName("grErro");
    setWindowTitle("Erro");

    auto* icone = new QLabel;
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(pixels(480)));

    auto* lblDscErro = new TextoPuro("lblDscErro", texto);
    lblDscErro->setWordWrap(true);
    lblDscErro->setAlignment(Qt::AlignTop);
    lblDscErro->setFixedWidth(larguraPara(texto, lblDscErro->font(), pixels(5400)));
    lblDscErro->setFixedHeight(qMax(pixels(1635), lblDscErro->heightForWidth(lblDscErro->width())));

    // A description may quote a whole value or path. It is shown whole, and scrolls past the height of
    // the details box, or sideways past a word too long for the line, so that the dialog stays on the
    // display.
    auto* rolDscErro = new QScrollArea;
    rolDscErro->setObjectName("rolDscErro");
    rolDscErro->setFrameShape(QFrame::NoFrame);
    rolDscErro->setWidget(lblDscErro);
    const bool desce = lblDscErro->height() > pixels(4245), deLado = lblDscErro->width() > pixels(5400);
    const int barraAoLado = desce ? rolDscErro->verticalScrollBar()->sizeHint().width() : 0;
    const int barraEmbaixo = deLado ? rolDscErro->horizontalScrollBar()->sizeHint().height() : 0;
    rolDscErro->setFixedSize(pixels(5400) + barraAoLado,
                             qMin(lblDscErro->height(), pixels(4245)) + barraEmbaixo);
    rolDscErro->setFocusPolicy(desce || deLado ? Qt::StrongFocus : Qt::NoFocus);

    auto* btnOk = new QPushButton("&OK");
    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    btnDetalhes->setObjectName("btnDetalhes");
    txtDetalhes->setObjectName("txtDetalhes");
    txtDetalhes->setReadOnly(true);
    txtDetalhes->setTabChangesFocus(true);
    txtDetalhes->setFixedHeight(pixels(4245));

    auto* grade = new QGridLayout(this);
    grade->setSizeConstraint(QLayout::SetFixedSize);
    grade->addWidget(icone, 0, 0, 3, 1, Qt::AlignTop);
    grade->addWidget(rolDscErro, 0, 1, 3, 1);
    grade->addWidget(btnOk, 0, 2);
    grade->addWidget(btnDetalhes, 1, 2);
    grade->addWidget(txtDetalhes, 3, 0, 1, 3);

    btnOk->setFocus();
    setTabOrder(btnOk, btnDetalhes);
    setTabOrder(btnDetalhes, rolDscErro);
    setTabOrder(rolDscErro, txtDetalhes);

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnDetalhes, &QPushButton::clicked, this, &grErro::AlternaDetalhes);

    // Centred at its full height, so that the details open downwards and stay on the display.
    sCentralizaForm(this);
    AlternaDetalhes();
}

void grErro::AlternaDetalhes()
{
    mExpandido = !mExpandido;
    btnDetalhes->setText(mExpandido ? "<< Detalhes" : "Detalhes >>");
    txtDetalhes->setVisible(mExpandido);
}

void sMostraErro(const Erro& erro, const QString& mensagem)
{
    const QString texto = (mensagem.isEmpty() ? "Ocorreu um erro." : mensagem) + "\n\n" + erro.descricao();
    grErro(texto, erro.origem(), QApplication::activeWindow()).exec();
}

bool protegido(const std::function<void()>& acao, const QString& mensagem)
{
    try {
        acao();
        return true;
    } catch (const Erro& erro) {
        sMostraErro(erro, mensagem);
    } catch (const std::exception& excecao) {
        sMostraErro(Erro(excecao.what()), mensagem);
    }
    return false;
}

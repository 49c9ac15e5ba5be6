/*
 * Builds the about box from widgets and a picture drawn in code, and returns only when the user
 * has closed it.
 */
#include "controls/textbox/frm_about.h"

#include "platform/medidas.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr char versao[] = "2.0.10";

/// A text box with a caret.
QPixmap figura()
{
    QPixmap figura(64, 64);
    figura.fill(Qt::darkBlue);
    QPainter pintor(&figura);
    pintor.fillRect(6, 20, 52, 24, Qt::white);
    pintor.fillRect(50, 24, 2, 16, Qt::darkBlue);
    pintor.setPen(Qt::darkBlue);
    // The text's rectangle ends two pixels short of the caret, so the number sits just before it.
    pintor.drawText(QRect(6, 20, 42, 24), Qt::AlignRight | Qt::AlignVCenter, "1,5");
    return figura;
}

} // namespace

void mostraFrmAbout(QWidget* pai)
{
    QDialog janela(pai, Qt::Tool);
    janela.setObjectName("frmAbout");
    janela.setWindowTitle("SOLVERA Zurereva Norak");

    auto* imagem = new QLabel;
    imagem->setPixmap(figura());
    auto* nome = new QLabel("Tavik");
    nome->setFont(QFont("Arial", 12, QFont::Bold));
    auto* regua = new QFrame;
    regua->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    auto* ok = new QPushButton("&Ok");
    QObject::connect(ok, &QPushButton::clicked, &janela, &QDialog::accept);

    // The layout gives the widgets to the dialog as they are added, so they are deleted with it
    // when the function ends.
    auto* grade = new QGridLayout(&janela);
    grade->setHorizontalSpacing(12);
    grade->addWidget(imagem, 0, 0, 2, 1);
    grade->addWidget(nome, 0, 1, 1, 2, Qt::AlignBottom);
    grade->addWidget(new QLabel("Versão"), 1, 1, Qt::AlignTop);
    grade->addWidget(new QLabel(versao), 1, 2, Qt::AlignTop);
    grade->addWidget(regua, 2, 0, 1, 3);
    grade->addWidget(ok, 3, 2, Qt::AlignRight);
    grade->setColumnStretch(2, 1);

    // The given measures are a floor for each side; a larger font still gets the room it needs.
    janela.setFixedSize(janela.sizeHint().expandedTo({pixels(4380), pixels(2760)}));
    janela.exec();
}

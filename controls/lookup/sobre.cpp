#include "controls/lookup/sobre.h"

#include "platform/ambiente.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

/// A field with its list dropped.
QPixmap icone()
{
    QPixmap figura(32, 32);
    figura.fill(Qt::transparent);
    QPainter pintor(&figura);
    pintor.setPen(Qt::darkBlue);
    pintor.setBrush(Qt::white);
    pintor.drawRect(1, 2, 29, 9);
    pintor.drawRect(1, 11, 29, 18);
    for (const int y : {16, 20, 24})
        pintor.drawLine(5, y, 24, y);
    pintor.setBrush(Qt::darkBlue);
    pintor.drawPolygon(QPolygon{{21, 5}, {27, 5}, {24, 8}});
    return figura;
}

} // namespace

void mostraSobre(QWidget* pai)
{
    QDialog dialogo(pai->window());
    dialogo.setWindowTitle("Sobre Combo de Foreing Key");
    dialogo.setWindowIcon(icone());

    auto* figura = new QLabel;
    figura->setPixmap(icone());

    auto* botoes = new QDialogButtonBox;
    botoes->addButton("OK", QDialogButtonBox::AcceptRole)->setDefault(true);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botoes->addButton("&System Info...", QDialogButtonBox::ActionRole),
                     &QPushButton::clicked, &dialogo, [&dialogo] {
                         Ambiente::atual().mensagem(&dialogo, Icone::Informacao, dialogo.windowTitle(),
                                                    "System Information Is Unavailable At This Time");
                     });

    auto* grade = new QGridLayout(&dialogo);
    grade->setSizeConstraint(QLayout::SetFixedSize);
    grade->setColumnMinimumWidth(1, 260);
    grade->addWidget(figura, 0, 0, 2, 1);
    int linha = 0;
    for (const char* texto : {"Dorvi", "Versão " VERSAO_DA_BIBLIOTECA, "Combo de Foreing Key", "Método ADO"})
        grade->addWidget(new QLabel(texto), linha++, 1);
    grade->addWidget(botoes, linha, 0, 1, 2);
    dialogo.exec();
}

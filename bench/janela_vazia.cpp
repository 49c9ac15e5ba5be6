// The least that a Qt Widgets program can do: the reference for the start-up.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    const QApplication aplicacao(argc, argv);
    QWidget janela;
    janela.setObjectName("vazia");
    janela.showMaximized();
    return QApplication::exec();
}

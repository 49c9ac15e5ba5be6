#include "platform/ambiente.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The substitute hangs on the application object, the one thing that the program and the control
// libraries have in common: each has its own copy of this file.
constexpr char propriedadeDoSubstituto[] = "ambiente";

QMessageBox::Icon iconeDoQt(Icone icone)
{
    if (icone == Icone::Informacao)
        return QMessageBox::Information;
    return icone == Icone::Exclamacao ? QMessageBox::Warning : QMessageBox::Critical;
}

} // namespace

void Ambiente::mensagem(QWidget* pai, Icone icone, const QString& titulo, const QString& texto)
{
    QMessageBox caixa(iconeDoQt(icone), titulo, texto, QMessageBox::Ok, pai ? pai->window() : nullptr);
    caixa.setTextFormat(Qt::PlainText);
    caixa.exec();
}

QString Ambiente::escolheArquivo(QWidget* pai, const QString& pasta, const QString& filtros)
{
    return QFileDialog::getOpenFileName(pai ? pai->window() : nullptr, {}, pasta, filtros);
}

bool Ambiente::abre(const QString& arquivo)
{
    const QString abridor = QStandardPaths::findExecutable("xdg-open");
    if (abridor.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));

    // Qt would report success as soon as this tool has started. Its failure comes at once, whereas on
    // success it may last as long as the application, so it has no parent to end it with us.
    auto* processo = new QProcess;
    processo->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(processo, &QProcess::stateChanged, processo, [processo](QProcess::ProcessState estado) {
        if (estado == QProcess::NotRunning)
            processo->deleteLater();
    });
    processo->start(abridor, {QUrl::fromLocalFile(arquivo).toString(QUrl::FullyEncoded)});
    return processo->waitForFinished(1000) ? processo->exitCode() == 0
                                           : processo->state() == QProcess::Running;
}

Ambiente& Ambiente::atual()
{
    static Ambiente real;
    auto* substituto = QCoreApplication::instance()->property(propriedadeDoSubstituto).value<Ambiente*>();
    return substituto ? *substituto : real;
}

void Ambiente::substitui(Ambiente* outro)
{
    QCoreApplication::instance()->setProperty(propriedadeDoSubstituto, QVariant::fromValue(outro));
}

// A Qt plugin that ends any program once a named widget has been painted, so that start-up is timed
// on the executable as delivered.

#include <QCoreApplication>
#include <QGenericPlugin>
#include <QTimer>

#include <cstdio>

class SaiAoPintar : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "sai_ao_pintar.json")

public:
    QObject* create(const QString&, const QString& controle) override
    {
        mControle = controle;
        qApp->installEventFilter(this);
        return new QObject;
    }

    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && alvo->objectName() == mControle) {
            QTimer::singleShot(0, [] {
                std::fputs("pintado", stdout);
                std::fflush(stdout);
                std::_Exit(EXIT_SUCCESS);
            });
        }
        return false;
    }

private:
    QString mControle;
};

#include "sai_ao_pintar.moc"

/*
 * Loads each control library at run time and calls its exports by name, running the whole set once
 * for Tavik and once for Dorvik. The global data row picks the class, init() derives the library
 * path from it before each test, and chama() resolves the export in that library. User-scope INI
 * settings are redirected to a temporary folder before a test calls anything.
 */
#include "controls/lookup/dorvik_tipos.h"
#include "controls/textbox/tavik_tipos.h"
#include "platform/erro.h"

#include <QLibrary>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

/// The four entry points of each control library, none of which this program is linked to.
class EntradasTest : public QObject {
    Q_OBJECT

    template <typename... Argumentos>
    int chama(const char* entrada, Argumentos... argumentos)
    {
        // Null covers both a library that won't load and one without the symbol; either ends the
        // run.
        const QFunctionPointer funcao = QLibrary::resolve(mArquivo, entrada);
        if (!funcao)
            qFatal("%s lacks %s", qPrintable(mArquivo), entrada);
        // The signature is deduced from the arguments, so they must have exactly the types the
        // export takes; the compiler can't check it.
        return reinterpret_cast<int (*)(Argumentos...)>(funcao)(argumentos...);
    }

    QTemporaryDir mPastaDoRegistro;
    ClasseDeControle mClasse;
    QString mArquivo;

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<ClasseDeControle>("classe");
        QTest::newRow("Tavik") << classeTavik;
        QTest::newRow("Dorvik") << classeDorvik;
    }

    void init()
    {
        QFETCH_GLOBAL(ClasseDeControle, classe);
        mClasse = classe;
        mArquivo = QCoreApplication::applicationDirPath() + '/' + classe.biblioteca;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mPastaDoRegistro.path());
    }

    void createsItsControlAndIsInUseWhileOneLives()
    {
        const FabricaDeControles* fabrica = nullptr;
        QCOMPARE(chama("DllGetClassObject", mClasse.identidade, &fabrica), Sucesso);
        QCOMPARE(chama("DllCanUnloadNow"), Sucesso);

        std::unique_ptr<QWidget> um(fabrica->cria(nullptr, nullptr));
        std::unique_ptr<QWidget> outro(fabrica->cria(nullptr, nullptr));
        QVERIFY(um->setProperty("Text", "ABC"));
        QCOMPARE(um->property("Text"), "ABC");
        QCOMPARE(outro->property("Text"), "");

        um.reset();
        // Both controls count, so the one still alive keeps the library in use.
        QCOMPARE(chama("DllCanUnloadNow"), EmUso);
        outro.reset();
        QCOMPARE(chama("DllCanUnloadNow"), Sucesso);
    }

    void refusesOtherIdentities()
    {
        for (const char* identidade : {classeTavik.identidade, classeDorvik.identidade, "Morvel", ""}) {
            if (qstrcmp(identidade, mClasse.identidade) == 0)
                continue;
            // Starting from a non-null pointer proves that the refusal itself clears it.
            const FabricaDeControles anterior{};
            const FabricaDeControles* fabrica = &anterior;
            QCOMPARE(chama("DllGetClassObject", identidade, &fabrica), ClasseDesconhecida);
            QVERIFY(!fabrica);
        }
    }

    void isFoundAwayFromTheProgramOnlyWhileRegistered()
    {
        // No library of this name lies beside the program, so only the registration can lead to
        // the right one.
        const ClasseDeControle longe{mClasse.identidade, "NaoEstaAoLado"};
        QWidget pai;
        QVERIFY_THROWS_EXCEPTION(Erro, criaControle(longe, {}, &pai));
        QCOMPARE(chama("DllRegisterServer"), Sucesso);
        QCOMPARE(criaControle(longe, {}, &pai)->metaObject(), criaControle(mClasse, {}, &pai)->metaObject());
        QCOMPARE(chama("DllUnregisterServer"), Sucesso);
        QVERIFY_THROWS_EXCEPTION(Erro, criaControle(longe, {}, &pai));
    }
};

QTEST_MAIN(EntradasTest)
#include "pontos_de_entrada_test.moc"

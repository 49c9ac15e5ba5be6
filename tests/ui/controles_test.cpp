/*
 * Checks calls into a control by member name, both those that miss and those that land. The first
 * test runs the call of its data row on a new control, expects an error that names the member,
 * then looks whether the call left a trace. The second makes a control in the same way and uses
 * names that exist, which shows that the empty filter and null key expected by the first are not
 * simply what these members give whatever happens.
 */
#include "app/ui/controles.h"
#include "controls/lookup/dorvik_tipos.h"
#include "platform/erro.h"

#include <QTest>

#include <functional>

/// The program's calls into a control by member name.
class ControlesTest : public QObject {
    Q_OBJECT

private slots:
    void aNameTheControlLacksThrowsAndChangesNothing_data()
    {
        QTest::addColumn<std::function<void(QWidget*)>>("chamada");
        QTest::addColumn<QString>("membro");
        const auto linha = [](const char* nome, std::function<void(QWidget*)> chamada, const char* membro) {
            QTest::newRow(nome) << std::move(chamada) << QString(membro);
        };
        linha(
            "method", [](QWidget* c) { porNome::chama(c, "Adiciona", Q_ARG(QVariant, "1\tUm")); },
            "Adiciona");
        // AddItem itself exists, as the second test shows with a QVariant; with an int no method
        // fits, and that counts as a missing member too.
        linha(
            "method with other arguments", [](QWidget* c) { porNome::chama(c, "AddItem", Q_ARG(int, 1)); },
            "AddItem");
        linha(
            "property read", [](QWidget* c) { porNome::le(c, "Filtro"); }, "Filtro");
        linha(
            "property write", [](QWidget* c) { porNome::escreve(c, "Filtro", "x = 1"); }, "Filtro");
        linha(
            "read-only property", [](QWidget* c) { porNome::escreve(c, "LinhasRetornadas", 3); },
            "LinhasRetornadas");
        // SIGNAL puts a code digit before the signature, and the message is expected to carry the
        // signature without it.
        linha(
            "signal", [](QWidget* c) { porNome::repassa(c, SIGNAL(Selecionou()), c, SIGNAL(Selecao())); },
            "Selecionou()");
    }

    void aNameTheControlLacksThrowsAndChangesNothing()
    {
        QFETCH(std::function<void(QWidget*)>, chamada);
        QFETCH(QString, membro);
        QWidget pai;
        QWidget* combo =
            criaControle(classeDorvik, {{"Comportamento", int(Comportamento::compAddItem)}}, &pai);
        try {
            chamada(combo);
            QFAIL("no error");
        } catch (const Erro& erro) {
            QCOMPARE(erro.numero(), Erro::MembroInexistente);
            QCOMPARE(erro.descricao(), "O componente Dorvik não tem o membro " + membro + ".");
        }
        // QObject::setProperty adds a dynamic property when the class declares none of that name,
        // so a write of Filtro that got through would show here.
        QCOMPARE(combo->dynamicPropertyNames(), QList<QByteArray>());
        QCOMPARE(porNome::le(combo, "cFiltro"), "");
        QVariant chave;
        porNome::chama(combo, "CR", Q_RETURN_ARG(QVariant, chave), Q_ARG(int, 0));
        QVERIFY(chave.isNull());
    }

    void aNameTheControlHasReachesIt()
    {
        QWidget pai;
        QWidget* combo =
            criaControle(classeDorvik, {{"Comportamento", int(Comportamento::compAddItem)}}, &pai);
        porNome::chama(combo, "AddItem", Q_ARG(QVariant, "7\tSete"));
        porNome::chama(combo, "SelecionaPrimeiro");
        QVariant chave;
        porNome::chama(combo, "CR", Q_RETURN_ARG(QVariant, chave), Q_ARG(int, 0));
        QCOMPARE(chave, "7");
        porNome::escreve(combo, "cFiltro", "x = 1");
        QCOMPARE(porNome::le(combo, "cFiltro"), "x = 1");
    }
};

QTEST_MAIN(ControlesTest)
#include "controles_test.moc"

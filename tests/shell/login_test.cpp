/*
 * Logs users in through the real dialog and checks who reaches the main window. The keys are typed
 * from the aoAbrirDialogo hook, which has to be set before inicia(), since that call returns only
 * once the login is decided. Users are inserted after Programa is built and before inicia() runs.
 * The result is checked in the return value, the messages, the visible window and the user stored
 * with a new project.
 */
#include "tests/support/programa.h"

#include <QDialog>

namespace {

void criaUsuarios()
{
    ExecuteSQL(R"(INSERT INTO Usuarios VALUES
        (1, 'ana', 'Segredo', 1, 'Ana Lima', 0), (2, 'chefe', 'c', 1, NULL, 1), (3, 'rui', 'r', 1, 'Rui', 0))");
    // Only ana gets an access row: chefe enters by the 1 in the last column of Usuarios, and rui,
    // with neither, is refused despite the right password.
    ExecuteSQL("INSERT INTO user_sys VALUES (1, 1)");
}

} // namespace

class LoginTest : public QObject {
    Q_OBJECT

private slots:
    void onlyAUserWithAccessGetsIn_data()
    {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<bool>("entra");
        const QString invalida = "Usuário ou senha inválida!";
        QTest::newRow("access row; blanks and apostrophes are dropped") << "a n'a\nSegredo\n"
                                                                        << QStringList() << true;
        QTest::newRow("administrator") << "chefe\tc\n" << QStringList() << true;
        // Passwords are case-sensitive, and after the refusal the next keys must land in the
        // password box and replace the old text.
        QTest::newRow("second try") << "ana\nsegredo\nSegredo\n" << QStringList{invalida} << true;
        QTest::newRow("wrong password, then cancel") << "ana\nx\n" << QStringList{invalida} << false;
        QTest::newRow("no password: Enter ends on Cancelar") << "ana\n\n\n" << QStringList() << false;
        QTest::newRow("no access") << "rui\nr\n"
                                   << QStringList{"Usuário sem acesso! Contacte o Administrador do Sistema!"}
                                   << false;
    }

    void onlyAUserWithAccessGetsIn()
    {
        QFETCH(QString, teclas);
        QFETCH(bool, entra);
        Programa programa(Idioma::Nenhum, Programa::Inicio::Manual);
        criaUsuarios();
        programa.aoAbrirDialogo = [&](QDialog* dialogo) {
            QCOMPARE(programa.tela(), std::nullopt);
            programa.fotografa("login", dialogo);
            programa.tecla(teclas);
        };
        QCOMPARE(programa.janela->inicia(), entra);
        QTEST(programa.mensagens(), "mensagens");
        QCOMPARE(programa.janela->isVisible(), entra);
        QCOMPARE(programa.tela(), entra ? std::optional(telas::cdConsProjeto) : std::nullopt);
    }

    void projectsCarryTheUser()
    {
        Programa programa(Idioma::Nenhum, Programa::Inicio::Manual);
        criaUsuarios();
        programa.aoAbrirDialogo = [&](QDialog*) { programa.tecla("ana\nSegredo\n"); };
        QVERIFY(programa.janela->inicia());
        programa.clica("btnCadProjeto");
        programa.tecla("Hotel");
        programa.clica("btnProximo");
        QCOMPARE(linhasDe("SELECT login_portal, nom_usuario FROM SEL_PROJETO"), "ana|Ana Lima");
    }

    void aDatabaseErrorLetsNobodyIn()
    {
        Programa programa(Idioma::Nenhum, Programa::Inicio::Manual);
        criaUsuarios();
        // Dropped only now, because criaUsuarios() inserts into it. The password is right, so it
        // is the access lookup that fails.
        ExecuteSQL("DROP TABLE user_sys");
        programa.aoAbrirDialogo = [&](QDialog*) { programa.tecla("ana\nSegredo\n"); };
        QVERIFY(!programa.janela->inicia());
        QCOMPARE(programa.mensagens(), {"Não foi possível completar o login!\nno such table: user_sys"});
    }
};

QTEST_MAIN(LoginTest)
#include "login_test.moc"

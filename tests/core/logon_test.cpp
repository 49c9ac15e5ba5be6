/*
 * Checks who may log in and who may use this system. The tests fill the tables with SQL and then
 * ask clBusLogon, which on success also records the login in the global vgsLogin.
 */
#include "app/core/globais.h"
#include "app/core/logon.h"
#include "tests/support/banco_de_teste.h"

#include <QTest>

class LogonTest : public QObject {
    Q_OBJECT

private slots:
    void needsTheExactPasswordOfAnActiveUser()
    {
        BancoDeTeste banco;
        QVERIFY(!clBusLogon::ExisteUsuarioAtivo());
        ExecuteSQL(
            "INSERT INTO Usuarios VALUES (7, 'ana', 'Segredo', 1, NULL, NULL), (8, 'rui', 'x', 0, 'Rui', 1)");
        // In order: a password in the wrong case, the right one of an inactive user, two texts
        // that would alter a statement they were pasted into, and wildcards that LIKE would match.
        const std::pair<const char*, const char*> recusados[] = {
            {"ana", "segredo"}, {"rui", "x"}, {"ana", "' OR ''='"}, {"ana'--", ""}, {"%", "%"}};
        for (const auto& [login, senha] : recusados)
            QVERIFY2(!clBusLogon::LogonUsuario(login, senha), login);
        QCOMPARE(vgsLogin, "");

        // The login, unlike the password, matches in any case, and is kept as typed.
        const auto ana = clBusLogon::LogonUsuario("ANA", "Segredo");
        QVERIFY(ana && ana->codigo == 7 && !ana->administrador);
        QCOMPARE(vgsLogin, "ANA");

        // Without the table the query fails, and errors quote their statement; the password must
        // not be in it.
        ExecuteSQL("DROP TABLE Usuarios");
        const auto erro = erroDe([] { clBusLogon::LogonUsuario("ana", "Segredo"); });
        QVERIFY(erro && erro->origem().contains("[BUS.Logon]  LogonUsuario"));
        QVERIFY(!(erro->descricao() + erro->origem()).contains("Segredo"));
    }

    void accessIsForThisSystem()
    {
        BancoDeTeste banco;
        ExecuteSQL("INSERT INTO user_sys VALUES (7, 1), (8, 4)");
        // System 4 admits user 8 and shuts out user 7. With no row in sistemas the answers swap,
        // so system 1 is assumed.
        ExecuteSQL("UPDATE sistemas SET cod_sistema = 4");
        QVERIFY(!clBusLogon::AcessoUsuario(7) && clBusLogon::AcessoUsuario(8));
        ExecuteSQL("DELETE FROM sistemas");
        QVERIFY(clBusLogon::AcessoUsuario(7) && !clBusLogon::AcessoUsuario(8));
    }
};

QTEST_GUILESS_MAIN(LogonTest)
#include "logon_test.moc"

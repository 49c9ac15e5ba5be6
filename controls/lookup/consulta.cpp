#include "controls/lookup/consulta.h"

#include "platform/erro.h"
#include "platform/numeros.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace {

QVariant aparado(const QVariant& valor)
{
    return valor.typeId() == QMetaType::QString && !valor.isNull() ? valor.toString().trimmed() : valor;
}

Entrada entradaDe(const QSqlRecord& linha, int nroChaves)
{
    // By position: the description may be a qualified name or an expression.
    const QVariant descricao = linha.value(linha.count() - 1);
    if (descricao.isNull())
        throw Erro("Uso inválido de Null", Erro::UsoInvalidoDeNulo);

    Entrada entrada{.descricao = comoTexto(descricao).trimmed()};
    for (int coluna = 0; coluna < nroChaves; ++coluna)
        entrada.chaves << aparado(linha.value(coluna));
    return entrada;
}

} // namespace

Sql instrucao(const Origem& origem, const Sql& condicao)
{
    QStringList condicoes{condicao.texto, origem.filtro};
    condicoes.removeAll(QString());
    const QString onde = condicoes.isEmpty() ? QString() : " WHERE " + condicoes.join(" and ");
    const QString ordem = origem.ordem.trimmed().isEmpty() ? origem.descricao : origem.ordem;
    return {QString("SELECT %1, %2 FROM %3%4 Order By %5")
                .arg(origem.chaves, origem.descricao, origem.tabela, onde, ordem),
            condicao.valores};
}

Sql condicaoDeNumero(const Origem& origem, double numero)
{
    // A whole number goes as one, so that it also equals a key that a column holds as text.
    const QVariant valor = std::trunc(numero) == numero ? QVariant(static_cast<qlonglong>(numero)) : numero;
    return {origem.codigo + " = ?", {valor}};
}

Sql condicaoDeTexto(const Origem& origem, const QString& texto, const ModoDeBusca& modo)
{
    QString padrao = (modo.emQualquerPosicao ? modo.curinga + texto : texto) + modo.curinga;
    // SQLite knows only the percent sign: left as an asterisk, the wildcard would find nothing.
    padrao.replace(modo.curinga, u'%');
    if (modo.tambemNaChave)
        return {"(" + origem.descricao + " Like ? or " + origem.codigo + " Like ?)", {padrao, padrao}};
    return {origem.descricao + " Like ?", {padrao}};
}

void leEntradas(const QSqlDatabase& conexao, const Sql& instrucao, int nroChaves,
                const std::function<void(const Entrada&)>& recebe)
{
    // Given no connection, a query would run on the application's default one.
    if (!conexao.isOpen())
        throw Erro("Não há conexão aberta com o banco de dados.");

    QSqlQuery consulta(conexao);
    consulta.setForwardOnly(true);
    if (consulta.prepare(instrucao.texto)) {
        for (const QVariant& valor : instrucao.valores)
            consulta.addBindValue(valor);
        if (consulta.exec()) {
            while (consulta.next())
                recebe(entradaDe(consulta.record(), nroChaves));
        }
    }
    if (const QSqlError erro = consulta.lastError(); erro.isValid())
        throw Erro(erro.databaseText().isEmpty() ? erro.driverText() : erro.databaseText());
}

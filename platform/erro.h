#pragma once

#include <QString>

#include <exception>

/// The one exception type: what went wrong, and the trace of the procedures it passed through.
class Erro : public std::exception {
public:
    /// Numbers of the errors that are ours. A database error carries the database's own.
    enum Numero {
        Geral = 5,
        Estouro = 6,
        TipoIncompativel = 13,
        Arquivo = 75,
        UsoInvalidoDeNulo = 94,
        SomenteLeituraNoDesenho = 382,
        SomenteLeituraNaExecucao = 393,
        ComponenteIndisponivel = 429,
        MembroInexistente = 438,
    };

    explicit Erro(const QString& descricao, int numero = Geral, QString origem = "Velmora")
        : mNumero(numero), mDescricao(descricao.toUtf8()), mOrigem(std::move(origem))
    {}

    int numero() const { return mNumero; }
    QString descricao() const { return QString::fromUtf8(mDescricao); }
    QString origem() const { return mOrigem; }
    const char* what() const noexcept override { return mDescricao.constData(); }

private:
    int mNumero;
    QByteArray mDescricao;
    QString mOrigem;
};

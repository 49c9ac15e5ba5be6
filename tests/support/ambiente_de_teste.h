#pragma once

#include "platform/ambiente.h"

#include <QStringList>

#include <functional>
#include <utility>

/// Stands in for the desktop while it lives: records messages and opened files, and answers the file dialog.
class AmbienteDeTeste : public Ambiente {
public:
    AmbienteDeTeste() { substitui(this); }
    ~AmbienteDeTeste() override { substitui(nullptr); }

    void mensagem(QWidget*, Icone icone, const QString& titulo, const QString& texto) override
    {
        ultimoIcone = icone;
        ultimoTitulo = titulo;
        mMensagens << texto;
        if (aoMostrarMensagem)
            aoMostrarMensagem(texto);
    }

    QString escolheArquivo(QWidget*, const QString&, const QString&) override { return arquivoEscolhido; }

    bool abre(const QString& arquivo) override
    {
        abertos << arquivo;
        return temAplicativo;
    }

    /// The messages shown since the last call.
    QStringList mensagens() { return std::exchange(mMensagens, {}); }

    Icone ultimoIcone = Icone::Informacao;
    QString ultimoTitulo;
    std::function<void(const QString&)> aoMostrarMensagem;
    QString arquivoEscolhido;
    QStringList abertos;
    bool temAplicativo = true;

private:
    QStringList mMensagens;
};

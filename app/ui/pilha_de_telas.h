#pragma once

#include "app/ui/tela.h"

#include <QHash>
#include <QStackedWidget>

/// The work area: the loaded screens, one in front. Screens reach each other only through it, by name.
class PilhaDeTelas : public QStackedWidget {
public:
    /// Whether `sFechaForms` closes the screen.
    enum class Permanencia { DeTrabalho, Fixa };

    /// `telaInicial` is shown when the last work screen closes itself.
    explicit PilhaDeTelas(QString telaInicial) : mTelaInicial(std::move(telaInicial)) {}

    template <typename UmaTela>
    void registra(const QString& nome, Permanencia permanencia = Permanencia::DeTrabalho)
    {
        mRegistro.insert(nome, {[this] { return new UmaTela(*this); }, permanencia});
    }

    bool fFormCarregado(const QString& nome) const { return carregada(nome); }

    /// Closes every work screen but the one named, which is loaded first: if that fails, none closes.
    void sFechaForms(const QString& manter);

    /// Brings a screen to the front, loading it when needed.
    void mostra(const QString& nome);

    /// The same, after handing it a key and further properties. It takes the place of `anterior`, if
    /// given. When it declines the key, nothing changes and the result is false.
    bool abre(const QString& nome, int chave, Tela* anterior = nullptr, const QVariantMap& propriedades = {});

    /// Unloads a screen, also from inside its own handler. The work screen behind it comes to the front.
    void fecha(Tela* tela);

    /// Null when no screen is loaded.
    Tela* atual() const { return mTelas.isEmpty() ? nullptr : mTelas.last(); }

private:
    struct Registro {
        std::function<Tela*()> cria;
        Permanencia permanencia;
    };

    Tela* carregada(const QString& nome) const;
    bool deTrabalho(const Tela* tela) const;
    Tela* carrega(const QString& nome);
    void ativa(Tela* tela);
    void descarrega(Tela* tela);

    QString mTelaInicial;
    QHash<QString, Registro> mRegistro;
    QList<Tela*> mTelas; ///< From back to front.
};

#pragma once

#include "app/ui/tela.h"

#include <QHash>
#include <QStackedWidget>

/// How a screen comes to the front of `PilhaDeTelas`.
struct Abertura {
    Tela* emLugarDe = nullptr; ///< Closed once the screen is in front.
    bool sozinha = false;      ///< Every other work screen closes.
    /// Hands the screen, typed, what it takes besides its key, before it comes to the front.
    std::function<void(Tela&)> prepara;
};

/// The work area: the loaded screens, one in front. Screens reach each other only through it, by name.
///
/// A gesture that began on the screen in front and ends on the next one is aimed at the screen that is
/// gone: the second half of a double click and the repeats of a held key are dropped once another screen
/// has come to the front, so that each opens with the focus where it puts it, and nothing on it acts.
class PilhaDeTelas : public QStackedWidget {
public:
    /// Whether the screen closes when another opens alone (`Abertura::sozinha`, `fechaAsOutras`).
    enum class Permanencia { DeTrabalho, Fixa };

    /// `telaInicial` is shown when the last work screen closes itself.
    explicit PilhaDeTelas(QString telaInicial);

    template <typename UmaTela>
    void registra(const QString& nome, Permanencia permanencia = Permanencia::DeTrabalho)
    {
        mRegistro.insert(nome, {[this] { return new UmaTela(*this); }, permanencia});
    }

    /// Brings a screen to the front as it is, loading it when needed. If that fails, nothing changes.
    void mostra(const QString& nome, const Abertura& abertura = {});

    /// The same, after handing the screen a key, or none for a new record. When the screen declines
    /// it, nothing changes and the result is false.
    bool abre(const QString& nome, std::optional<int> chave, const Abertura& abertura = {});

    /// Unloads every work screen but `manter`.
    void fechaAsOutras(const Tela* manter = nullptr);

    /// Unloads a screen, also from inside its own handler. The work screen behind it comes to the front.
    void fecha(Tela* tela);

    /// Null when no screen is loaded.
    Tela* atual() const { return mTelas.isEmpty() ? nullptr : mTelas.last(); }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    struct Registro {
        std::function<Tela*()> cria;
        Permanencia permanencia;
    };

    Tela* carregada(const QString& nome) const;
    bool deTrabalho(const Tela* tela) const;
    Tela* carrega(const QString& nome);
    bool traz(const QString& nome, const Abertura& abertura, const std::function<bool(Tela*)>& recebe);
    void ativa(Tela* tela);
    void descarrega(Tela* tela);

    QString mTelaInicial;
    QHash<QString, Registro> mRegistro;
    QList<Tela*> mTelas; ///< From back to front.

    // Counts the screens that came to the front, and what the count was when each gesture began.
    int mTrocas = 0;
    int mTrocasNoToque = 0;        ///< At the press before the last, where a double click began.
    int mTrocasNoUltimoToque = 0;  ///< At the last press.
    int mTrocasNaTecla = 0;        ///< When the key that may now repeat went down.
    bool mDescartaSoltura = false; ///< The release that ends a dropped double click.
};

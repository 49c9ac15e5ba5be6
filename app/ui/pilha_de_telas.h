#pragma once

#include "app/ui/nomes_das_telas.h"
#include "app/ui/tela.h"

#include <QHash>
#include <QPointer>
#include <QStackedWidget>

class QKeyEvent;

/// How a screen comes to the front of `PilhaDeTelas`.
struct Abertura {
    Tela* emLugarDe = nullptr; ///< Closed once the screen is in front.
    bool sozinha = false;      ///< Every other work screen closes.
    /// Hands the screen, typed, what it takes besides its key, before it comes to the front.
    std::function<void(Tela&)> prepara;
};

/// The work area: the loaded screens, one in front. Screens reach each other only through it, by name.
///
/// A gesture that began on the screen in front and goes on after the next one has come is aimed at the
/// screen that is gone, so that each screen opens with the focus where it puts it, and nothing on it acts:
/// the further presses of a run of clicks, and the repeats of a held key, are dropped. Within one screen, a
/// held key that moves the focus goes on moving it, but acts in no control that it has moved into.
class PilhaDeTelas : public QStackedWidget {
public:
    /// Whether the screen closes when another opens alone (`Abertura::sozinha`, `fechaAsOutras`).
    enum class Permanencia { DeTrabalho, Fixa };

    /// `telaInicial` is shown when the last work screen closes itself.
    explicit PilhaDeTelas(NomeDaTela telaInicial);

    template <typename UmaTela>
    void registra(NomeDaTela nome, Permanencia permanencia = Permanencia::DeTrabalho)
    {
        mRegistro.insert(nome, {[this] { return new UmaTela(*this); }, permanencia});
    }

    /// Brings a screen to the front as it is, loading it when needed. If that fails, nothing changes.
    void mostra(NomeDaTela nome, const Abertura& abertura = {});

    /// The same, after handing the screen a key, or none for a new record. When the screen declines
    /// it, nothing changes and the result is false.
    bool abre(NomeDaTela nome, std::optional<int> chave, const Abertura& abertura = {});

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

    Tela* carregada(NomeDaTela nome) const;
    bool deTrabalho(const Tela* tela) const;
    Tela* carrega(NomeDaTela nome);
    bool traz(NomeDaTela nome, const Abertura& abertura, const std::function<bool(Tela*)>& recebe);
    void ativa(Tela* tela);
    void descarrega(Tela* tela);

    NomeDaTela mTelaInicial;
    QHash<NomeDaTela, Registro> mRegistro;
    QList<Tela*> mTelas; ///< From back to front.

    /// The last release of a key, which on X may be the first half of a repeat.
    struct Soltura {
        int tecla;
        quint64 momento;
    };
    bool eRepeticao(const QKeyEvent& evento);
    bool soMoveOFoco(const QKeyEvent& tecla) const;

    int mTrocas = 0;             ///< Counts the screens that have come to the front.
    bool mDescartaToque = false; ///< Between a dropped press and its release.

    // Where the key that may now repeat went down.
    int mTrocasNaTecla = 0;
    QPointer<QWidget> mFocoNaTecla;
    std::optional<Soltura> mSoltura;
};

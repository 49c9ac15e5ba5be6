#pragma once

#include "app/ui/nomes_das_telas.h"
#include "app/ui/tela.h"

#include <QHash>
#include <QStackedWidget>

/// How a screen comes to the front of `PilhaDeTelas`.
struct Abertura {
    Tela* emLugarDe = nullptr; ///< Closed once the screen is in front.
    bool sozinha = false;      ///< Every other work screen closes.
};

/// The work area: the loaded screens, one in front. Screens reach each other only through it, by name.
/// What input reaches the screen in front is for `PortaDeEntrada`, which hears of each change.
class PilhaDeTelas : public QStackedWidget {
public:
    /// Whether the screen closes when another opens alone (`Abertura::sozinha`, `fechaAsOutras`).
    enum class Permanencia { DeTrabalho, Fixa };

    /// `telaInicial` is shown when the last work screen closes itself.
    explicit PilhaDeTelas(NomeDaTela telaInicial);

    /// Under the name that the screen's class gives itself. A screen named to be handed something
    /// takes it with `recebe`.
    template <typename UmaTela>
    void registra(Permanencia permanencia = Permanencia::DeTrabalho)
    {
        Registro registro{[this] { return new UmaTela(*this); }, permanencia};
        using Nome = std::remove_cv_t<decltype(UmaTela::nomeDaTela)>;
        if constexpr (!std::is_same_v<Nome, NomeDaTela>) {
            registro.entrega = [](Tela& tela, const void* entrega) {
                static_cast<UmaTela&>(tela).recebe(*static_cast<const typename Nome::Entrega*>(entrega));
            };
        }
        mRegistro.insert(UmaTela::nomeDaTela, std::move(registro));
    }

    /// Brings a screen to the front as it is, loading it when needed. If that fails, nothing changes.
    void mostra(NomeDaTela nome, const Abertura& abertura = {});

    /// The same, after handing the screen a key, or none for a new record. When the screen declines
    /// it, nothing changes and the result is false.
    bool abre(NomeDaTela nome, std::optional<int> chave, const Abertura& abertura = {});

    /// The same, handing the screen also what its name says it takes, before it comes to the front.
    template <typename Entrega>
    bool abre(NomeDaTelaQueRecebe<Entrega> nome, std::optional<int> chave, const Entrega& entrega,
              const Abertura& abertura = {})
    {
        return traz(nome, abertura, [&](Tela* tela) {
            if (!tela->recebe(chave))
                return false;
            mRegistro[nome].entrega(*tela, &entrega);
            return true;
        });
    }

    /// Unloads every work screen but `manter`.
    void fechaAsOutras(const Tela* manter = nullptr);

    /// Unloads a screen, also from inside its own handler. The work screen behind it comes to the front.
    void fecha(Tela* tela);

    /// Null when no screen is loaded.
    Tela* atual() const { return mTelas.isEmpty() ? nullptr : mTelas.last(); }

private:
    struct Registro {
        std::function<Tela*()> cria;
        Permanencia permanencia;
        /// Of a screen named to be handed something; the name's type says what.
        std::function<void(Tela&, const void*)> entrega;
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
};

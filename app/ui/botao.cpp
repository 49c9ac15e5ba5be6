#include "app/ui/botao.h"

#include "app/ui/carregamento.h"
#include "app/ui/gr_erro.h"

#include <QDeadlineTimer>

Botao::Botao(const QString& nome, const QString& legenda, std::function<void()> acao,
             const QString& mensagemDeErro)
    : QPushButton(legenda)
{
    setObjectName(nome);
    setAutoDefault(true);
    // Not every desktop focuses a clicked button, and the field being typed in must be left first.
    connect(this, &QPushButton::pressed, this, [this] { setFocus(); });
    const auto executa = [acao = std::move(acao)] {
        // Clicks but not keys: docs/architecture.md, "Clicks and keys while the program works".
        const QDeadlineTimer imediato(std::chrono::milliseconds(400));
        acao();
        if (imediato.hasExpired())
            Espera::descartaCliques();
    };
    trata(this, &QPushButton::clicked, executa, mensagemDeErro);
}

QSize Botao::sizeHint() const
{
    return (QPushButton::sizeHint() + QSize(12, 0)).expandedTo({100, 28});
}

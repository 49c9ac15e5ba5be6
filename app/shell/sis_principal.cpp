/*
 * Builds the main window and runs the start of the program. The constructor reads the
 * configuration, opens the database, and then lays out the banner, the button pane and the stack
 * of screens. `inicia` comes afterwards: it settles the language, asks for a login where users
 * exist, and shows the window with the project list. The menu buttons and the start both reach a
 * screen by its name through `mPilha`, which lives as long as the window.
 */
#include "app/shell/sis_principal.h"

#include "app/core/conexao.h"
#include "app/core/configuracao.h"
#include "app/core/logon.h"
#include "app/shell/gr_login.h"
#include "app/ui/estilo.h"
#include "app/ui/nomes_das_telas.h"
#include "platform/medidas.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QScreen>

namespace {

QWidget* criaBanner()
{
    auto* simbolo = new QLabel;
    simbolo->setPixmap(QApplication::windowIcon().pixmap(42));

    auto* nome = new TextoPuro({}, "Velmora");
    QFont fonte = nome->font();
    fonte.setPixelSize(26);
    fonte.setBold(true);
    nome->setFont(fonte);

    auto* banner = new QWidget;
    pinta(banner, cor::branco);
    // Sizes here are in twips, 1440 to the inch: at 15 to the pixel, 855 gives 57 pixels.
    banner->setFixedHeight(pixels(855));
    auto* leiaute = new QHBoxLayout(banner);
    leiaute->setContentsMargins(10, 0, 12, 0);
    leiaute->setSpacing(10);
    leiaute->addWidget(simbolo);
    leiaute->addWidget(nome, 1);
    leiaute->addWidget(new TextoPuro({}, vgsEmpresa));
    return banner;
}

/// Says why the start shows nothing yet. Not translated: the translations lie in the very database.
std::unique_ptr<QWidget> avisoDeBancoEmUso(const QString& titulo)
{
    auto aviso = std::make_unique<TextoPuro>(
        "lblBancoEmUso", "O banco de dados\n" + QDir::toNativeSeparators(vgsCaminhoBase + vgsNomeBase) +
                             "\nestá em uso por outro programa. Aguardando que ele o libere...");
    comoFaixa(aviso.get());
    QFont fonte = aviso->font();
    fonte.setPointSize(11); // As the loading box's.
    aviso->setFont(fonte);
    aviso->setMargin(pixels(300));
    aviso->setWindowTitle(titulo);
    aviso->adjustSize();
    // Needs the size that `adjustSize` has just set, as half of it is taken off the centre of the
    // free desktop area.
    aviso->move(aviso->screen()->availableGeometry().center() - aviso->rect().center());
    aviso->show();
    return aviso;
}

} // namespace

SisPrincipal::SisPrincipal()
{
    sLeConfiguracao();
    // Set before the connection opens, because the callback below hands `windowTitle()` to the
    // notice.
    setWindowTitle(vgsEmpresa + " - Selecionamento de Máquinas");
    {
        // Another program's lock may keep the file from being read for seconds, with no window yet.
        std::unique_ptr<QWidget> aviso;
        // The first call of the callback creates the notice, and later calls only keep it alive.
        // If the callback is never called, no notice appears. The enclosing block destroys the
        // notice as soon as the opening returns or throws.
        OpenConnection([&] {
            if (!aviso)
                aviso = avisoDeBancoEmUso(windowTitle());
            // Lets the notice paint itself while `OpenConnection` still holds this thread.
            QApplication::processEvents();
        });
    }

    setObjectName("SisPrincipal");
    // Must precede `criaBanner`, which draws its symbol from the application's window icon.
    QApplication::setWindowIcon(QIcon(QPixmap(":/icone.png", "PNG")));
    resize(pixels(12840), pixels(10500));
    pinta(this, cor::marinho);

    mPilha = new PilhaDeTelas(telas::cdConsProjeto);
    pinta(mPilha, cor::branco);

    auto* leiaute = new QGridLayout(this);
    leiaute->setContentsMargins({});
    leiaute->setHorizontalSpacing(0);
    leiaute->setVerticalSpacing(2); // The window's navy shows as a rule under the banner.
    // The banner spans both columns. Below it lie the menu in column 0 and the stack in column 1.
    leiaute->addWidget(criaBanner(), 0, 0, 1, 2);
    leiaute->addWidget(criaMenu(), 1, 0);
    leiaute->addWidget(mPilha, 1, 1);
    // Only the work area takes up extra width; the menu keeps to its own.
    leiaute->setColumnStretch(1, 1);
}

QWidget* SisPrincipal::criaMenu()
{
    auto* menu = new QWidget;
    pinta(menu, cor::cinzaClaro);
    menu->setMinimumWidth(pixels(2025));
    auto* botoes = new QVBoxLayout(menu);
    const auto botao = [botoes](const char* nome, const char* legenda, std::function<void()> acao) {
        botoes->addWidget(new Botao(nome, legenda, std::move(acao)));
    };

    // Calls the stack directly, as `abreTela` passes on a name and no further argument.
    botao("btnCadProjeto", "NOVO PROJETO",
          [this] { mPilha->abre(telas::cdProjeto, std::nullopt, {.sozinha = true}); });
    botao("btnConsProjeto", "CONSULTA PROJETO", [this] { abreTela(telas::cdConsProjeto); });
    botao("btnIdioma", "IDIOMA", [this] { abreTela(telas::SelIdioma); });
    botoes->addSpacing(12);
    botao("btnCadImagem", "CADASTRO DE IMAGEM", [this] { AbreCadImagem(); });
    botao("btnConsImagem", "CONSULTA IMAGENS", [this] { AbreConsImagem(); });
    botao("btnImpTabelas", "IMPORTA TABELAS", [this] { AbreImpTabelas(); });
    botoes->addSpacing(12);
    botao("btnSair", "SAIR", [this] { close(); });
    botoes->addStretch();
    return menu;
}

void SisPrincipal::abreTela(NomeDaTela nome)
{
    mPilha->mostra(nome, {.sozinha = true});
}

bool SisPrincipal::VerificaLogin()
{
    // The answer comes from `isLogado()` and not from the result of `exec()`, so how the dialog
    // was closed does not matter here.
    grLogin dialogo(this);
    dialogo.exec();
    return dialogo.isLogado();
}

bool SisPrincipal::inicia()
{
    // Settled before the login dialog and the first screen are made, so that both find a language
    // chosen.
    if (vgnIdioma == Idioma::Nenhum)
        vgnIdioma = Idioma::Portugues;
    // Without an active user the second test is not reached, and no login is asked for.
    if (clBusLogon::ExisteUsuarioAtivo() && !VerificaLogin())
        return false;
    showMaximized();
    protegido([this] { abreTela(telas::cdConsProjeto); });
    return true;
}

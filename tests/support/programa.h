#pragma once

#include "app/shell/sis_principal.h"
#include "app/ui/grade_de_unidades.h"
#include "app/ui/nomes_das_telas.h"
#include "tests/support/ambiente_de_teste.h"
#include "tests/support/banco_de_teste.h"

#include <QTest>

class QDialog;

/// The offscreen platform warns at every change of a window's size limits.
void calaAPlataforma();

// A screen's name in a data table's column and in what QCOMPARE shows.
Q_DECLARE_METATYPE(NomeDaTela)
char* toString(NomeDaTela tela);
char* toString(const std::optional<NomeDaTela>& tela);

/// The real main window on a database of its own, at 1024 x 768 under Brazilian settings, driven by
/// object name with real key and mouse events.
///
/// When it ends, the test fails on any message or error dialog that it did not ask about, and on any
/// text that the program looked up and that lacks an English or a Spanish translation.
class Programa : public QObject {
public:
    enum class Inicio { Automatico, Manual };

    explicit Programa(Idioma idioma = Idioma::Portugues, Inicio inicio = Inicio::Automatico);
    ~Programa() override;

    /// The name of the screen in front; none before the login.
    std::optional<NomeDaTela> tela();

    /// Goes straight to a screen, as the step before it would.
    void abre(NomeDaTela tela, std::optional<int> chave);

    /// A control of the screen in front, or else of the main window.
    template <typename Tipo = QWidget>
    Tipo* acha(const QString& nome)
    {
        return static_cast<Tipo*>(procura(nome));
    }

    void clica(const QString& nome);

    /// Clicks through the window as the desktop delivers them, the first press `depois` ms after the last
    /// one of the test and each further one `intervalo` ms after the one before. The toolkit makes the
    /// second press of a run a double click, the third a plain one again, and gives the focus to what lies
    /// under the pointer by then.
    void clicaEmSerie(const QString& nome, int vezes, int intervalo = 1,
                      int depois = QTest::mouseDoubleClickInterval);

    /// Clicks once as `clicaEmSerie` does, and `vezes` times more at the same place while the program works
    /// on that click: those wait in the window's queue until the program next looks at its events, the
    /// first `depois` ms after the click and each further one `intervalo` ms after the one before.
    void clicaDuranteOTrabalho(const QString& nome, int vezes, int intervalo, int depois);

    /// Keys for whatever has the focus: "\n" is Enter, "\t" Tab and "\b" Backspace.
    void tecla(const QString& teclas);
    void tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = {});

    /// How X hands over the repeats of a held key: marked as such, or, when the press did not yet wait
    /// behind the release, unmarked and told only by their one moment.
    enum class Repeticoes { Marcadas, SoPeloMomento };

    /// Holds a key down through the window: it goes down, repeats, and comes up, each time into
    /// whatever has the focus by then. As on X, each repeat is a release and a press.
    void segura(Qt::Key tecla, int repeticoes = 5, Repeticoes repeticao = Repeticoes::Marcadas);

    /// Replaces what a box or lookup holds by typing; the focus stays in it.
    void digita(const QString& nome, const QString& teclas);

    /// Chooses an entry of a lookup by clicking it in the open list.
    void escolhe(const QString& nome, const QString& entrada);
    QStringList entradas(const QString& nome);

    /// What a label, button, box or lookup shows.
    QString texto(const QString& nome);

    /// The name of the control that has the focus.
    QString foco();

    // The unit columns. Rows go by the name of their boxes, and units count from 0.
    GradeDeUnidades* grade() { return acha<GradeDeUnidades>("picContainer"); }
    int indiceDaLinha(const QString& nome);
    void clicaNaCelula(const QString& linha, int unidade);
    void digitaNaCelula(const QString& linha, int unidade, const QString& teclas);
    QStringList linha(const QString& nome);

    /// The texts of the message boxes and of the error dialogs since the last call.
    QStringList mensagens() { return ambiente.mensagens(); }
    QStringList erros() { return std::exchange(mErros, {}); }

    /// Saves a screenshot into the folder named by VELMORA_SCREENSHOTS, if that is set.
    void fotografa(const QString& nome, QWidget* janelaOuDialogo = nullptr);

    BancoDeTeste banco;
    AmbienteDeTeste ambiente;
    std::unique_ptr<SisPrincipal> janela;

    /// Drives a dialog once it is open. Without it, an error dialog is recorded and closed.
    std::function<void(QDialog*)> aoAbrirDialogo;

    /// Texts of the test's own data that the program looks up.
    QStringList semTraducao;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    QWidget* procura(const QString& nome);
    QPoint lugarDoClique(const QString& nome);
    void toca(const QPoint& lugar, quint64 momento, bool naFila);
    void substituiTexto(const QString& teclas);
    void assenta();
    void confereTraducoes();

    QStringList mErros;
    QSet<QString> mTermos;
};

Q_DECLARE_METATYPE(Programa::Repeticoes)

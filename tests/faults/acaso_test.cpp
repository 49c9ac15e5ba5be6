// Random keys and clicks on the whole program, from the login to "SAIR" and over again.
// VELMORA_RANDOM_SEED and VELMORA_RANDOM_INPUTS choose another run, or a longer one.

#include "app/core/conexao.h"
#include "app/core/datas.h"
#include "app/telas.h"
#include "app/ui/estilo.h"
#include "tests/faults/mesa.h"
#include "tests/support/programa.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>

namespace {

/// A run goes on until it has seen all of these.
const QStringList metas = [] {
    // The names must equal the keys that eventFilter and anota write into visitas: class names for
    // dialogs and menus, object names for screens, file names for reports. A name that never turns
    // up costs 20,000 more inputs and then fails the test.
    QStringList nomes{"grLogin", "grErro", "QMessageBox", "QMenu"};
    for (const NomeDaTela tela : std::initializer_list<NomeDaTela>{
             telas::SelIdioma, telas::cdConsProjeto, telas::cdProjeto, telas::cdSel_Modelo,
             telas::Sel_Tipo_Simulacao, telas::SelDadosBasico, telas::selSelecionamento,
             telas::SelSeqPerformance, telas::SelSeqSelecionamento, telas::SelOpcional, telas::selDataSheet,
             telas::SelDataSheetResultado, telas::SelApresentacaoCodigo, telas::cdImagem, telas::cdconsImagem,
             telas::prImpTabelas})
        nomes << tela.texto();
    return nomes + QStringList{"relperformance.html", "relselecionamento.html", "reldatasheet.html"};
}();

// Bare names, found because the test first changes into the folder of the sheets. The list must
// stand above plausiveis, which copies it while the globals are initialised from top to bottom.
const QStringList arquivos{"refrigeracao.xls", "aquecimento.xls", "celula_ruim.xls", "README.md"};

/// What a user who means it would type, by the name of the box. The first match holds.
const std::pair<QRegularExpression, QStringList> plausiveis[] = {
    {QRegularExpression("txtUsuario|txtSenha"), {"ana"}},
    {QRegularExpression("mskData"), {"05032024", "11122028"}},
    {QRegularExpression("txtenviar|txtAnexo"), arquivos},
    {QRegularExpression("txtnroquartos|txtOrdem"), {"1", "2", "3", "12"}},
    {QRegularExpression("Fluxo"), {"0,1", "0,25", "0,4"}},
    {QRegularExpression("Step"), {"1", "2", "3"}},
    {QRegularExpression("txtTBS(Q1)?$"), {"10", "18,5", "20"}},
    {QRegularExpression("txtTAgua(Q1)?$"), {"38", "50", "62,5"}},
    {QRegularExpression("txtDelta(Q1)?$"), {"7,5", "10"}},
    {QRegularExpression("TBSFim"), {"27", "28"}},
    {QRegularExpression("(TAgua|Delta)Fim"), {"7", "8"}},
    {QRegularExpression("TBS"), {"24", "25,5", "27"}},
    {QRegularExpression("TBU"), {"17", "18,3", "19"}},
    {QRegularExpression("TAgua|Delta"), {"5", "6,5", "7"}},
    {QRegularExpression("txtC[a-zA-Z]*1"), {"1500", "4200", "9000"}},
    {QRegularExpression(""), {"Hotel", "D'Ávila", "<b>&1", "%1"}},
};

// Pasted whole into whatever has the focus. Among them are a number too large for 64 bits, one
// near the limit of a double, a line break, digits that are not ASCII, characters outside the
// basic plane, a null character and a very long text.
const QStringList absurdos{"",
                           " ",
                           "0",
                           "-1",
                           "99999999999999999999",
                           "1e308",
                           "nan",
                           "1.234,56",
                           ",",
                           "-",
                           "12\n34",
                           "\t",
                           "'; --",
                           "٣٤",
                           "𝄞😀",
                           QString(QChar(0)),
                           QString(3000, u'x')};

// Tab and Return stand here twice to double their odds: each comes up in 2 of 23 draws.
constexpr Qt::Key teclasDeComando[] = {
    Qt::Key_Tab,  Qt::Key_Tab,    Qt::Key_Backtab,  Qt::Key_Return,    Qt::Key_Return, Qt::Key_Enter,
    Qt::Key_Up,   Qt::Key_Down,   Qt::Key_Left,     Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End,
    Qt::Key_F4,   Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert,
    Qt::Key_Menu, Qt::Key_Escape, Qt::Key_Space,    Qt::Key_F1,        Qt::Key_F2};

/// Each query finds what must not be in the database.
constexpr const char* incoerencias[] = {
    R"(SELECT 'Room count of project', cod_projeto FROM SEL_PROJETO P WHERE ind_tipo = 2 AND (nroquarto, nroquarto)
       IS NOT (SELECT count(*), max(nroquarto) FROM SEL_PROJETO_ITEM
               WHERE cod_projeto = P.cod_projeto AND ind_tipo = 2 AND nroquarto > 0))",
    R"(SELECT 'No project for item', cod_item FROM SEL_PROJETO_ITEM
       WHERE cod_projeto NOT IN (SELECT cod_projeto FROM SEL_PROJETO))",
    R"(SELECT 'No item', cod_item FROM (SELECT cod_item FROM SEL_PROJETO_ITEM_TIPO
       UNION SELECT cod_item FROM SEL_PROJETO_ITEM_OPCIONAL EXCEPT SELECT cod_item FROM SEL_PROJETO_ITEM))",
};

/// A user who mostly flails, and now and then fills in the screen and goes on.
class Acaso : public QObject {
public:
    // The seed fixes the sequence of draws. The number of inputs is a minimum, which acabou may
    // extend.
    Acaso(int semente, int toques);

    /// What the program's main() does.
    void usaOPrograma();
    bool acabou() const;
    QStringList faltam() const;

    Mesa mesa;
    // Shared by eventFilter, which counts dialogs and menus, and anota, which counts screens and
    // opened files.
    QMap<QString, int> visitas;
    // Holds the first broken rule; once it is set, the run ends.
    QString falha;

private:
    // Gives 0 to limite - 1. Each call uses up a draw, so adding, dropping or moving one changes
    // everything that follows under the same seed.
    int ate(qsizetype limite) { return mSorteio.bounded(int(limite)); }
    bool umaEm(int vezes) { return ate(vezes) == 0; }
    // The list must not be empty, which callers check first. The element is returned as a copy, so
    // the list may be a temporary.
    auto umDe(const auto& lista) { return lista[ate(std::ssize(lista))]; }

    QWidget* emUso() const;
    QWidget* qualquerControle();
    QPoint lugarEm(const QWidget* controle);

    void planeja();
    void teclaQualquer();
    void clicaNoMenu();
    void preenche(QWidget* campo);
    void preencheUmCampo();
    void avanca();
    void interrompe();
    void travaOBanco(bool travado);

    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void anota();
    void limita();
    void confere();
    void exige(bool condicao, const QString& senao);

    // Declared among the members so that it is ready when the constructor body inserts the user,
    // and shared by all rounds of the program: projects saved in one are there in the next.
    BancoDeTeste mBanco;
    AmbienteDeTeste mAmbiente;
    QRandomGenerator mSorteio;
    const int mToques;
    // Points into the window on the stack of usaOPrograma and is valid only while that method
    // runs.
    PilhaDeTelas* mPilha = nullptr;
    // Turns null by itself when the screen is destroyed, so a test for null is enough before use.
    QPointer<Tela> mTela;
    QString mMudancas;
    bool mTravado = false;
};

template <typename Tipo>
QList<Tipo*> aVista(const QWidget* lugar, const QString& nomes = {})
{
    // An empty pattern matches every name. A widget on a hidden page counts as not visible, so
    // only what a user could reach now remains.
    QList<Tipo*> achados = lugar->findChildren<Tipo*>(QRegularExpression(nomes));
    achados.removeIf([](const Tipo* um) { return !um->isVisible() || !um->isEnabled(); });
    return achados;
}

QWidgetList camposDe(const QWidget* lugar)
{
    // The pattern is tied to the start of the name and leaves out names beginning with
    // txtDetalhes.
    return aVista<QWidget>(lugar, "^(txt(?!Detalhes)|cbo|msk)");
}

Acaso::Acaso(int semente, int toques) : mSorteio(semente), mToques(toques)
{
    // plausiveis types the matching login. Without this row no screen behind the login could be
    // reached.
    ExecuteSQL(
        "INSERT INTO Usuarios (cod_usuario, nome, senha, ind_ativo, admin) VALUES (1, 'ana', 'ana', 1, 1)");
    // The qualified call goes to the base class and not to an override, so that a message can
    // appear as a real box that the random user has to answer.
    mAmbiente.aoMostrarMensagem = [this](const QString& texto) {
        mAmbiente.Ambiente::mensagem(mesa.daFrente(), mAmbiente.ultimoIcone, mAmbiente.ultimoTitulo, texto);
    };
    // The order matters: anota brings mTela up to date, and limita and confere read it. With
    // confere first, each change of screen would look like a missing screen.
    mesa.emRepouso = [this] {
        anota();
        limita();
        confere();
    };
    mesa.semEventos = [this] { planeja(); };
    // On the application object the filter sees the events of all widgets, including dialogs
    // created later.
    qApp->installEventFilter(this);
}

void Acaso::usaOPrograma()
{
    // Makes each round open its own connection, as a fresh start of the program would.
    CloseConnection();
    SisPrincipal janela;
    registraTelas(janela.pilha());
    mesa.principal = &janela;
    mPilha = &janela.pilha();
    // The query_only setting belongs to the connection and ended with it, so the flag has to
    // follow.
    mTravado = false;
    // When inicia gives false, no event loop starts and the caller simply begins another round.
    if (janela.inicia())
        QApplication::exec();
    // Must happen while janela still exists, since mesa.principal and mPilha point to it.
    mesa.esvazia();
}

QStringList Acaso::faltam() const
{
    QStringList nomes = metas;
    nomes.removeIf([this](const QString& nome) { return visitas.contains(nome); });
    return nomes;
}

bool Acaso::acabou() const
{
    constexpr int prorrogacao = 20'000;
    // With 2000 inputs asked for, a run that has seen every goal stops at 2000. Otherwise it stops
    // when the last goal turns up, or at 22,000. A failure stops it at once.
    return !falha.isEmpty() || mesa.toques() >= mToques + (faltam().isEmpty() ? 0 : prorrogacao);
}

// What the user does -------------------------------------------------------------------------------

QWidget* Acaso::emUso() const
{
    // An open popup takes the input before any window, so it comes first.
    if (QWidget* lista = QApplication::activePopupWidget())
        return lista;
    // In the main window only the current screen counts. The menu buttons around it are left to
    // clicaNoMenu.
    return mesa.daFrente() == mesa.principal ? mPilha->atual() : mesa.daFrente();
}

QWidget* Acaso::qualquerControle()
{
    QWidgetList controles = aVista<QWidget>(emUso());
    // Each label is drawn for separately and stays one time in twenty, as clicks on labels would
    // otherwise crowd out the useful ones.
    controles.removeIf([this](const QWidget* um) { return um->inherits("QLabel") && !umaEm(20); });
    // Half the time the first grid is taken outright, since it is only one widget among many on
    // its screen.
    const QWidgetList grades = aVista<QWidget>(emUso(), "viewport");
    if (!grades.isEmpty() && umaEm(2))
        return grades.first();
    return controles.isEmpty() ? emUso() : umDe(controles);
}

/// Cells crowd at the top left of their grid.
QPoint Acaso::lugarEm(const QWidget* controle)
{
    const QSize area = controle->size().boundedTo(umaEm(2) ? controle->size() : QSize(340, 120));
    // Drawn in a statement of its own: the order in which function arguments are evaluated is not
    // fixed, and two draws in one call could swap x and y between compilers. The + 1 allows a
    // point just past the edge.
    const int x = ate(area.width() + 1);
    return controle->mapToGlobal(QPoint(x, ate(area.height() + 1)));
}

void Acaso::planeja()
{
    // Called again whenever there is nothing left to do, so the windows close one after another
    // until the event loop ends.
    if (acabou())
        return mesa.fechaJanela();
    // Keeps the lock for about eight plans on average, long enough for a save to run into it.
    if (mTravado && umaEm(8))
        travaOBanco(false);
    mAmbiente.arquivoEscolhido = umaEm(4) ? QString() : umDe(arquivos);

    const auto lugar = [this] { return lugarEm(qualquerControle()); };
    const bool emDialogo = mesa.daFrente() != mesa.principal;
    // These two screens lower the weight of avanca from 130 to 30, so the run stays longer with
    // their grids.
    const bool emGrade =
        mTela && (mTela->nome() == telas::selSelecionamento || mTela->nome() == telas::SelOpcional);
    // The numbers are weights. On an ordinary screen they add up to 949, so avanca comes about
    // once in seven gestures; in a dialog it has 600 of 1448. Values captured with an initialiser,
    // such as the start of a drag, are drawn while this table is built, even if another gesture is
    // chosen.
    const std::pair<int, std::function<void()>> gestos[] = {
        {300, [&] { teclaQualquer(); }},
        {100, [&] { mesa.digita(umDe(QString("0123456789012345,,.-+/ '\"aAzZçÃß%&<\\"))); }},
        {150, [&] { mesa.clica(lugar()); }},
        {40, [&] { mesa.clica(lugar(), Qt::LeftButton, umaEm(4) ? 3 : 2); }},
        {20, [&] { mesa.clica(lugar(), umaEm(4) ? Qt::MiddleButton : Qt::RightButton); }},
        {5, [&] { mesa.clica(lugarEm(mesa.principal)); }},
        {20, [&, de = lugar()] { mesa.arrasta(de, lugar()); }},
        {20, [&, angulo = 120 * (ate(9) - 4)] { mesa.roda(lugar(), QPoint(angulo % 360, angulo)); }},
        {30, [&] { mesa.cola(umDe(absurdos)); }},
        {10,
         [&, largura = 300 + ate(1200)] {
             mesa.redimensiona({largura, 200 + ate(800)});
         }},
        {20, [&] { mesa.vaiAOutraJanelaEVolta(); }},
        {30, [&] { mesa.pausa(); }},
        {emDialogo ? 30 : 1, [&] { mesa.fechaJanela(); }},
        {3, [&] { travaOBanco(true); }},
        {10, [&] { clicaNoMenu(); }},
        {50, [&] { preencheUmCampo(); }},
        {10, [&] { interrompe(); }},
        {emDialogo ? 600 : (emGrade ? 30 : 130), [&] { avanca(); }},
    };
    int total = 0;
    for (const auto& [peso, gesto] : gestos)
        total += peso;

    const bool comPressa = umaEm(8);
    // In a hurry, three gestures share one table, and so the weights of the screen that was in use
    // when it was built.
    for (int vez = 0; vez < (comPressa ? 3 : 1); ++vez) {
        const auto* gesto = gestos;
        // Walks down the weights until the point falls inside one. For example, 420 less 300 is
        // 120, less 100 is 20, which is below 150: a click. As the point is below the total, the
        // walk ends within the table.
        for (int ponto = ate(total); ponto >= gesto->first; ++gesto)
            ponto -= gesto->first;
        gesto->second();
    }
    if (comPressa)
        mesa.apressa();
}

void Acaso::teclaQualquer()
{
    constexpr Qt::KeyboardModifier modificadores[] = {Qt::ShiftModifier, Qt::ControlModifier,
                                                      Qt::AltModifier};
    if (umaEm(6)) {
        const QChar letra = umDe(QString("ACKOUVXYZ"));
        const bool alt = umaEm(4);
        // With Ctrl the text is the control character a keyboard would send: C is 0x43, and 0x43 &
        // 0x1f is 3. With Alt it is the small letter.
        mesa.tecla(Qt::Key(letra.unicode()), alt ? Qt::AltModifier : Qt::ControlModifier,
                   alt ? letra.toLower() : QChar(letra.unicode() & 0x1f));
        return;
    }
    // Keys missing here, such as the arrows, yield an empty text, because looking up a constant
    // hash inserts nothing.
    static const QHash<int, QString> textos{
        {Qt::Key_Tab, "\t"},       {Qt::Key_Return, "\r"},   {Qt::Key_Enter, "\r"},   {Qt::Key_Space, " "},
        {Qt::Key_Backspace, "\b"}, {Qt::Key_Escape, "\x1b"}, {Qt::Key_Delete, "\x7f"}};
    const Qt::Key tecla = umDe(teclasDeComando);
    const Qt::KeyboardModifier modificador = umaEm(5) ? umDe(modificadores) : Qt::NoModifier;
    mesa.tecla(tecla, modificador, textos[tecla], umaEm(12) ? ate(8) : 0);
}

void Acaso::clicaNoMenu()
{
    // Searches the main window and not emUso, so the click is also tried while a dialog is in
    // front.
    const auto botoes = aVista<QWidget>(mesa.principal, "^btn(Cad|Cons|Idioma|Imp|Sair)");
    if (!botoes.isEmpty())
        mesa.clica(lugarEm(umDe(botoes)));
}

void Acaso::preenche(QWidget* campo)
{
    // The click gives the field the focus, which the keys below rely on.
    mesa.clica(campo->mapToGlobal(QPoint(8, 8)));
    if (qobject_cast<Combo*>(campo)) {
        // F4 opens the list, Page Up goes towards its top, and zero to two steps down vary the
        // choice before Return takes it.
        mesa.tecla(Qt::Key_F4);
        mesa.tecla(Qt::Key_PageUp);
        for (int passos = ate(3); passos > 0; --passos)
            mesa.tecla(Qt::Key_Down);
        mesa.tecla(Qt::Key_Return, {}, "\r");
        return;
    }
    // The last pattern is empty and matches any name, so the search always finds a row. Special
    // patterns must stand above general ones: TBSFim would otherwise be caught by TBS.
    const auto daCaixa = std::ranges::find_if(
        plausiveis, [&](const auto& linha) { return campo->objectName().contains(linha.first); });
    const QString texto = umDe(daCaixa->second);
    // Selects the old content, so that the new text replaces it.
    mesa.tecla(Qt::Key_A, Qt::ControlModifier, "\x01");
    // Dates have exactly 8 characters and are typed key by key; longer texts such as file names
    // are pasted.
    texto.size() > 8 ? mesa.cola(texto) : mesa.digita(texto);
}

void Acaso::preencheUmCampo()
{
    if (const QWidgetList campos = camposDe(emUso()); !campos.isEmpty())
        preenche(umDe(campos));
}

void Acaso::avanca()
{
    // A popup has no fields to fill, so one click somewhere in it is the whole step.
    if (QApplication::activePopupWidget())
        return mesa.clica(lugarEm(emUso()));

    for (QWidget* campo : camposDe(emUso())) {
        const auto* combo = qobject_cast<Combo*>(campo);
        const auto* caixa = qobject_cast<CaixaDeTexto*>(campo);
        static const QRegularExpression opcionais("(?i)fluxo|end|obs|nom");
        const bool opcional = campo->objectName().contains(opcionais);
        // A combo lacks something while it has no key, a text box while it is empty and not
        // optional. Any other kind of field counts as lacking and is filled each time.
        const bool falta = combo ? !combo->chave() : !caixa || (caixa->vazia() && !opcional);
        // Required fields that are already filled change one time in six, so that saved records
        // are edited too.
        if (falta || (!opcional && umaEm(6)))
            preenche(campo);
    }
    if (const auto opcoes = aVista<QRadioButton>(emUso()); !opcoes.isEmpty()) {
        const QRadioButton* opcao = umDe(opcoes);
        mesa.clica(opcao->mapToGlobal(QPoint(8, 8)));
        // This option needs a number of rooms. findChild takes the box whatever its state, while
        // the loop above passed over it if it was hidden or disabled.
        if (opcao->objectName() == "optTipoSimulacao1")
            preenche(emUso()->findChild<QWidget*>("txtnroquartos"));
    }

    const auto listas = aVista<QTableView>(emUso(), "^Grid(Projetos|Imagem)");
    const auto botoes =
        aVista<QWidget>(emUso(), "^btn(Proximo|Ok|Salvar|Sair|Anexar|Enviar|Ingles|Espanhol|Portugues)");
    // A list with rows is opened by a double click near its top. An empty list rules out the
    // buttons as well, so a screen falls through to the menu, where something new can be created,
    // and a dialog gets Return.
    if (!listas.isEmpty() && listas.first()->model()->rowCount() > 0)
        mesa.clica(listas.first()->viewport()->mapToGlobal(QPoint(150, ate(100))), Qt::LeftButton, 2);
    else if (!botoes.isEmpty() && listas.isEmpty())
        mesa.clica(lugarEm(umDe(botoes)));
    else if (emUso()->isWindow())
        mesa.tecla(Qt::Key_Return, {}, "\r");
    else
        clicaNoMenu();

    // The last steps lead nowhere, and hold little to try.
    const auto* tela = qobject_cast<const Tela*>(emUso());
    // Half the time a second click leads back to the choice of simulation, so that the run does
    // not linger here.
    if (tela &&
        (tela->nome() == telas::SelApresentacaoCodigo || tela->nome() == telas::SelDataSheetResultado) &&
        umaEm(2))
        mesa.clica(lugarEm(emUso()->findChild<QWidget*>("btntiposimulacao")));
}

/// What the hourglass does not keep out, while the next step is loading.
void Acaso::interrompe()
{
    avanca();
    // Closes a window one time in six; switching away and resizing share the rest, 5 in 12 each.
    if (umaEm(6))
        mesa.fechaJanela();
    else if (umaEm(2))
        mesa.vaiAOutraJanelaEVolta();
    else
        mesa.redimensiona({800, 200 + ate(800)});
    mesa.apressa();
}

/// Brings the error dialog up in the middle of any save.
void Acaso::travaOBanco(bool travado)
{
    mTravado = travado;
    // SQLite then refuses writes with a readonly error while reads still work. The flag set above
    // tells eventFilter that such an error is expected.
    ExecuteSQL(QString("PRAGMA query_only = %1").arg(travado));
}

// What must hold -----------------------------------------------------------------------------------

bool Acaso::eventFilter(QObject* alvo, QEvent* evento)
{
    // Returning false lets the event go on to its target; the filter only watches.
    if (evento->type() != QEvent::Show || !(alvo->inherits("QDialog") || alvo->inherits("QMenu")))
        return false;
    ++visitas[alvo->metaObject()->className()];
    // The label marks the error dialog, and its text must be set before the dialog is shown,
    // because it is read right here.
    if (const auto* erro = alvo->findChild<QLabel*>("lblDscErro")) {
        static const QRegularExpression deArquivo(
            "Não foi possível anexar|não tem arquivo|A célula|nenhum ponto");
        // Errors about files may come at any time, since some of the files offered provoke them. A
        // readonly error passes only under the lock, and any other text ends the run.
        exige(erro->text().contains(deArquivo) || (mTravado && erro->text().contains("readonly")),
              "Error dialog: " + erro->text());
    }
    return false;
}

void Acaso::anota()
{
    // exchange stores the current screen and gives back the previous one, so a screen counts when
    // it comes up and not at each pause.
    if (mPilha->atual() && std::exchange(mTela, mPilha->atual()) != mPilha->atual())
        ++visitas[mTela->objectName()];
    // The list is emptied as it is read, so each opened file counts once. Everything that is not a
    // report shares one key.
    for (const QString& arquivo : std::exchange(mAmbiente.abertos, {}))
        ++visitas[arquivo.endsWith(".html") ? QFileInfo(arquivo).fileName() : "an attachment"];
}

void Acaso::limita()
{
    // A run must not depend on the day.
    auto* data = mTela ? mTela->findChild<QLineEdit*>("mskData") : nullptr;
    // Only today's date is replaced, which the screen would otherwise carry into the run. Dates
    // that were typed stay.
    if (data && data->text() == textoDaData(QDate::currentDate()))
        data->setText(textoDaData(QDate(2020, 5, 17)));

    // Thousands of rooms are valid, but would take the whole run.
    auto* quartos = mTela ? mTela->findChild<CaixaDeTexto*>("txtnroquartos") : nullptr;
    // A value of 1200 becomes 40, while 40000 stays, so that the program itself still has to deal
    // with it.
    if (quartos && quartos->Value() > 99 && quartos->Value() <= 32767)
        quartos->setValue(40.0);
}

void Acaso::confere()
{
    exige(!QApplication::overrideCursor(), "The hourglass stays");
    exige(!haTransacaoAberta(), "A transaction stays open");
    // The count moves only when rows are written, so the queries are spared after inputs that
    // changed nothing.
    if (const QString mudancas = linhasDe("SELECT total_changes()");
        std::exchange(mMudancas, mudancas) != mudancas) {
        // Each row found is a broken rule, and its text becomes the message. A project with
        // nroquarto 3 and rooms 1, 2 and 4 is reported, because its highest number is 4.
        for (const char* sql : incoerencias)
            exige(linhasDe(sql).isEmpty(), linhasDe(sql));
    }
    // A dialog or popup holds the focus itself, so the checks below apply only when the main
    // window is in front.
    if (mesa.daFrente() != mesa.principal || QApplication::activePopupWidget())
        return;
    exige(mTela && mTela->isVisible() && mTela == mPilha->currentWidget(), "No screen is in front");
    const QWidget* foco = QApplication::focusWidget();
    // Focus on the stack itself counts as lost, because no control would then receive the keys.
    exige(foco && foco != mPilha && foco->isVisible() && foco->isEnabled(), "The focus is lost");
}

void Acaso::exige(bool condicao, const QString& senao)
{
    // Later failures are often consequences of the first, so only that one is kept.
    if (!condicao && falha.isEmpty()) {
        // All three texts go into one arg call, which leaves a %1 inside the message alone;
        // plausiveis types just such a text.
        falha = QString("%1, on %2 after %3 inputs")
                    .arg(senao, mTela ? mTela->objectName() : "no screen", QString::number(mesa.toques()));
    }
}

int doAmbiente(const char* nome, int padrao)
{
    // A variable that is set but holds no number gives 0, not the default.
    return qEnvironmentVariableIsSet(nome) ? qEnvironmentVariableIntValue(nome) : padrao;
}

} // namespace

class AcasoTest : public QObject {
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it creates the application, in time for Qt to read the first
    // variable when it sets up its event loop.
    static void initMain()
    {
        // GLib orders timers and posted events by the clock.
        qputenv("QT_NO_GLIB", "1");
        // In milliseconds, so one hour. The usual limit of Qt Test would cut a long run short.
        qputenv("QTEST_FUNCTION_TIMEOUT", "3600000");
    }

private slots:
    void randomInputReachesEveryScreenAndBreaksNothing()
    {
        // The texts in plausiveis use decimal commas, which this locale reads as such.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        aplicaEstilo();
        calaAPlataforma();
        QVERIFY(QDir::setCurrent(QFINDTESTDATA("../shell/catalogue/planilhas")));

        const int toques = qEnvironmentVariableIsSet("VELMORA_LONG_TESTS") ? 100'000 : 2000;
        Acaso acaso(doAmbiente("VELMORA_RANDOM_SEED", 3), doAmbiente("VELMORA_RANDOM_INPUTS", toques));
        // Each pass is one session, from start to exit. Counts, database and random sequence carry
        // over to the next.
        while (!acaso.acabou())
            acaso.usaOPrograma();

        QStringList contagens;
        for (const auto& [nome, vezes] : acaso.visitas.asKeyValueRange())
            contagens << QString("%1 %2").arg(nome).arg(vezes);
        // Printed before the checks, so a failed run shows how far it came.
        qInfo("%d keys and clicks. Visits: %s", acaso.mesa.toques(), qUtf8Printable(contagens.join(", ")));
        // Checked before the goals, since a failure ends the run early and would leave some of
        // them unseen.
        QVERIFY2(acaso.falha.isEmpty(), qUtf8Printable(acaso.falha));
        QCOMPARE(acaso.faltam(), QStringList());
        QCOMPARE(linhasDe("PRAGMA integrity_check"), "ok");
    }
};

QTEST_MAIN(AcasoTest)
#include "acaso_test.moc"

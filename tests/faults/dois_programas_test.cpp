#include "app/projects/entradas_das_condicoes.h"
#include "app/projects/itens_do_projeto.h"
#include "platform/texto_sql.h"
#include "tests/faults/outro_programa.h"
#include "tests/faults/trabalhos.h"
#include "tests/support/interpolador.h"

#include <QLabel>
#include <QRandomGenerator>

#include <sqlite3.h>

namespace {

constexpr int quartos = 20;

QString sinalDeFim()
{
    return vgsCaminhoBase + "fim";
}

/// From a new project to its results. The two programs draw from the same few conditions, so that each
/// meets the points that the other has interpolated.
void seleciona(Programa& programa, const QString& nome, QRandomGenerator& acaso)
{
    programa.clica("btnCadProjeto");
    programa.digita("txtDescricao", nome);
    programa.clica("btnProximo");
    programa.clica("btnProximo");
    programa.clica("optTipoSimulacao1");
    programa.digita("txtnroquartos", QString::number(quartos));
    programa.clica("btnProximo");
    programa.digita("txtTBSFrio", QString("25,%1").arg(acaso.bounded(1, 4)));
    programa.digita("txtTBUFrio", "18");
    programa.clica("btnProximo");
    programa.clica("btnProximo");
}

/// Selects, and in between imports the block with raised figures and with the first ones in turn.
void selecionaEImporta(Programa& programa, const QStringList&)
{
    QRandomGenerator acaso(2);
    const Trabalho& importacao = trabalhoChamado("import");
    for (int rodada = 0; !QFile::exists(sinalDeFim()); ++rodada) {
        seleciona(programa, "B", acaso);
        gravaPlanilha(rodada % 2 == 0 ? fatorDaPlanilha : 1 / fatorDaPlanilha);
        importacao.prepara(programa);
        programa.clica(importacao.botao);
    }
}

/// Gives a project each number of rooms in turn: a number above the present one makes rooms anew.
void mudaQuartos(Programa& programa, const QStringList& argumentos)
{
    for (const QString& numero : argumentos.mid(1)) {
        programa.abre(telas::Sel_Tipo_Simulacao, argumentos.value(0).toInt());
        programa.digita("txtnroquartos", numero);
        programa.clica("btnProximo");
    }
}

/// What the other program saves meanwhile, through its screens: a job of the list, on a project and
/// with entries of its own.
struct Mudanca {
    const char* nome;
    const char* trabalho;
    int projeto;
    void (*preenche)(Programa&);
    const char* prova; ///< An SQL condition that holds once it is saved.
};

void novoEndereco(Programa& programa)
{
    programa.digita("txtendereco", "Rua B");
}

const Mudanca mudancas[] = {
    {"a new address", "changed project", projetoDeSelecao, novoEndereco,
     "end_projeto = 'Rua B' FROM SEL_PROJETO WHERE cod_projeto = 1"},
    {"a new address of the rated project", "changed project", projetoCalculado, novoEndereco,
     "end_projeto = 'Rua B' FROM SEL_PROJETO WHERE cod_projeto = 4"},
    {"a new address of the data sheet", "changed project", projetoDeFolha, novoEndereco,
     "end_projeto = 'Rua B' FROM SEL_PROJETO WHERE cod_projeto = 3"},
    {"a heating-only tube", "model", projetoDeSelecao,
     [](Programa& programa) {
         programa.escolhe("cboTipo", "2 Tubos - Quente");
         programa.escolhe("cboFila", "1 Fila");
     },
     "cod_tubo = 2 FROM SEL_PROJETO WHERE cod_projeto = 1"},
    {"another model", "model", projetoDeFolha,
     [](Programa& programa) {
         programa.escolhe("cboModelo", "Amostra C - Parede");
         programa.escolhe("cboFila", "2 Filas");
     },
     "cod_modelo = 3 FROM SEL_PROJETO WHERE cod_projeto = 3"},
    {"room 3 at 24 and rated", "selection", projetoDeSelecao,
     [](Programa& programa) { programa.digitaNaCelula(caixaDoQuarto(QualCampo::TBSFrio), 2, "24"); },
     "count(*) = 1 FROM SEL_PROJETO_ITEM JOIN SEL_PROJETO_ITEM_TIPO USING (cod_item)"
     " WHERE cod_projeto = 1 AND nroquarto = 3 AND cod_tipo = 1 AND nro_as = 24 AND CT > 0"},
    {"room 1 of the rated project larger and rated", "selection", projetoCalculado,
     [](Programa& programa) { programa.digitaNaCelula(caixaDoQuarto(QualCampo::CTFrio), 0, "6000"); },
     "cod_capacidade > 1 FROM SEL_PROJETO_ITEM WHERE cod_projeto = 4 AND nroquarto = 1"},
    {"other defaults and rated", "performance", projetoDePerformance,
     [](Programa& programa) { programa.digita("txtTBSFrio", "24"); },
     "count(*) = 8 FROM SEL_PROJETO_ITEM_TIPO JOIN SEL_PROJETO_ITEM USING (cod_item)"
     " WHERE cod_projeto = 2 AND nroquarto > 0 AND nro_as = 24 AND CT > 0"},
};

const Mudanca& mudancaChamada(const QString& nome)
{
    return *std::ranges::find(mudancas, nome, &Mudanca::nome);
}

/// The job as the other program does it.
Trabalho trabalhoDe(const Mudanca& mudanca)
{
    Trabalho trabalho = trabalhoChamado(mudanca.trabalho);
    trabalho.chave = mudanca.projeto;
    trabalho.preenche = mudanca.preenche;
    trabalho.prova = mudanca.prova;
    return trabalho;
}

void muda(Programa& programa, const QString& nome)
{
    const Trabalho trabalho = trabalhoDe(mudancaChamada(nome));
    trabalho.prepara(programa);
    programa.clica(trabalho.botao);
    if (!programa.mensagens().isEmpty() || !trabalho.feito())
        qFatal("The other program could not save %s.", qPrintable(nome));
}

void outro(Programa& programa, const QStringList& argumentos)
{
    const QString acao = argumentos.value(0);
    if (acao.isEmpty())
        selecionaEImporta(programa, argumentos);
    else if (acao == "rooms")
        mudaQuartos(programa, argumentos.mid(1));
    else
        muda(programa, argumentos.value(1));
}

/// Has the other program give the project those numbers of rooms, and waits for it.
void outroMudaQuartos(int projeto, const QStringList& numeros)
{
    OutroPrograma outro(QStringList{"rooms", QString::number(projeto)} + numeros);
    QVERIFY(outro.waitForFinished(-1));
    QCOMPARE(outro.exitCode(), 0);
}

/// Has the other program save that change, and waits for it.
void outroMuda(const QString& mudanca)
{
    OutroPrograma outro({"change", mudanca});
    QVERIFY(outro.waitForFinished(-1));
    QCOMPARE(outro.exitCode(), 0);
}

/// What a save says once another program has changed what its screen read, after the screen's own words.
QString alteradoPorOutro(int projeto)
{
    return QString("O projeto %1 foi alterado por outro programa depois que esta tela o mostrou. Nada "
                   "foi gravado.")
        .arg(projeto);
}

QString quartosDe(int projeto)
{
    return QString("SELECT count(*) FROM SEL_PROJETO_ITEM WHERE cod_projeto = %1 AND nroquarto > 0")
        .arg(projeto);
}

} // namespace

class DoisProgramasTest : public QObject {
    Q_OBJECT

private slots:
    void noKeyTwiceAndNoWrongRating()
    {
        Programa programa;
        reduzCatalogo();
        const Interpolador original(blocoImportado);
        const auto projetos = [](const char* nome) {
            return numeroDe("SELECT count(*) FROM SEL_PROJETO WHERE dsc_projeto = ?", {nome});
        };

        // Neither stops before both have done their share, so they overlap whatever the load.
        const int minimo = formaLonga() ? 500 : 6;
        OutroPrograma outro({});
        QRandomGenerator acaso(1);
        int rodadas = 0;
        for (; rodadas < minimo || projetos("B") < minimo; ++rodadas) {
            seleciona(programa, "A", acaso);
            QCOMPARE(programa.erros(), QStringList());
            QCOMPARE(defeitosDoBanco(), QStringList());
            QVERIFY(outro.state() != QProcess::NotRunning);
        }
        QVERIFY(QFile(sinalDeFim()).open(QFile::WriteOnly));
        QVERIFY(outro.waitForFinished(-1));
        QCOMPARE(outro.exitCode(), 0);
        QCOMPARE(defeitosDoBanco(), QStringList());

        // A key drawn twice is refused by its table, which would have shown as an error or a missing row.
        QCOMPARE(projetos("A"), rodadas);
        const Recordset resultados = OpenSnapshot(R"(
            SELECT count(*) AS quartos, count(DISTINCT CT) AS valores, T.*
            FROM SEL_PROJETO_ITEM JOIN SEL_PROJETO_ITEM_TIPO T USING (cod_item)
            WHERE cod_capacidade = 1 AND cod_tipo = 1 GROUP BY cod_projeto)");
        QCOMPARE(resultados.size(), rodadas + projetos("B"));
        int importados = 0;
        for (const Linha& projeto : resultados) {
            // All its rooms were rated from one catalogue: the first or the imported one, never a mixture.
            QCOMPARE(projeto.inteiro("quartos"), quartos);
            QCOMPARE(projeto.inteiro("valores"), 1);
            const double CT = original.em(7, 5, projeto.real("nro_as"), 18).value().CT;
            const bool importado = std::abs(projeto.real("CT") - CT) > 0.05;
            QVERIFY(!importado || std::abs(projeto.real("CT") - CT * fatorDaPlanilha) <= 0.05);
            importados += importado;
        }
        qInfo() << rodadas << "and" << projetos("B") << "projects;" << importados
                << "rated from imported points";
        QVERIFY(importados > 0);
    }

    void optionsSavedAfterTheRoomsWereCutAreRefused()
    {
        Programa programa;
        povoa(programa);
        const Trabalho& opcoes = trabalhoChamado("options");
        opcoes.prepara(programa);
        const QStringList antes = retrato();
        QCOMPARE(numeroDe(quartosDe(projetoCalculado)), 12);

        outroMudaQuartos(projetoCalculado, {"6"});
        QCOMPARE(numeroDe(quartosDe(projetoCalculado)), 6);
        const QStringList cortado = retrato();
        QVERIFY(cortado != antes);

        // The save is refused whole, and the screen still leads on, as after any failed save.
        programa.clica(opcoes.botao);
        QCOMPARE(programa.erros(), {"Ocorreu um erro.\n\n" + alteradoPorOutro(projetoCalculado)});
        QCOMPARE(programa.tela(), telas::SelApresentacaoCodigo);
        QCOMPARE(retrato(), cortado);
        QCOMPARE(numeroDe("SELECT count(*) FROM SEL_PROJETO_ITEM_OPCIONAL WHERE cod_item NOT IN (SELECT "
                          "cod_item FROM SEL_PROJETO_ITEM)"),
                 0);

        // Back on the options, the six rooms left are saved as usual.
        programa.clica("btnAnterior");
        QCOMPARE(programa.tela(), telas::SelOpcional);
        programa.clica(opcoes.botao);
        QCOMPARE(programa.erros(), QStringList());
        QCOMPARE(numeroDe("SELECT count(DISTINCT cod_item) FROM SEL_PROJETO_ITEM_OPCIONAL"), 6);
    }

    void aSaveOnWhatAnotherProgramChangedIsRefused_data()
    {
        QTest::addColumn<QString>("trabalho");
        QTest::addColumn<int>("projeto");
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<bool>("recusado");
        // Each save against a change to what it writes or builds on, and against one that it neither
        // reads nor writes, which it leaves as the other program saved it.
        const std::tuple<const char*, int, const char*, bool> casos[] = {
            {"changed project", projetoDeSelecao, "a new address", true},
            {"changed project", projetoDeSelecao, "a heating-only tube", false},
            {"model", projetoDeSelecao, "a heating-only tube", true},
            {"model", projetoDeSelecao, "a new address", false},
            {"simulation", projetoDeSelecao, "a heating-only tube", true},
            {"simulation", projetoDeSelecao, "room 3 at 24 and rated", false},
            {"defaults", projetoDePerformance, "other defaults and rated", true},
            {"defaults", projetoDeSelecao, "room 3 at 24 and rated", true},
            {"rooms", projetoDeSelecao, "room 3 at 24 and rated", true},
            {"rooms", projetoDeSelecao, "a heating-only tube", true},
            {"rooms", projetoDeSelecao, "a new address", false},
            {"options", projetoCalculado, "room 1 of the rated project larger and rated", true},
            {"options", projetoCalculado, "a new address of the rated project", false},
            {"ranges", projetoDeFolha, "another model", true},
            {"ranges", projetoDeFolha, "a new address of the data sheet", false},
        };
        for (const auto& [trabalho, projeto, mudanca, recusado] : casos)
            QTest::addRow("%s, %s", trabalho, mudanca) << trabalho << projeto << mudanca << recusado;
    }

    void aSaveOnWhatAnotherProgramChangedIsRefused()
    {
        QFETCH(QString, trabalho);
        QFETCH(int, projeto);
        QFETCH(QString, mudanca);
        QFETCH(bool, recusado);
        Trabalho meu = trabalhoChamado(trabalho);
        meu.chave = projeto;
        Programa programa;
        povoa(programa);
        // As the wizard leaves a selection: with the base item that its defaults' screen shows.
        gravaSimulacao(leProjeto(projetoDeSelecao), TipoSimulacao::Selecionamento, 12);
        meu.prepara(programa);
        const QStringList digitadas = entradas(programa);
        const QStringList antes = retrato();

        outroMuda(mudanca);
        const Trabalho deles = trabalhoDe(mudancaChamada(mudanca));
        QVERIFY(deles.feito());
        const QStringList mudado = retrato();
        QVERIFY(mudado != antes);

        programa.clica(meu.botao);
        QCOMPARE(programa.mensagens(), QStringList());
        if (!recusado) {
            QCOMPARE(programa.erros(), QStringList());
            QVERIFY(meu.feito());
            QVERIFY(deles.feito());
            return;
        }
        // Nothing is written, nor rated, and the user keeps what was typed; the options move on all the same.
        const QStringList erros = programa.erros();
        QCOMPARE(erros.size(), 1);
        QCOMPARE(erros.first().section("\n\n", 1), alteradoPorOutro(projeto));
        QCOMPARE(retrato(), mudado);
        if (trabalho != "options")
            QCOMPARE(entradas(programa), digitadas);

        // Opened again, the screen shows the other program's change, and saves over it. The sizes of
        // another model are chosen anew.
        meu.prepara(programa);
        if (mudanca == "another model") {
            for (const char* combo : {"cboCapacidadeIni", "cboCapacidadeFim"}) {
                QCOMPARE(programa.texto(combo), "");
                programa.escolhe(combo, "9000 BTU/h");
            }
            programa.acha(meu.botao)->setFocus();
        }
        programa.clica(meu.botao);
        QCOMPARE(programa.erros(), QStringList());
        QCOMPARE(programa.mensagens(), QStringList());
        QVERIFY(programa.tela() != meu.tela);
        QVERIFY(retrato() != mudado);
    }

    /// Forward and back through every step, by every way there is, with a change at each save.
    void aSingleProgramNeverTakesItsOwnSavesForAnothers()
    {
        Programa programa;
        povoa(programa);
        const auto passa = [&](const QStringList& botoes) {
            for (const QString& botao : botoes) {
                programa.clica(botao);
                QCOMPARE(programa.erros(), QStringList());
                QCOMPARE(programa.mensagens(), QStringList());
            }
        };
        QStringList tbs{"24", "25", "26", "27"};
        const auto digitaNoQuarto = [&] {
            programa.digitaNaCelula(caixaDoQuarto(QualCampo::TBSFrio), 0, tbs.takeFirst());
        };

        programa.clica("btnCadProjeto");
        programa.digita("txtDescricao", "Só");
        passa({"btnProximo", "btnProximo"});
        programa.clica("optTipoSimulacao1");
        programa.digita("txtnroquartos", "3");
        passa({"btnProximo", "btnProximo"});
        const int projeto = int(numeroDe("SELECT max(cod_projeto) FROM SEL_PROJETO"));
        digitaNoQuarto();
        // To the codes and back to the rooms, over its own ratings and options.
        passa({"btnProximo", "btnProximo", "btnProximo", "btnAnterior", "btnAnterior", "btnAnterior"});
        QCOMPARE(programa.tela(), telas::selSelecionamento);
        digitaNoQuarto();
        passa({"btnProximo", "btnProximo", "btnAnterior", "btnAnterior", "btnAnterior"});
        QCOMPARE(programa.tela(), telas::SelDadosBasico);
        programa.digita("txtTBSFrio", "25");
        passa({"btnProximo", "btntiposimulacao"});
        programa.digita("txtnroquartos", "4");
        passa({"btnProximo", "btnAnterior", "btnAnterior"});
        QCOMPARE(programa.tela(), telas::cdSel_Modelo);
        programa.escolhe("cboFila", "2 FILAS");
        passa({"btnProximo", "btnAnterior", "btnAnterior"});
        QCOMPARE(programa.tela(), telas::cdProjeto);
        programa.digita("txtendereco", "Rua A");
        passa({"btnProximo", "btnAnterior"});

        // Reopened from the menu, and after a new project.
        programa.abre(telas::cdProjeto, projeto);
        programa.digita("txtendereco", "Rua C");
        passa({"btnProximo", "btnProximo", "btnProximo", "btnProximo"});
        digitaNoQuarto();
        passa({"btnProximo", "btnCadProjeto"});
        programa.abre(telas::cdProjeto, projeto);
        passa({"btnProximo", "btnProximo"});
        programa.clica("optTipoSimulacao2");
        passa({"btnProximo"});
        programa.digita("txtTBSIni", "23\t25\t2\t18\t\t6\t7\t1");
        passa({"btnProximo", "btnAnterior", "btnProximo", "btnAnterior", "btntiposimulacao"});
        programa.clica("optTipoSimulacao1");
        passa({"btnProximo", "btnProximo"});
        digitaNoQuarto();
        passa({"btnProximo", "btnProximo", "btnProximo"});
        QCOMPARE(programa.tela(), telas::SelApresentacaoCodigo);
        QCOMPARE(numeroDe("SELECT end_projeto = 'Rua C' AND cod_fila = 2 AND nroquarto = 4 FROM SEL_PROJETO "
                          "WHERE cod_projeto = ?",
                          {projeto}),
                 1);
        QCOMPARE(numeroDe("SELECT nro_as FROM SEL_PROJETO_ITEM JOIN SEL_PROJETO_ITEM_TIPO USING (cod_item) "
                          "WHERE cod_projeto = ? AND nroquarto = 1 AND cod_tipo = 1 AND ind_tipo = 2",
                          {projeto}),
                 27);
    }

    void aStepWhoseNextOneFailedToOpenReadsItsProjectAgain_data()
    {
        QTest::addColumn<QString>("trabalho");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<int>("quarto");
        QTest::addColumn<NomeDaTela>("seguinte");
        QTest::newRow("rooms") << "rooms" << QString(caixaDoQuarto(QualCampo::TBSFrio)) << 0
                               << telas::SelSeqSelecionamento;
        QTest::newRow("new project") << "new project"
                                     << "txtendereco" << -1 << telas::cdSel_Modelo;
        QTest::newRow("changed project") << "changed project"
                                         << "txtendereco" << -1 << telas::cdSel_Modelo;
    }

    void aStepWhoseNextOneFailedToOpenReadsItsProjectAgain()
    {
        QFETCH(QString, trabalho);
        QFETCH(QString, linha);
        QFETCH(int, quarto);
        QFETCH(NomeDaTela, seguinte);
        Programa programa;
        povoa(programa);
        const Trabalho& quartos = trabalhoChamado(trabalho);
        quartos.prepara(programa);

        // Once the save is in, another program locks the file, so that the results cannot open, and lets
        // it go as the user is told.
        sqlite3* outra = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(vgsCaminhoBase + vgsNomeBase), &outra), SQLITE_OK);
        sqlite3_busy_handler(
            conexaoNativa(adoCon), [](void*, int) { return 0; }, nullptr);
        const auto aoTerminar = [](unsigned, void* outra, void* comando, void*) {
            if (QByteArrayView(sqlite3_sql(static_cast<sqlite3_stmt*>(comando))).startsWith("COMMIT"))
                sqlite3_exec(static_cast<sqlite3*>(outra), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
            return 0;
        };
        sqlite3_trace_v2(conexaoNativa(adoCon), SQLITE_TRACE_PROFILE, aoTerminar, outra);
        QStringList erros;
        programa.aoAbrirDialogo = [&](QDialog* dialogo) {
            sqlite3_trace_v2(conexaoNativa(adoCon), 0, nullptr, nullptr);
            erros << dialogo->findChild<QLabel*>("lblDscErro")->text();
            sqlite3_exec(outra, "COMMIT", nullptr, nullptr, nullptr);
        };
        programa.clica(quartos.botao);
        sqlite3_close(outra);
        QCOMPARE(erros.size(), 1);
        QVERIFY(erros.first().contains("O banco de dados está em uso por outro programa."));
        QVERIFY(quartos.feito());
        QCOMPARE(programa.tela(), quartos.tela);

        // Another try is no other program's change, and makes no second project.
        const double projetos = numeroDe("SELECT count(*) FROM SEL_PROJETO");
        programa.aoAbrirDialogo = nullptr;
        if (quarto >= 0)
            programa.digitaNaCelula(linha, quarto, "24");
        else
            programa.digita(linha, "Rua B");
        programa.clica(quartos.botao);
        QCOMPARE(programa.erros(), QStringList());
        QCOMPARE(programa.tela(), seguinte);
        QCOMPARE(numeroDe("SELECT count(*) FROM SEL_PROJETO"), projetos);
    }

    void roomsSavedAfterAnotherProgramChangedThemAreRefused_data()
    {
        QTest::addColumn<QStringList>("numeros");
        QTest::addColumn<int>("restantes");
        QTest::newRow("cut") << QStringList{"6"} << 6;
        QTest::newRow("cut and made again under new keys") << QStringList{"6", "12"} << 12;
    }

    void roomsSavedAfterAnotherProgramChangedThemAreRefused()
    {
        QFETCH(QStringList, numeros);
        QFETCH(int, restantes);
        Programa programa;
        povoa(programa);
        const Trabalho& quartos = trabalhoChamado("rooms");
        quartos.prepara(programa);
        // In a room that the cut takes away: saved to the first twelve items, it would be lost.
        programa.digitaNaCelula(caixaDoQuarto(QualCampo::TBSFrio), 11, "24,5");
        programa.acha(quartos.botao)->setFocus();
        const QStringList digitadas = entradas(programa);
        const QStringList antes = retrato();
        QCOMPARE(numeroDe(quartosDe(projetoDeSelecao)), 12);

        outroMudaQuartos(projetoDeSelecao, numeros);
        QCOMPARE(numeroDe(quartosDe(projetoDeSelecao)), restantes);
        const QStringList mudado = retrato();
        QVERIFY(mudado != antes);

        // Nothing is written, and nothing is rated: the user stays with what was typed.
        programa.clica(quartos.botao);
        QCOMPARE(programa.erros(), {"Ocorreu um erro.\n\n" + alteradoPorOutro(projetoDeSelecao)});
        QCOMPARE(retrato(), mudado);
        QCOMPARE(entradas(programa), digitadas);

        // Opened again, the screen shows the rooms as they are, and saves them once the new ones are filled
        // in.
        quartos.prepara(programa);
        QCOMPARE(programa.linha(caixaDoQuarto(QualCampo::TBSFrio)).size(), restantes);
        for (int novo = 6; novo < restantes; ++novo) {
            for (const auto& [linha, valor] : {std::pair{caixaDoQuarto(QualCampo::TBSFrio), "25"},
                                               {caixaDoQuarto(QualCampo::TBUFrio), "18"},
                                               {caixaDoQuarto(QualCampo::TAguaFrio), "7"},
                                               {caixaDoQuarto(QualCampo::DeltaFrio), "5"},
                                               {caixaDoQuarto(QualCampo::TBSQuente), "20"},
                                               {caixaDoQuarto(QualCampo::TAguaQuente), "50"},
                                               {caixaDoQuarto(QualCampo::DeltaQuente), "10"}})
                programa.digitaNaCelula(linha, novo, valor);
        }
        programa.clica(quartos.botao);
        QCOMPARE(programa.erros(), QStringList());
        QCOMPARE(programa.mensagens(), QStringList());
        QVERIFY(quartos.feito());
    }
};

int main(int argc, char** argv)
{
    return testaComOutroPrograma<DoisProgramasTest>(argc, argv, outro);
}

#include "dois_programas_test.moc"

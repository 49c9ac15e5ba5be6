/*
 * Drives the project screens by keyboard and mouse, from the record through the model to the
 * simulation, and the project list, then compares what is shown with what is stored. Programa is
 * built first in the tests, because projetoChamado() and the SQL helpers need its open database.
 * Codes start at 1 there, which is why literal codes appear in the expected rows. Messages are
 * compared right after the step that causes them, as reading them also clears them.
 */
#include "app/projects/itens_do_projeto.h"
#include "tests/support/programa.h"
#include "tests/support/projetos.h"

#include <QApplication>
#include <QClipboard>

namespace {

// Returns the new project's code. No simulation is chosen yet, so the simulation screen opens on
// it without a stored choice.
int projetoChamado(const QString& nome, Pressao pressao = Pressao::Standard)
{
    return criaProjeto({.simulacao = TipoSimulacao::Nenhuma, .pressao = pressao, .nome = nome});
}

// Reads the model and not the painted table, so rows scrolled out of view count too. Column 2
// holds the date and column 3 the description.
QStringList colunaDaLista(Programa& programa, int coluna)
{
    const QAbstractItemModel* modelo = programa.acha<QTableView>("GridProjetos")->model();
    QStringList textos;
    for (int linha = 0; linha < modelo->rowCount(); ++linha)
        textos << modelo->index(linha, coluna).data().toString();
    return textos;
}

} // namespace

class ProjetosTest : public QObject {
    Q_OBJECT

private slots:
    // The three dates are the same day, 5 March 2026: English puts the month first, and the test
    // expects 2026-03-05 in the database for each language.
    void fromNewProjectToTheHubAndBack_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("modelo");
        QTest::newRow("pt") << "btnPortugues"
                            << "05/03/2026"
                            << "NOVO PROJETO"
                            << "Amostra A - Dutado/2 Tubos - Frio/1 Fila";
        QTest::newRow("en") << "btnIngles"
                            << "03/05/2026"
                            << "NEW PROJECT"
                            << "Sample A - Ducted/2-Pipe - Cooling/1 Row";
        QTest::newRow("es") << "btnEspanhol"
                            << "05/03/2026"
                            << "NUEVO PROYECTO"
                            << "Muestra A - Conductos/2 Tubos - Frío/1 Fila";
    }

    void fromNewProjectToTheHubAndBack()
    {
        QFETCH(QString, botao);
        QFETCH(QString, data);
        // The row's tag goes into the picture names, so that one language does not overwrite the
        // pictures of another.
        const QString idioma = QTest::currentDataTag();
        Programa programa;
        QCOMPARE(programa.janela->windowTitle(), "SOLVERA - Selecionamento de Máquinas");
        // By way of English: the next language must start from the Portuguese captions again.
        for (const QString& escolha : {QString("btnIngles"), botao}) {
            programa.clica("btnIdioma");
            programa.fotografa("idioma-" + idioma);
            programa.clica(escolha);
        }
        QTEST(programa.texto("btnCadProjeto"), "menu");

        programa.clica("btnCadProjeto");
        // Only the digits of the date are typed, as the mask supplies the slashes. Enter and Tab
        // both move to the next box, so two in a row skip one: that gives the NULL between the
        // address and Ana, and the one between Ana and Rui. The tags and the ampersand in the name
        // must later show as plain text.
        programa.tecla("Hotel <b>Ipê</b> & Cia\n" + QString(data).remove('/') + "\nRua A, 10\t\tAna\n\tRui");
        // The label counts down what is left: "Rua A, 10" has 9 characters, and 250 - 9 = 241.
        QCOMPARE(programa.texto("lblCharEndereco"), "241");
        programa.fotografa("projeto-" + idioma);
        programa.tecla("\n\n");
        QCOMPARE(programa.tela(), telas::cdSel_Modelo);
        QCOMPARE(programa.texto("lbldataprojeto"), data);
        programa.fotografa("modelo-" + idioma);
        QCOMPARE(programa.foco(), "cboModelo");
        programa.tecla("\n\n\n\n\n");
        QCOMPARE(programa.tela(), telas::Sel_Tipo_Simulacao);
        programa.fotografa("simulacao-" + idioma);
        QCOMPARE(programa.texto("lbldataprojeto"), data);
        QCOMPARE(programa.texto("lblnomprojeto"), "Hotel <b>Ipê</b> & Cia");
        QTEST(programa.texto("lblModelo"), "modelo");

        // Two steps back lead from the simulation past the model to the record. Saving again from
        // there must update project 1, so the query below expects a single row.
        programa.clica("btnAnterior");
        programa.clica("btnAnterior");
        QCOMPARE(programa.texto("mskData"), data);
        programa.clica("btnProximo");
        QCOMPARE(linhasDe("SELECT * FROM SEL_PROJETO"),
                 "1|Hotel <b>Ipê</b> & Cia|2026-03-05|Rua A, 10|NULL|Ana|NULL|Rui|NULL|NULL|" +
                     QDate::currentDate().toString(Qt::ISODate) + "|1|1|1|1|NULL|NULL");
        programa.clica("btnConsProjeto");
        QCOMPARE(colunaDaLista(programa, 2), {data});
        programa.fotografa("lista-" + idioma);
    }

    void theRecordRefusesMissingAndImpossibleEntries()
    {
        Programa programa;
        programa.clica("btnCadProjeto");
        // The third case has two faults, no description and 31 February, and expects the date
        // message: an impossible date is reported before a missing field. In the fourth, "050320"
        // leaves the year incomplete, which counts as invalid and not as missing.
        const char* const casos[][3] = {{"", "05032026", "Preencha os campos marcados com *"},
                                        {"Hotel", "", "Preencha os campos marcados com *"},
                                        {"", "31022026", "Data inválida"},
                                        {"Hotel", "050320", "Data inválida"}};
        for (const auto& [descricao, data, mensagem] : casos) {
            programa.digita("txtDescricao", descricao);
            programa.digita("mskData", data);
            programa.clica("btnProximo");
            QCOMPARE(programa.mensagens(), {mensagem});
        }
        // What is typed never mixes with the date that was there.
        programa.digita("mskData", "10102026");
        // Enter moves on to the date box, which still holds 10/10/2026. The short "2/1/2026" must
        // be refused as it is, not completed with digits of the old date.
        programa.digita("txtDescricao", "Hotel\n2/1/2026");
        programa.clica("btnProximo");
        QCOMPARE(programa.mensagens(), {"Data inválida"});
        // Counts over all the refused attempts above: none of them may have left a row.
        QCOMPARE(numeroDe("SELECT count(*) FROM SEL_PROJETO"), 0);
    }

    void aNullCharacterFromAnotherProgramIsNamedByItsBox()
    {
        const std::pair<const char*, const char*> casos[] = {{"dsc_projeto", "txtDescricao"},
                                                             {"end_cliente", "txtEndCliente"}};
        for (const auto& [coluna, caixa] : casos) {
            Programa programa;
            const int projeto = projetoChamado("Hotel");
            // The null character is written straight to the table, past the screen's own checks. A
            // column name cannot be bound in SQL, so it is put into the text, while the value is
            // bound.
            ExecuteSQL(QString("UPDATE SEL_PROJETO SET %1 = ?").arg(coluna),
                       {QString("Ho") + QChar::Null + "tel"});
            const QStringList antes = linhasDe("SELECT * FROM SEL_PROJETO").split("; ");
            programa.abre(telas::cdProjeto, projeto);
            // Nothing has been edited, yet saving must still check the loaded text, name the box
            // by its caption and put the focus there.
            programa.clica("btnProximo");
            const QString legenda = caixa == QString("txtDescricao") ? "Descrição" : "Endereço Cliente";
            QCOMPARE(programa.mensagens(),
                     {"Um caractere nulo não pode ser gravado. Apague-o do campo " + legenda + '.'});
            QCOMPARE(programa.foco(), caixa);
            QCOMPARE(linhasDe("SELECT * FROM SEL_PROJETO").split("; "), antes);

            // Once it is deleted, the record is saved.
            programa.digita(caixa, "Hotel");
            programa.clica("btnProximo");
            QCOMPARE(programa.tela(), telas::cdSel_Modelo);
            QCOMPARE(numeroDe(QString("SELECT count(*) FROM SEL_PROJETO WHERE %1 = 'Hotel'").arg(coluna)), 1);
        }
    }

    void aNewProjectNeverOverwritesAStoredOne()
    {
        Programa programa;
        // Opening a stored project first leaves its code in the record screen. Unless the menu's
        // new project clears it, the save below would change "Antigo" instead of adding a second
        // row.
        programa.abre(telas::cdProjeto, projetoChamado("Antigo"));
        programa.clica("btnAnterior");
        programa.clica("btnCadProjeto");
        QCOMPARE(programa.texto("txtDescricao"), "");
        QApplication::clipboard()->setText("Caixa d'água");
        // Pasting without a click relies on the description having the focus when the screen
        // opens. The apostrophe must reach the table unchanged.
        programa.tecla(Qt::Key_V, Qt::ControlModifier);
        programa.clica("btnProximo");
        QCOMPARE(linhasDe("SELECT dsc_projeto FROM SEL_PROJETO"), "Antigo; Caixa d'água");
    }

    void aFailedSaveIsReportedAndKeepsTheEntries_data()
    {
        QTest::addColumn<bool>("novo");
        QTest::addColumn<QString>("recusado"); ///< None: the project is deleted under the screen instead.
        QTest::addColumn<QString>("erro");
        const QString alteracoes = "Não foi possível gravar as alterações do projeto\n\n";
        QTest::newRow("new") << true << "INSERT ON SEL_PROJETO"
                             << "Não foi possivel inserir o projeto\n\nrecusado";
        QTest::newRow("stored") << false << "UPDATE ON SEL_PROJETO" << alteracoes + "recusado";
        // An UPDATE that matches no row is no error in SQL, so the program has to notice by itself
        // that the project is gone.
        QTest::newRow("stored, deleted meanwhile")
            << false << "" << alteracoes + "O projeto 1 não existe mais.";
    }

    void aFailedSaveIsReportedAndKeepsTheEntries()
    {
        QFETCH(bool, novo);
        QFETCH(QString, recusado);
        QFETCH(QString, erro);
        Programa programa;
        const int projeto = projetoChamado("Hotel");
        if (novo) {
            programa.abre(telas::cdProjeto, std::nullopt);
            programa.digita("txtDescricao", "Hotel");
        } else {
            programa.abre(telas::cdProjeto, projeto);
        }
        programa.digita("txtnomcliente", "Ana");
        // Deleted after the screen has loaded it, so that the save meets a project that existed
        // when it was opened.
        if (recusado.isEmpty())
            cldbSEL_PROJETO.Delete(projeto);
        const QString antes = linhasDe("SELECT * FROM SEL_PROJETO");
        // Set up after projetoChamado(), whose own insert the trigger would otherwise refuse.
        // Being declared after programa, it is destroyed first, while the database is still open
        // to drop the trigger.
        std::optional<Recusa> recusa;
        if (!recusado.isEmpty())
            recusa.emplace(recusado);
        programa.aoAbrirDialogo = [&](QDialog* dialogo) {
            QCOMPARE(programa.texto("lblDscErro"), erro);
            QVERIFY(!programa.acha("txtDetalhes")->isVisible());
            programa.fotografa("erro", dialogo);
            programa.clica("btnDetalhes");
            QVERIFY(programa.acha("txtDetalhes")->isVisible());
            QCOMPARE(programa.texto("btnDetalhes"), "<< Detalhes");
            programa.aoAbrirDialogo = nullptr;
        };
        programa.clica("btnProximo");
        // The hook clears itself as its last step, so an empty hook proves that the error dialog
        // opened and passed the checks. A failed check inside the lambda leaves only the lambda,
        // not the test.
        QVERIFY(!programa.aoAbrirDialogo);
        QCOMPARE(linhasDe("SELECT * FROM SEL_PROJETO"), antes);
        QCOMPARE(programa.tela(), telas::cdProjeto);
        QCOMPARE(programa.texto("txtnomcliente"), "Ana");
        // A project whose insert failed must stay without a code, or the screen would pass it off
        // as stored.
        QCOMPARE(programa.texto("lblCodProjeto"), novo ? "" : QString::number(projeto));
    }

    void anotherDesktopWindowChangesNothing()
    {
        Programa programa;
        programa.abre(telas::Sel_Tipo_Simulacao, projetoChamado("Hotel"));
        programa.clica("optTipoSimulacao1");
        programa.digita("txtnroquartos", "1");
        QWidget outra;
        outra.show();
        outra.activateWindow();
        // Activation is asynchronous: without both waits the "2" could be typed before the focus
        // has left and come back. Expecting "12" shows that the return neither selects the text,
        // which would give "2", nor moves the cursor to the front, which would give "21".
        QVERIFY(QTest::qWaitForWindowActive(&outra));
        programa.janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(programa.janela.get()));
        programa.tecla("2");
        QCOMPARE(programa.texto("txtnroquartos"), "12");
    }

    void theListOpensAndDeletesTickedProjects()
    {
        Programa programa;
        for (const char* nome : {"A", "B\tcom tab", "C"})
            projetoChamado(nome);
        programa.clica("btnConsProjeto");
        QCOMPARE(colunaDaLista(programa, 3), QStringList({"A", "B\tcom tab", "C"}));
        // With nothing ticked, opening and deleting are each refused, with different messages.
        programa.clica("btnProximo");
        programa.clica("btnExcluir");
        QCOMPARE(programa.mensagens(),
                 QStringList({"Selecione um projeto", "Selecione um projeto para exclusão!"}));

        auto* lista = programa.acha<QTableView>("GridProjetos");
        // The click at x = 10 ticks the first row, and two Downs and a Space tick the third. With
        // A and C ticked, opening is refused but deleting takes both, which leaves B.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, {10, lista->rowHeight(0) / 2});
        for (const Qt::Key tecla : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Space})
            programa.tecla(tecla);
        programa.clica("btnProximo");
        QCOMPARE(programa.mensagens(), {"Selecione apenas um projeto"});
        programa.clica("btnExcluir");
        QCOMPARE(programa.texto("lblregistros"), "1 registro(s) encontrado(s)");

        // x = 300 lies beyond the tick box, so the double click opens the project. B has moved up
        // to the first row but keeps its code 2.
        const QPoint primeira(300, lista->rowHeight(0) / 2);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, primeira);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, primeira);
        QCOMPARE(programa.texto("lblCodProjeto"), "2");
        // Deleting from the record empties the code and hides the button, since no stored project
        // is left on the screen.
        programa.clica("btnExcluir");
        QCOMPARE(programa.texto("lblCodProjeto"), "");
        QVERIFY(!programa.acha("btnExcluir")->isVisible());
        QCOMPARE(numeroDe("SELECT count(*) FROM SEL_PROJETO"), 0);
    }

    void theModelNarrowsTheOtherLists()
    {
        Programa programa;
        programa.abre(telas::cdSel_Modelo, projetoChamado("Hotel", Pressao::Heavy));
        const auto escolhas = [&] {
            return QStringList{programa.texto("cboTipo"), programa.texto("cboFila"),
                               programa.texto("cboPressao")}
                .join('|');
        };
        QCOMPARE(escolhas(), "4 Tubos - Frio e Quente|3 FILAS|40-120 Heavy");

        // This model has neither the 4 pipes nor the Heavy pressure chosen so far, so the
        // dependent boxes must fall back to entries that it offers.
        programa.escolhe("cboModelo", "Amostra C - Parede");
        QCOMPARE(programa.entradas("cboTipo"), QStringList({"2 Tubos - Frio", "2 Tubos - Quente"}));
        QCOMPARE(programa.entradas("cboPressao"), {"0-30 Standard"});
        QCOMPARE(escolhas(), "2 Tubos - Frio|2 FILAS|0-30 Standard");
        programa.escolhe("cboTipo", "2 Tubos - Quente");
        QCOMPARE(programa.entradas("cboFila"), QStringList({"1 FILA", "2 FILAS"}));

        // Two refusals are collected here. Clearing the model also empties the lists that depend
        // on it, yet only the model is reported the second time, so it is checked before them.
        programa.digita("cboFila", "");
        programa.clica("btnProximo");
        programa.digita("cboModelo", "");
        QCOMPARE(programa.entradas("cboTipo"), QStringList());
        programa.clica("btnProximo");
        QCOMPARE(programa.mensagens(),
                 QStringList({"Filas Serpentina não informada!", "Modelo não informado!"}));
        QCOMPARE(programa.foco(), "cboModelo");
        // Still the model stored at the start: neither choosing another nor a refused save writes
        // to the project.
        QCOMPARE(linhasDe("SELECT cod_modelo FROM SEL_PROJETO"), "1");
    }

    void roomsGrowAndShrink()
    {
        Programa programa;
        const int projeto = projetoChamado("Hotel");
        // Reopens the screen on each call, so every change starts from the stored count and not
        // from what was typed before.
        const auto salva = [&](const QString& unidades) {
            programa.abre(telas::Sel_Tipo_Simulacao, projeto);
            programa.clica("optTipoSimulacao1");
            programa.digita("txtnroquartos", unidades);
            programa.clica("btnProximo");
        };
        // Gives the unit count, the items with their names, the type rows and the optional rows.
        // Item 1 has no name, and without ifnull its NULL would make group_concat leave it out.
        const auto estado = [] {
            return linhasDe(R"(
                SELECT nroquarto, (SELECT group_concat(cod_item || ifnull(nom_quarto, '')) FROM SEL_PROJETO_ITEM),
                       (SELECT count(*) FROM SEL_PROJETO_ITEM_TIPO), (SELECT count(*) FROM SEL_PROJETO_ITEM_OPCIONAL)
                FROM SEL_PROJETO)");
        };

        salva("2");
        QCOMPARE(programa.tela(), telas::SelDadosBasico);
        // Two units make three items, as item 1 comes before the units. It gets the starting
        // values for both types, while the first unit, item 2, starts with zeros.
        QCOMPARE(linhasDe("SELECT cod_tipo, nro_at, nro_av, nro_as, nro_au FROM SEL_PROJETO_ITEM_TIPO WHERE "
                          "cod_item < 3"),
                 "1|7|5|26|19; 2|38|10|10|0; 1|0|0|0|0; 2|0|0|0|0");
        // Options on items 2 and 3 show what a change of count does to existing units: growing to
        // 3 keeps both, and shrinking to 1 removes item 3 with its option.
        ExecuteSQL("INSERT INTO SEL_PROJETO_ITEM_OPCIONAL VALUES (2, 5, 1), (3, 5, 1)");
        salva("3");
        QCOMPARE(estado(), "3|1,2Unidade1,3Unidade2,4Unidade3|8|2");
        {
            // Going from 3 to 5, unit 4 is accepted and unit 5 refused. The state must still show
            // 3 units, so the whole change is undone. The block ends the refusal before the next
            // save.
            const Recusa recusa("INSERT ON SEL_PROJETO_ITEM WHEN new.nroquarto = 5");
            salva("5");
            QCOMPARE(programa.erros(), {"Ocorreu um erro.\n\nrecusado"});
            QCOMPARE(programa.texto("txtnroquartos"), "5");
            QCOMPARE(estado(), "3|1,2Unidade1,3Unidade2,4Unidade3|8|2");
        }
        salva("1");
        // One unit leaves items 1 and 2, with two type rows each, and the option of item 2.
        QCOMPARE(estado(), "1|1,2Unidade1|4|1");

        salva("0");
        salva("32768");
        QCOMPARE(programa.mensagens(), QStringList({"O número de unidades deve ser maior ou igual a 1!",
                                                    "O número de unidades não pode ser maior que 32767!"}));
    }

    void fiveHundredRoomsCommitOnce()
    {
        Programa programa;
        programa.abre(telas::Sel_Tipo_Simulacao, projetoChamado("Hotel", Pressao::Heavy));
        programa.digita("txtnroquartos", "500");
        // The file's header counts the commits.
        const auto commits = [&] {
            QFile arquivo(programa.banco.arquivo());
            // SQLite keeps this counter big-endian in bytes 24 to 27, the last four of the first
            // 28. Bytes 00 00 00 2a become "0000002a" and then 42. It counts each writing
            // transaction only while the database is not in WAL mode.
            return arquivo.open(QIODevice::ReadOnly) ? arquivo.read(28).right(4).toHex().toInt(nullptr, 16)
                                                     : 0;
        };
        const int antes = commits();
        programa.clica("btnProximo");
        // A commit for every room would raise the counter by hundreds and make the save slow.
        QCOMPARE(commits(), antes + 1);
        QCOMPARE(numeroDe("SELECT max(nroquarto) FROM SEL_PROJETO_ITEM"), 500);
    }

    void aLookAtAnotherSimulationKeepsTheRooms()
    {
        Programa programa;
        const int projeto = projetoChamado("Hotel");
        programa.abre(telas::Sel_Tipo_Simulacao, projeto);
        programa.clica("btnProximo");
        QCOMPARE(programa.mensagens(), {"Por favor, marque uma das opções!"});

        gravaSimulacao(leProjeto(projeto), TipoSimulacao::Selecionamento, 40);
        // The project is read again, so this save starts from what the first one stored. Its count
        // of 0 must not wipe out the 40 rooms.
        gravaSimulacao(leProjeto(projeto), TipoSimulacao::Performance, 0);
        programa.abre(telas::Sel_Tipo_Simulacao, projeto);
        QCOMPARE(programa.texto("txtnroquartos"), "");
        // The arrow key moves the choice from Performance to the selection, which brings its
        // stored count back.
        programa.tecla(Qt::Key_Down);
        QCOMPARE(programa.texto("txtnroquartos"), "40");
    }

    void theHeavyVersionOffersOnlyTheSelection()
    {
        Programa programa;
        programa.abre(telas::Sel_Tipo_Simulacao, projetoChamado("Hotel", Pressao::Heavy));
        QVERIFY(!programa.acha("optTipoSimulacao0")->isVisible() &&
                !programa.acha("optTipoSimulacao2")->isVisible());
        // No option is clicked: the only one on offer must already be marked, with a count of 1,
        // or the save would ask for a choice.
        programa.clica("btnProximo");
        QCOMPARE(linhasDe("SELECT ind_tipo, nroquarto FROM SEL_PROJETO"), "2|1");
    }
};

QTEST_MAIN(ProjetosTest)
#include "projetos_test.moc"

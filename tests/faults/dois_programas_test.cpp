#include "tests/faults/outro_programa.h"
#include "tests/faults/trabalhos.h"
#include "tests/support/interpolador.h"

#include <QRandomGenerator>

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

void outro(Programa& programa, const QStringList& argumentos)
{
    if (argumentos.isEmpty())
        selecionaEImporta(programa, argumentos);
    else
        mudaQuartos(programa, argumentos);
}

/// Has the other program give the project those numbers of rooms, and waits for it.
void outroMudaQuartos(int projeto, const QStringList& numeros)
{
    OutroPrograma outro(QStringList{QString::number(projeto)} + numeros);
    QVERIFY(outro.waitForFinished(-1));
    QCOMPARE(outro.exitCode(), 0);
}

/// What a save of every room says once the other program has changed the rooms.
QString alteradoPorOutro(int projeto)
{
    return QString("Ocorreu um erro.\n\nO projeto %1 foi alterado por outro programa: as suas unidades não "
                   "são mais as desta tela. Nada foi gravado.")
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
        QCOMPARE(programa.erros(), {alteradoPorOutro(projetoCalculado)});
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
        programa.digitaNaCelula("txtTBS1", 11, "24,5");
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
        QCOMPARE(programa.erros(), {alteradoPorOutro(projetoDeSelecao)});
        QCOMPARE(retrato(), mudado);
        QCOMPARE(entradas(programa), digitadas);

        // Opened again, the screen shows the rooms as they are, and saves them once the new ones are filled
        // in.
        quartos.prepara(programa);
        QCOMPARE(programa.linha("txtTBS1").size(), restantes);
        for (int novo = 6; novo < restantes; ++novo) {
            for (const auto& [linha, valor] : {std::pair{"txtTBS1", "25"},
                                               {"txtTBU1", "18"},
                                               {"txtTAgua1", "7"},
                                               {"txtDelta1", "5"},
                                               {"txtTBSQ1", "20"},
                                               {"txtTAguaQ1", "50"},
                                               {"txtDeltaQ1", "10"}})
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

/*
 * Exercises the screen of one attachment, cdImagem, and the list of them, cdconsImagem, by keys
 * and clicks. Results are checked on the screen and in SEL_MODELO_ANEXO, which anexos reads as
 * text so that a test can compare the table before and after. The file chooser and the opening of
 * files go through programa.ambiente, where a test sets the chosen path and finds what was opened.
 * Changes made behind the program's back are written directly with ExecuteSQL.
 */
#include "app/core/pastas.h"
#include "platform/texto_sql.h"
#include "tests/support/programa.h"

#include <QRandomGenerator>
#include <QTableView>

#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// Takes the length of the stored file instead of its bytes, which keeps the text short. A column
// without a value appears as NULL, which tells it apart from an empty one.
QString anexos()
{
    return linhasDe("SELECT cod_anexo, cod_modelo, nro_ordem, dsc_anexo, anexo, anexo_tipo_mme,"
                    " length(anexo_formato) FROM SEL_MODELO_ANEXO");
}

/// Beside the sample's attachment 1: one of the model that sorts last, and one of the model between.
void criaAnexos()
{
    // The columns of the file stay null, which is how a record without a file looks. The codes run
    // against the order of the models, so a list sorted by code would show.
    ExecuteSQL("INSERT INTO SEL_MODELO_ANEXO (cod_anexo, cod_modelo, nro_ordem, dsc_anexo)"
               " VALUES (7, 3, 1, 'Foto'), (8, 2, 4, 'Manual')");
}

// Reads the model and not what is painted, so rows scrolled out of sight count too.
QString linhas(Programa& programa, const QString& grade)
{
    const QAbstractItemModel* modelo = programa.acha<QTableView>(grade)->model();
    QStringList todas;
    for (int linha = 0; linha < modelo->rowCount(); ++linha) {
        QStringList celulas;
        for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
            celulas << modelo->index(linha, coluna).data().toString();
        todas << celulas.join(u'|');
    }
    return todas.join("; ");
}

// The click is aimed at the middle of the cell in column 1, in the viewport's coordinates, so the
// row must be in view. In the list, column 0 is the one with the ticks.
void cliqueDuplo(Programa& programa, const QString& nome, int linha)
{
    auto* grade = programa.acha<QTableView>(nome);
    const QPoint lugar = grade->visualRect(grade->model()->index(linha, 1)).center();
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, lugar);
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, lugar);
}

// Joins code, description, model and order, so a blank form reads "|||".
QString ficha(Programa& programa)
{
    QStringList textos;
    for (const char* campo : {"lblCodigo", "txtDescricao", "cboModelo", "txtOrdem"})
        textos << programa.texto(campo);
    return textos.join(u'|');
}

// True if either button shows, so its negation demands that both are hidden, as on a form with no
// saved record.
bool emEdicao(Programa& programa)
{
    return programa.acha("btnExcluir")->isVisible() || programa.acha("btnAnexar")->isVisible();
}

// The default content is one byte, which anexos shows as a length of 1.
QString criaArquivo(const Programa& programa, const QString& nome, const QByteArray& conteudo = "x")
{
    const QString caminho = programa.banco.pasta() + u'/' + nome;
    gravaArquivo(caminho, conteudo);
    return caminho;
}

// The path must be set before btnBrowse is clicked, as that click is what picks it up.
void anexa(Programa& programa, const QString& caminho)
{
    programa.ambiente.arquivoEscolhido = caminho;
    programa.clica("btnBrowse");
    programa.clica("btnAnexar");
}

} // namespace

class ImagensTest : public QObject {
    Q_OBJECT

private slots:
    void aRecordIsInsertedUpdatedAndDeleted()
    {
        Programa programa;
        const QString amostra = anexos();
        programa.clica("btnCadImagem");
        QVERIFY(!emEdicao(programa));
        // Each entry spoils one required field: a description of spaces only, no model chosen, and
        // a letter for the order. btnNovo then clears the form for the next one.
        for (const char* teclas : {"  \tamostra b\n\n3", "Foto\t\t3", "Foto\tamostra b\n\nx"}) {
            programa.tecla(teclas);
            programa.clica("btnSalvar");
            QCOMPARE(programa.mensagens(), {"Preencha todos os campos marcados com *."});
            programa.clica("btnNovo");
        }

        // Three digits are typed, but the order keeps two, as the 12 in the record shows.
        programa.tecla("Foto\tamostra b\n\n123\n\n");
        QCOMPARE(programa.mensagens(), {"Registro Inserido com sucesso!"});
        QCOMPARE(ficha(programa), "2|Foto|Amostra B - Cassete|12");
        QCOMPARE(linhas(programa, "GridAnexo"), "");

        anexa(programa, criaArquivo(programa, "foto.jpg"));
        programa.digita("txtOrdem", "0");
        programa.escolhe("cboModelo", "Amostra C - Parede");
        programa.clica("btnSalvar");
        QCOMPARE(programa.mensagens(), {"Registro Atualizado com sucesso!"});
        // An order of 0 counts as filled in, and the type comes from the file's extension.
        QCOMPARE(anexos(), amostra + "; 2|3|0|Foto|foto.jpg|image/jpeg|1");

        programa.clica("btnExcluir");
        QCOMPARE(programa.mensagens(), {"Registro Excluido com sucesso!"});
        QCOMPARE(ficha(programa), "|||");
        QVERIFY(!emEdicao(programa));
        // The keys go straight into the form that the deletion left blank. The new record gets
        // code 3: the deleted 2 is not used again.
        programa.tecla("Outra\tamostra a\n\n2\n\n");
        QCOMPARE(programa.mensagens(), {"Registro Inserido com sucesso!"});
        QCOMPARE(anexos(), amostra + "; 3|1|2|Outra|NULL|NULL|NULL");

        programa.clica("btnSair");
        QCOMPARE(programa.tela(), telas::cdConsProjeto);
    }

    void aFileComesBackByteForByte()
    {
        Programa programa;
        programa.abre(telas::cdImagem, 1);
        // The explicit length is needed because the data starts with a zero byte, where a plain
        // literal would end. The quote, the line ends and the 0xFF would suffer if the content
        // were handled as text.
        QByteArray binario("\0'\r\n\xFF", 5);
        // The fixed seed gives the same bytes in every run.
        for (QRandomGenerator sorteio(1); binario.size() < 300'000;)
            binario += char(sorteio.generate());
        // The type depends on an extension in lower case: FOTO.JPG gets none, though foto.jpg is
        // image/jpeg, and neither does a name without a point. An empty file is stored like the
        // others.
        const struct {
            QString nome, tipo;
            QByteArray conteudo;
        } casos[] = {
            {"d'água  1.2.pdf", "application/pdf", binario},
            {"FOTO.JPG", "", "maiúsculas"},
            {"pdf", "", "sem ponto"},
            {"vazio.txt", "text/text", ""},
        };
        // The files all go to attachment 1, each replacing the one before, so the table keeps a
        // single row and the query needs no condition.
        for (const auto& [nome, tipo, conteudo] : casos) {
            anexa(programa, criaArquivo(programa, nome, conteudo));
            QCOMPARE(programa.texto("txtAnexo"), "");
            QCOMPARE(linhas(programa, "GridAnexo"), nome + u'|' + tipo);
            QCOMPARE(linhasDe("SELECT anexo_tipo_mme FROM SEL_MODELO_ANEXO"), tipo);
            cliqueDuplo(programa, "GridAnexo", 0);
            // value gives an empty name if nothing was opened, so the comparison below fails
            // instead of the access. The list is cleared so that the next file is again at 0.
            QFile aberto(programa.ambiente.abertos.value(0));
            programa.ambiente.abertos.clear();
            QCOMPARE(aberto.fileName(), pastaTemporaria() + "/anexo1/" + nome);
            QVERIFY(aberto.open(QFile::ReadOnly));
            QCOMPARE(aberto.readAll(), conteudo);
        }
    }

    void openingSaysWhyNothingOpened()
    {
        Programa programa;
        criaAnexos();
        programa.abre(telas::cdImagem, 7);
        cliqueDuplo(programa, "GridAnexo", 0);
        QVERIFY(programa.erros().join("").contains("não tem arquivo"));

        // Of a stored name with folders in it, only the last part is used: "../../fora.png" is
        // written as fora.png in the attachment's own folder.
        ExecuteSQL("UPDATE SEL_MODELO_ANEXO SET anexo = '../../fora.png' WHERE cod_anexo = 1");
        programa.abre(telas::cdImagem, 1);
        programa.ambiente.temAplicativo = false;
        // Six tabs bring the focus to the grid, where Enter opens the file as a double click does.
        // A new field before it in the tab order changes the count.
        programa.tecla("\t\t\t\t\t\t\n");
        QCOMPARE(programa.mensagens(), {"Nenhum aplicativo abriu o arquivo. Ele está em:\n" +
                                        pastaTemporaria() + "/anexo1/fora.png"});
    }

    void aFileThatCannotBeStoredLeavesTheEarlierOne()
    {
        Programa programa;
        const QString antes = anexos();
        const QString cano = programa.banco.pasta() + "/cano";
        // Opening a pipe for reading waits until somebody writes to it, so it has to be refused
        // before it is opened or the test would hang.
        QCOMPARE(mkfifo(QFile::encodeName(cano), 0600), 0);
        const QString enorme = criaArquivo(programa, "enorme.avi");
        QVERIFY(QFile::resize(enorme, 1LL << 40)); // Sparse, and more than any memory holds.
        // This file can be read; it is the database that refuses the update, and only for this
        // name, so the last case fails at the final step.
        const Recusa recusa("UPDATE ON SEL_MODELO_ANEXO WHEN new.anexo = 'bom.png'");

        const std::pair<QString, QString> casos[] = {
            {programa.banco.pasta() + "/nada.png", "não existe"},
            {programa.banco.pasta(), "não é um arquivo comum"},
            {"/dev/zero", "não é um arquivo comum"},
            {cano, "não é um arquivo comum"},
            {enorme, "grande demais"},
            {"/proc/self/mem", "Não foi possível anexar"}, // It opens, and then fails to be read.
            {criaArquivo(programa, "bom.png"), "recusado"},
        };
        programa.abre(telas::cdImagem, 1);
        // After a refusal the path stays in its box, whereas a successful attachment empties it.
        for (const auto& [caminho, motivo] : casos) {
            anexa(programa, caminho);
            QVERIFY2(programa.erros().join("").contains(motivo), qPrintable(caminho));
            QCOMPARE(anexos(), antes);
            QCOMPARE(programa.texto("txtAnexo"), caminho);
        }
    }

    void writingToARecordDeletedMeanwhileIsReported()
    {
        Programa programa;
        programa.abre(telas::cdImagem, 1);
        ExecuteSQL("DELETE FROM SEL_MODELO_ANEXO");
        anexa(programa, criaArquivo(programa, "foto.jpg"));
        programa.clica("btnSalvar");
        // The same error is expected twice, once from attaching and once from saving. The table
        // stays empty, so neither of them brings the record back.
        QCOMPARE(programa.erros(),
                 QStringList(2, "Ocorreu um erro.\n\nO anexo 1 foi excluído. Nada foi gravado."));
        QCOMPARE(anexos(), "");
    }

    void theListFollowsTheRecordInFrontOfIt()
    {
        Programa programa;
        criaAnexos();
        programa.clica("btnConsImagem");
        // The empty text at the start of each row is the column of ticks. The rows follow the name
        // of the model, which puts 8 before 7.
        QCOMPARE(linhas(programa, "GridImagem"),
                 "|1|Amostra A - Dutado|1|Desenho dimensional|dimensoes.png|image/png; "
                 "|8|Amostra B - Cassete|4|Manual||; |7|Amostra C - Parede|1|Foto||");

        cliqueDuplo(programa, "GridImagem", 1);
        QCOMPARE(ficha(programa), "8|Manual|Amostra B - Cassete|4");
        programa.digita("txtDescricao", "Guia");
        programa.clica("btnSalvar");
        QCOMPARE(programa.mensagens(), {"Registro Atualizado com sucesso!"});
        programa.clica("btnSair");
        QCOMPARE(programa.tela(), telas::cdconsImagem);
        QVERIFY(linhas(programa, "GridImagem").contains("|4|Guia|"));

        // The cursor is still on that row, whose record somebody now deletes.
        ExecuteSQL("DELETE FROM SEL_MODELO_ANEXO WHERE cod_anexo = 8");
        // Enter on a record that is gone must leave the list on the screen. One row down, the list
        // still opens the next record.
        programa.tecla("\n");
        QCOMPARE(programa.tela(), telas::cdconsImagem);
        programa.tecla(Qt::Key_Down);
        programa.tecla("\n");
        QCOMPARE(programa.texto("lblCodigo"), "7");
    }

    void theListDeletesTheTickedRows()
    {
        Programa programa;
        criaAnexos();
        programa.clica("btnConsImagem");
        // Space ticks the first row, Page Down goes to the last one, which is ticked too, and Tab
        // and Enter press the delete button. Attachment 8, between them, must survive.
        programa.tecla(" ");
        programa.tecla(Qt::Key_PageDown);
        programa.tecla(" \t\n");
        QCOMPARE(anexos(), "8|2|4|Manual|NULL|NULL|NULL");
        QCOMPARE(programa.texto("lblregistros"), "1 registro(s) encontrado(s)");

        // The deletion left no ticks behind, so pressing the button again deletes nothing and asks
        // for a choice.
        programa.clica("btnExcluir");
        QCOMPARE(programa.mensagens(), {"Selecione pelo menos uma imagem para exclusão!"});
        // Back from the button to the grid, to delete the only row left.
        programa.tecla(Qt::Key_Backtab);
        programa.tecla(" \t\n");
        QCOMPARE(programa.mensagens(), {"Não existe nenhum registro!"});
        QCOMPARE(programa.texto("lblregistros"), "0 registro(s) encontrado(s)");
    }

    void listAndRecordShowInEveryLanguageWithoutReadingTheFiles()
    {
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Ingles, Idioma::Espanhol}) {
            Programa programa(idioma);
            criaAnexos();
            // SQLite asks this function while it prepares a statement. Denying the column makes
            // any statement that reads it fail, even one that wants only its length, so anexos
            // cannot be used in this test.
            const auto vedaConteudo = [](void*, int acao, const char*, const char* coluna, const char*,
                                         const char*) {
                return acao == SQLITE_READ && qstrcmp(coluna, "anexo_formato") == 0 ? SQLITE_DENY : SQLITE_OK;
            };
            // Set once the records exist, and on the connection behind adoCon, so it applies to
            // what the screens prepare from here on.
            sqlite3_set_authorizer(conexaoNativa(adoCon), vedaConteudo, nullptr);
            programa.clica("btnConsImagem");
            programa.fotografa(QString("imagens%1").arg(int(idioma)));
            // Enter opens the first row, attachment 1. Its name and type must appear although its
            // content cannot be read.
            programa.tecla("\n");
            QCOMPARE(linhas(programa, "GridAnexo"), "dimensoes.png|image/png");
            programa.fotografa(QString("imagem%1").arg(int(idioma)));
            programa.clica("btnNovo");
            programa.fotografa(QString("imagem_nova%1").arg(int(idioma)));
        }
    }
};

QTEST_MAIN(ImagensTest)
#include "imagens_test.moc"

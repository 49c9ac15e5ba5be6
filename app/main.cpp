/*
 * Runs the main window until the user leaves it, reports an `Erro` that gets this far, and closes
 * the connection in either case.
 */
#include "app/core/conexao.h"
#include "app/shell/sis_principal.h"
#include "app/telas.h"
#include "app/ui/estilo.h"
#include "platform/ambiente.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    aplicaEstilo();
    vgsPastaPrograma = QApplication::applicationDirPath();

    int resultado = EXIT_SUCCESS;
    try {
        // Lives inside the `try`, so the window is destroyed before `CloseConnection` runs.
        SisPrincipal janela;
        registraTelas(janela.pilha());
        // A false here skips the event loop and still ends with success.
        if (janela.inicia())
            resultado = QApplication::exec();
    } catch (const Erro& erro) {
        qCritical("%s", erro.what());
        Ambiente::atual().mensagem(nullptr, Icone::Critico, vgsEmpresa, erro.descricao());
        resultado = EXIT_FAILURE;
    }
    CloseConnection();
    return resultado;
}

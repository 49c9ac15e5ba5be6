/*
 * Builds a button that opens a file dialog and writes the chosen path, with the platform's
 * separators, into the given text box. The button keeps the bare pointer, so the box must exist
 * whenever it is clicked.
 */
#include "app/shell/catalogue/botao_de_procura.h"

#include "app/ui/botao.h"
#include "app/ui/gr_erro.h"
#include "platform/ambiente.h"

#include <QDir>

QWidget* botaoDeProcura(CaixaDeTexto* caminho)
{
    // Outside Windows, "*.*" would hide the names without a dot.
    static const QString filtros = "All files (*);;Pictures (*.gif *.jpg);;HTML (*.htm *.html)";
    return new Botao("btnBrowse", "Browse ...", [caminho] {
        // An empty answer leaves the box's earlier path in place.
        const QString escolhido = Ambiente::atual().escolheArquivo(caminho, vgsPastaPrograma, filtros);
        if (!escolhido.isEmpty())
            caminho->setValue(QDir::toNativeSeparators(escolhido));
    });
}

/*
 * Finds control libraries at run time and keeps the user's record of where they lie. A host enters
 * through `criaControle`, which asks the library beside the program for its factory, then the
 * recorded one, and lets the factory build the widget. The `servidor` functions are the library's
 * side: they hand out the factory, answer from the count of live instances whether unloading is
 * possible, and write or remove the path that `criaControle` later reads.
 */
#include "platform/componente.h"

#include "platform/erro.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QSettings>

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#endif

namespace {

// platform/ is linked into each library with hidden symbols, so each counts only its own instances.
int instanciasVivas = 0;

/// The user's record of the registered classes: identity, and where its library lies.
QSettings registro()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Velmora", "componentes");
}

int resultadoDaGravacao(QSettings& classes)
{
    // QSettings puts off its writing, so the status tells of a failed write only after this.
    classes.sync();
    return classes.status() == QSettings::NoError ? Sucesso : FalhaNoRegistro;
}

/// Where the system cannot tell a library its own file, the bare name leaves the search to the loader.
QString arquivoDaBiblioteca(const FabricaDeControles& fabrica)
{
#if __has_include(<dlfcn.h>)
    // The address must lie inside the control library, so `fabrica` has to be the library's own
    // static object; a copy on the stack would not lead to its file.
    if (Dl_info modulo; dladdr(&fabrica, &modulo))
        return QFileInfo(QFile::decodeName(modulo.dli_fname)).absoluteFilePath();
#endif
    return fabrica.classe.biblioteca;
}

const FabricaDeControles* fabricaEm(const QString& arquivo, const char* identidade)
{
    using Entrada = int (*)(const char*, const FabricaDeControles**);
    // Stays null when the library or its entry point is not found, so callers need only one test.
    const FabricaDeControles* fabrica = nullptr;
    if (const auto entrada = reinterpret_cast<Entrada>(QLibrary::resolve(arquivo, "DllGetClassObject")))
        entrada(identidade, &fabrica);
    return fabrica;
}

} // namespace

QWidget* criaControle(const ClasseDeControle& classe, const PropertyBag& ajustes, QWidget* pai)
{
    const QString aoLado = QCoreApplication::applicationDirPath() + '/' + classe.biblioteca;
    const FabricaDeControles* fabrica = fabricaEm(aoLado, classe.identidade);
    if (!fabrica)
        fabrica = fabricaEm(registro().value(classe.identidade).toString(), classe.identidade);
    if (!fabrica) {
        throw Erro(QString("O componente %1 não foi encontrado: falta a biblioteca %2 na pasta do programa.")
                       .arg(classe.identidade, classe.biblioteca),
                   Erro::ComponenteIndisponivel);
    }
    // The settings are passed even when the bag is empty, so the control counts as loaded, not
    // new.
    return fabrica->cria(pai, &ajustes);
}

InstanciaViva::InstanciaViva()
{
    ++instanciasVivas;
}

InstanciaViva::~InstanciaViva()
{
    --instanciasVivas;
}

int servidor::entregaFabrica(const FabricaDeControles& fabrica, const char* identidade,
                             const FabricaDeControles** saida)
{
    const bool conhecida = qstrcmp(identidade, fabrica.classe.identidade) == 0;
    *saida = conhecida ? &fabrica : nullptr;
    return conhecida ? Sucesso : ClasseDesconhecida;
}

int servidor::podeDescarregar()
{
    return instanciasVivas == 0 ? Sucesso : EmUso;
}

int servidor::registra(const FabricaDeControles& fabrica)
{
    QSettings classes = registro();
    // One key per identity: registering again replaces the earlier path.
    classes.setValue(fabrica.classe.identidade, arquivoDaBiblioteca(fabrica));
    return resultadoDaGravacao(classes);
}

int servidor::removeRegistro(const FabricaDeControles& fabrica)
{
    QSettings classes = registro();
    classes.remove(fabrica.classe.identidade);
    return resultadoDaGravacao(classes);
}

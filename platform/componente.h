#pragma once

// How a control library offers its class, and how a host creates a control without linking to it.
// Once created, a control is reached by member name: Qt properties, invokable methods and signals.

#include "platform/property_bag.h"

class QWidget;

/// What a host must know of a control class to create it.
struct ClasseDeControle {
    const char* identidade;
    const char* biblioteca; ///< File name without the platform's prefix and suffix.
};

/// The class object that `DllGetClassObject` hands out.
struct FabricaDeControles {
    ClasseDeControle classe;
    /// Without settings, the instance is a new one rather than a loaded one.
    QWidget* (*cria)(QWidget* pai, const PropertyBag* ajustes);
};

/// Results of the four entry points.
enum ResultadoDeComponente : int { Sucesso = 0, EmUso = 1, ClasseDesconhecida = -1, FalhaNoRegistro = -2 };

/// Creates a control from the library beside the program or, failing that, the registered one.
/// Throws `Erro` when neither offers the class.
QWidget* criaControle(const ClasseDeControle& classe, const PropertyBag& ajustes, QWidget* pai);

/// A member of every control: while one lives, its library cannot be unloaded.
class InstanciaViva {
public:
    InstanciaViva();
    ~InstanciaViva();
    Q_DISABLE_COPY_MOVE(InstanciaViva)
};

namespace servidor {
int entregaFabrica(const FabricaDeControles& fabrica, const char* identidade,
                   const FabricaDeControles** saida);
int podeDescarregar();
int registra(const FabricaDeControles& fabrica);
int removeRegistro(const FabricaDeControles& fabrica);

template <typename Controle>
QWidget* cria(QWidget* pai, const PropertyBag* ajustes)
{
    auto* controle = new Controle(pai);
    if (ajustes)
        controle->ReadProperties(*ajustes);
    return controle;
}
} // namespace servidor

/// Defines the four entry points of the library that holds `Controle`.
#define EXPORTA_CONTROLE(Controle, classe)                                                                   \
    static const FabricaDeControles fabrica{classe, servidor::cria<Controle>};                               \
    extern "C" Q_DECL_EXPORT int DllGetClassObject(const char* identidade, const FabricaDeControles** saida) \
    {                                                                                                        \
        return servidor::entregaFabrica(fabrica, identidade, saida);                                         \
    }                                                                                                        \
    extern "C" Q_DECL_EXPORT int DllCanUnloadNow()                                                           \
    {                                                                                                        \
        return servidor::podeDescarregar();                                                                  \
    }                                                                                                        \
    extern "C" Q_DECL_EXPORT int DllRegisterServer()                                                         \
    {                                                                                                        \
        return servidor::registra(fabrica);                                                                  \
    }                                                                                                        \
    extern "C" Q_DECL_EXPORT int DllUnregisterServer()                                                       \
    {                                                                                                        \
        return servidor::removeRegistro(fabrica);                                                            \
    }

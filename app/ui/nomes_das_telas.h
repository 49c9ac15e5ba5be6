#pragma once

#include <QHashFunctions>
#include <QString>

struct telas;
struct TamanhosDaFolha;

/// The name of a screen: the stack registers and finds a screen by it, and it is the screen's
/// objectName. Only `telas` can make one, so that a misspelt name, or any other text, does not
/// compile where a screen is asked for.
class NomeDaTela {
public:
    QString texto() const { return QString(mTexto); }

    friend bool operator==(NomeDaTela a, NomeDaTela b) noexcept { return a.mTexto == b.mTexto; }
    friend size_t qHash(NomeDaTela nome, size_t semente = 0) noexcept { return qHash(nome.mTexto, semente); }

protected:
    constexpr explicit NomeDaTela(const char* texto) noexcept : mTexto(texto) {}

private:
    friend struct telas;

    QLatin1StringView mTexto;
};

/// The name of a screen that takes, when it opens, a value of type `Entrega` besides its key: opened by
/// this name, it is handed one, and only a screen that takes one can be registered under it.
template <typename UmaEntrega>
class NomeDaTelaQueRecebe : public NomeDaTela {
public:
    using Entrega = UmaEntrega;

private:
    friend struct telas;
    constexpr explicit NomeDaTelaQueRecebe(const char* texto) noexcept : NomeDaTela(texto) {}
};

/// Every screen's name. A screen's class names itself with one of them, as `nomeDaTela`.
struct telas {
    static constexpr NomeDaTela SelIdioma{"SelIdioma"};
    static constexpr NomeDaTela cdImagem{"cdImagem"};
    static constexpr NomeDaTela cdconsImagem{"cdconsImagem"};
    static constexpr NomeDaTela prImpTabelas{"prImpTabelas"};
    static constexpr NomeDaTela cdConsProjeto{"cdConsProjeto"};
    static constexpr NomeDaTela cdProjeto{"cdProjeto"};
    static constexpr NomeDaTela cdSel_Modelo{"cdSel_Modelo"};
    static constexpr NomeDaTela Sel_Tipo_Simulacao{"Sel_Tipo_Simulacao"};
    static constexpr NomeDaTela SelDadosBasico{"SelDadosBasico"};
    static constexpr NomeDaTela selSelecionamento{"selSelecionamento"};
    static constexpr NomeDaTela SelSeqPerformance{"SelSeqPerformance"};
    static constexpr NomeDaTela SelSeqSelecionamento{"SelSeqSelecionamento"};
    static constexpr NomeDaTela SelOpcional{"SelOpcional"};
    static constexpr NomeDaTela selDataSheet{"selDataSheet"};
    static constexpr NomeDaTelaQueRecebe<TamanhosDaFolha> SelDataSheetResultado{"SelDataSheetResultado"};
    static constexpr NomeDaTela SelApresentacaoCodigo{"SelApresentacaoCodigo"};
};

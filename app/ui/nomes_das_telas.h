#pragma once

#include <QHashFunctions>
#include <QString>

struct telas;

/// The name of a screen: the stack registers and finds a screen by it, and it is the screen's
/// objectName. Only `telas` can make one, so that a misspelt name, or any other text, does not
/// compile where a screen is asked for.
class NomeDaTela {
public:
    QString texto() const { return QString(mTexto); }

    friend bool operator==(NomeDaTela a, NomeDaTela b) noexcept { return a.mTexto == b.mTexto; }
    friend size_t qHash(NomeDaTela nome, size_t semente = 0) noexcept { return qHash(nome.mTexto, semente); }

private:
    friend struct telas;
    constexpr explicit NomeDaTela(const char* texto) noexcept : mTexto(texto) {}

    QLatin1StringView mTexto;
};

/// Every screen's name.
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
    static constexpr NomeDaTela SelDataSheetResultado{"SelDataSheetResultado"};
    static constexpr NomeDaTela SelApresentacaoCodigo{"SelApresentacaoCodigo"};
};

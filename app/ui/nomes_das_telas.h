#pragma once

// Every screen's name: the stack registers and finds a screen by it, and it is the screen's objectName.
// A screen asks for another through these, so that a misspelt name does not compile.

namespace telas {

inline constexpr char SelIdioma[] = "SelIdioma";
inline constexpr char cdImagem[] = "cdImagem";
inline constexpr char cdconsImagem[] = "cdconsImagem";
inline constexpr char prImpTabelas[] = "prImpTabelas";
inline constexpr char cdConsProjeto[] = "cdConsProjeto";
inline constexpr char cdProjeto[] = "cdProjeto";
inline constexpr char cdSel_Modelo[] = "cdSel_Modelo";
inline constexpr char Sel_Tipo_Simulacao[] = "Sel_Tipo_Simulacao";
inline constexpr char SelDadosBasico[] = "SelDadosBasico";
inline constexpr char selSelecionamento[] = "selSelecionamento";
inline constexpr char SelSeqPerformance[] = "SelSeqPerformance";
inline constexpr char SelSeqSelecionamento[] = "SelSeqSelecionamento";
inline constexpr char SelOpcional[] = "SelOpcional";
inline constexpr char selDataSheet[] = "selDataSheet";
inline constexpr char SelDataSheetResultado[] = "SelDataSheetResultado";
inline constexpr char SelApresentacaoCodigo[] = "SelApresentacaoCodigo";

} // namespace telas

#pragma once

// The design conditions that the user enters, as defaults or for one room, and their rules.

#include "app/core/codigos.h"
#include "app/projects/validacao.h"

/// What the boxes of one duty hold. Heating has neither wet bulb nor sensible capacity.
struct EntradasDoTipo {
    std::optional<double> capacidadeTotal;
    std::optional<double> capacidadeSensivel;
    std::optional<double> tbs;
    std::optional<double> tbu;
    std::optional<double> tAgua;
    std::optional<double> delta;
    std::optional<double> fluxo;

    bool operator==(const EntradasDoTipo&) const = default;
};

struct Entradas {
    EntradasDoTipo frio;
    EntradasDoTipo quente;
    std::optional<int> velocidade;
    std::optional<double> perdaDeCarga; ///< The external static pressure.
    std::optional<int> frequencia;

    EntradasDoTipo& de(Tipo tipo) { return tipo == Tipo::Refrigeracao ? frio : quente; }
    const EntradasDoTipo& de(Tipo tipo) const { return tipo == Tipo::Refrigeracao ? frio : quente; }

    bool operator==(const Entradas&) const = default;
};

/// A box of the design conditions: what both screens, their checks and the rooms' grid know it by.
enum class QualCampo {
    CTFrio,
    CSFrio,
    TBSFrio,
    TBUFrio,
    TAguaFrio,
    DeltaFrio,
    FluxoFrio,
    CTQuente,
    TBSQuente,
    TAguaQuente,
    DeltaQuente,
    FluxoQuente,
    Velocidade,
    PressaoExterna,
    Frequencia,
};

/// A number that is entered for a duty, on either screen.
struct CampoDeEntrada {
    QualCampo qual;
    Tipo tipo;
    std::optional<double> EntradasDoTipo::*valor;
    const char* legenda;
    const char* unidade;
    bool obrigatorio;
    bool autoTab; ///< Among the defaults, the focus moves on once the box is full. The rooms' grid has none.
    const char* caixaPadrao; ///< Its box among the defaults; null for a capacity, which only rooms have.
    const char* caixaDoQuarto;
};

// clang-format off
/// In the order of `QualCampo`.
inline constexpr CampoDeEntrada camposDeEntrada[] = {
    {QualCampo::CTFrio,      Tipo::Refrigeracao, &EntradasDoTipo::capacidadeTotal,    "Capacidade Total :",    "kcal/h", false, false, nullptr,        "txtCP1"},
    {QualCampo::CSFrio,      Tipo::Refrigeracao, &EntradasDoTipo::capacidadeSensivel, "Capacidade Sensível :", "kcal/h", false, false, nullptr,        "txtCS1"},
    {QualCampo::TBSFrio,     Tipo::Refrigeracao, &EntradasDoTipo::tbs,                "TBS :",                 "ºC",     true,  true,  "txtTBSFrio",   "txtTBS1"},
    {QualCampo::TBUFrio,     Tipo::Refrigeracao, &EntradasDoTipo::tbu,                "TBU :",                 "ºC",     true,  false, "txtTBUFrio",   "txtTBU1"},
    {QualCampo::TAguaFrio,   Tipo::Refrigeracao, &EntradasDoTipo::tAgua,              "T Água :",              "ºC",     true,  false, "txtTAguaFrio", "txtTAgua1"},
    {QualCampo::DeltaFrio,   Tipo::Refrigeracao, &EntradasDoTipo::delta,              "Delta T Água :",        "ºC",     false, true,  "txtDeltaFrio", "txtDelta1"},
    {QualCampo::FluxoFrio,   Tipo::Refrigeracao, &EntradasDoTipo::fluxo,              "Fluxo d'água :",        "I/s",    false, false, "txtFluxoFrio", "txtFluxo1"},
    {QualCampo::CTQuente,    Tipo::Aquecimento,  &EntradasDoTipo::capacidadeTotal,    "Capacidade Total :",    "kcal/h", false, false, nullptr,        "txtCPQ1"},
    {QualCampo::TBSQuente,   Tipo::Aquecimento,  &EntradasDoTipo::tbs,                "TBS :",                 "ºC",     true,  false, "txtTBS",       "txtTBSQ1"},
    {QualCampo::TAguaQuente, Tipo::Aquecimento,  &EntradasDoTipo::tAgua,              "T Água :",              "ºC",     true,  true,  "txtTAgua",     "txtTAguaQ1"},
    {QualCampo::DeltaQuente, Tipo::Aquecimento,  &EntradasDoTipo::delta,              "Delta T Água :",        "ºC",     false, false, "txtDelta",     "txtDeltaQ1"},
    {QualCampo::FluxoQuente, Tipo::Aquecimento,  &EntradasDoTipo::fluxo,              "Fluxo d'água :",        "I/s",    false, false, "txtFluxo",     "txtFluxoQ1"},
};
// clang-format on

/// A list of the design conditions, which both duties share.
struct ListaDeEntrada {
    QualCampo qual;
    const char* legendaPadrao;
    const char* legendaDoQuarto; ///< The rooms' grid spells the fan speed's caption its own way.
    const char* unidade;
    bool soHeavy; ///< Shown only for the heavy version.
    const char* caixaPadrao;
    const char* caixaDoQuarto;
};

// clang-format off
/// In the order of `QualCampo`, after the numbers.
inline constexpr ListaDeEntrada listasDeEntrada[] = {
    {QualCampo::Velocidade,     "Vel. Ventilador :",  "Vel Ventilador:",    "",      false, "cbovelocidade",  "cbovelocidade1"},
    {QualCampo::PressaoExterna, "Pressão Estática :", "Pressão Estática :", "mm ca", true,  "cboPerda_carga", "cboPerda_carga1"},
    {QualCampo::Frequencia,     "Freqüência :",       "Freqüência :",       "Hz",    true,  "cboFrequencia",  "cboFrequencia"},
};
// clang-format on

/// The row of `listasDeEntrada` for one of the lists.
const ListaDeEntrada& listaDeEntrada(QualCampo qual);

/// The name of the box among the defaults; null for a capacity.
const char* caixaPadrao(QualCampo qual);

/// The name of the row in the rooms' grid.
const char* caixaDoQuarto(QualCampo qual);

std::optional<FalhaEm<QualCampo>> validaPadroes(const Entradas& entradas, Tubo tubo, Pressao pressao);

/// The failure names the row of the room's column.
std::optional<FalhaEm<QualCampo>> validaQuarto(const Entradas& entradas, Tubo tubo, Pressao pressao);

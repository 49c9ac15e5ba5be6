#pragma once

#include "app/engine/pedido.h"

#include <QString>

#include <functional>

namespace motor {
class GeradorDePontos;
}

/// The selection engine. It reads its inputs from the database and writes its results back there.
/// A failure throws `Erro`.
class clBusRegra {
public:
    /// Makes everything inside one run, with one commit. After an error, what was written before it
    /// stays written. An operation that is called outside a run is a run of its own.
    void executa(const std::function<void()>& trabalho);

    /// Runs the simulation of an item: Performance for a base item, Selecionamento for a room.
    /// The outcome is in the tables. False for a missing item, for a room without condition rows,
    /// and for every item of a Performance or Data Sheet.
    bool fBuscaDados(int coditem);

    /// Adds a cooling point to the project's data sheet, unless it lies outside the catalogue.
    void fDataSheet(int cod_projeto, const Bloco& bloco, const Condicoes& condicoes);
    void fDeletaDados_Data_Sheet(int cod_projeto);

    /// The ordering code up to its first option.
    QString fCodigoInicial(int cod_item) const;
    QString fCodigoCompleto(int cod_item) const;

    /// The model's code, a blank and the size's code.
    QString fTamanhoSelecionado(int cod_item) const;

private:
    motor::GeradorDePontos* mGerador = nullptr; ///< Only during a run.
};

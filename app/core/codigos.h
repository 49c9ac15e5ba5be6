#pragma once

// The code sets of the database.

/// `cod_tipo`: the duty of a condition row or of a catalogue block.
enum class Tipo { Refrigeracao = 1, Aquecimento = 2 };

/// Every code but the cooling one means heating.
constexpr Tipo tipoDoCodigo(int cod_tipo)
{
    return cod_tipo == int(Tipo::Refrigeracao) ? Tipo::Refrigeracao : Tipo::Aquecimento;
}

/// `ind_tipo` of projects and items.
enum class TipoSimulacao { Nenhuma = 0, Performance = 1, Selecionamento = 2, DataSheet = 3 };

/// `cod_pressao`. The catalogue may hold further codes; all but `Heavy` are standard versions.
enum class Pressao { Nenhuma = 0, Standard = 1, Heavy = 2 };

/// `ind_calculado` of `SEL_TABELA`.
enum class OrigemDoPonto { Catalogo = 0, Interpolado = 1 };

/// `ind_informacao`: what a position adds to the ordering code.
enum class Informacao { TextoFixo = 0, Opcional = 1, Capacidade = 2, Fila = 3 };

/// `cod_tipo_item`: the quantity of a data-sheet range.
enum class TipoItem { TAgua = 1, DeltaTAgua = 2, TBS = 3, Fluxo = 4 };

/// `ID_LINGUA`.
enum class Idioma { Nenhum = 0, Portugues = 1, Ingles = 2, Espanhol = 3 };

/// The duties of a tube type.
struct Tubo {
    bool refrigeracao = false;
    bool aquecimento = false;

    bool tem(Tipo tipo) const { return tipo == Tipo::Refrigeracao ? refrigeracao : aquecimento; }
};

/*
 * Reads, adds and deletes rows of `SEL_TABELA`. The statements on a whole block share the
 * condition in `doBloco`, and the readers add their own tests to it and get their points through
 * `le`, which goes by position and not by column name.
 */
#include "app/engine/tabela.h"

#include "app/core/comando.h"

namespace motor {

namespace {

// The leading blank lets it follow a column list as well as a bare DELETE.
const QString doBloco =
    " FROM SEL_TABELA WHERE cod_capacidade = ? AND cod_tipo = ? AND cod_velocidade = ? AND cod_fila = ?";

// Has to stay below `doBloco`, since both are built at start-up in the order of their definition.
const QString pontosDoBloco = "SELECT nro_at, nro_av, nro_as, nro_au, CT, CS, PC, VZ" + doBloco;

/// The points that `sql` finds: `pontosDoBloco` with further conditions, whose values follow the block's.
std::vector<Ponto> le(const QString& sql, const Bloco& bloco, std::initializer_list<double> valores = {})
{
    // The block's values come first, in the order of the marks in `doBloco`; those of the further
    // conditions follow.
    std::vector<double> todos{double(bloco.capacidade), double(bloco.tipo), double(bloco.velocidade),
                              double(bloco.fila)};
    todos.insert(todos.end(), valores);

    std::vector<Ponto> pontos;
    Comando(sql).percorreNumeros(todos, [&](std::span<const double> n) {
        // The positions are those of the SELECT list in `pontosDoBloco`: 0 to 3 are the place, 4
        // to 7 the figures. A change to one needs the same change to the other.
        pontos.push_back({{n[0], n[1], n[2], n[3]}, {n[4], n[5], n[6], n[7]}});
    });
    return pontos;
}

} // namespace

std::vector<Ponto> fSelecionaSel_Tabela(const Bloco& bloco, const Coordenadas& onde)
{
    // The comparison is exact, so a place that differs in the last decimal finds nothing.
    static const QString noLugar =
        pontosDoBloco + " AND nro_at = ? AND nro_av = ? AND nro_as = ? AND nro_au = ?";
    return le(noLugar, bloco, {onde.at, onde.av, onde.as, onde.au});
}

std::vector<Ponto> pontosDoCatalogo(const Bloco& bloco)
{
    static const QString doCatalogo = pontosDoBloco + " AND ind_calculado = 0";
    return le(doCatalogo, bloco);
}

void fInsereSel_Tabela(const Bloco& bloco, const Ponto& ponto, OrigemDoPonto origem)
{
    static const QString sql = "INSERT INTO SEL_TABELA (cod_capacidade, cod_tipo, cod_velocidade, cod_fila,"
                               " nro_at, nro_av, nro_as, nro_au, CT, CS, PC, VZ, ind_calculado)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    const auto& [at, av, as, au] = ponto.onde;
    const auto& [CT, CS, PC, VZ] = ponto.desempenho;
    // `origem` ends up in `ind_calculado`, the column by which `pontosDoCatalogo` picks its rows.
    Comando(sql).executa(
        {bloco.capacidade, bloco.tipo, bloco.velocidade, bloco.fila, at, av, as, au, CT, CS, PC, VZ, origem});
}

void fApagaTabela(const Bloco& bloco)
{
    Comando("DELETE" + doBloco).executa({bloco.capacidade, bloco.tipo, bloco.velocidade, bloco.fila});
}

Recordset fSelecionaSel_Projeto_Item_Tipo(int velocidade, int fila, const Ponto& ponto)
{
    const auto& [at, av, as, au] = ponto.onde;
    const auto& [CT, CS, PC, VZ] = ponto.desempenho;
    // Each test holds when the given value is 0 or equals the column: a CT of 2500 keeps the rows
    // with just that CT, a CT of 0 keeps them all.
    return Comando("SELECT * FROM SEL_TABELA WHERE ? IN (0, cod_velocidade) AND ? IN (0, cod_fila)"
                   " AND ? IN (0, nro_at) AND ? IN (0, nro_av) AND ? IN (0, nro_as) AND ? IN (0, nro_au)"
                   " AND ? IN (0, CT) AND ? IN (0, CS) AND ? IN (0, PC) AND ? IN (0, VZ)")
        .consulta({velocidade, fila, at, av, as, au, CT, CS, PC, VZ});
}

} // namespace motor

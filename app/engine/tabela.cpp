#include "app/engine/tabela.h"

#include "app/core/comando.h"

#include <QSqlQuery>

namespace {

const QString doBloco =
    " FROM SEL_TABELA WHERE cod_capacidade = ? AND cod_tipo = ? AND cod_velocidade = ? AND cod_fila = ?";
const QString pontosDoBloco = "SELECT nro_at, nro_av, nro_as, nro_au, CT, CS, PC, VZ" + doBloco;

struct Consulta {
    QString sql;
    std::vector<Eixo> fixos;
};

/// In the order of `Recorte`.
const Consulta consultas[] = {
    {pontosDoBloco + " AND nro_at = ? AND nro_av = ? AND nro_as = ? AND nro_au = ? LIMIT 1",
     {&Coordenadas::at, &Coordenadas::av, &Coordenadas::as, &Coordenadas::au}},
    {pontosDoBloco + " AND nro_at = ? AND nro_as = ? AND nro_au = ? ORDER BY nro_av",
     {&Coordenadas::at, &Coordenadas::as, &Coordenadas::au}},
    {pontosDoBloco + " AND nro_as = ? AND nro_au = ? ORDER BY nro_at, nro_av",
     {&Coordenadas::as, &Coordenadas::au}},
    {pontosDoBloco + " AND nro_at = ? AND nro_av = ? ORDER BY nro_as, nro_au",
     {&Coordenadas::at, &Coordenadas::av}},
};

Valores chaveDe(const Bloco& bloco)
{
    return {bloco.capacidade, bloco.tipo, bloco.velocidade, bloco.fila};
}

template <typename QuatroReais>
QuatroReais le(const QSqlQuery& linha, int coluna)
{
    const auto real = [&](int i) { return linha.value(coluna + i).toDouble(); };
    return {real(0), real(1), real(2), real(3)};
}

} // namespace

std::vector<Ponto> fSelecionaSel_Tabela(const Bloco& bloco, Recorte recorte, const Coordenadas& onde)
{
    const Consulta& consulta = consultas[int(recorte)];
    Valores valores = chaveDe(bloco);
    for (const Eixo eixo : consulta.fixos)
        valores.push_back(onde.*eixo);

    std::vector<Ponto> pontos;
    Comando(consulta.sql).percorre(valores, [&](const QSqlQuery& linha) {
        pontos.push_back({le<Coordenadas>(linha, 0), le<Desempenho>(linha, 4)});
    });
    return pontos;
}

std::vector<Coordenadas> coordenadasDoCatalogo(const Bloco& bloco)
{
    std::vector<Coordenadas> lugares;
    Comando("SELECT nro_at, nro_av, nro_as, nro_au" + doBloco + " AND ind_calculado = 0")
        .percorre(chaveDe(bloco),
                  [&](const QSqlQuery& linha) { lugares.push_back(le<Coordenadas>(linha, 0)); });
    return lugares;
}

void fInsereSel_Tabela(const Bloco& bloco, const Ponto& ponto)
{
    static const QString sql = "INSERT INTO SEL_TABELA (cod_capacidade, cod_tipo, cod_velocidade, cod_fila,"
                               " nro_at, nro_av, nro_as, nro_au, CT, CS, PC, VZ, ind_calculado)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)";
    const auto& [at, av, as, au] = ponto.onde;
    const auto& [CT, CS, PC, VZ] = ponto.desempenho;
    Comando(sql).executa(
        {bloco.capacidade, bloco.tipo, bloco.velocidade, bloco.fila, at, av, as, au, CT, CS, PC, VZ});
}

Recordset fSelecionaSel_Projeto_Item_Tipo(int velocidade, int fila, const Ponto& ponto)
{
    const auto& [at, av, as, au] = ponto.onde;
    const auto& [CT, CS, PC, VZ] = ponto.desempenho;
    return Comando("SELECT * FROM SEL_TABELA WHERE ? IN (0, cod_velocidade) AND ? IN (0, cod_fila)"
                   " AND ? IN (0, nro_at) AND ? IN (0, nro_av) AND ? IN (0, nro_as) AND ? IN (0, nro_au)"
                   " AND ? IN (0, CT) AND ? IN (0, CS) AND ? IN (0, PC) AND ? IN (0, VZ)")
        .consulta({velocidade, fila, at, av, as, au, CT, CS, PC, VZ});
}

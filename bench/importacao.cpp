// A whole import, from the file on, against inserting its points in one transaction.

#include "app/shell/catalogue/importacao.h"
#include "app/core/pastas.h"
#include "bench/medida.h"
#include "bench/piso.h"
#include "tests/support/banco_de_teste.h"
#include "tests/support/xls_de_teste.h"

namespace {

/// Cooling, with ten values along each of the four conditions.
xls::Tabela dezMilPontos()
{
    // Two heading rows for the air, then four rows for each of 100 water conditions, 402 in all.
    // Each starts with four blank cells, and each air condition appends a column.
    xls::Tabela tabela(2 + 4 * 100, {"", "", "", ""});
    for (int ar = 0; ar < 100; ++ar) {
        // The tens and units of the counter give the two conditions: `ar` 37 makes 25 and 19.9,
        // and `agua` 37 makes 7 and 6.5. No pair repeats.
        tabela[0] << 22 + ar / 10;
        tabela[1] << 15 + ar % 10 * 0.7;
        for (int agua = 0; agua < 100; ++agua) {
            const int linha = 2 + 4 * agua;
            tabela[linha][0] = 4 + agua / 10;
            tabela[linha][1] = 3 + agua % 10 * 0.5;
            const double CT = 6000 + 17.3 * ar - 23.9 * agua;
            // The four results of one point go one below the other, in the same column.
            for (int i = 0; const double resultado : {CT, 0.72 * CT, CT / 210, CT / 18000})
                tabela[linha + i++] << resultado;
        }
    }
    return tabela;
}

Medida importa()
{
    Medida medida;
    Linhas pontos;
    {
        // The inner block ends this database before the reference opens its own; only `pontos`
        // outlives it.
        BancoDeTeste banco;
        const QString arquivo = banco.pasta() + "/pontos.xls";
        gravaArquivo(arquivo, xls::arquivo(dezMilPontos()));
        // Only the import is timed, not the making of the file.
        medida.tempo = cronometra([&] { fImportaPlanilha(arquivo, {4, Tipo::Refrigeracao, 3, 3}); });
        pontos = linhasDaConsulta(
            "SELECT * FROM SEL_TABELA"
            " WHERE cod_capacidade = 4 AND cod_tipo = 1 AND cod_velocidade = 3 AND cod_fila = 3"
            " ORDER BY rowid");
    }
    // 100 air by 100 water conditions, with the four results of a point in one row.
    if (pontos.size() != 10'000)
        throw Erro("Points were lost.");

    BancoDeTeste banco;
    // The reference inserts the very rows that the import wrote, in their order, into a fresh
    // database.
    medida.referencia = tempoDoPiso({{insercao("SEL_TABELA", 13), pontos}});
    return medida;
}

const Casos casos{{"import: 10,000 points", {.vezes = 3}, importa}};

} // namespace

#include "app/engine/heavy.h"

#include "app/core/comando.h"
#include "platform/erro.h"

#include <cmath>

namespace motor {

namespace {

/// The factor table keeps those of a three-row coil under other rows.
int filaDosFatores(int fila, int capacidade)
{
    if (fila != 3)
        return fila;
    return capacidade == 3 ? 2 : 1;
}

std::optional<Desempenho> fatoresDe(const Item& item, int capacidade)
{
    if (!item.perdaDeCarga) {
        throw Erro(QString("A unidade %1 não tem pressão estática.").arg(item.nroquarto),
                   Erro::UsoInvalidoDeNulo);
    }
    return fSelecionaSel_Fator_Heavy(*item.perdaDeCarga, capacidade, filaDosFatores(item.fila, capacidade),
                                     item.velocidade);
}

TamanhoAvaliado corrigida(TamanhoAvaliado escolha, const Desempenho& fatores)
{
    for (auto& [tipo, ponto] : escolha.pontos) {
        for (const auto grandeza : grandezas)
            ponto.desempenho.*grandeza = simples(ponto.desempenho.*grandeza * fatores.*grandeza);
    }
    return escolha;
}

bool disponivel(const Item& item, int capacidade)
{
    return !Comando("SELECT 1 FROM SEL_CAPACIDADE_FREQUENCIA"
                    " WHERE cod_capacidade = ? AND cod_frequencia = ? AND cod_pressao = ?")
                .consulta({capacidade, item.frequencia, Pressao::Heavy})
                .empty();
}

/// The model's next smaller size when the correction does not reduce the capacity, else the next larger.
std::optional<int> capacidadeVizinha(int capacidade, double fatorCT)
{
    const QString lado =
        fatorCT >= 1 ? "V.ordem < A.ordem ORDER BY V.ordem DESC" : "V.ordem > A.ordem ORDER BY V.ordem";
    const auto vizinha = primeira(
        Comando("SELECT V.cod_capacidade FROM SEL_CAPACIDADE A JOIN SEL_CAPACIDADE V USING (cod_modelo)"
                " WHERE A.cod_capacidade = ? AND " +
                lado + " LIMIT 1")
            .consulta({capacidade}));
    return vizinha ? vizinha->opcional<int>("cod_capacidade") : std::nullopt;
}

/// Empty also when the neighbour has no factors, or cannot be rated for all the room's duties.
std::optional<TamanhoAvaliado> vizinhaCorrigida(GeradorDePontos& gerador, const Quarto& quarto,
                                                int capacidade, double fatorCT)
{
    const std::optional<int> vizinha = capacidadeVizinha(capacidade, fatorCT);
    const auto fatores = vizinha ? fatoresDe(quarto.item, *vizinha) : std::nullopt;
    const auto escolha =
        fatores ? quarto.avalia(gerador, *vizinha, Quarto::Exigencias::Ignoradas) : std::nullopt;
    return escolha ? std::optional(corrigida(*escolha, *fatores)) : std::nullopt;
}

float distancia(const TamanhoAvaliado& escolha, float exigido)
{
    return std::abs(exigido - float(escolha.pontos.at(Tipo::Refrigeracao).desempenho.CT));
}

} // namespace

std::optional<Desempenho> fSelecionaSel_Fator_Heavy(float perdaDeCarga, int capacidade, int fila,
                                                    int velocidade)
{
    const QString pressao = perdaDeCarga == 0 ? "perda_carga >= ?" : "perda_carga = ?";
    const auto linha = primeira(
        Comando("SELECT fator_CT, fator_CS, fator_PC, fator_VZ FROM SEL_FATOR_HEAVY WHERE " + pressao +
                " AND cod_capacidade = ? AND cod_fila = ? AND cod_velocidade = ?"
                " ORDER BY perda_carga LIMIT 1")
            .consulta({perdaDeCarga, capacidade, fila, velocidade}));
    if (!linha)
        return {};
    const auto fator = [&](const char* campo) {
        if ((*linha)[campo].isNull())
            throw Erro(QString("Falta o %1 na tabela SEL_FATOR_HEAVY.").arg(campo), Erro::UsoInvalidoDeNulo);
        return linha->real(campo);
    };
    return Desempenho{fator("fator_CT"), fator("fator_CS"), fator("fator_PC"), fator("fator_VZ")};
}

std::optional<TamanhoAvaliado> fCalculoHeavy(GeradorDePontos& gerador, const Quarto& quarto,
                                             const TamanhoAvaliado& escolha)
{
    const auto fatores = fatoresDe(quarto.item, escolha.capacidade);
    if (!fatores)
        return escolha;
    const TamanhoAvaliado atual = corrigida(escolha, *fatores);

    // Only a required cooling capacity looks at the neighbour. Every room, heating alone too, needs a
    // size that is made in the heavy version at its frequency.
    std::vector<TamanhoAvaliado> candidatas{atual};
    const LinhaDeCondicoes& linha = quarto.linhas.front();
    if (const float exigido = linha.CT_INFORMADO; linha.tipo == Tipo::Refrigeracao && exigido != 0) {
        if (const auto vizinha = vizinhaCorrigida(gerador, quarto, atual.capacidade, fatores->CT)) {
            const bool maisPerto = distancia(*vizinha, exigido) < distancia(atual, exigido);
            candidatas.insert(maisPerto ? candidatas.begin() : candidatas.end(), *vizinha);
        }
    }
    for (const TamanhoAvaliado& candidata : candidatas) {
        if (disponivel(quarto.item, candidata.capacidade))
            return candidata;
    }
    return {};
}

} // namespace motor

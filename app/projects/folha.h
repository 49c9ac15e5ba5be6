#pragma once

#include "app/core/projeto.h"
#include "app/projects/intervalos.h"

#include <array>

/// A size or a fan speed, with its description as stored.
struct ItemDoCatalogo {
    int chave;
    QString descricao;
};

/// The model's sizes between two places of the catalogue order, in that order.
std::vector<ItemDoCatalogo> leCapacidadesEntre(const Projeto& projeto, int ordemIni, int ordemFim);
std::vector<ItemDoCatalogo> leVelocidades(const Intervalos& intervalos);

/// A data sheet in memory, as the rows that grid and report both show. It has a block for each size and
/// fan speed; in a block, a group of rows for each water temperature and delta or flow; and a column
/// for each dry bulb.
class Folha {
public:
    /// The rows of a group, in their order.
    enum Quantidade { CT, CS, PC, Delta };
    static constexpr std::array nomes{"CT", "CS", "PC", "Delta"};

    struct Fileira {
        enum class Papel { Titulo, Cabecalho, Resultado } papel;
        int bloco;
        int grupo = 0; ///< Within the block.
        Quantidade quantidade = CT;
    };

    /// Title, headings and groups. In floating point, which no count of a range can overflow.
    static constexpr double linhasDeUmBloco(double grupos) { return linhasDoTopo + nomes.size() * grupos; }

    /// Lays out the project's stored ranges, with every cell empty.
    Folha(const Projeto& projeto, int ordemIni, int ordemFim);

    /// Replaces the project's stored points with those of every combination.
    void sCarregaCalcula() const;

    /// Fills the cells from the stored points.
    void lePontos();

    const Intervalos& intervalos() const { return mIntervalos; }
    const std::vector<double>& tbs() const { return mTBS; }
    int blocos() const { return int(mCapacidades.size() * mVelocidades.size()); }
    int gruposPorBloco() const { return int(mTAgua.size() * mDeltasOuFluxos.size()); }
    int linhasPorBloco() const { return int(linhasDeUmBloco(gruposPorBloco())); }
    int linhas() const { return blocos() * linhasPorBloco(); }
    Fileira fileira(int linha) const;

    const ItemDoCatalogo& capacidade(int bloco) const { return mCapacidades[bloco / mVelocidades.size()]; }
    const ItemDoCatalogo& velocidade(int bloco) const { return mVelocidades[bloco % mVelocidades.size()]; }
    double tAgua(int grupo) const { return mTAgua[grupo / mDeltasOuFluxos.size()]; }

    /// What stands after the arrow: the leaving water temperature, or the flow.
    double saida(int grupo) const { return deltaOuFluxo(grupo) + (mPorDelta ? tAgua(grupo) : 0); }

    /// Empty outside the catalogue. The delta has two decimals; the others have `decimais`.
    std::optional<double> valor(const Fileira& fileira, int coluna, int decimais) const;

private:
    static constexpr int linhasDoTopo = 2;

    void sMontaVetores(const Projeto& projeto, int ordemIni, int ordemFim);
    double deltaOuFluxo(int grupo) const { return mDeltasOuFluxos[grupo % mDeltasOuFluxos.size()]; }
    size_t posicao(int bloco, int grupo, int coluna) const;

    int mCodProjeto;
    int mCodFila;
    Intervalos mIntervalos;
    bool mPorDelta;
    std::vector<ItemDoCatalogo> mCapacidades, mVelocidades;
    std::vector<double> mTBS, mTAgua, mDeltasOuFluxos;
    std::vector<std::array<std::optional<double>, nomes.size()>> mPontos;
};

#pragma once

#include "app/projects/faixa.h"
#include "app/ui/controles.h"

#include <QAbstractTableModel>

/// The translated word on the side strip, whose letters stand one under the other.
QString nomeDaFaixa(Faixa faixa);

enum class Celula {
    Leitura,   ///< A text or a number to read.
    Numero,    ///< Edited with a `Tavik`.
    Lista,     ///< Chosen with a `Dorvik`.
    Bloqueada, ///< A box of a duty that the tube does not have.
    Nenhuma,   ///< The row keeps its place, and shows nothing.
};

struct LinhaDaGrade {
    QString nome;    ///< The name of the row's boxes.
    QString legenda; ///< Already translated.
    QString unidade;
    Faixa faixa = Faixa::Nenhuma;
    Celula celula = Celula::Leitura;
    AjustesDeDecimal ajustes;
    bool obrigatoria = false;
    bool oculta = false;
    /// Says which room or size the column is, so it stays in sight while the column scrolls.
    bool identifica = false;

    bool editavel() const { return !oculta && (celula == Celula::Numero || celula == Celula::Lista); }
};

/// The cells of a screen with one column for each room or size, and one row for each quantity.
class ModeloDeUnidades : public QAbstractTableModel {
public:
    ModeloDeUnidades(std::vector<LinhaDaGrade> linhas, int unidades);

    const LinhaDaGrade& linha(int indice) const { return mLinhas[indice]; }

    /// The row of that name, which must exist.
    int indiceDe(const QString& nome) const;

    void defineTexto(int linha, int unidade, const QString& texto);

    /// Shown with two decimals. In a list row it is the key of the chosen entry.
    void defineNumero(int linha, int unidade, std::optional<double> numero);
    std::optional<double> numero(int linha, int unidade) const { return celula(linha, unidade).numero; }

    /// Offers `opcoes` with `escolha` chosen, or `senao` when the list has no such key.
    void defineOpcoes(int linha, int unidade, const Opcoes& opcoes, std::optional<double> escolha,
                      std::optional<double> senao);
    const Opcoes& opcoes(int linha, int unidade) const { return celula(linha, unidade).opcoes; }

    /// The longest text that each row holds or offers, to size the columns without measuring every cell.
    const QStringList& textosMaisLongos() const { return mMaisLongos; }

    int rowCount(const QModelIndex& = {}) const override { return int(mLinhas.size()); }
    int columnCount(const QModelIndex& = {}) const override { return mUnidades; }
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    struct Conteudo {
        std::optional<double> numero;
        QString texto;
        Opcoes opcoes;
    };

    const Conteudo& celula(int linha, int unidade) const
    {
        return mCelulas[unidade * mLinhas.size() + linha];
    }
    Conteudo& celula(int linha, int unidade) { return mCelulas[unidade * mLinhas.size() + linha]; }
    void anota(int linha, const QString& texto);

    std::vector<LinhaDaGrade> mLinhas;
    int mUnidades;
    std::vector<Conteudo> mCelulas;
    QStringList mMaisLongos;
    QString mModelo = fTraduz("Modelo");
};

/// The key of the first entry, if there is one.
std::optional<double> primeiraChave(const Opcoes& opcoes);

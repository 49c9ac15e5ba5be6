/*
 * Holds the cells of a grid of rows by units and turns each into the text to display. A cell has a
 * number, a text or a list of options whose chosen key is the number. `defineNumero` announces its
 * change to the view, while `defineTexto` and `defineOpcoes` write silently.
 */
#include "app/ui/modelo_de_unidades.h"

#include "platform/erro.h"

#include <algorithm>

namespace {

// An empty key matches no option. The result points into `opcoes` and is valid only as long as
// that list.
const Opcao* opcaoDe(const Opcoes& opcoes, std::optional<double> chave)
{
    const auto achada =
        std::ranges::find(opcoes, chave, [](const Opcao& opcao) { return std::optional(opcao.chave); });
    return achada == opcoes.end() ? nullptr : &*achada;
}

} // namespace

QString nomeDaFaixa(Faixa faixa)
{
    // Indexed by the value of `Faixa`, so the order here must follow the enum.
    constexpr const char* nomes[] = {nullptr, "FRIO", "QUENTE", "DIM"};
    return faixa == Faixa::Nenhuma ? QString() : fTraduz(nomes[int(faixa)]);
}

std::optional<double> primeiraChave(const Opcoes& opcoes)
{
    return opcoes.isEmpty() ? std::nullopt : std::optional(opcoes.first().chave);
}

// The sizes come from `mLinhas`, as `linhas` has been moved from by then.
ModeloDeUnidades::ModeloDeUnidades(std::vector<LinhaDaGrade> linhas, int unidades)
    : mLinhas(std::move(linhas)), mUnidades(unidades), mCelulas(mLinhas.size() * unidades),
      mMaisLongos(qsizetype(mLinhas.size()))
{}

int ModeloDeUnidades::indiceDe(const QString& nome) const
{
    const auto achada = std::ranges::find(mLinhas, nome, &LinhaDaGrade::nome);
    if (achada == mLinhas.end())
        throw Erro("A grade não tem a linha " + nome + ".");
    return int(achada - mLinhas.begin());
}

void ModeloDeUnidades::anota(int linha, const QString& texto)
{
    // Length is in characters, not pixels, and a shorter text set later does not lower it.
    if (texto.size() > mMaisLongos[linha].size())
        mMaisLongos[linha] = texto;
}

void ModeloDeUnidades::defineTexto(int linha, int unidade, const QString& texto)
{
    celula(linha, unidade).texto = texto;
    anota(linha, texto);
}

void ModeloDeUnidades::defineNumero(int linha, int unidade, std::optional<double> numero)
{
    celula(linha, unidade).numero = numero;
    emit dataChanged(createIndex(linha, unidade), createIndex(linha, unidade));
}

void ModeloDeUnidades::defineOpcoes(int linha, int unidade, const Opcoes& opcoes,
                                    std::optional<double> escolha, std::optional<double> senao)
{
    // Replaces the whole cell, its text too. With keys 1 and 2, an `escolha` of 7 gives way to
    // `senao`, which is stored unchecked; if it is not in the list either, the cell shows empty.
    celula(linha, unidade) = {.numero = opcaoDe(opcoes, escolha) ? escolha : senao, .opcoes = opcoes};
    for (const Opcao& opcao : opcoes)
        anota(linha, opcao.descricao);
}

QVariant ModeloDeUnidades::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid() || papel != Qt::DisplayRole)
        return {};
    const LinhaDaGrade& daLinha = linha(indice.row());
    const Conteudo& conteudo = celula(indice.row(), indice.column());
    if (daLinha.celula == Celula::Lista) {
        const Opcao* opcao = opcaoDe(conteudo.opcoes, conteudo.numero);
        return opcao ? opcao->descricao : QString();
    }
    // A number hides the text of its cell.
    return conteudo.numero ? textoFixo(*conteudo.numero, 2, daLinha.ajustes.cMilhar) : conteudo.texto;
}

QVariant ModeloDeUnidades::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (papel != Qt::DisplayRole)
        return {};
    // The grid also asks for the section after the last, to measure the widest heading, so `secao`
    // may equal the number of units.
    return orientacao == Qt::Horizontal ? mModelo + QString::number(secao + 1) : linha(secao).legenda;
}

#include "app/conditions/sel_selecionamento.h"

#include "app/ui/auxiliares.h"
#include "app/ui/nomes_das_telas.h"

namespace {

/// Where a room's values stand in its column: the rows of `camposDeEntrada`, then the lists, each found
/// by the name of its boxes.
struct Linhas {
    explicit Linhas(const ModeloDeUnidades& modelo)
        : velocidade(modelo.indiceDe(caixaDoQuarto(QualCampo::Velocidade))),
          pressao(modelo.indiceDe(caixaDoQuarto(QualCampo::PressaoExterna))),
          frequencia(modelo.indiceDe(caixaDoQuarto(QualCampo::Frequencia)))
    {
        for (const CampoDeEntrada& campo : camposDeEntrada)
            campos.push_back(modelo.indiceDe(campo.caixaDoQuarto));
    }

    std::vector<int> campos; ///< In the order of `camposDeEntrada`.
    int velocidade, pressao, frequencia;
};

std::vector<LinhaDaGrade> linhasDe(const Projeto& projeto)
{
    const bool heavy = projeto.pressao == Pressao::Heavy;
    std::vector<LinhaDaGrade> linhas;
    for (const CampoDeEntrada& campo : camposDeEntrada) {
        const bool capacidade = !campo.caixaPadrao;
        linhas.push_back({
            .nome = campo.caixaDoQuarto,
            .legenda = traduzLegenda(campo.legenda),
            .unidade = campo.unidade,
            .faixa = faixaDe(campo.tipo),
            .celula = projeto.funcoes.tem(campo.tipo) ? Celula::Numero : Celula::Bloqueada,
            .ajustes =
                capacidade
                    ? AjustesDeDecimal{.MaxLength = 8, .cMilhar = Milhar::SemSeparador, .amarela = true}
                    : AjustesDeDecimal{},
            .obrigatoria = campo.obrigatorio,
            .oculta = heavy && capacidade && campo.tipo == Tipo::Aquecimento,
        });
    }
    const auto lista = [&](const char* nome, const char* legenda, const char* unidade, bool visivel) {
        linhas.push_back({.nome = nome,
                          .legenda = traduzLegenda(legenda),
                          .unidade = unidade,
                          .celula = Celula::Lista,
                          .oculta = !visivel});
    };
    lista(caixaDoQuarto(QualCampo::Velocidade), "Vel Ventilador:", "", true);
    lista(caixaDoQuarto(QualCampo::PressaoExterna), "Pressão Estática :", "mm ca", heavy);
    lista(caixaDoQuarto(QualCampo::Frequencia), "Freqüência :", "Hz", heavy);
    return linhas;
}

std::unique_ptr<ModeloDeUnidades> sMontaColunas(const Projeto& projeto,
                                                const std::vector<CondicoesDoItem>& quartos)
{
    const Opcoes velocidades = opcoesDeVelocidade();
    const Opcoes pressoes = opcoesDePressaoExterna();
    const Opcoes frequencias = opcoesDeFrequencia();

    auto modelo = std::make_unique<ModeloDeUnidades>(linhasDe(projeto), int(quartos.size()));
    const Linhas linhas(*modelo);
    for (int quarto = 0; quarto < modelo->columnCount(); ++quarto) {
        const Entradas& entradas = quartos[quarto].entradas;
        for (size_t i = 0; const CampoDeEntrada& campo : camposDeEntrada)
            modelo->defineNumero(linhas.campos[i++], quarto, entradas.de(campo.tipo).*campo.valor);
        modelo->defineOpcoes(linhas.velocidade, quarto, velocidades, entradas.velocidade,
                             primeiraChave(velocidades));
        modelo->defineOpcoes(linhas.pressao, quarto, pressoes, entradas.perdaDeCarga,
                             primeiraChave(pressoes));
        modelo->defineOpcoes(linhas.frequencia, quarto, frequencias, entradas.frequencia, std::nullopt);
    }
    return modelo;
}

} // namespace

selSelecionamento::selSelecionamento(PilhaDeTelas& pilha)
    : Passo(pilha, {.caixaDeCarga = true}),
      mGrade(new GradeDeUnidades(1350, GradeDeUnidades::Cabecalho::Modelos))
{
    corpo()->addWidget(mGrade, 1);
    corpo()->addWidget(nota("Os campos em amarelo podem ser preenchidos"));
    corpo()->addWidget(notaDeObrigatorios());
    corpo()->addStretch();
    connect(mGrade, &GradeDeUnidades::LostFocus, this,
            [this](int linha, int quarto) { protegido([&] { celulaDeixada(linha, quarto); }); });
}

void selSelecionamento::carrega()
{
    mQuartos = sCarregaDadosQuartos(projeto());
    mGrade->mostra(sMontaColunas(projeto(), mQuartos));
}

/// Heating takes either the difference or the flow. Cooling may hold both, and the flow then decides.
void selSelecionamento::celulaDeixada(int linha, int quarto)
{
    ModeloDeUnidades& modelo = *mGrade->modelo();
    const int delta = modelo.indiceDe(caixaDoQuarto(QualCampo::DeltaQuente));
    const int fluxo = modelo.indiceDe(caixaDoQuarto(QualCampo::FluxoQuente));
    // A run by flow stores the difference beside it. Merely passing through that pair chooses neither.
    const EntradasDoTipo& lidas = mQuartos[quarto].entradas.quente;
    if (modelo.numero(delta, quarto) == lidas.delta && modelo.numero(fluxo, quarto) == lidas.fluxo)
        return;
    if ((linha == delta || linha == fluxo) && modelo.numero(linha, quarto))
        modelo.defineNumero(linha == delta ? fluxo : delta, quarto, std::nullopt);
}

void selSelecionamento::leColunas()
{
    const ModeloDeUnidades& modelo = *mGrade->modelo();
    const Linhas linhas(modelo);
    for (int quarto = 0; quarto < modelo.columnCount(); ++quarto) {
        Entradas& entradas = mQuartos[quarto].entradas;
        for (size_t i = 0; const CampoDeEntrada& campo : camposDeEntrada)
            entradas.de(campo.tipo).*campo.valor = modelo.numero(linhas.campos[i++], quarto);
        entradas.velocidade = modelo.numero(linhas.velocidade, quarto);
        entradas.perdaDeCarga = modelo.numero(linhas.pressao, quarto);
        entradas.frequencia = modelo.numero(linhas.frequencia, quarto);
    }
}

bool selSelecionamento::fValidaCampos()
{
    for (int quarto = 0; quarto < int(mQuartos.size()); ++quarto) {
        if (const auto falha =
                validaQuarto(mQuartos[quarto].entradas, projeto().funcoes, projeto().pressao)) {
            const int linha = mGrade->modelo()->indiceDe(caixaDoQuarto(*falha->campo));
            mGrade->rolaAte(linha, quarto);
            avisa(this, falha->mensagem);
            mGrade->edita(linha, quarto);
            return false;
        }
    }
    return true;
}

void selSelecionamento::proximo()
{
    leColunas();
    if (!fValidaCampos())
        return;
    fGravaDadosQuartos(projeto(), mQuartos);
    vaiPara(telas::SelSeqSelecionamento);
}

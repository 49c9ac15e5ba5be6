/*
 * Lets the user edit the conditions of the rooms in a grid of one column per room and one row per
 * field. carrega reads the rooms into mQuartos and builds the grid; leColunas turns the grid into
 * a second list, which proximo checks and then saves beside mQuartos. mQuartos therefore stays as
 * loaded, and celulaDeixada compares with it too. Building, reading and validating all find a row
 * through linhaDe.
 */
#include "app/conditions/sel_selecionamento.h"

#include "app/ui/auxiliares.h"
#include "app/ui/nomes_das_telas.h"

namespace {

/// The grid holds a row for each box in the order of `QualCampo`: those of `camposDeEntrada`, then those
/// of `listasDeEntrada`.
constexpr int linhaDe(QualCampo qual)
{
    // The cast works only while the enumerators count up from 0 in the order of the rows. A field
    // added to either table needs its enumerator at the same place, or values would land in
    // another row.
    return int(qual);
}

// Rows that do not apply are hidden or blocked, not left out, since leaving one out would shift
// the rows after it away from their QualCampo.
std::vector<LinhaDaGrade> linhasDe(const Projeto& projeto)
{
    const bool heavy = projeto.pressao == Pressao::Heavy;
    std::vector<LinhaDaGrade> linhas;
    for (const CampoDeEntrada& campo : camposDeEntrada) {
        // A field with no box on the defaults screen counts as a capacity. In the heavy version
        // the heating one is hidden, though it keeps its row number.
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
    for (const ListaDeEntrada& lista : listasDeEntrada) {
        linhas.push_back({.nome = lista.caixaDoQuarto,
                          .legenda = traduzLegenda(lista.legendaDoQuarto),
                          .unidade = lista.unidade,
                          .celula = Celula::Lista,
                          .oculta = lista.soHeavy && !heavy});
    }
    return linhas;
}

std::unique_ptr<ModeloDeUnidades> sMontaColunas(const Projeto& projeto,
                                                const std::vector<CondicoesDoItem>& quartos)
{
    const Opcoes velocidades = opcoesDeVelocidade();
    const Opcoes pressoes = opcoesDePressaoExterna();
    const Opcoes frequencias = opcoesDeFrequencia();

    auto modelo = std::make_unique<ModeloDeUnidades>(linhasDe(projeto), int(quartos.size()));
    for (int quarto = 0; quarto < modelo->columnCount(); ++quarto) {
        const Entradas& entradas = quartos[quarto].entradas;
        for (const CampoDeEntrada& campo : camposDeEntrada)
            modelo->defineNumero(linhaDe(campo.qual), quarto, entradas.de(campo.tipo).*campo.valor);
        modelo->defineOpcoes(linhaDe(QualCampo::Velocidade), quarto, velocidades, entradas.velocidade,
                             primeiraChave(velocidades));
        modelo->defineOpcoes(linhaDe(QualCampo::PressaoExterna), quarto, pressoes, entradas.perdaDeCarga,
                             primeiraChave(pressoes));
        // Speed and pressure pass their first key along, while frequency passes none. validaQuarto
        // refuses a heavy room whose frequency is missing.
        modelo->defineOpcoes(linhaDe(QualCampo::Frequencia), quarto, frequencias, entradas.frequencia,
                             std::nullopt);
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
    // Qt does not support exceptions that leave a slot, so the handler runs inside protegido.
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
    const int delta = linhaDe(QualCampo::DeltaQuente);
    const int fluxo = linhaDe(QualCampo::FluxoQuente);
    // A run by flow stores the difference beside it. Merely passing through that pair chooses neither.
    const EntradasDoTipo& lidas = mQuartos[quarto].entradas.quente;
    if (modelo.numero(delta, quarto) == lidas.delta && modelo.numero(fluxo, quarto) == lidas.fluxo)
        return;
    // Say the file held a difference of 5 and a flow of 800. Typing 900 as the flow makes the pair
    // differ, and leaving that cell empties the difference. Clearing a cell empties nothing else,
    // so the other value survives.
    if ((linha == delta || linha == fluxo) && modelo.numero(linha, quarto))
        modelo.defineNumero(linha == delta ? fluxo : delta, quarto, std::nullopt);
}

std::vector<CondicoesDoItem> selSelecionamento::leColunas() const
{
    const ModeloDeUnidades& modelo = *mGrade->modelo();
    // Starting from a copy keeps whatever a CondicoesDoItem holds beside entradas, and the order
    // of the rooms, as loaded.
    std::vector<CondicoesDoItem> quartos = mQuartos;
    for (int quarto = 0; quarto < modelo.columnCount(); ++quarto) {
        Entradas& entradas = quartos[quarto].entradas;
        for (const CampoDeEntrada& campo : camposDeEntrada)
            entradas.de(campo.tipo).*campo.valor = modelo.numero(linhaDe(campo.qual), quarto);
        entradas.velocidade = modelo.numero(linhaDe(QualCampo::Velocidade), quarto);
        entradas.perdaDeCarga = modelo.numero(linhaDe(QualCampo::PressaoExterna), quarto);
        entradas.frequencia = modelo.numero(linhaDe(QualCampo::Frequencia), quarto);
    }
    return quartos;
}

// Stops at the first room with a fault, so the user meets one message at a time and later rooms
// wait for the next attempt. An empty list passes.
bool selSelecionamento::fValidaCampos(const std::vector<CondicoesDoItem>& quartos)
{
    for (int quarto = 0; quarto < int(quartos.size()); ++quarto) {
        const auto falha = validaQuarto(quartos[quarto].entradas, projeto().funcoes, projeto().pressao);
        if (!falha)
            continue;
        // The room's box is brought into view before the message, and edited after it.
        const std::optional<int> linha = falha->campo ? std::optional(linhaDe(*falha->campo)) : std::nullopt;
        // A fault need not name a field; then only the message appears.
        if (linha)
            mGrade->rolaAte(*linha, quarto);
        avisa(this, falha->mensagem);
        if (linha)
            mGrade->edita(*linha, quarto);
        return false;
    }
    return true;
}

void selSelecionamento::proximo()
{
    // One reading serves both the check and the save, so what is stored is what was checked.
    const std::vector<CondicoesDoItem> quartos = leColunas();
    if (!fValidaCampos(quartos))
        return;
    fGravaDadosQuartos(projeto(), mQuartos, quartos);
    vaiDepoisDeGravar([&] { vaiPara(telas::SelSeqSelecionamento); });
}

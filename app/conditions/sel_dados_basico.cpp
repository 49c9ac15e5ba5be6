/*
 * Shows a project's default conditions in one table, checks them and stores them. The constructor
 * builds the boxes and files each in mCaixaDe, where proximo finds the box of a refused field.
 * carrega fills them and keeps what it read in mLidos; proximo hands that back beside the new
 * values when it saves, so carrega has to run first.
 */
#include "app/conditions/sel_dados_basico.h"

#include "app/ui/estilo.h"
#include "app/ui/nomes_das_telas.h"
#include "app/ui/tabela_de_campos.h"

#include <QCheckBox>

namespace {

constexpr double pressaoExternaPadrao = 8;

/// A duty takes either the difference or the flow: leaving one filled empties the other.
void alterna(CaixaDeTexto* deixada, CaixaDeTexto* outra)
{
    // Leaving an empty box changes nothing, so the value in the other one survives.
    trata(deixada, &CaixaDeTexto::LostFocus, [=] {
        if (!deixada->vazia())
            outra->limpa();
    });
}

} // namespace

SelDadosBasico::SelDadosBasico(PilhaDeTelas& pilha)
    : Passo(pilha, {.traduzNome = true}), mTabela(new TabelaDeCampos({"Valores default"})),
      chkResetaUnidade(new QCheckBox("Aplicar em todos?"))
{
    corpo()->addSpacing(8);
    corpo()->addWidget(mTabela, 0, Qt::AlignHCenter);
    montaBloco(Tipo::Refrigeracao);
    montaBloco(Tipo::Aquecimento);
    cbovelocidade = poeLista(QualCampo::Velocidade);
    cboPerda_carga = poeLista(QualCampo::PressaoExterna);
    cboFrequencia = poeLista(QualCampo::Frequencia);
    mTabela->fechaBloco(Faixa::Nenhuma);

    chkResetaUnidade->setObjectName("chkResetaUnidade");
    chkResetaUnidade->setLayoutDirection(Qt::RightToLeft); // The box stands right of its caption.
    chkResetaUnidade->setText(chkResetaUnidade->text() + QChar(0x200E)); // And the "?" stays at the end.
    poeEmNegrito(chkResetaUnidade);
    corpo()->addWidget(chkResetaUnidade, 0, Qt::AlignHCenter);
    corpo()->addWidget(notaDeObrigatorios(), 0, Qt::AlignHCenter);
    corpo()->addStretch();
}

// Adds the rows of one duty, skipping the fields that have no default box. In camposDeEntrada the
// difference of a duty must come before its flow: delta is null until its own row is made, and
// both alterna calls need it.
void SelDadosBasico::montaBloco(Tipo tipo)
{
    CaixaDeTexto* delta = nullptr;
    for (const CampoDeEntrada& campo : camposDeEntrada) {
        if (campo.tipo != tipo || !campo.caixaPadrao)
            continue;
        auto* caixa = new CaixaDeTexto(campo.caixaPadrao, AjustesDeDecimal{.cAutoTab = campo.autoTab});
        mTabela->linha(campo.legenda, campo.unidade, {caixa}, campo.obrigatorio ? "*" : "");
        mCaixas.emplace_back(campo, caixa);
        mCaixaDe[campo.qual] = caixa;
        if (campo.valor == &EntradasDoTipo::delta) {
            delta = caixa;
        } else if (campo.valor == &EntradasDoTipo::fluxo) {
            alterna(delta, caixa);
            alterna(caixa, delta);
        }
    }
    mTabela->fechaBloco(faixaDe(tipo));
}

Combo* SelDadosBasico::poeLista(QualCampo qual)
{
    const ListaDeEntrada& lista = listaDeEntrada(qual);
    auto* combo = new Combo(lista.caixaPadrao);
    mCaixaDe[qual] = combo;
    mTabela->linha(lista.legendaPadrao, lista.unidade, {combo});
    // The whole row is collected, so that carrega can hide it together with its list.
    if (lista.soHeavy)
        mSoHeavy += mTabela->linhaDe(combo);
    return combo;
}

void SelDadosBasico::carrega()
{
    mLidos = sCarregaValoresDefault(projeto());
    const Entradas& gravadas = mLidos.base;
    for (const auto& [campo, caixa] : mCaixas) {
        // A duty that the tube type lacks still shows its stored values, but locked and disabled.
        // entradas reads those boxes like the others.
        const bool aplicavel = projeto().funcoes.tem(campo.tipo);
        caixa->setValue(gravadas.de(campo.tipo).*campo.valor);
        caixa->setLocked(!aplicavel);
        for (QWidget* parte : mTabela->linhaDe(caixa))
            parte->setEnabled(aplicavel);
    }

    // The lists have to be filled before Encontrar can look for a key in them.
    sCarregaCombo(cbovelocidade, opcoesDeVelocidade());
    sCarregaCombo(cboPerda_carga, opcoesDePressaoExterna());
    sCarregaCombo(cboFrequencia, opcoesDeFrequencia());
    cbovelocidade->Encontrar(gravadas.velocidade.value_or(0));
    // Null and zero both fall back to 8: a stored 12 looks for 12, a stored 0 for 8. The
    // dereference is reached only when a value exists.
    cboPerda_carga->Encontrar(gravadas.perdaDeCarga.value_or(0) != 0 ? *gravadas.perdaDeCarga
                                                                     : pressaoExternaPadrao);
    cboFrequencia->Encontrar(gravadas.frequencia.value_or(0));

    for (QWidget* parte : mSoHeavy)
        parte->setVisible(projeto().pressao == Pressao::Heavy);
    chkResetaUnidade->setVisible(projeto().tipo == TipoSimulacao::Selecionamento);
}

Entradas SelDadosBasico::entradas() const
{
    const QVariant pressaoExterna = cboPerda_carga->CR();
    Entradas entradas{.velocidade = cbovelocidade->chave(),
                      .perdaDeCarga =
                          pressaoExterna.isValid() ? std::optional(pressaoExterna.toDouble()) : std::nullopt,
                      .frequencia = cboFrequencia->chave()};
    for (const auto& [campo, caixa] : mCaixas)
        entradas.de(campo.tipo).*campo.valor = caixa->Value();
    return entradas;
}

void SelDadosBasico::proximo()
{
    // The lookup throws for a field without an entry, so each field that validaPadroes can name
    // needs its box in mCaixaDe.
    const auto caixaDe = [this](QualCampo qual) { return mCaixaDe.at(qual); };
    if (!aceita(validaPadroes(entradas(), projeto().funcoes, projeto().pressao), caixaDe))
        return;
    const bool performance = projeto().tipo == TipoSimulacao::Performance;
    // A Performance writes with Alcance::Todas whatever the check box holds, as carrega hides it
    // there. A Selecionamento does so only when the box is ticked.
    fGravaValoresDefault(projeto(), mLidos, entradas(),
                         performance || chkResetaUnidade->isChecked() ? Alcance::Todas
                                                                      : Alcance::SemCondicoes);
    vaiDepoisDeGravar([&] { vaiPara(performance ? telas::SelSeqPerformance : telas::selSelecionamento); });
}

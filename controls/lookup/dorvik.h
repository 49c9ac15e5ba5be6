#pragma once

#include "controls/lookup/campo_com_lista.h"
#include "controls/lookup/consulta.h"
#include "controls/lookup/dorvik_tipos.h"

#include <QSqlDatabase>

/// The lookup control: a list of descriptions that keeps their keys, and a box with the chosen one's key.
/// Its settings and layout are in dorvik.cpp, the filling in dorvik_lista.cpp, and what the user's
/// actions set off in dorvik_selecao.cpp. It reports its errors itself, and throws none at the host.
class Dorvik : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int NroChaves MEMBER mNroChaves)
    Q_PROPERTY(int NroCaractMin MEMBER mNroCaractMin)
    Q_PROPERTY(int Comportamento MEMBER mComportamento)
    Q_PROPERTY(bool AutoTab MEMBER mAutoTab)
    Q_PROPERTY(bool PesquisaAtraves MEMBER mPesquisaAtraves)
    Q_PROPERTY(bool PreservaString MEMBER mPreservaString)
    Q_PROPERTY(bool ChaveTexto MEMBER mChaveTexto)
    Q_PROPERTY(bool VisibleTxt MEMBER mVisibleTxt WRITE setVisibleTxt)
    Q_PROPERTY(int LinhasRetornadas READ linhasRetornadas)
    Q_PROPERTY(int WidthTxt MEMBER mWidthTxt WRITE setWidthTxt)
    Q_PROPERTY(QVariant ConexaoDB READ conexaoDB WRITE setConexaoDB)
    Q_PROPERTY(QString Chave MEMBER mChave WRITE setChave)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(QString Titulo MEMBER mTitulo)
    Q_PROPERTY(QString cDescricao MEMBER mDescricao)
    Q_PROPERTY(QString cTabela MEMBER mTabela)
    Q_PROPERTY(QString cFiltro MEMBER mFiltro)
    Q_PROPERTY(QString cOrderBy MEMBER mOrderBy)
    Q_PROPERTY(uint BackColor MEMBER mBackColor WRITE setBackColor)
    Q_PROPERTY(uint BackColorTxt MEMBER mBackColorTxt WRITE setBackColorTxt)
    Q_PROPERTY(uint BackColorCmb MEMBER mBackColorCmb WRITE setBackColorCmb)
    Q_PROPERTY(bool Enabled READ habilitado WRITE setHabilitado)
    Q_PROPERTY(bool ODBC MEMBER mOdbc)
    Q_PROPERTY(QFont Font READ font WRITE setFonte)
    Q_PROPERTY(uint ForeColor MEMBER mForeColor WRITE setForeColor)
    Q_PROPERTY(bool SeVazioAbreAoEnter MEMBER mSeVazioAbreAoEnter)

public:
    explicit Dorvik(QWidget* pai);
    ~Dorvik() override;

    /// Selects the entry with that first key. A dynamic list takes an SQL condition instead.
    Q_INVOKABLE void Encontrar(const QVariant& filtro);
    /// A key column of the selected entry; invalid when there is none.
    Q_INVOKABLE QVariant CR(int index) const;
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void Requery();
    Q_INVOKABLE void SelecionaPrimeiro();
    /// `dados` holds the keys and then the description, separated by tabs.
    Q_INVOKABLE void AddItem(const QVariant& dados);
    Q_INVOKABLE void RemoveAll();
    Q_INVOKABLE void ShowAboutBox();
    Q_INVOKABLE void ReadProperties(const PropertyBag& ajustes);
    Q_INVOKABLE void WriteProperties(PropertyBag& ajustes) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Selecao();
    void AoLimpar();
    /// A colour, the font or `Enabled` was set.
    void PropertyChanged(const QString& nome);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    enum class Foco { Fica, Avanca };
    static constexpr int nenhuma = CampoComLista::nenhuma;

    // Settings and layout.
    Comportamento comportamento() const { return static_cast<Comportamento>(mComportamento); }
    bool habilitado() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void setHabilitado(bool habilitado);
    void setFonte(const QFont& fonte);
    void setBackColor(uint cor) { mudaCor(mBackColor, cor, "BackColor"); }
    void setBackColorTxt(uint cor) { mudaCor(mBackColorTxt, cor, "BackColorTxt"); }
    void setBackColorCmb(uint cor) { mudaCor(mBackColorCmb, cor, "BackColorCmb"); }
    void setForeColor(uint cor) { mudaCor(mForeColor, cor, "ForeColor"); }
    void mudaCor(uint& ajuste, uint cor, const QString& nome);
    void aplicaCores();

    template <typename Eu, typename Visita>
    static void paraCadaAjuste(Eu& eu, Visita visita);
    void setChave(const QString& chave);
    void setVisibleTxt(bool visivel);
    void setWidthTxt(int twips);
    int larguraDaChave() const;
    void posiciona();

    // Filling the list.
    int linhasRetornadas() const { return mCmbFk->count(); }
    QVariant conexaoDB() const { return QVariant::fromValue(mConexao); }
    void setConexaoDB(const QVariant& conexao);
    Origem origem() const;
    bool carrega(const Sql& condicao = {});
    void acrescenta(const Entrada& entrada);
    void esvaziaLista();
    void pPesquisaDinamica(const QString& texto, std::optional<double> numero);
    void ofereceResultado(Foco foco);
    void avisa(const QString& texto);

    // Selecting.
    QString text() const { return mCmbFk->currentText(); }
    void setText(const QString& texto);
    void conectaCampo();
    void aoEditar();
    void aoTeclarEnter();
    void aoTeclarEnterNaLista(int linha);
    void aoTeclarTabNaLista(int linha, bool adiante);
    void aoFecharLista();
    void aoDeixar();
    void pesquisa(const QString& texto);
    bool chavesDigitaveis() const;
    std::optional<double> numeroNasDescricoes(const QString& texto) const;
    std::optional<int> entradaQueMostra(const QString& texto) const;
    void pesquisaNumero(double numero);
    void abreNoTexto();
    void poeNoTexto();
    void abreLista();
    void naoEncontrou(const QString& procurado);
    void mostra(int linha);
    void seleciona(int linha, Foco foco);
    void esqueceSelecao();
    void limpaSelecao();
    void avanca();
    void moveFoco(bool adiante);

    InstanciaViva mViva;
    CampoComLista* mCmbFk;
    QLineEdit* mTxtFk;

    // The settings get their defaults from paraCadaAjuste().
    int mComportamento = 0;
    int mNroChaves = 0;
    int mNroCaractMin = 0;
    int mWidthTxt = 0;
    uint mBackColor = 0;
    uint mBackColorTxt = 0;
    uint mBackColorCmb = 0;
    uint mForeColor = 0;
    bool mAutoTab = false;
    bool mPesquisaAtraves = false;
    bool mPreservaString = false;
    bool mChaveTexto = false;
    bool mSeVazioAbreAoEnter = false;
    bool mOdbc = false;
    bool mVisibleTxt = false;
    QString mChave;
    QString mCodigo;
    QString mDescricao;
    QString mTabela;
    QString mFiltro;
    QString mOrderBy;
    QString mTitulo;

    QSqlDatabase mConexao;
    TabelaDeChaves mChaves;
    /// The field holds typing that Enter has not confirmed.
    bool mDigitou = false;
    /// The entry that the host knows as the choice; the open list may be showing another.
    int mConfirmada = nenhuma;
};

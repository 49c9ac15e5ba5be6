#pragma once

#include "controls/textbox/caixa.h"
#include "controls/textbox/tavik_tipos.h"

#include <QFrame>
#include <QPixmap>

/// The data-entry box for a text, an integer or a decimal number. Hosts reach it by member name.
/// A number shows plain while the box has the focus, and formatted when it has not.
class Tavik : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QVariant Text READ text WRITE setText)
    Q_PROPERTY(uint BackColor MEMBER mBackColor WRITE setBackColor)
    Q_PROPERTY(QFont Font READ font WRITE setFonte)
    Q_PROPERTY(bool cNegativo MEMBER mNegativo WRITE setNegativo)
    Q_PROPERTY(uint ForeColor MEMBER mForeColor WRITE setForeColor)
    Q_PROPERTY(int cNumDecimais MEMBER mNumDecimais WRITE setNumDecimais)
    Q_PROPERTY(tFoco cFoco MEMBER mFoco WRITE setFoco)
    Q_PROPERTY(QString PasswordChar MEMBER mPasswordChar WRITE setPasswordChar)
    Q_PROPERTY(QString cToolTip MEMBER mToolTip WRITE setDica)
    Q_PROPERTY(bool cMilhar MEMBER mMilhar WRITE setMilhar)
    Q_PROPERTY(int MaxLength MEMBER mMaxLength WRITE setMaxLength)
    Q_PROPERTY(bool cEspacoUnico MEMBER mEspacoUnico WRITE setEspacoUnico)
    Q_PROPERTY(bool cAutoTab MEMBER mAutoTab WRITE setAutoTab)
    Q_PROPERTY(bool MultiLine MEMBER mMultiLine WRITE setMultiLine)
    Q_PROPERTY(QVariant Value READ value WRITE setValue USER true)
    Q_PROPERTY(tCase cCase MEMBER mCase WRITE setCase)
    Q_PROPERTY(tTipo cTipo MEMBER mTipo WRITE setTipo)
    Q_PROPERTY(bool Locked MEMBER mLocked WRITE setLocked)
    Q_PROPERTY(bool Enabled READ habilitado WRITE setHabilitado)
    // moc takes only ASCII names, so these two properties lose the accents of the settings behind them.
    // The settings keep theirs, "cTextoNumérico" and "cTxtNumEspaços": hosts store a box's settings and
    // hand them back under those names, and `PropertyChanged` reports them so.
    Q_PROPERTY(bool cTextoNumerico MEMBER mTextoNumerico WRITE setTextoNumerico)
    Q_PROPERTY(bool cTxtNumEspacos MEMBER mTxtNumEspacos WRITE setTxtNumEspacos)
    Q_PROPERTY(QPixmap MouseIcon MEMBER mMouseIcon WRITE setMouseIcon)
    Q_PROPERTY(tMouse MousePointer MEMBER mMousePointer WRITE setMousePointer)
    Q_PROPERTY(QVariant Size MEMBER mSize WRITE setSize DESIGNABLE false)
    Q_PROPERTY(QVariant Iniciais READ iniciais WRITE setIniciais DESIGNABLE false)
    Q_PROPERTY(bool Nulo MEMBER mNulo WRITE setNulo DESIGNABLE false)
    Q_PROPERTY(bool cPermiteNulo MEMBER mPermiteNulo WRITE setPermiteNulo)
    Q_PROPERTY(QVariant Criptografado READ criptografado WRITE setCriptografado DESIGNABLE false)

    Q_CLASSINFO("DefaultProperty", "Value")
    Q_CLASSINFO("Text", "Returns/sets the text contained in the control.")
    Q_CLASSINFO("BackColor",
                "Returns/sets the background color used to display text and graphics in an object.")
    Q_CLASSINFO("Font", "Returns a Font object.")
    Q_CLASSINFO("ForeColor",
                "Returns/sets the foreground color used to display text and graphics in an object.")
    Q_CLASSINFO("Locked", "Determines whether a control can be edited.")
    Q_CLASSINFO(
        "Enabled",
        "Returns/sets a value that determines whether an object can respond to user-generated events.")
    Q_CLASSINFO("MouseIcon", "Sets a custom mouse icon.")
    Q_CLASSINFO("MousePointer",
                "Returns/sets the type of mouse pointer displayed when over part of an object.")

public:
    explicit Tavik(QWidget* pai);
    ~Tavik() override;

    Q_INVOKABLE void ShowAboutBox();
    Q_INVOKABLE QString Decriptografa(const QString&) const { return {}; }
    /// Ends the edit in progress and brings back the text from before it. Inside `InicioEdicao`, a veto.
    Q_INVOKABLE void CancelarEdicao();

    Q_INVOKABLE void ReadProperties(const PropertyBag& ajustes);
    Q_INVOKABLE void WriteProperties(PropertyBag& ajustes);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void InicioEdicao();
    /// Esc while no edit is in progress.
    void CancelouEdicao();
    void Click();
    void DblClick();
    /// The host may put another code in place of the key or the character; 0 drops it.
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int Shift);
    /// Positions are in twips.
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void Change();
    void aoENTER();
    /// A change made by an editing key; `Change` comes for every change.
    void Mudou();

    /// Tells the container that a setting was written.
    void PropertyChanged(const QString& nome);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    static constexpr int alturaMinima = 315;
    static constexpr int maximoDeDecimais = 10;

    // Properties and looks: tavik.cpp
    template <typename Valor>
    void guarda(Valor& ajuste, const Valor& valor, const char* nome)
    {
        ajuste = valor;
        pMostraCaixaAtiva();
        emit PropertyChanged(nome);
    }
    void setBackColor(uint cor) { guarda(mBackColor, cor, "BackColor"); }
    void setForeColor(uint cor) { guarda(mForeColor, cor, "ForeColor"); }
    void setNegativo(bool sim) { guarda(mNegativo, sim, "cNegativo"); }
    void setFoco(tFoco foco) { guarda(mFoco, foco, "cFoco"); }
    void setDica(const QString& dica) { guarda(mToolTip, dica, "cToolTip"); }
    void setMilhar(bool sim) { guarda(mMilhar, sim, "cMilhar"); }
    void setMaxLength(int limite) { guarda(mMaxLength, limite, "MaxLength"); }
    void setAutoTab(bool sim) { guarda(mAutoTab, sim, "cAutoTab"); }
    void setCase(tCase caixa) { guarda(mCase, caixa, "cCase"); }
    void setLocked(bool sim) { guarda(mLocked, sim, "Locked"); }
    void setTextoNumerico(bool sim) { guarda(mTextoNumerico, sim, "cTextoNumérico"); }
    void setTxtNumEspacos(bool sim) { guarda(mTxtNumEspacos, sim, "cTxtNumEspaços"); }
    void setMouseIcon(const QPixmap& figura) { guarda(mMouseIcon, figura, "MouseIcon"); }
    void setMousePointer(tMouse ponteiro) { guarda(mMousePointer, tMouse(qint16(ponteiro)), "MousePointer"); }
    void setSize(const QVariant& tamanho) { guarda(mSize, tamanho, "Size"); }
    void setNulo(bool sim) { guarda(mNulo, sim, "Nulo"); }
    void setPermiteNulo(bool sim) { guarda(mPermiteNulo, sim, "cPermiteNulo"); }
    void setNumDecimais(int decimais);
    void setPasswordChar(const QString& mascara);
    void setEspacoUnico(bool sim);
    void setMultiLine(bool sim);
    void setTipo(tTipo tipo);
    void setFonte(const QFont& fonte);
    bool habilitado() const;
    void setHabilitado(bool sim);
    QVariant iniciais() const;
    void setIniciais(const QVariant&);
    QVariant criptografado() const;
    void setCriptografado(const QVariant& valor);
    bool numerico() const { return mTipo != tTipo::tvTexto; }
    bool emDesenho() const;
    void pMostraCaixaAtiva();
    void trocaCaixa(bool multiLine);
    void aplicaCores();

    // Stored settings: tavik_ajustes.cpp
    template <typename Eu, typename Visita>
    static void paraCadaAjuste(Eu& eu, Visita visita);

    // Text and value: tavik_valor.cpp
    QString text() const { return mCaixa->trecho().texto; }
    void setText(const QVariant& valor);
    QVariant value() const;
    void setValue(const QVariant& valor);
    int decimaisMostrados() const;
    void atribui(const QString& texto);
    bool atribuiNumero(std::optional<double> numero);
    bool cabeNaCaixa(double numero) const;
    void pFormataNumero(std::optional<double> numero);
    bool pAtualizaValor();
    void mostra(const QString& texto);
    void textoMudou();

    // Keyboard: tavik_teclado.cpp
    Regras regras() const;
    bool teclaDesceu(const QKeyEvent& evento);
    bool executaTecla(const QKeyEvent& evento);
    void teclaSubiu(const QKeyEvent& evento);
    bool recebeComposicao(const QInputMethodEvent& evento);
    void digita(const QString& caracteres);
    char32_t trataCaractere(char32_t digitado);
    void cola(const QString& colado);
    void colaNumero(const QString& colado);
    void inverteSinal();
    void saiPeloTeclado();
    bool iniciaEdicao();
    void restauraTexto();

    // Focus and mouse: tavik_eventos.cpp
    void recebeFoco(Qt::FocusReason motivo);
    void confereSaida();
    void marcaAoEntrar();
    void trataMouse(const QMouseEvent& evento);

    InstanciaViva mInstancia;
    Caixa* mCaixa = nullptr;
    QString mNomeControle;

    // The stored settings; paraCadaAjuste() has their defaults.
    tCase mCase;
    tTipo mTipo;
    tFoco mFoco;
    tMouse mMousePointer;
    int mNumDecimais, mMaxLength, mBorderStyle;
    uint mBackColor, mForeColor;
    bool mMilhar, mEspacoUnico, mAutoTab, mMultiLine, mNegativo, mLocked, mTextoNumerico, mTxtNumEspacos,
        mNulo, mPermiteNulo;
    QString mPasswordChar, mToolTip;
    QPixmap mMouseIcon;
    QVariant mValue, mSize, mIniciais, mCriptografado;

    QString mTextoAnterior;
    int mUltimaTecla = 0; ///< 0 until a key goes down after the focus came.
    bool mEditando = false;
    bool mApagouTudo = false;
    bool mComFoco = false;
    bool mIgnoraAutoTab = false;
    bool mEntrouPeloMouse = false;
    bool mCliqueSimples = false;
};

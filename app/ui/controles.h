#pragma once

// The program's side of the two control libraries: each class creates its control by identity, and
// turns typed calls into late-bound ones.

#include "app/projects/opcao.h"
#include "platform/componente.h"
#include "platform/numeros.h"

#include <QWidget>

/// The members of a control reached by their names, as its library is loaded at run time and never
/// linked. A name that the control lacks, or arguments that its method does not take, throw `Erro`:
/// a misspelt name must fail where it is used, not quietly do nothing.
namespace porNome {

[[noreturn]] void semMembro(const QObject* controle, const char* membro);

template <typename... Argumentos>
void chama(QObject* controle, const char* metodo, Argumentos... argumentos)
{
    if (!QMetaObject::invokeMethod(controle, metodo, argumentos...))
        semMembro(controle, metodo);
}

QVariant le(const QObject* controle, const char* propriedade);
void escreve(QObject* controle, const char* propriedade, const QVariant& valor);

/// Passes a signal of the control on as a signal of `destino`, both given with `SIGNAL()`.
void repassa(QObject* controle, const char* sinal, QObject* destino, const char* nosso);

} // namespace porNome

/// The place of one control on a screen. It has the control's name, and tells when the user leaves it.
class Controle : public QWidget {
    Q_OBJECT
signals:
    /// Not when the whole window loses the desktop's focus.
    void LostFocus();

protected:
    Controle(const QString& nome, const ClasseDeControle& classe, const PropertyBag& ajustes);
    ~Controle() override;

    QWidget* const mControle;

private:
    bool mComFoco = false;
    QMetaObject::Connection mVigiaDoFoco;
};

struct AjustesDeTexto {
    int MaxLength = 0;
    bool MultiLine = false;
};

struct AjustesDeInteiro {
    int MaxLength = 0;
};

/// Two decimals, in navy. The defaults are those of a temperature or a flow.
struct AjustesDeDecimal {
    int MaxLength = 4;
    Milhar cMilhar = Milhar::ComSeparador;
    bool cAutoTab = false;
    bool amarela = false;
};

/// A `Tavik`. Letter case stays as typed.
class CaixaDeTexto : public Controle {
    Q_OBJECT
public:
    CaixaDeTexto(const QString& nome, const AjustesDeTexto& ajustes);
    CaixaDeTexto(const QString& nome, const AjustesDeInteiro& ajustes);
    CaixaDeTexto(const QString& nome, const AjustesDeDecimal& ajustes);

    QString Text() const;
    bool vazia() const { return Text().trimmed().isEmpty(); }

    /// The number of a numeric box, if it holds one.
    std::optional<double> Value() const;

    void setValue(const QString& texto);
    void setValue(std::optional<double> numero);
    void limpa() { setValue(QString()); }

    int MaxLength() const;

    /// Selects the text of a single-line box, so that typing replaces it.
    void marcaTudo();

    /// A locked box is greyed, and the focus skips it.
    void setLocked(bool bloqueada);

signals:
    void Change();

private:
    CaixaDeTexto(const QString& nome, PropertyBag ajustes, int MaxLength);
};

/// What a static lookup lists. `chave` may name several columns.
struct AjustesDeTabela {
    QString tabela;
    QString chave;
    QString descricao;
    QString ordem; ///< Empty orders by the description.
    QString filtro;
};

/// A `Dorvik`, with its key box hidden.
class Combo : public Controle {
    Q_OBJECT
public:
    /// To be filled by `sCarregaCombo`.
    explicit Combo(const QString& nome);

    /// Lists a table of `adoCon`, at once.
    Combo(const QString& nome, const AjustesDeTabela& ajustes);

    /// A key column of the selected entry; invalid when none is selected.
    QVariant CR(int index = 0) const;

    /// The same for a whole-number column.
    std::optional<int> chave(int index = 0) const;

    QString Text() const;

    /// Lists the table again under another condition, with nothing selected.
    void Requery(const QString& cFiltro);

    /// Selects the entry with that key; without one, the selection stays.
    void Encontrar(const QVariant& chave);

    void SelecionaPrimeiro();
    void AddItem(const Opcao& opcao);
    void Clear();
    void RemoveAll();
    void abreLista();

signals:
    void Selecao();
    void AoLimpar();

private:
    Combo(const QString& nome, PropertyBag ajustes, int comportamento);
};

/// Replaces the entries of the lookup, and selects the first.
void sCarregaCombo(Combo* combo, const Opcoes& opcoes);

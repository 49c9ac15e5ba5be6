#include "controls/lookup/tabela_de_chaves.h"

#include "platform/erro.h"
#include "platform/numeros.h"

namespace {

/// Whole numbers never pass through floating point, where neighbouring large keys would merge.
QVariant numeroOuTexto(const QString& campo)
{
    bool eInteiro = false;
    if (const qlonglong inteiro = campo.toLongLong(&eInteiro); eInteiro)
        return inteiro;
    if (const auto numero = leNumeroComQualquerMarca(campo))
        return *numero;
    return campo;
}

bool mesmoTexto(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return false;
    if (comoReal(a) || comoReal(b))
        return comoTexto(a).replace(u',', u'.') == comoTexto(b).replace(u',', u'.');
    return comoTexto(a) == comoTexto(b);
}

} // namespace

Entrada leEntrada(const QString& dados, int nroChaves, bool chaveTexto)
{
    const QStringList campos = dados.split(u'\t');
    if (campos.size() <= nroChaves)
        throw Erro("Faltam tabulações entre as chaves e a descrição.");

    Entrada entrada{.descricao = campos.sliced(nroChaves).join(u'\t').trimmed()};
    for (const QString& campo : campos.first(nroChaves))
        entrada.chaves << (chaveTexto ? campo.trimmed() : numeroOuTexto(campo.trimmed()));
    return entrada;
}

std::optional<int> TabelaDeChaves::procuraTexto(const QVariant& valor, int inicio) const
{
    for (int linha = inicio; linha < mLinhas.size(); ++linha) {
        if (mesmoTexto(chave(linha), valor))
            return linha;
    }
    return {};
}

std::optional<int> TabelaDeChaves::procuraNumero(double numero) const
{
    for (int linha = 0; linha < mLinhas.size(); ++linha) {
        if (leNumeroComQualquerMarca(chave(linha).toString()) == numero)
            return linha;
    }
    return {};
}

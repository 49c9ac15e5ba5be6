#include "app/shell/catalogue/conteiner_xls.h"

#include <QFile>
#include <QScopeGuard>
#include <QtEndian>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>

#include <map>
#include <memory>

namespace {

// Ten thousand points take under 1 MB.
constexpr qint64 tamanhoMaximo = 32 << 20;
constexpr QByteArrayView assinatura = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

template <typename Objeto>
auto comDono(Objeto* objeto)
{
    return std::unique_ptr<Objeto, void (*)(void*)>(objeto, g_object_unref);
}

QByteArray conteudoDe(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Erro("Não foi possível abrir o arquivo: " + arquivo.errorString(), Erro::Arquivo);
    if (arquivo.peek(assinatura.size()) != assinatura)
        throw erroDe(Recusa::OutroFormato);
    if (arquivo.size() > tamanhoMaximo)
        throw erroDe(Recusa::GrandeDemais);
    return arquivo.readAll();
}

/// The root of the container's directory has no siblings. libgsf leaks any that a damaged file gives it.
bool raizEstaSozinha(const QByteArray& conteudo)
{
    constexpr int cabecalho = 512, bitsDoSetor = 30, setorDaRaiz = 48, irmaos = 68;
    if (conteudo.size() < cabecalho)
        return false;
    const auto bits = qFromLittleEndian<quint16>(conteudo.data() + bitsDoSetor);
    const qint64 setor = qFromLittleEndian<quint32>(conteudo.data() + setorDaRaiz);
    return (bits == 9 || bits == 12) &&
           conteudo.mid(((setor + 1) << bits) + irmaos, 8) == QByteArray(8, '\xFF');
}

} // namespace

Erro erroDe(Recusa recusa)
{
    static const std::map<Recusa, QString> mensagens = {
        {Recusa::OutroFormato, "O arquivo não está no formato Excel 97-2003 (.xls). Salve-o nesse formato."},
        {Recusa::FormatoAntigo, "O arquivo está num formato antigo. Salve-o como Excel 97-2003 (.xls)."},
        {Recusa::Protegida, "O arquivo está protegido por senha. Salve uma cópia sem a proteção."},
        {Recusa::Danificada, "O arquivo está danificado ou incompleto."},
        {Recusa::GrandeDemais, "O arquivo é grande demais. Salve a planilha sozinha em outro arquivo."},
        {Recusa::SemPlanilha, "O arquivo não contém nenhuma planilha."},
    };
    return Erro(mensagens.at(recusa), Erro::Arquivo);
}

QByteArray registrosDoXls(const QString& caminho)
{
    const QByteArray conteudo = conteudoDe(caminho);
    if (!raizEstaSozinha(conteudo))
        throw erroDe(Recusa::Danificada);

    // libgsf also logs the damage it meets, under several domains; the Erro says all that a user needs.
    const GLogFunc anterior =
        g_log_set_default_handler([](const char*, GLogLevelFlags, const char*, void*) {}, nullptr);
    const auto restaura = qScopeGuard([&] { g_log_set_default_handler(anterior, nullptr); });

    const auto memoria = comDono(
        gsf_input_memory_new(reinterpret_cast<const guint8*>(conteudo.data()), conteudo.size(), false));
    const auto conteiner = comDono(gsf_infile_msole_new(memoria.get(), nullptr));
    if (!conteiner)
        throw erroDe(Recusa::Danificada);
    const auto abre = [&](const char* nome) {
        return comDono(gsf_infile_child_by_name(conteiner.get(), nome));
    };

    const auto fluxo = abre("Workbook");
    if (!fluxo) {
        throw erroDe(abre("Book")               ? Recusa::FormatoAntigo
                     : abre("EncryptedPackage") ? Recusa::Protegida
                                                : Recusa::OutroFormato);
    }
    const gsf_off_t tamanho = gsf_input_size(fluxo.get());
    if (tamanho <= 0 || tamanho > conteudo.size())
        throw erroDe(Recusa::Danificada);
    QByteArray registros(tamanho, '\0');
    if (!gsf_input_read(fluxo.get(), tamanho, reinterpret_cast<guint8*>(registros.data())))
        throw erroDe(Recusa::Danificada);
    return registros;
}

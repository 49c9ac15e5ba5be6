/*
 * Takes the stream of workbook records out of an .xls file. The file is read into memory once its
 * signature and size pass, Diretorio checks the directory chain that libgsf would otherwise follow
 * unchecked, and only then does libgsf open the container and copy out the stream. The libgsf
 * functions are resolved on first use and shared by later imports. Failures leave as an Erro,
 * those about the file's content through erroDe.
 */
#include "app/shell/catalogue/conteiner_xls.h"

#include <QFile>
#include <QLibrary>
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

/// What the reader calls of libgsf and the libraries under it. They are loaded at the first import,
/// not at every start-up, to which they would add a tenth.
struct Gsf {
    decltype(&g_log_set_default_handler) logSetDefaultHandler;
    decltype(&g_object_unref) objectUnref;
    decltype(&gsf_input_memory_new) inputMemoryNew;
    decltype(&gsf_infile_msole_new) infileMsoleNew;
    decltype(&gsf_infile_child_by_name) infileChildByName;
    decltype(&gsf_input_size) inputSize;
    decltype(&gsf_input_read) inputRead;
};

const Gsf& gsf()
{
    // The static is filled once. If the lambda throws, it stays unset, so the next import tries to
    // load the library again. QLibrary does not unload when it is destroyed, so the pointers
    // outlive the local object.
    static const Gsf funcoes = [] {
        QLibrary biblioteca(GSF_BIBLIOTECA);
        if (!biblioteca.load())
            throw Erro("Não foi possível carregar a biblioteca de planilhas: " + biblioteca.errorString());
        // Funcao is deduced from the field, so each pointer gets the type that the libgsf or GLib
        // header declares.
        const auto resolve = [&]<typename Funcao>(Funcao& funcao, const char* nome) {
            funcao = reinterpret_cast<Funcao>(biblioteca.resolve(nome));
            if (!funcao)
                throw Erro(QString("A biblioteca de planilhas não tem %1.").arg(nome));
        };
        Gsf lidas;
        resolve(lidas.logSetDefaultHandler, "g_log_set_default_handler");
        resolve(lidas.objectUnref, "g_object_unref");
        resolve(lidas.inputMemoryNew, "gsf_input_memory_new");
        resolve(lidas.infileMsoleNew, "gsf_infile_msole_new");
        resolve(lidas.infileChildByName, "gsf_infile_child_by_name");
        resolve(lidas.inputSize, "gsf_input_size");
        resolve(lidas.inputRead, "gsf_input_read");
        return lidas;
    }();
    return funcoes;
}

template <typename Objeto>
auto comDono(Objeto* objeto)
{
    // unique_ptr does not call its deleter on null, so a failed libgsf call can be wrapped too and
    // tested afterwards.
    return std::unique_ptr<Objeto, void (*)(void*)>(objeto, gsf().objectUnref);
}

QByteArray conteudoDe(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Erro("Não foi possível abrir o arquivo: " + arquivo.errorString(), Erro::Arquivo);
    // Peeking leaves the position at the start, so readAll still returns the signature. A file
    // shorter than the signature fails this comparison as well.
    if (arquivo.peek(assinatura.size()) != assinatura)
        throw erroDe(Motivo::OutroFormato);
    if (arquivo.size() > tamanhoMaximo)
        throw erroDe(Motivo::GrandeDemais);
    return arquivo.readAll();
}

/// The container's directory, as far as it must be checked before libgsf reads it.
class Diretorio {
public:
    explicit Diretorio(const QByteArray& conteudo) : mConteudo(conteudo) {}

    // The sector size is checked first, as the other two tests shift by mBits: 9 means sectors of
    // 512 bytes, 12 means 4096.
    bool seguro() const { return (mBits == 9 || mBits == 12) && raizEstaSozinha() && curto(); }

private:
    // Places in the header. The allocation table chains the sectors; the header lists that table's
    // first sectors, and a chain of extensions lists the rest.
    enum {
        BitsDoSetor = 30,
        PrimeiroSetor = 48,
        PrimeiraExtensao = 68,
        Extensoes = 72,
        SetoresDaTabela = 76
    };
    static constexpr qint64 fimDaCadeia = 0xFFFFFFFE, livre = 0xFFFFFFFF;

    qint64 palavra(qint64 lugar) const
    {
        // A place past the end reads as a free sector, so a damaged number cannot lead outside the
        // buffer.
        return lugar + 4 <= mConteudo.size() ? qFromLittleEndian<quint32>(mConteudo.data() + lugar) : livre;
    }

    // The header takes the room of one sector, hence the + 1: with 512-byte sectors, word 17 of
    // sector 2 is at 3 * 512 + 68 = 1604.
    qint64 palavra(qint64 setor, qint64 indice) const { return palavra(((setor + 1) << mBits) + 4 * indice); }

    /// libgsf leaks any siblings that a damaged file gives the root.
    bool raizEstaSozinha() const
    {
        constexpr int irmaoAnterior = 17, irmaoSeguinte = 18;
        const qint64 setor = palavra(PrimeiroSetor);
        return palavra(setor, irmaoAnterior) == livre && palavra(setor, irmaoSeguinte) == livre;
    }

    /// libgsf recurses from entry to entry, and tens of thousands overflow the stack. A workbook has a dozen.
    bool curto() const
    {
        constexpr int maximoDeEntradas = 4096, bytesPorEntrada = 128;
        // In sectors: 4096 * 128 bytes make 1024 sectors of 512 bytes or 128 of 4096. The count
        // also ends a chain that runs in a circle, which then fails the last test.
        int restantes = maximoDeEntradas * bytesPorEntrada >> mBits;
        qint64 setor = palavra(PrimeiroSetor);
        while (restantes-- > 0 && setor << mBits < mConteudo.size())
            setor = seguinte(setor);
        return setor == fimDaCadeia;
    }

    qint64 seguinte(qint64 setor) const
    {
        constexpr int noCabecalho = 109;
        const int porSetor = 1 << (mBits - 2), porExtensao = porSetor - 1;
        // With 512-byte sectors a table sector holds 128 entries, so the successor of sector 300
        // is word 44 of table sector 2, whose number is in the header at 76 + 8 = 84.
        const qint64 ordem = setor / porSetor;
        if (ordem < noCabecalho)
            return palavra(palavra(SetoresDaTabela + 4 * ordem), setor % porSetor);
        // An extension holds 127 table sector numbers with 512-byte sectors, and its last word
        // leads to the next extension. Table sector 240 is number 131 after the header's 109: one
        // jump, then word 4.
        qint64 saltos = (ordem - noCabecalho) / porExtensao;
        if (saltos >= palavra(Extensoes))
            return livre;
        qint64 extensao = palavra(PrimeiraExtensao);
        while (saltos-- > 0)
            extensao = palavra(extensao, porExtensao);
        return palavra(palavra(extensao, (ordem - noCabecalho) % porExtensao), setor % porSetor);
    }

    const QByteArray& mConteudo;
    // The field has two bytes, but palavra reads four, hence the mask. mConteudo must stay
    // declared above, since this initialiser already reads through it.
    const int mBits = palavra(BitsDoSetor) & 0xFFFF;
};

} // namespace

Erro erroDe(Motivo motivo)
{
    // Every Motivo needs an entry here, because at() throws std::out_of_range for a missing one.
    static const std::map<Motivo, QString> mensagens = {
        {Motivo::OutroFormato, "O arquivo não está no formato Excel 97-2003 (.xls). Salve-o nesse formato."},
        {Motivo::FormatoAntigo, "O arquivo está num formato antigo. Salve-o como Excel 97-2003 (.xls)."},
        {Motivo::Protegida, "O arquivo está protegido por senha. Salve uma cópia sem a proteção."},
        {Motivo::Danificada, "O arquivo está danificado ou incompleto."},
        {Motivo::GrandeDemais, "O arquivo é grande demais. Salve a planilha sozinha em outro arquivo."},
        {Motivo::SemPlanilha, "O arquivo não contém nenhuma planilha."},
    };
    return Erro(mensagens.at(motivo), Erro::Arquivo);
}

QByteArray registrosDoXls(const QString& caminho)
{
    const QByteArray conteudo = conteudoDe(caminho);
    if (!Diretorio(conteudo).seguro())
        throw erroDe(Motivo::Danificada);

    // libgsf also logs the damage it meets, under several domains; the Erro says all that a user needs.
    const Gsf& biblioteca = gsf();
    const GLogFunc anterior =
        biblioteca.logSetDefaultHandler([](const char*, GLogLevelFlags, const char*, void*) {}, nullptr);
    // The handler is global to the process, so it is put back on every exit, exceptions included.
    // Being declared before the libgsf objects, this guard runs after they are released.
    const auto restaura = qScopeGuard([&] { biblioteca.logSetDefaultHandler(anterior, nullptr); });

    // With false, libgsf does not take over the buffer, so conteudo must outlive this object.
    const auto memoria = comDono(
        biblioteca.inputMemoryNew(reinterpret_cast<const guint8*>(conteudo.data()), conteudo.size(), false));
    const auto conteiner = comDono(biblioteca.infileMsoleNew(memoria.get(), nullptr));
    if (!conteiner)
        throw erroDe(Motivo::Danificada);
    const auto abre = [&](const char* nome) {
        return comDono(biblioteca.infileChildByName(conteiner.get(), nome));
    };

    const auto fluxo = abre("Workbook");
    if (!fluxo) {
        throw erroDe(abre("Book")               ? Motivo::FormatoAntigo
                     : abre("EncryptedPackage") ? Motivo::Protegida
                                                : Motivo::OutroFormato);
    }
    const gsf_off_t tamanho = biblioteca.inputSize(fluxo.get());
    // The size comes from the file itself. No stream is larger than the file around it, so a false
    // size is refused before memory is reserved for it.
    if (tamanho <= 0 || tamanho > conteudo.size())
        throw erroDe(Motivo::Danificada);
    QByteArray registros(tamanho, '\0');
    if (!biblioteca.inputRead(fluxo.get(), tamanho, reinterpret_cast<guint8*>(registros.data())))
        throw erroDe(Motivo::Danificada);
    return registros;
}

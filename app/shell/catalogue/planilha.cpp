#include "app/shell/catalogue/planilha.h"

#include "app/shell/catalogue/conteiner_xls.h"

#include <QStringList>
#include <QtEndian>

#include <bit>
#include <optional>
#include <utility>

namespace {

/// The records that matter here, under their names in the file format.
enum class Registro : quint16 {
    Formula = 0x0006,
    Eof = 0x000A,
    FilePass = 0x002F,
    Continue = 0x003C,
    BoundSheet = 0x0085,
    MulRk = 0x00BD,
    RString = 0x00D6,
    Sst = 0x00FC,
    LabelSst = 0x00FD,
    Number = 0x0203,
    Label = 0x0204,
    BoolErr = 0x0205,
    String = 0x0207,
    Array = 0x0221,
    Table = 0x0236,
    Rk = 0x027E,
    ShrFmla = 0x04BC,
    Bof = 0x0809,
};

enum class Secao : quint16 { Globais = 0x05, Planilha = 0x10 };

constexpr quint16 versaoExcel97 = 0x0600;
constexpr qsizetype maiorRegistro = 8224;
constexpr int ultimaColuna = 256;

void exige(bool condicao)
{
    if (!condicao)
        throw erroDe(Motivo::Danificada);
}

/// Takes so many bytes off the front. Every byte that is read passes through this check.
QByteArrayView tira(QByteArrayView& bytes, qint64 quantos)
{
    exige(quantos <= bytes.size());
    return std::exchange(bytes, bytes.sliced(quantos)).first(quantos);
}

template <typename Inteiro>
Inteiro tira(QByteArrayView& bytes)
{
    return qFromLittleEndian<Inteiro>(tira(bytes, sizeof(Inteiro)).data());
}

/// Walks the stream record by record, and reads the fields of the current one.
class Leitor {
public:
    explicit Leitor(QByteArrayView registros) : mAdiante(registros) {}

    Registro proximo()
    {
        const auto tipo = tira<quint16>(mAdiante);
        const auto tamanho = tira<quint16>(mAdiante);
        // No record has type 0: skipping a run of zeros would lose the cells that stood there.
        exige(tipo != 0 && tamanho <= maiorRegistro);
        mCampos = tira(mAdiante, tamanho);
        return Registro(tipo);
    }

    qsizetype resta() const { return mCampos.size(); }

    /// The type of the next record, which is left to be read.
    Registro seguinte() const
    {
        QByteArrayView adiante = mAdiante;
        return Registro(tira<quint16>(adiante));
    }

    template <typename Inteiro>
    Inteiro le()
    {
        continua();
        return tira<Inteiro>(mCampos);
    }

    void pula(qint64 quantos)
    {
        while (quantos > 0) {
            continua();
            quantos -= tira(mCampos, std::min<qint64>(quantos, resta())).size();
        }
    }

    QString texto()
    {
        enum Opcao { DoisBytes = 1, ComFonetica = 4, ComFormatos = 8 };
        const auto letras = le<quint16>();
        auto opcoes = le<quint8>();
        const qint64 formatos = opcoes & ComFormatos ? le<quint16>() : 0;
        const qint64 fonetica = opcoes & ComFonetica ? le<quint32>() : 0;

        QString texto;
        while (texto.size() < letras) {
            // Each continuation says anew how wide its characters are.
            if (resta() == 0)
                opcoes = le<quint8>();
            else
                texto += QChar(opcoes & DoisBytes ? le<quint16>() : le<quint8>());
        }
        pula(4 * formatos + fonetica);
        return texto;
    }

private:
    /// What does not fit in a record goes on in the next ones.
    void continua()
    {
        while (resta() == 0)
            exige(proximo() == Registro::Continue);
    }

    QByteArrayView mAdiante;
    QByteArrayView mCampos;
};

void abreSecao(Leitor& leitor, Secao secao)
{
    exige(leitor.proximo() == Registro::Bof);
    if (leitor.le<quint16>() != versaoExcel97 && secao == Secao::Globais)
        throw erroDe(Motivo::FormatoAntigo);
    exige(Secao(leitor.le<quint16>()) == secao);
}

/// A chart drawn on the sheet is a section within it, whose records hold the plotted values as cells.
void pulaSecao(Leitor& leitor)
{
    for (int abertas = 1; abertas > 0;) {
        const Registro registro = leitor.proximo();
        abertas += (registro == Registro::Bof) - (registro == Registro::Eof);
    }
}

struct Globais {
    QStringList textos;
    std::optional<quint32> inicioDaPlanilha;
};

Globais leGlobais(Leitor leitor)
{
    Globais globais;
    abreSecao(leitor, Secao::Globais);
    for (Registro registro; (registro = leitor.proximo()) != Registro::Eof;) {
        if (registro == Registro::FilePass)
            throw erroDe(Motivo::Protegida);
        if (registro == Registro::BoundSheet && !globais.inicioDaPlanilha) {
            const auto inicio = leitor.le<quint32>();
            leitor.pula(1); // Whether it is hidden.
            const bool graficoOuMacro = leitor.le<quint8>() != 0;
            if (!graficoOuMacro)
                globais.inicioDaPlanilha = inicio;
        } else if (registro == Registro::Sst) {
            leitor.pula(4); // How many cells use the texts.
            for (auto faltam = leitor.le<quint32>(); faltam > 0; --faltam)
                globais.textos << leitor.texto();
        }
    }
    return globais;
}

/// A number packed in 30 bits: an integer or the top of a double, in units or in hundredths.
double numeroCompacto(quint32 bits)
{
    const double numero = bits & 2 ? qint32(bits) >> 2 : std::bit_cast<double>(quint64(bits & ~3u) << 32);
    return bits & 1 ? numero / 100 : numero;
}

/// The text in the STRING record after a formula; none when its writer did not save one.
std::optional<QString> textoDaFormula(Leitor& leitor)
{
    // A formula that fills a range has its definition before its result.
    if (const Registro definicao = leitor.seguinte();
        definicao == Registro::ShrFmla || definicao == Registro::Array || definicao == Registro::Table)
        leitor.proximo();
    if (leitor.seguinte() != Registro::String)
        return std::nullopt;
    leitor.proximo();
    return leitor.texto();
}

CelulaDaPlanilha resultadoDaFormula(Leitor& leitor)
{
    enum Especie { Texto, Logico, Falha, TextoVazio };
    const auto bits = leitor.le<quint64>();
    if (bits == 0)
        return FormulaZerada{};
    if (bits >> 48 != 0xFFFF)
        return std::bit_cast<double>(bits);
    switch (bits & 0xFF) {
    case Texto:
        if (const auto texto = textoDaFormula(leitor); texto && !texto->isEmpty())
            return *texto;
        return FormulaSemResultado{};
    case Logico:
        return (bits >> 16 & 0xFF) != 0;
    case Falha:
        return ErroDeFormula{};
    case TextoVazio:
        return FormulaSemResultado{};
    default:
        throw erroDe(Motivo::Danificada);
    }
}

std::map<Endereco, CelulaDaPlanilha> leCelulas(Leitor leitor, const QStringList& textos)
{
    std::map<Endereco, CelulaDaPlanilha> celulas;
    const auto guarda = [&](Endereco endereco, CelulaDaPlanilha celula) {
        const size_t antes = celulas.size();
        celulas.emplace_hint(celulas.end(), endereco, std::move(celula));
        exige(celulas.size() > antes && endereco.coluna <= ultimaColuna);
    };
    const auto leEndereco = [&] { return Endereco{leitor.le<quint16>() + 1, leitor.le<quint16>() + 1}; };
    const auto leCelula = [&](auto leValor) {
        const Endereco endereco = leEndereco();
        leitor.pula(2); // Its format.
        guarda(endereco, leValor());
    };

    abreSecao(leitor, Secao::Planilha);
    for (;;) {
        switch (leitor.proximo()) {
        case Registro::Number:
            leCelula([&] { return std::bit_cast<double>(leitor.le<quint64>()); });
            break;
        case Registro::Rk:
        case Registro::MulRk: {
            Endereco endereco = leEndereco();
            do {
                leitor.pula(2); // Its format.
                guarda(endereco, numeroCompacto(leitor.le<quint32>()));
                ++endereco.coluna;
            } while (leitor.resta() > 2); // A run of numbers ends with its last column.
            exige(leitor.resta() == 0 || leitor.le<quint16>() + 1 == endereco.coluna - 1);
            break;
        }
        case Registro::LabelSst:
            leCelula([&] {
                const qint64 indice = leitor.le<quint32>();
                exige(indice < textos.size());
                return textos[indice];
            });
            break;
        case Registro::Label:
        case Registro::RString:
            leCelula([&] { return leitor.texto(); });
            break;
        case Registro::BoolErr:
            leCelula([&] {
                const bool valor = leitor.le<quint8>();
                return leitor.le<quint8>() ? CelulaDaPlanilha(ErroDeFormula{}) : CelulaDaPlanilha(valor);
            });
            break;
        case Registro::Formula:
            leCelula([&] { return resultadoDaFormula(leitor); });
            break;
        case Registro::Bof:
            pulaSecao(leitor);
            break;
        case Registro::Eof:
            return celulas;
        default:
            break;
        }
    }
}

} // namespace

QString Endereco::nome() const
{
    QString letras;
    for (int resto = coluna; resto > 0; resto = (resto - 1) / 26)
        letras.prepend(QChar(u'A' + (resto - 1) % 26));
    return letras + QString::number(linha);
}

Planilha Planilha::doArquivo(const QString& caminho)
{
    return dosRegistros(registrosDoXls(caminho));
}

Planilha Planilha::dosRegistros(QByteArrayView registros)
{
    const Globais globais = leGlobais(Leitor(registros));
    if (!globais.inicioDaPlanilha)
        throw erroDe(Motivo::SemPlanilha);
    tira(registros, *globais.inicioDaPlanilha);

    Planilha planilha;
    planilha.mCelulas = leCelulas(Leitor(registros), globais.textos);
    return planilha;
}

CelulaDaPlanilha Planilha::celula(Endereco endereco) const
{
    const auto achada = mCelulas.find(endereco);
    return achada == mCelulas.end() ? CelulaDaPlanilha() : achada->second;
}

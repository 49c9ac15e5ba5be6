#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>

#include <bit>
#include <variant>

/// Writes Excel 97-2003 workbooks, from a table of cells or record by record. Link PkgConfig::GSF to use it.
namespace xls {

inline QByteArray u16(quint16 valor)
{
    const quint16_le bytes(valor);
    return QByteArray(reinterpret_cast<const char*>(&bytes), 2);
}

inline QByteArray u32(quint32 valor)
{
    return u16(valor) + u16(valor >> 16);
}

inline QByteArray real(double valor)
{
    const auto bits = std::bit_cast<quint64>(valor);
    return u32(bits) + u32(bits >> 32);
}

inline QByteArray texto(const QString& valor)
{
    QByteArray bytes = u16(valor.size()) + '\1';
    for (QChar letra : valor)
        bytes += u16(letra.unicode());
    return bytes;
}

inline QByteArray registro(quint16 tipo, const QByteArray& campos = {})
{
    return u16(tipo) + u16(campos.size()) + campos;
}

/// A cell record in the default format. Rows and columns count from 1.
inline QByteArray celula(quint16 tipo, int linha, int coluna, const QByteArray& valor)
{
    return registro(tipo, u16(linha - 1) + u16(coluna - 1) + u16(0) + valor);
}

/// A formula cell, "=C" and its own row, with the result that its writer saved. A program that calculates
/// saves a number, a text, a logical value or an error; one that does not saves the number 0, the empty text
/// or a text that it never writes.
struct Formula {
    /// The first four are what the result says of itself when it is no number.
    enum Resultado : quint8 { Texto, Logico, Erro, TextoVazio, Numero, SemTexto };
    Resultado resultado = Numero;
    double numero = 0; ///< Also 1 for true, and an error's code.
    QString texto;
};

inline QByteArray formula(int linha, int coluna, const Formula& formula)
{
    const bool semNumero = formula.resultado != Formula::Numero;
    const auto especie = quint16(formula.resultado == Formula::SemTexto ? Formula::Texto : formula.resultado);
    const QByteArray resultado =
        semNumero ? u16(especie) + u32(quint32(formula.numero)) + u16(0xFFFF) : real(formula.numero);
    const QByteArray expressao = '\x44' + u16(linha - 1) + u16(0xC000 | 2); // A relative reference.
    const quint16 calculaSempre = 1; // What a writer that leaves no result asks of the reader.
    QByteArray registros = celula(
        0x0006, linha, coluna, resultado + u16(calculaSempre) + u32(0) + u16(expressao.size()) + expressao);
    if (formula.resultado == Formula::Texto)
        registros += registro(0x0207, texto(formula.texto));
    return registros;
}

/// An empty text leaves the cell out.
using Tabela = QList<QList<std::variant<QString, double, int, Formula>>>;

inline QByteArray celulas(const Tabela& tabela)
{
    QByteArray registros;
    for (int linha = 1; linha <= tabela.size(); ++linha) {
        int coluna = 0;
        for (const auto& valor : tabela[linha - 1]) {
            ++coluna;
            if (const auto* inteiro = std::get_if<int>(&valor))
                registros += celula(0x0203, linha, coluna, real(*inteiro));
            else if (const auto* numero = std::get_if<double>(&valor))
                registros += celula(0x0203, linha, coluna, real(*numero));
            else if (const auto* calculo = std::get_if<Formula>(&valor))
                registros += formula(linha, coluna, *calculo);
            else if (const auto& rotulo = std::get<QString>(valor); !rotulo.isEmpty())
                registros += celula(0x0204, linha, coluna, texto(rotulo));
        }
    }
    return registros;
}

enum Secao { Globais = 0x05, Planilha = 0x10, Grafico = 0x20 };

inline QByteArray secao(Secao tipo, const QByteArray& registros)
{
    return registro(0x0809, u16(0x0600) + u16(tipo) + QByteArray(12, '\0')) + registros + registro(0x000A);
}

struct Folha {
    QByteArray registros;
    Secao tipo = Planilha;
};

/// The record stream of a workbook with those sheets.
inline QByteArray pasta(const QList<Folha>& folhas, const QByteArray& globais = {})
{
    const auto aba = [](qsizetype inicio, Secao tipo, char nome) {
        return registro(0x0085, u32(inicio) + '\0' + char(tipo == Grafico ? 2 : 0) + u16(1) + nome);
    };
    const qsizetype inicio = secao(Globais, globais).size() + folhas.size() * aba(0, Planilha, 'A').size();
    QByteArray abas, corpo;
    char nome = 'A';
    for (const Folha& folha : folhas) {
        abas += aba(inicio + corpo.size(), folha.tipo, nome++);
        corpo += secao(folha.tipo, folha.registros);
    }
    return secao(Globais, abas + globais) + corpo;
}

/// The bytes of a file that holds the stream under that name.
inline QByteArray arquivo(const QByteArray& registros, const char* nome = "Workbook")
{
    GsfOutput* memoria = gsf_output_memory_new();
    GsfOutfile* conteiner = gsf_outfile_msole_new(memoria);
    GsfOutput* fluxo = gsf_outfile_new_child(conteiner, nome, false);
    gsf_output_write(fluxo, registros.size(), reinterpret_cast<const guint8*>(registros.data()));
    for (GsfOutput* saida : {fluxo, GSF_OUTPUT(conteiner)}) {
        gsf_output_close(saida);
        g_object_unref(saida);
    }
    const QByteArray bytes(
        reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memoria))),
        gsf_output_size(memoria));
    g_object_unref(memoria);
    return bytes;
}

inline QByteArray arquivo(const Tabela& tabela)
{
    return arquivo(pasta({{celulas(tabela)}}));
}

} // namespace xls

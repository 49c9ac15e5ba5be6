/*
 * Draws keys from a counter row that holds the key to be given next, inside one transaction. The
 * first draw for a table and column gives 1 and stores 2; the second gives 2 and stores 3. A null
 * or exhausted counter throws before anything is written.
 */
#include "app/core/chaves.h"

#include "app/core/contexto.h"
#include "app/core/database.h"
#include "app/core/transacao.h"

#include <limits>

int proximaChave(const QString& tabela, const QString& coluna)
{
    return comContexto(sequencia::modulo, "PROCURA_CHAVE", [&] {
        Transacao transacao;
        const Dynset contadores =
            OpenDynset(sequencia::tabela, "tabela = ? AND coluna = ?", {tabela, coluna});
        qint64 chave = 1;
        if (const auto atual = primeira(contadores.linhas)) {
            const auto contador = atual->opcional<qint64>("contador");
            if (!contador)
                throw Erro("O contador de " + tabela + " está vazio.", Erro::UsoInvalidoDeNulo);
            // A counter of 2147483647 is already refused, so the last key given is 2147483646.
            if (*contador >= std::numeric_limits<int>::max())
                throw Erro("O contador de " + tabela + " chegou ao limite.", Erro::Estouro);
            chave = *contador;
            contadores.Update(*atual, {{"contador", chave + 1}});
        } else {
            contadores.AddNew({{"tabela", tabela}, {"coluna", coluna}, {"contador", chave + 1}});
        }
        transacao.confirma();
        return int(chave);
    });
}

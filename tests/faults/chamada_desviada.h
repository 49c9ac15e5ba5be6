#pragma once

#include <QtGlobal>

#include <sqlite3.h>

#include <functional>

/// While it lives, a system call that SQLite makes goes to `desvio`, which may pass it on to the system.
/// One at a time for each signature.
template <typename Resultado, typename... Argumentos>
class ChamadaDesviada {
public:
    ChamadaDesviada(const char* nome, std::function<Resultado(Argumentos...)> desvio) : mNome(nome)
    {
        mDesvio = std::move(desvio);
        if (!mVfs->xGetSystemCall(mVfs, nome))
            qFatal("This SQLite does not call %s.", nome);
        mVfs->xSetSystemCall(mVfs, nome, reinterpret_cast<sqlite3_syscall_ptr>(chama));
    }
    ~ChamadaDesviada() { mVfs->xSetSystemCall(mVfs, mNome, nullptr); }
    Q_DISABLE_COPY_MOVE(ChamadaDesviada)

private:
    static Resultado chama(Argumentos... argumentos) { return mDesvio(argumentos...); }

    static inline std::function<Resultado(Argumentos...)> mDesvio;
    sqlite3_vfs* mVfs = sqlite3_vfs_find(nullptr);
    const char* mNome;
};

using EscritaDesviada = ChamadaDesviada<ssize_t, int, const void*, size_t, off64_t>;

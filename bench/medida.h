#pragma once

// The benchmark's harness. Every try of a case runs in a process of its own, so that its peak memory
// is its own too, and the best of a few tries is shown.

#include <QString>

#include <functional>
#include <vector>

struct Tempo {
    double segundos = 0;
    double picoEmMB = 0; ///< Of the process, up to the end of the work. 0 where the system does not tell.
};

Tempo cronometra(const std::function<void()>& trabalho);

struct Medida {
    Tempo tempo;
    double referencia = 0; ///< The seconds of the floor, or of whatever the target is a multiple of.
    QString nota;          ///< How much work it was.
};

/// Upper limits; 0 sets none.
struct Meta {
    double vezes = 0; ///< Times the reference.
    double segundos = 0;
    double picoEmMB = 150;
};

struct Caso {
    QString nome;
    Meta meta;
    std::function<Medida()> mede; ///< Opens its own `BancoDeTeste`, and throws when the work went wrong.
};

/// One constant of this type in an area's file adds its cases.
struct Casos {
    Casos(std::initializer_list<Caso> casos);
};

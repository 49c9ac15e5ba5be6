#pragma once

#include <functional>

class Tela;

/// The catalogue order of the first and of the last size of a data sheet, as the ranges screen has
/// checked them. The results run on the sizes between.
struct TamanhosDaFolha {
    int ordemIni = 0, ordemFim = 0;
};

/// Hands the sizes to the results screen when the ranges screen opens it, which knows it only by name.
std::function<void(Tela&)> entregaTamanhos(TamanhosDaFolha tamanhos);

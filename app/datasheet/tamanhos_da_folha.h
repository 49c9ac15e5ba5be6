#pragma once

/// The catalogue order of the first and of the last size of a data sheet, as the ranges screen has
/// checked them. The results run on the sizes between.
struct TamanhosDaFolha {
    int ordemIni = 0, ordemFim = 0;
};

#pragma once

class Folha;
class Pagina;

/// The sections of the data-sheet report: the ranges, and then the results.
void escreveDataSheet(Pagina& pagina, const Folha& folha);

#pragma once

class PilhaDeTelas;

/// Registers every screen under its name. Only this knows them all.
void registraTelas(PilhaDeTelas& pilha);

#pragma once

#include "app/ui/nomes_das_telas.h"
#include "app/ui/pilha_de_telas.h"

/// The main window: a banner, a pane of buttons, and the work area.
class SisPrincipal : public QWidget {
public:
    /// Reads the configuration and opens the database; throws `Erro` when that cannot be opened. While
    /// another program's lock keeps the file from being read, a small window says so.
    SisPrincipal();

    PilhaDeTelas& pilha() { return *mPilha; }

    /// Shows the window with the project list, after the login if there are users.
    /// False when the login is cancelled: the program then ends.
    bool inicia();

private:
    QWidget* criaMenu();
    void abreTela(NomeDaTela nome);
    void AbreCadImagem() { abreTela(telas::cdImagem); }
    void AbreConsImagem() { abreTela(telas::cdconsImagem); }
    void AbreImpTabelas() { abreTela(telas::prImpTabelas); }
    bool VerificaLogin();

    PilhaDeTelas* mPilha;
};

#pragma once

#include "app/ui/controles.h"

/// Makes `btnBrowse`, which asks for an existing file and puts its path into the box.
QWidget* botaoDeProcura(CaixaDeTexto* caminho);

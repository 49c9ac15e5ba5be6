#pragma once

// The two reports with a column for each unit. Both are written and opened by `geraRelatorio`.

#include "app/core/projeto.h"

class QWidget;

void sGeraRelPerformance(QWidget* tela, const Projeto& projeto);
void sGeraRelSelecionamento(QWidget* tela, const Projeto& projeto);

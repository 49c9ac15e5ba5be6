#pragma once

class QWidget;

/// Shows the control's about box, modally.
void mostraFrmAbout(QWidget* pai);

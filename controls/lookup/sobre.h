#pragma once

class QWidget;

/// The lookup library's about box; modal.
void mostraSobre(QWidget* pai);

#pragma once

/// Reads "virudizuvoz.ini" of the program folder into `vgsEmpresa`, `vgsCaminhoBase` and `vgsNomeBase`.
/// A missing or unreadable file leaves the defaults.
void sLeConfiguracao();

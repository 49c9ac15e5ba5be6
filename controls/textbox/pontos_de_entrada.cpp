/*
 * Passes the control class and the name `classeTavik` to the export macro.
 */
#include "controls/textbox/tavik.h"

EXPORTA_CONTROLE(Tavik, classeTavik)

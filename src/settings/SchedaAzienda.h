#pragma once

#include "settings/Intestazione.h"

#include <QString>

namespace vm::settings {

// One company as the companies form shows and saves it: its code, its letterhead (every field
// but the logo, which travels as a picture file) and whether it is offered in the company lists.
struct SchedaAzienda {
    QString codice;
    Intestazione intestazione; // the 20 fields besides Logo
    bool attivo = true;
    // The logo as a Windows bitmap file: on loading, the file the stored bytes were written to
    // ("" when none); on saving, the file to store ("" stores no logo).
    QString fileLogo;
};

} // namespace vm::settings

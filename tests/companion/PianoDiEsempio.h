#pragma once

#include "companion/PianoPagine.h"

namespace vm::companion::test {

// The header 50 mm, rows of 5 mm in a body of 200 mm, the footer 40 mm; the body may take the
// header's and the footer's places, which are on the first and the last page only.
inline PianoPagine::Sezioni pianoDiEsempio()
{
    PianoPagine::Sezioni s;
    s.intestazione = 50;
    s.riga = 5;
    s.corpo = 200;
    s.piePagina = 40;
    s.corpoInizioPagina = true;
    s.corpoFinePagina = true;
    return s;
}

} // namespace vm::companion::test

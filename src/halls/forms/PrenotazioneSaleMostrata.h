#pragma once

#include "shared/RecordLetto.h"

namespace vm::halls {

// The hall booking as its window holds it, for a command of the window that bills it (the
// document of the frame "Crea Documento"): the one reading the window loaded, whether the window
// holds changes not saved, and the booking as stored in its place once the command is done.
class PrenotazioneSaleMostrata
{
public:
    virtual ~PrenotazioneSaleMostrata() = default;

    // The booking as the window loaded it, read in one reading; nothing read for a new one.
    virtual const shared::RecordLetto &lettura() const = 0;
    // Whether what the window shows differs from what it loaded (the question on leaving it asks
    // about the same).
    virtual bool modificata() const = 0;
    // The booking as stored now in place of what the window shows (the reload the operator chose
    // after a refusal).
    virtual void ricarica() = 0;
    // The booking as the command's own write left it (`letto`, read inside it): what the window
    // shows and compares from now on.
    virtual void riletta(shared::RecordLetto letto) = 0;

protected:
    PrenotazioneSaleMostrata() = default;
    PrenotazioneSaleMostrata(const PrenotazioneSaleMostrata &) = default;
    PrenotazioneSaleMostrata &operator=(const PrenotazioneSaleMostrata &) = default;
};

} // namespace vm::halls

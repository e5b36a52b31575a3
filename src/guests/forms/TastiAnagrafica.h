#pragma once

// What Enter and the focus do in the boxes of a guest's registry data, the same on the guest
// record and in the guests of a booking; each form adds its own boxes around them.

#include <QComboBox>
#include <QLineEdit>

#include <utility>
#include <vector>

namespace vm::guests {

using PassiInvio = std::vector<std::pair<QObject *, QWidget *>>;

// Where Enter goes from each box: through the names to the postal code, and from the VAT number
// through the contacts, the birth and the identity document to its place of issue.
template <class Modulo>
PassiInvio invioAnagrafica(const Modulo &m)
{
    return {
        {m.RagSociale, m.Cognome},
        {m.Cognome, m.Nome},
        {m.Nome, m.Indirizzo},
        {m.Indirizzo, m.Cap},
        {m.Piva, m.CodiceFiscale},
        {m.CodiceFiscale, m.Cellulare},
        {m.Cellulare, m.Telefono},
        {m.Telefono, m.Fax},
        {m.Fax, m.Email},
        {m.Email, m.Web},
        {m.Web, m.DataNascita},
        {m.DataNascita, m.LuogoNascita},
        {m.LuogoNascita, m.ProvinciaDiNascita},
        {m.ProvinciaDiNascita, m.StatoDiNascita},
        {m.StatoDiNascita, m.Cittadinanza},
        {m.Cittadinanza, m.TipoDocumento},
        {m.TipoDocumento, m.NroDocumento},
        {m.NroDocumento, m.DataDocumento},
        {m.DataDocumento, m.LuogoDocumento},
    };
}

// Whether the box takes the focus with the caret after its last character.
template <class Modulo>
bool cursoreInFondoAnagrafica(const Modulo &m, const QObject *box)
{
    for (const QLineEdit *b : {m.CodiceAnagrafica, m.Indirizzo, m.Cellulare, m.Telefono, m.Fax, m.Email, m.Web, m.Piva,
                               m.CodiceFiscale, m.NroDocumento, m.ProvinciaDiNascita})
        if (box == b)
            return true;
    return false;
}

} // namespace vm::guests

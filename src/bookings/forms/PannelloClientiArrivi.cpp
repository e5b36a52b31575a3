// The guests tab when the booking form loads (its defaults and remembered options), and the
// arrival number of the guest: proposed, checked while typed, and keeping the guest arrived.
#include "bookings/forms/PannelloClienti.h"

#include "bookings/CampiScheda.h"
#include "bookings/NumeriArrivo.h"
#include "bookings/OpzioniScheda.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/F_Prenotazione.h"

#include "guests/forms/CampiModulo.h"
#include "shared/NumeroDigitato.h"

#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vm::bookings {

namespace {

using guests::CampiModulo;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

} // namespace

// Puts the fixed defaults in first, then the remembered options. Of the two card formats, Singolo
// is chosen only when it alone is set; with both flags or neither, Duplice is ticked.
void PannelloClienti::applicaOpzioni(const OpzioniScheda &o)
{
    Maschio->setChecked(true);
    ResidenzaItaliana->setChecked(true);
    NascitaItalia->setChecked(true);
    DocumentoItalia->setChecked(true);
    CampiModulo::impostaTesto(ResidenzaIstat, QString());
    for (QComboBox *c : {Nazione, StatoDiNascita, Cittadinanza})
        CampiModulo::impostaTesto(c, QStringLiteral("ITALIA"));
    CaricaTipoDocumento();
    // The remembered role is written before CaricaTipoAlloggiato runs, so that call already finds
    // it in the box.
    TipoDiAlloggiato->setEditText(o.tipoDiAlloggiato);
    CaricaTipoAlloggiato();
    TipoTrattamento->setEditText(o.tipoTrattamento);
    CampiModulo::impostaTesto(ListinoTrattamenti, o.listinoTrattamenti);
    CampiModulo::impostaTesto(TipoStampaSchedaNotifica, o.tipoStampaSchedaNotifica);
    (o.singolo && !o.duplice ? Singolo : Duplice)->setChecked(true);
    NonModificareDatiCliente->setChecked(o.nonModificareDatiCliente);
}

// Offers the previous arrival number first, if there is one; any answer but Yes goes on to a new
// number. The new one is worked out with the panel's own guest lines passed in, because they may
// hold numbers the booking has not saved yet.
void PannelloClienti::Command13_Click()
{
    if (!NroArrivoPrecedente.isEmpty()
        && m_ctx.dialogs.message(QString::fromUtf8(NumeriArrivo::DomandaPrecedente), Buttons::YesNo, Icon::Information) == Answer::Yes) {
        NroArrivo->setText(NroArrivoPrecedente);
        return;
    }
    // Stays without a value outside multi-company mode, which is different from passing an empty
    // company code.
    std::optional<QString> azienda;
    if (m_ctx.MultiAzienda())
        azienda = m_scheda.CodiceAzienda->text();
    NroArrivo->setText(QString::number(NumeriArrivo(m_ctx.stato, m_ctx.errori).prossimo(m_scheda.chiave(), azienda, m_righe)));
}

void PannelloClienti::NroArrivo_KeyUp()
{
    // Only a whole number is looked up: "1,5" or "1.234,50" is no arrival number 1 or 2.
    const shared::NumeroLetto numero = shared::LeggiNumeroCampo(NroArrivo->text(), QString(),
                                                                shared::RegolaNumero::numeroIntero(1, shared::kMassimoLong));
    // Text that does not read as a whole number from 1 to kMassimoLong leaves the box in its
    // current colour.
    if (!numero)
        return;
    colora(NroArrivo, NumeriArrivo(m_ctx.stato, m_ctx.errori).usato(std::int32_t(*numero.valore)) ? ColoreNroArrivoUsato
                                                                                                     : ColoreNroArrivoLibero);
}

// A guest with an arrival number cannot be unticked: the message is shown and the tick comes back.
// With an empty or zero number the box can be changed freely.
void PannelloClienti::Arrivato_MouseUp()
{
    if (CampiScheda::numero(NroArrivo->text()) == 0 || Arrivato->isChecked())
        return;
    m_ctx.dialogs.message(QString::fromUtf8(NumeriArrivo::MessaggioArrivato), Buttons::Ok, Icon::Information);
    Arrivato->setChecked(true);
}

} // namespace vm::bookings

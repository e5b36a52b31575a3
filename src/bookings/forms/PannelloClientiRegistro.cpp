// The guest panel and the guests' registry: registry persons proposed while a name is typed, a
// person loaded by choice, by code or on the offer for a name already stored, the panel written
// back into the registry when the guest is entered, and the person's registry card.
#include "bookings/forms/PannelloClienti.h"

#include "shared/forms/DomandeAltraPostazione.h"

#include "bookings/CampiScheda.h"
#include "bookings/CollegamentoRegistro.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/F_Prenotazione.h"

#include "guests/ProposteAnagrafiche.h"
#include "guests/RegistroAnagrafiche.h"
#include "guests/forms/CampiModulo.h"
#include "shared/StatoGlobale.h"

#include "ui/Dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::bookings {

namespace {

using guests::CampiModulo;
using C = CollegamentoRegistro;

} // namespace

// Fills the list of the name box being typed in and, beside it, the key list in IndiceCliente, so
// that a position in one is the same position in the other. SceltaNome depends on that match when
// it turns a chosen position into a key.
void PannelloClienti::ProposteNome(QComboBox *campo)
{
    bool &caricamento = m_scheda.CaricamentoInCorso;
    // The refill below changes combo boxes, and a change that comes back here finds the flag set
    // and returns at once. The flag belongs to the booking form, so typing proposals are also
    // skipped while another load is filling the panel.
    if (caricamento)
        return;
    caricamento = true;
    using P = guests::ProposteAnagrafiche;
    // Whatever is neither RagSociale nor Cognome counts as Nome, so the caller must pass one of
    // these three boxes.
    const P::Campo tipo = campo == RagSociale ? P::Campo::RagSociale : campo == Cognome ? P::Campo::Cognome : P::Campo::Nome;
    const auto voci = P(m_ctx.stato, m_ctx.errori).Proposte(tipo, campo->currentText());
    QStringList testi;
    QStringList chiavi;
    for (const auto &v : voci) {
        testi << v.testo;
        // A proposal without a key still takes a place, as an empty text, or the later keys would
        // slide up by one. Keys 12, 0 and 7 give "12", "" and "7".
        chiavi << (v.indice != 0 ? QString::number(v.indice) : QString());
    }
    // One key list: it runs beside the proposals of the box filled last. The link stays.
    CampiModulo::sostituisciVoci(IndiceCliente, chiavi);
    CampiModulo::sostituisciVoci(campo, testi);
    caricamento = false;
}

// Takes the position chosen in a name box and loads the person whose key stands at that position
// in IndiceCliente. A position outside the key list, such as -1, empties the key before the load.
void PannelloClienti::SceltaNome(int posizione)
{
    IndiceCliente->setEditText(posizione >= 0 && posizione < IndiceCliente->count() ? IndiceCliente->itemText(posizione) : QString());
    bool &caricamento = m_scheda.CaricamentoInCorso;
    // The load writes the name boxes too; with the flag up, ProposteNome does not answer those
    // writes with a new search that would replace the key list.
    caricamento = true;
    CaricaDatiCliente();
    caricamento = false;
}

// Sets an option pair: each button to its stored state (none stored: as it is); the one set
// later wins over the first, as setting them one by one does; with neither, the Italian one.
void PannelloClienti::impostaScelta(QRadioButton *italia, QRadioButton *estero, std::optional<bool> valoreItalia,
                                    std::optional<bool> valoreEstero)
{
    bool i = valoreItalia.value_or(italia->isChecked());
    const bool e = valoreEstero.value_or(estero->isChecked());
    // With both values stored as true the foreign button is chosen, because it is tested first;
    // with both stored as false the Italian one is. One button of the pair is therefore checked at
    // the end in every case.
    if (e)
        i = false;
    else if (!i)
        i = true;
    (i ? italia : estero)->setChecked(true);
}

// Loads the card whose key is in IndiceCliente, so callers put the key there first. Without a card
// for that key the person's fields are cleared through PulisciCampiCliente and the method ends,
// without taking a new comparison base.
void PannelloClienti::CaricaDatiCliente()
{
    const auto dati = C(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).carica(CampiScheda::numero(IndiceCliente->currentText()));
    if (!dati) {
        PulisciCampiCliente();
        return;
    }
    const auto &t = dati->testi;
    CodiceAnagrafica->setText(t[C::CodiceAnagrafica]);
    CampiModulo::impostaTesto(RagSociale, t[C::RagSociale]);
    CampiModulo::impostaTesto(Nome, t[C::Nome]);
    CampiModulo::impostaTesto(Cognome, t[C::Cognome]);
    Indirizzo->setText(t[C::Indirizzo]);
    Cap->setText(t[C::Cap]);
    Citta->setText(t[C::Comune]);
    Provincia->setText(t[C::Provincia]);
    Piva->setText(t[C::Piva]);
    CodiceFiscale->setText(t[C::CodiceFiscale]);
    Cellulare->setText(t[C::Cellulare]);
    Telefono->setText(t[C::Telefono]);
    Fax->setText(t[C::Fax]);
    Email->setText(t[C::Email]);
    Web->setText(t[C::Web]);
    NoteCliente->setPlainText(t[C::Note]);
    NroDocumento->setText(t[C::NroDocumento]);
    TipoDocumento->setEditText(t[C::TipoDocumento]);
    DataDocumento->setText(t[C::DataDocumento]);
    LuogoDocumento->setEditText(t[C::LuogoDocumento]);
    DataNascita->setText(t[C::DataNascita]);
    LuogoNascita->setEditText(t[C::LuogoNascita]);
    ProvinciaDiNascita->setText(t[C::ProvinciaDiNascita]);
    StatoDiNascita->setEditText(t[C::StatoDiNascita]);
    Cittadinanza->setEditText(t[C::Cittadinanza]);
    Nazione->setEditText(t[C::Nazione]);
    if (dati->maschioFemmina == QLatin1String("Maschio"))
        Maschio->setChecked(true);
    else if (dati->maschioFemmina == QLatin1String("Femmina"))
        Femmina->setChecked(true);
    const auto &s = dati->scambi;
    impostaScelta(ResidenzaItaliana, ResidenzaEstera, s[C::ResidenzaItaliana], s[C::ResidenzaEstera]);
    CampiModulo::impostaTesto(ResidenzaIstat, t[C::ResidenzaIstat]);
    impostaScelta(NascitaItalia, NascitaEstero, s[C::NascitaItalia], s[C::NascitaEstero]);
    impostaScelta(DocumentoItalia, DocumentoEstero, s[C::DocumentoItalia], s[C::DocumentoEstero]);
    // Has to stay last: fissaScheda reads the boxes back, and run any earlier it would record
    // values of the guest shown before as if they were this card's.
    fissaScheda();
}

// Turns the typed registry code into a key and loads that person. An unknown code changes nothing
// in the panel.
void PannelloClienti::CercaAnagrafica()
{
    const std::int32_t trovata = guests::RegistroAnagrafiche(m_ctx.stato, m_ctx.errori).IndiceDaCodice(CodiceAnagrafica->text());
    if (trovata == 0)
        return; // the code typed stays, the link too
    IndiceCliente->setEditText(QString::number(trovata));
    CaricaDatiCliente();
}

// Looks in the registry for a person with the three names now shown and offers to load the card.
// Any answer other than Yes keeps the panel and its present link, so the guest can still be
// entered as typed.
void PannelloClienti::ControllaEsistenzaAnagrafica()
{
    const std::int32_t trovata = guests::ProposteAnagrafiche(m_ctx.stato, m_ctx.errori)
                                     .AnagraficaEsistente(RagSociale->currentText(), Cognome->currentText(), Nome->currentText());
    if (trovata == 0)
        return;
    if (m_ctx.dialogs.message(QString::fromUtf8(C::DomandaEsistente), vm::ui::Buttons::YesNo, vm::ui::Icon::Information)
        != vm::ui::Answer::Yes)
        return;
    IndiceCliente->setEditText(QString::number(trovata));
    CaricaDatiCliente();
}

// Collects the person's fields as they stand in the boxes, the counterpart of CaricaDatiCliente.
// Both fissaScheda and AggiungiCliente build their values from it, so a field added to the load
// must be added here as well, or a change to it would not reach the registry.
C::Dati PannelloClienti::datiMostrati() const
{
    C::Dati dati;
    auto &t = dati.testi;
    t[C::CodiceAnagrafica] = CodiceAnagrafica->text();
    t[C::RagSociale] = RagSociale->currentText();
    t[C::Nome] = Nome->currentText();
    t[C::Cognome] = Cognome->currentText();
    t[C::Indirizzo] = Indirizzo->text();
    t[C::Cap] = Cap->text();
    t[C::Comune] = Citta->text();
    t[C::Provincia] = Provincia->text();
    t[C::Piva] = Piva->text();
    t[C::CodiceFiscale] = CodiceFiscale->text();
    t[C::Cellulare] = Cellulare->text();
    t[C::Telefono] = Telefono->text();
    t[C::Fax] = Fax->text();
    t[C::Email] = Email->text();
    t[C::Web] = Web->text();
    t[C::Note] = NoteCliente->toPlainText();
    t[C::NroDocumento] = NroDocumento->text();
    t[C::TipoDocumento] = TipoDocumento->currentText();
    t[C::DataDocumento] = DataDocumento->text();
    t[C::LuogoDocumento] = LuogoDocumento->currentText();
    t[C::DataNascita] = DataNascita->text();
    t[C::LuogoNascita] = LuogoNascita->currentText();
    t[C::ProvinciaDiNascita] = ProvinciaDiNascita->text();
    t[C::StatoDiNascita] = StatoDiNascita->currentText();
    t[C::Cittadinanza] = Cittadinanza->currentText();
    t[C::Nazione] = Nazione->currentText();
    t[C::ResidenzaIstat] = ResidenzaIstat->currentText();
    dati.maschioFemmina = Maschio->isChecked() ? QStringLiteral("Maschio") : Femmina->isChecked() ? QStringLiteral("Femmina") : QString();
    // Both buttons of each pair are stored, so all six options leave here with a definite true or
    // false, unlike a loaded card, where one may be absent.
    const std::pair<C::Scambio, QRadioButton *> scambi[] = {
        {C::ResidenzaItaliana, ResidenzaItaliana}, {C::ResidenzaEstera, ResidenzaEstera}, {C::NascitaItalia, NascitaItalia},
        {C::NascitaEstero, NascitaEstero},         {C::DocumentoItalia, DocumentoItalia}, {C::DocumentoEstero, DocumentoEstero},
    };
    for (const auto &[s, b] : scambi)
        dati.scambi[size_t(s)] = b->isChecked();
    return dati;
}

// Keeps two things for the later write: the card as read again for the linked key, and the values
// the boxes show now. IndiceCliente and the other boxes must already be filled when this is
// called.
void PannelloClienti::fissaScheda()
{
    const std::int32_t indice = CampiScheda::numero(IndiceCliente->currentText());
    m_schedaCaricata = {C(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).letta(indice), C::valori(datiMostrati(), indice)};
}

// Writes the panel into the registry and returns true only when that was done. On false, whether
// from a failure, a cancel or a reload, Command4_Click stops before it touches the guest list.
bool PannelloClienti::AggiungiCliente()
{
    // Read once, before the loop, so a repeated attempt after a question writes the same values as
    // the first.
    const C::Dati dati = datiMostrati();
    std::int32_t indice = CampiScheda::numero(IndiceCliente->currentText());
    C registro(m_ctx.stato, m_ctx.errori, m_ctx.avvisi);
    // Only the fields changed here since the card was loaded go back; a card changed or deleted
    // elsewhere in one of them is asked about as the card's own form asks.
    shared::RigheCaricate base = m_schedaCaricata.letta;
    // Every pass either returns or, after the overwrite answer, tries again with a newer base.
    // There is no fixed number of rounds, since each attempt can meet a further change and ask
    // again.
    for (;;) {
        const C::Scritta scritta = registro.AggiungiCliente(dati, indice, NonModificareDatiCliente->isChecked(), m_schedaCaricata, base);
        if (!scritta.domanda) {
            if (!scritta.fatto)
                return false;
            IndiceCliente->setEditText(QString::number(indice));
            // What was just written becomes the new base, so a second insertion of the same guest
            // is compared with this state and not with the one from the first load.
            m_schedaCaricata = {scritta.letta, C::valori(dati, indice)};
            return true;
        }
        switch (shared::ChiediAltraPostazione(m_ctx.dialogs, scritta.domanda->conflitto)) {
        // The state carried by the question becomes the base, so the next attempt starts from the
        // card the user has just agreed to overwrite.
        case shared::RispostaAltraPostazione::Sovrascrivi: base = scritta.domanda->ora; break;
        // The reload replaces what was typed with the card's present contents, so the insertion
        // stops here and the user can look at them before trying again.
        case shared::RispostaAltraPostazione::Ricarica: CaricaDatiCliente(); return false;
        case shared::RispostaAltraPostazione::Annulla: return false;
        }
    }
}

// Opens the registry card of the linked person. Without a link, or when no opening function was
// supplied, it does nothing.
void PannelloClienti::Command14_Click()
{
    const std::int32_t indice = CampiScheda::numero(IndiceCliente->currentText());
    if (indice == 0 || !m_ctx.apriSchedaAnagrafica)
        return;
    // The opening function takes no argument: the key travels through the shared state and must be
    // stored before the call.
    m_ctx.stato.consegne.IndiceAnagraficaDaAprire = indice;
    m_ctx.apriSchedaAnagrafica();
}

// Enables the card button under the same two conditions that Command14_Click tests, so the two
// must be changed together.
void PannelloClienti::IndiceCliente_Change()
{
    Command14->setEnabled(CampiScheda::numero(IndiceCliente->currentText()) != 0 && bool(m_ctx.apriSchedaAnagrafica));
}

} // namespace vm::bookings

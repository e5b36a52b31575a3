// The guest panel's frames of the registry data ("ANAGRAFICI"), birth ("NASCITA") and identity
// document ("DOCUMENTO"), with the town search over the address. Geometry in twips.
#include "bookings/forms/PannelloClienti.h"

#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/ControlliOspiti.h"

#include "guests/forms/RicercaComune.h"

#include "ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace vm::bookings {

using namespace controlli;

// Creates the controls of the three frames and leaves them in members that the rest of the panel
// reads and writes by name. The handlers connected in connectHandlers and connectCodici take these
// pointers, so both build methods have to run before the connecting. The boxes of a row are set
// out by hand: a box starts about 60 twips after the end of the one before, and the rows of the
// registry frame lie 580 twips apart. Moving or widening one box therefore means recalculating its
// neighbours. The town search is created last in its frame because it is handed boxes that must
// already exist.
void PannelloClienti::buildAnagrafici()
{
    auto *f = make<QGroupBox>(this, "FrameAnagrafici", 60, 1500, 9300, 3380);
    f->setTitle(QStringLiteral("ANAGRAFICI"));
    CodiceAnagrafica = casellaTitolata(f, "CodiceAnagrafica", QStringLiteral("Codice:"), 120, 200, 900);
    // Not a box for the operator: its edit text carries the link to the guest's card.
    // connectHandlers runs IndiceCliente_Change when the text changes, so the combo has to exist
    // although it is hidden.
    IndiceCliente = combo(f, "IndiceCliente", 0, 0, 300);
    IndiceCliente->hide();
    RagSociale = comboTitolata(f, "RagSociale", QStringLiteral("Ragione Sociale:"), 1080, 200, 2900);
    Cognome = comboTitolata(f, "Cognome", QStringLiteral("Cognome:"), 4040, 200, 2000);
    Nome = comboTitolata(f, "Nome", QStringLiteral("Nome:"), 6100, 200, 2000);
    Command14 = bottone(f, "Command14", QStringLiteral("..."), QStringLiteral("SCHEDA ANAGRAFICA"), 8160, 410, 400);
    // A disabled button emits no clicked signal, so Command14_Click cannot start from here until
    // other code enables it.
    Command14->setEnabled(false);

    Indirizzo = casellaTitolata(f, "Indirizzo", QStringLiteral("Indirizzo:"), 120, 780, 2900, 50);
    Cap = casellaTitolata(f, "Cap", QStringLiteral("Cap:"), 3080, 780, 700, 5);
    Citta = casellaTitolata(f, "Citta", QStringLiteral("Città:"), 3840, 780, 2200);
    Provincia = casellaTitolata(f, "Provincia", QStringLiteral("Prov.:"), 6100, 780, 500, 2);
    Nazione = comboTitolata(f, "Nazione", QStringLiteral("Nazione:"), 6660, 780, 2500);

    // One above the other: side by side their captions do not fit before the ISTAT residence.
    ResidenzaItaliana = opzione(f, "ResidenzaItaliana", QStringLiteral("Residenza italiana"), 120, 1380, 3600);
    ResidenzaEstera = opzione(f, "ResidenzaEstera", QStringLiteral("Residenza estera"), 120, 1640, 3600);
    coppia(f, ResidenzaItaliana, ResidenzaEstera);
    // Its entries depend on the residence switch: provinces when ResidenzaItaliana comes on,
    // countries when ResidenzaEstera does, both loaded by CaricaComboIstat.
    ResidenzaIstat = comboTitolata(f, "ResidenzaIstat", QStringLiteral("Residenza ISTAT:"), 3860, 1360, 1800);
    // Placed against the ISTAT box, which ends at 3860 + 1800 = 5660. A click empties that box and
    // proposes a value afresh, with a signal if none is found.
    ProponiIstat = bottone(f, "ProponiIstat", QStringLiteral("<"), QString(), 5670, 1570);
    Piva = casellaTitolata(f, "Piva", QStringLiteral("Partita Iva:"), 6030, 1360, 1400, 20);
    CodiceFiscale = casellaTitolata(f, "CodiceFiscale", QStringLiteral("Codice Fiscale:"), 7490, 1360, 1700, 30);

    Cellulare = casellaTitolata(f, "Cellulare", QStringLiteral("Cellulare:"), 120, 1940, 1400, 50);
    Telefono = casellaTitolata(f, "Telefono", QStringLiteral("Telefono:"), 1580, 1940, 1400, 50);
    Fax = casellaTitolata(f, "Fax", QStringLiteral("Fax:"), 3040, 1940, 1300, 50);
    Email = casellaTitolata(f, "Email", QStringLiteral("E-mail:"), 4400, 1940, 2500, 200);
    Web = casellaTitolata(f, "Web", QStringLiteral("Web:"), 6960, 1940, 2200, 200);

    label(f, "LabelNoteCliente", QStringLiteral("Note:"), 120, 2520, 1000);
    NoteCliente = make<QPlainTextEdit>(f, "NoteCliente", 120, 2740, 5400, 560);
    NoteCliente->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    NonModificareDatiCliente = make<QCheckBox>(f, "NonModificareDatiCliente", QStringLiteral("Non Aggiornare Anagrafica"), 5640,
                                               2740, 3500, 280);
    InserisciUltimiDatiInseriti = make<QPushButton>(f, "InserisciUltimiDatiInseriti", QStringLiteral("inserisci ultimi dati inseriti »"),
                                                    5640, 3000, 3500, 320);
    InserisciUltimiDatiInseriti->hide();

    // The search works on these very boxes, so this block must stay below their creation. Nazione
    // is set as the box that follows both the province and a choice from the search.
    auto campi = guests::RicercaComune::campiIndirizzo(Cap, Citta, Provincia, Indirizzo, Nome);
    campi.dopoProvincia = Nazione;
    campi.dopoScelta = Nazione;
    // Kept in a member because Command1_Click and the typing in Nazione call it to hide the towns
    // proposed; it must exist before either can happen.
    ricercaComune = new guests::RicercaComune(campi, f, m_ctx.stato, m_ctx.errori);
    // The position is handed over in pixels, while the calls above take twips, hence the
    // conversion.
    ricercaComune->posizionaSopraCitta(vm::ui::Twips::toPixels(780), vm::ui::Twips::toPixels(930));
}

void PannelloClienti::buildNascitaDocumento()
{
    // The left edge follows from the registry frame, which ends at 60 + 9300 = 9360, plus a gap of
    // 60. This frame ends at 1500 + 1680 = 3180, and the document frame starts 40 below it.
    auto *n = make<QGroupBox>(this, "Frame15", 9420, 1500, 5700, 1680);
    n->setTitle(QStringLiteral("NASCITA"));
    NascitaItalia = opzione(n, "NascitaItalia", QStringLiteral("Nato/a in Italia"), 120, 220, 1800);
    NascitaEstero = opzione(n, "NascitaEstero", QStringLiteral("Nato/a all'estero"), 1950, 220, 1900);
    coppia(n, NascitaItalia, NascitaEstero);
    Maschio = opzione(n, "Maschio", QStringLiteral("M"), 4300, 220, 560);
    Femmina = opzione(n, "Femmina", QStringLiteral("F"), 4900, 220, 560);
    // The frame holds two independent choices. Qt treats sibling radio buttons as one exclusive
    // set by default, so without separate pairs choosing M would clear the place of birth switch.
    coppia(n, Maschio, Femmina);
    DataNascita = casellaTitolata(n, "DataNascita", QStringLiteral("Data:"), 120, 520, 1100, 10);
    // Towns are offered here while NascitaItalia is checked. Choosing one also fills
    // ProvinciaDiNascita with the province of that entry.
    LuogoNascita = comboTitolata(n, "LuogoNascita", QStringLiteral("Luogo:"), 1280, 520, 2900);
    ProvinciaDiNascita = casellaTitolata(n, "ProvinciaDiNascita", QStringLiteral("Prov.:"), 4240, 520, 600);
    StatoDiNascita = comboTitolata(n, "StatoDiNascita", QStringLiteral("Stato:"), 120, 1080, 2700);
    Cittadinanza = comboTitolata(n, "Cittadinanza", QStringLiteral("Cittadinanza:"), 2880, 1080, 2700);

    auto *d = make<QGroupBox>(this, "FrameDocumento", 9420, 3220, 5700, 1440);
    d->setTitle(QStringLiteral("DOCUMENTO"));
    DocumentoItalia = opzione(d, "DocumentoItalia", QStringLiteral("Documento rilasciato in Italia"), 120, 220, 3000);
    DocumentoEstero = opzione(d, "DocumentoEstero", QStringLiteral("Documento rilasciato all'estero"), 120, 480, 3100);
    coppia(d, DocumentoItalia, DocumentoEstero);
    // The type under the options, as wide as they are: the longest kinds of document show whole
    // ("CARTA IDENTITA' ELETTRONICA"); the number and the day beside the options.
    TipoDocumento = comboTitolata(d, "TipoDocumento", QStringLiteral("Tipo:"), 120, 780, 3160);
    NroDocumento = casellaTitolata(d, "NroDocumento", QStringLiteral("Numero:"), 3260, 200, 1160);
    // 32767 is the usual upper limit of a QLineEdit, so the number is in practice not cut,
    // whatever the foreign document.
    NroDocumento->setMaxLength(32767);
    DataDocumento = casellaTitolata(d, "DataDocumento", QStringLiteral("Rilasciato il:"), 4480, 200, 1120, 10);
    // The list follows the two options of this frame: states for a document issued abroad, towns
    // for one issued in Italy. Both this box and the date above it end at 5600, inside the 5700 of
    // the frame.
    LuogoDocumento = comboTitolata(d, "LuogoDocumento", QStringLiteral("Luogo di rilascio:"), 3340, 780, 2260);
}

} // namespace vm::bookings

// The hall booking window's customer: its frame, the registry found by name or by code, the town lookup of
// the address and the checks of the tax identifiers.
#include "halls/forms/F_PrenotazioneSale.h"

#include "halls/forms/EventiCampo.h"
#include "halls/forms/HallsContext.h"

#include "bookings/CollegamentoRegistro.h"
#include "guests/ProposteAnagrafiche.h"
#include "guests/forms/RicercaComune.h"

#include "rooms/LetturaCampi.h"
#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/TaxChecks.h"

#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vm::halls {

using rooms::controls::label;
using rooms::controls::make;
using Proposte = guests::ProposteAnagrafiche;

namespace {

// Colours in the Windows order, blue in the high byte and red in the low one: FF C0 C0 is
// therefore a blue, and C0 C0 FF a pink.
constexpr int ColoreRicerca = 0xFFC0C0;             // light blue
constexpr int ColoreCodiceFiscaleErrato = 0xC0C0FF; // pink
constexpr int ColoreNote = 0xF2FFFF;

// Builds one of the three search boxes. NoInsert matters to the search: otherwise Enter would add
// the typed text to the list as an item with no key beside it in IndiceCliente, and the positions
// of the two lists would no longer agree.
QComboBox *nomeCliente(QWidget *parent, const char *nome, int left, int top, int width)
{
    auto *c = make<QComboBox>(parent, nome, left, top, width, 315);
    // Must come before the completer is removed: making the combo editable is what creates its
    // edit line and the default completer.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr); // the text stays as typed
    rooms::controls::sfondo(*c, ColoreRicerca);
    return c;
}

} // namespace

// The fields are created first and the town search last, because the search takes pointers to them
// and is placed by their geometry.
void F_PrenotazioneSale::buildCliente()
{
    FrameCliente = make<QGroupBox>(this, "FrameCliente", 5160, 0, 6435, 2535);
    FrameCliente->setTitle(QStringLiteral("DATI CLIENTE"));
    label(FrameCliente, "Label4", QStringLiteral("Cod./Rag.Soc.:"), 120, 300, 1215);
    CodiceAnagrafica = make<QLineEdit>(FrameCliente, "CodiceAnagrafica", 1350, 270, 855, 315);
    rooms::controls::sfondo(*CodiceAnagrafica, ColoreRicerca);
    RagSociale = nomeCliente(FrameCliente, "RagSociale", 2220, 270, 4095);
    label(FrameCliente, "Label5", QStringLiteral("Cogn./Nome:"), 120, 630, 1215);
    Cognome = nomeCliente(FrameCliente, "Cognome", 1350, 600, 2475);
    Nome = nomeCliente(FrameCliente, "Nome", 3840, 600, 2475);
    label(FrameCliente, "Label6", QStringLiteral("Indirizzo:"), 120, 960, 1215);
    Indirizzo = make<QLineEdit>(FrameCliente, "Indirizzo", 1350, 930, 4965, 315);
    // The length limits in this frame hold for setText as well as for typing: QLineEdit cuts a
    // longer text at the limit, so a longer stored value shows only its first characters.
    Indirizzo->setMaxLength(50);
    label(FrameCliente, "Label7", QStringLiteral("Cap/Citta/Pr.:"), 120, 1290, 1215);
    Cap = make<QLineEdit>(FrameCliente, "Cap", 1350, 1260, 855, 315);
    Cap->setMaxLength(5);
    Citta = make<QLineEdit>(FrameCliente, "Citta", 2220, 1260, 3435, 315);
    Provincia = make<QLineEdit>(FrameCliente, "Provincia", 5670, 1260, 645, 315);
    Provincia->setMaxLength(2);
    label(FrameCliente, "Label8", QStringLiteral("PIva/CF:"), 120, 1620, 1215);
    Piva = make<QLineEdit>(FrameCliente, "Piva", 1350, 1590, 2475, 315);
    Piva->setMaxLength(11);
    CodiceFiscale = make<QLineEdit>(FrameCliente, "CodiceFiscale", 3840, 1590, 2475, 315);
    // CodiceFiscale_KeyUp checks the code when it reaches exactly this length; the two numbers
    // have to change together.
    CodiceFiscale->setMaxLength(16);
    label(FrameCliente, "Label9", QStringLiteral("NOTE CLIENTE"), 120, 1950, 1215);
    NoteCliente = make<QPlainTextEdit>(FrameCliente, "NoteCliente", 1350, 1920, 4965, 525);
    NoteCliente->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rooms::controls::sfondo(*NoteCliente, ColoreNote);
    // Never seen by the user, it does two jobs: its edit text is the key of the customer now in
    // the window, and its items are the keys of the proposals last listed by cercaCliente.
    IndiceCliente = make<QComboBox>(FrameCliente, "IndiceCliente", 0, 0, 300, 315);
    IndiceCliente->setEditable(true);
    IndiceCliente->hide();

    // Enter in the province and a town picked from the list go on to the VAT number.
    auto campi = guests::RicercaComune::campiIndirizzo(Cap, Citta, Provincia, Indirizzo, Nome);
    // Both destinations are set before campi is handed to the RicercaComune constructor.
    campi.dopoProvincia = Piva;
    campi.dopoScelta = Piva; // and once copied, the focus where the key puts it
    ricercaComune = new guests::RicercaComune(campi, FrameCliente, m_ctx.stato, m_ctx.errori);
    // The proposals over the address line, the town list reaching up over the name lines.
    ricercaComune->posiziona(Indirizzo->y(), QRect(Citta->x(), RagSociale->y(), Citta->width(), Citta->y() - RagSociale->y()));
}

// Wires typing, choosing and entering for the three search boxes, then the tax fields and the
// Enter chain. The step from Provincia to Piva is not here: buildCliente gives it to
// ricercaComune.
void F_PrenotazioneSale::connectCliente()
{
    auto *eventi = new EventiCampo(this);
    for (auto [box, campo] : {std::pair{Cognome, Proposte::Campo::Cognome}, std::pair{Nome, Proposte::Campo::Nome},
                              std::pair{RagSociale, Proposte::Campo::RagSociale}}) {
        // textEdited comes only from typing, so the texts that cercaCliente and the loading write
        // into the boxes do not start a search through this connection.
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, box, campo] { cercaCliente(box, int(campo)); });
        connect(box, &QComboBox::activated, this, &F_PrenotazioneSale::sceltaCliente);
        // Entering a box searches too, so its list already matches its text before anything is
        // typed.
        eventi->osserva(box, [this, box, campo] { cercaCliente(box, int(campo)); });
    }
    eventi->osserva(Piva, {}, [this] { Piva_LostFocus(); });
    connect(Piva, &QLineEdit::textChanged, this, [this] { coloreCampo(*Piva, false); });
    // Any change gives the normal background; a code typed to its 16th character is checked.
    connect(CodiceFiscale, &QLineEdit::textChanged, this, [this] {
        // The reset comes before the check, as the check may paint the field pink; the other way
        // round the warning would vanish at once.
        coloreCampo(*CodiceFiscale, false);
        // setText clears the modified flag, so a code written by the program, such as one loaded
        // with a customer, is not checked here; one the user edits is.
        if (CodiceFiscale->isModified())
            CodiceFiscale_KeyUp();
    });

    // The focus goes on to RagSociale whether or not the code was found. A blank code skips the
    // search, so the customer shown stays.
    m_tasti->invio(CodiceAnagrafica, [this] {
        if (!CodiceAnagrafica->text().isEmpty())
            CercaAnagrafica();
        RagSociale->setFocus();
    });
    m_tasti->invio(RagSociale, [this] { Cognome->setFocus(); });
    m_tasti->invio(Cognome, [this] { Nome->setFocus(); });
    m_tasti->invio(Nome, [this] { Indirizzo->setFocus(); });
    m_tasti->invio(Indirizzo, [this] { Cap->setFocus(); });
    m_tasti->invio(Piva, [this] { CodiceFiscale->setFocus(); });
    for (QLineEdit *e : {Indirizzo, Piva, CodiceFiscale})
        m_tasti->alFocus(e, rooms::TastiCampi::AlFocus::CaretAllaFine);
}

// The registry rows from the box's text onward, listed in the box with their keys in the hidden list at the
// same positions; the texts stay as they are.
void F_PrenotazioneSale::cercaCliente(QComboBox *box, int campo)
{
    // The flag is shared: sceltaCliente raises it while the fields are filled and
    // RigheArt_DblClick while an extra is loaded.
    if (RicercaSospesa)
        return;
    // Clearing and refilling the box changes its text and selection; the flag keeps anything these
    // changes set off from starting a second search in the middle of this one.
    RicercaSospesa = true;
    const QString testo = box->currentText();
    // The key of the current customer is kept through the refill: looking at proposals does not
    // change whose booking it is until one is chosen.
    const QString cliente = IndiceCliente->currentText();
    IndiceCliente->clear();
    IndiceCliente->setEditText(cliente);
    box->clear();
    for (const Proposte::Voce &v : Proposte(m_ctx.stato, m_ctx.errori).Proposte(Proposte::Campo(campo), testo)) {
        box->addItem(v.testo);
        // An entry with key 0 adds nothing to the hidden list, so positions agree only if such
        // entries come after those with a key. Choosing one then falls past the end of the hidden
        // list, and sceltaCliente takes a blank key.
        if (v.indice != 0)
            IndiceCliente->addItem(QString::number(v.indice));
    }
    box->setCurrentIndex(-1);
    box->setEditText(testo);
    // Restored a second time because the first key added became current and replaced the text.
    // With customer 57 and proposals 101 and 102, the edit line reads 101 after the loop, is
    // emptied here and gets 57 back.
    IndiceCliente->setCurrentIndex(-1);
    IndiceCliente->setEditText(cliente);
    RicercaSospesa = false;
}

// Turns the position chosen in a visible box into the key at the same position of the hidden list,
// then loads that customer. A position outside the list gives a blank key.
void F_PrenotazioneSale::sceltaCliente(int posizione)
{
    IndiceCliente->setEditText(posizione >= 0 && posizione < IndiceCliente->count() ? IndiceCliente->itemText(posizione) : QString());
    RicercaSospesa = true;
    CaricaDatiCliente();
    RicercaSospesa = false;
}

// Works from the key in IndiceCliente alone, so callers must write it there first. A key without a
// record goes to PulisciCampiCliente and leaves the comparison copy to that path.
void F_PrenotazioneSale::CaricaDatiCliente()
{
    const bookings::CollegamentoRegistro registro(m_ctx.stato, m_ctx.errori, m_ctx.avvisi);
    const auto dati = registro.carica(rooms::LetturaCampi::intero(IndiceCliente->currentText()));
    if (!dati) {
        PulisciCampiCliente();
        return;
    }
    using T = bookings::CollegamentoRegistro;
    // Filled by position with strings only, so a wrong order would compile unnoticed: here Nome
    // comes before Cognome, the reverse of the order on screen.
    ClienteSala c{IndiceCliente->currentText(), dati->testi[T::CodiceAnagrafica], dati->testi[T::RagSociale],
                  dati->testi[T::Nome],         dati->testi[T::Cognome],          dati->testi[T::Indirizzo],
                  dati->testi[T::Cap],          dati->testi[T::Comune],           dati->testi[T::Provincia],
                  dati->testi[T::Piva],         dati->testi[T::CodiceFiscale],    dati->testi[T::Note]};
    mostraCliente(c);
    clienteCaricato(c); // what the save compares with: only the fields changed here go back
}

// Finds the customer by the typed code. An archive that does not open or a code with no row leaves
// the fields and the current key as they were, with no message from this method for the missing
// code.
void F_PrenotazioneSale::CercaAnagrafica()
{
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return;
    const vm::db::Value indice = m_ctx.errori.value(
        [&] {
            // The order settles which row is taken when several share the code: the lowest Indice
            // comes first. The code is bound as a parameter, so a quote typed in it stays part of
            // the value.
            return db->scalar(QStringLiteral("SELECT Indice FROM TabellaAnagrafiche WHERE "
                                             "CodiceAnagrafica = ? ORDER BY Indice"),
                              {CodiceAnagrafica->text()});
        },
        vm::db::Value());
    if (indice.isNull())
        return;
    IndiceCliente->setEditText(QString::number(indice.toLong()));
    CaricaDatiCliente();
}

// Only a warning: the number stays as typed and the focus is not brought back. A blank number is
// accepted.
void F_PrenotazioneSale::Piva_LostFocus()
{
    if (!Piva->text().isEmpty() && !shared::TaxChecks::ControllaPartitaIva(Piva->text()))
        m_ctx.dialogs.message(QStringLiteral("Controllare Partita Iva"), ui::Buttons::Ok, ui::Icon::Exclamation);
}

// ControllaCodiceFiscale answers with a text, empty when it has nothing to object. At 15
// characters nothing is checked and the background stays normal; at the 16th an objection turns it
// pink, and deleting a character brings the normal colour back through the change handler.
void F_PrenotazioneSale::CodiceFiscale_KeyUp()
{
    if (CodiceFiscale->text().size() == 16 && !shared::TaxChecks::ControllaCodiceFiscale(CodiceFiscale->text()).isEmpty())
        rooms::controls::sfondo(*CodiceFiscale, ColoreCodiceFiscaleErrato);
}

} // namespace vm::halls

/*
 * Handles the entry row of the price window: picking a row, typing into it, saving it and emptying
 * it. A click on the grid goes through mostraRiga, which fills the fields and keeps the row as
 * read in m_caricata; Ins_Click gathers the fields back into one row, has m_listino check and save
 * it, then empties the entry and refills the grid. Loading or emptying the entry ends with
 * m_record.fissa(), so that the question asked on leaving concerns later changes. eventFilter
 * decides which keys reach the boxes.
 */
#include "beach/forms/F_ListinoSpiaggia.h"

#include "rooms/AliquotaListino.h"
#include "rooms/LetturaCampi.h"
#include "rooms/forms/ComandiListino.h"
#include "rooms/forms/RigaSceltaDaElenco.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/forms/DomandaModifiche.h"
#include "shared/ControlloPermessi.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/ContestoForm.h"
#include "shared/forms/EvidenziaRiga.h"

#include "core/Clock.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::beach {

using rooms::LetturaCampi;
using vm::ui::Buttons;
using vm::ui::Icon;

// The order of the calls matters: the control pointers have no value until build() sets them, and
// build() also creates m_tasti, which connectControls() uses. The record takes the same pointers,
// so it is filled after them.
F_ListinoSpiaggia::F_ListinoSpiaggia(shared::ContestoForm &ctx, QWidget *parent)
    : vm::ui::Form(parent), m_ctx(ctx), m_listino(ctx.stato, ctx.errori), m_elenco(ctx.stato, ctx.errori), m_anni(ctx.stato, ctx.errori)
{
    build();
    connectControls();
    connectElenco();
    // The search boxes and the season fields are left out of the record: they are not part of the
    // row being entered.
    m_record.aggiungi({Indice, Listino, Codice, Descrizione, Dal, Al, Settore, Prezzo, Iva, Giorni, Articoli, Attrezzature, Pacchetti});
    // The year a stored row was shown in is the one its save writes it under.
    m_record.chiave({AnnoRiferimento}, [this] { return !m_caricata.vuota(); });
}

void F_ListinoSpiaggia::connectControls()
{
    using F = rooms::TastiCampi::AlFocus;
    // Another type asks about the row shown first, saved under the type it was shown with; the
    // type shown picked again empties the entry, after the question too.
    const auto tipoScelto = [this] {
        // Reads the options as they stand when it runs, so it must run after the new option is
        // checked. Pacchetti is what remains when neither of the others is.
        if (Articoli->isChecked())
            Articoli_Click();
        else if (Attrezzature->isChecked())
            Attrezzature_Click();
        else
            Pacchetti_Click();
    };
    // The list name stays for the rows of the other type.
    const auto lascia = [this] { return confirmLeave(m_record, {}, {Listino}); };
    opzioniDelRecord({Articoli, Attrezzature, Pacchetti}, tipoScelto, [tipoScelto, lascia] {
        if (lascia())
            tipoScelto();
    }, lascia);
    // activated comes from the operator's choice and not from setCurrentText, so filling the years
    // in Form_Load does not start a refill here.
    connect(AnnoRiferimento, &QComboBox::activated, this, &F_ListinoSpiaggia::AnnoRiferimento_Click);
    // editTextChanged also follows changes made by code. PulisciCampi relies on this: it empties
    // Descrizione without touching Codice, and the code goes with the name.
    connect(Descrizione, &QComboBox::editTextChanged, this, &F_ListinoSpiaggia::CaricaCodiceDescrizione);
    connect(Ins, &QPushButton::clicked, this, &F_ListinoSpiaggia::Ins_Click);
    connect(Nuovo, &QPushButton::clicked, this, &F_ListinoSpiaggia::Nuovo_Click);
    connect(RigheArt, &vm::ui::FlexGrid::click, this, &F_ListinoSpiaggia::RigheArt_Click);

    // Escape on the grid gives up the row shown: the question comes first, while the fields still
    // hold what would be saved.
    m_tasti->escape(RigheArt, [this] {
        if (!confirmLeave())
            return;
        PulisciGriglia();
        PulisciCampi();
    });
    // The Enter chain is set in pieces because Prezzo has its own step, which is given the
    // configured rate IvaSpiaggia for Iva. The chain ends on Giorni, where Enter does the same as
    // the Ins button.
    rooms::ComandiListino::invioAlSuccessivo(*m_tasti, {Listino, Codice, Descrizione, Dal, Al, Settore, Prezzo});
    rooms::ComandiListino::invioConAliquota(*m_tasti, Prezzo, Iva, m_ctx.stato.configurazione.IvaSpiaggia);
    rooms::ComandiListino::invioAlSuccessivo(*m_tasti, {Iva, Giorni});
    m_tasti->invio(Giorni, [this] { Ins_Click(); });
    for (QWidget *w : std::initializer_list<QWidget *>{Dal, Al, Prezzo, Iva, StagionaleDal, StagionaleAl})
        m_tasti->alFocus(w, F::SelezionaTutto);
    // Listino is not in this list, so the key rules of eventFilter do not apply to it and a new
    // list name can be typed. Dal and Al are here for the loss of focus, Picture1 for the mouse.
    for (QWidget *w : std::initializer_list<QWidget *>{AnnoRiferimento, Codice, Descrizione, Dal, Al, Settore, Prezzo, Iva, Giorni, TipoRic,
                                                       AnnoPartenza, AnnoDestinazione, Picture1})
        w->installEventFilter(this);
}

// Returning true swallows the event before the control sees it; whatever is not decided here goes
// on to the base form. The tests run from the special controls to the general rule, so their order
// is part of the result.
bool F_ListinoSpiaggia::eventFilter(QObject *watched, QEvent *event)
{
    // The date is rewritten through DataCorta as the field is left. The event still goes on to the
    // base, since the field needs its own handling of the lost focus.
    if (event->type() == QEvent::FocusOut && (watched == Dal || watched == Al)) {
        auto *data = static_cast<QLineEdit *>(watched);
        data->setText(ListinoSpiaggia::DataCorta(data->text()));
        return vm::ui::Form::eventFilter(watched, event);
    }
    // A QLabel has no clicked signal, so the release of the mouse button stands for the click.
    if (event->type() == QEvent::MouseButtonRelease && watched == Picture1) {
        Picture1_Click();
        return true;
    }
    // Dal and Al leave here with their keys untouched: the filter sets no limit on what is typed
    // in them.
    if (event->type() != QEvent::KeyPress || watched == Dal || watched == Al)
        return vm::ui::Form::eventFilter(watched, event);
    const auto *tasto = static_cast<QKeyEvent *>(event);
    const int key = tasto->key();
    // Enter, Escape and Tab must pass before the rules below, which swallow keys: otherwise the
    // operator could not leave a year box or Codice from the keyboard.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return vm::ui::Form::eventFilter(watched, event);
    if (watched == AnnoRiferimento || watched == AnnoPartenza || watched == AnnoDestinazione || watched == Codice)
        return true; // no keys
    if (watched == Prezzo || watched == Iva) { // the decimal point is typed as the comma, in the rate too
        // insert puts the comma at the cursor and replaces a selection, as typing would: "12.5"
        // becomes "12,5".
        if (tasto->text() == QLatin1String(".")) {
            static_cast<QLineEdit *>(watched)->insert(QStringLiteral(","));
            return true;
        }
        return vm::ui::Form::eventFilter(watched, event);
    }
    // The description, the sector, the days and the search type come from their lists: Backspace
    // empties the box; no typing; moving through the list stays.
    if (key == Qt::Key_Backspace) {
        // On Descrizione this also sets off CaricaCodiceDescrizione, so the code does not outlive
        // the name it belonged to.
        static_cast<QComboBox *>(watched)->setEditText(QString());
        return true;
    }
    // A key that carries text is swallowed, one without goes on: "a" is dropped, while the Down
    // arrow has no text and still moves through the list.
    return !tasto->text().isEmpty();
}

// The years are loaded before cambiaTipo because its refill of the grid reads the reference year
// from the box; with the box empty the year would be 0.
void F_ListinoSpiaggia::Form_Load()
{
    centreOnScreen();
    rooms::ComandiListino(m_ctx).mostraStampaPdf(*StampaPdf);
    CaricaAnnoRiferimento();
    // The list runs from eight years back to next year, so the current one is in it: in 2024 it
    // holds 2016 to 2025. A box that is choice only ignores a text it does not list.
    AnnoRiferimento->setCurrentText(QString::number(vm::core::Clock::today().year()));
    Articoli->setChecked(true);
    cambiaTipo(); // the lists, the search type "Articoli" and the grid
    CaricaStagionale();
    // Comes last, so that the values set while loading do not count as changes by the operator.
    m_record.fissa();
}

// The save offered is Ins_Click itself, so a row saved on leaving meets the same checks and
// questions as one saved with the button.
bool F_ListinoSpiaggia::confirmClose()
{
    return shared::ChiediSalvataggio(m_ctx.dialogs, m_ctx.stato, shared::ControlloPermessi::Area::Listini, m_record,
                                     [this] { Ins_Click(); });
}

void F_ListinoSpiaggia::Form_Activate()
{
    rooms::ComandiListino(m_ctx).mostraStampante(*Command1);
    SettaPermessiUtente();
}

bool F_ListinoSpiaggia::scrivibile() const
{
    return shared::ControlloPermessi(m_ctx.stato).consente(shared::ControlloPermessi::Area::Listini,
                                                          shared::ControlloPermessi::Azione::Modifica);
}

// Only takes rights away; nothing here enables a button again. The commands that write also ask
// scritturaConsentita themselves, so the look of the buttons is not the only barrier.
void F_ListinoSpiaggia::SettaPermessiUtente()
{
    if (scrivibile())
        return;
    for (QPushButton *b : {Ins, Command15, Command2})
        b->setEnabled(false);
    // Hidden rather than disabled: AnnoPartenza_Click enables Command4 as soon as a year is
    // picked, which would undo a plain setEnabled(false).
    Command3->hide();
    Command4->hide();
}

// Turns the entry into a new row: Indice and m_caricata must be emptied together, since the first
// tells which row is saved and the second whether a stored row is shown.
void F_ListinoSpiaggia::PulisciCampi()
{
    Indice->clear();
    m_caricata = {};
    for (QComboBox *box : {Descrizione, Settore, Giorni})
        box->setEditText(QString());
    for (QLineEdit *e : {Dal, Al, Prezzo, Iva})
        e->clear(); // the list name stays for the next row
    m_record.fissa();
}

void F_ListinoSpiaggia::RigheArt_Click()
{
    const int r = shared::RigaScelta(*this, *RigheArt, RigheArt->mouseRow());
    if (r < RigheArt->fixedRows())
        return; // the title row, or the row shown stays
    mostraRiga(r);
}

void F_ListinoSpiaggia::mostraRiga(int r)
{
    // Read before a change of type refills the grid, with the row as the grid read it.
    const QStringList celle = rooms::ComandiListino::celleRiga(*RigheArt, r, ElencoListinoSpiaggia::Colonne);
    // Held in a local until the end: cambiaTipo empties m_caricata through PulisciCampi and fills
    // m_righeLette again.
    shared::RigheCaricate caricata = m_righeLette.riga(LetturaCampi::indice(celle.at(0)));
    // Cell 10 is the hidden Tipo column, with the singular words that tipo() returns. Any other
    // text falls to Articoli.
    QRadioButton *opzione = celle.at(10) == QLatin1String("Attrezzatura") ? Attrezzature
                            : celle.at(10) == QLatin1String("Pacchetto")  ? Pacchetti
                                                                          : Articoli;
    // The type is switched only when it differs, because cambiaTipo empties the entry, reloads the
    // lists and refills the grid.
    if (!opzione->isChecked()) {
        opzione->setChecked(true);
        cambiaTipo();
    }
    shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, r);
    // The fields follow the grid's columns: Indice takes cell 0, Listino cell 1, and so on up to
    // Giorni with cell 9.
    rooms::ComandiListino::mostraCelle(celle, *Indice, {Listino, Codice, Descrizione, Dal, Al, Settore, Prezzo, Iva, Giorni});
    m_caricata = std::move(caricata);
    CaricaCodiceDescrizione(); // the catalogue's code for the name, even when the name was shown already
    // Codice is part of the record, so the state is fixed after the code has been looked up; done
    // earlier, a row just picked could seem changed.
    m_record.fissa();
}

void F_ListinoSpiaggia::Nuovo_Click()
{
    if (!confirmLeave())
        return;
    PulisciCampi();
    PulisciGriglia();
    Listino->setFocus();
}

// Saves the entry as a new row or over the stored one. Each refusal returns with the fields still
// filled, so the operator can correct and try again; the entry is emptied only after a save that
// succeeded.
void F_ListinoSpiaggia::Ins_Click()
{
    if (!rooms::ComandiListino(m_ctx).scritturaConsentita())
        return;
    RigaListinoSpiaggia riga{LetturaCampi::indice(Indice->text()),
                             Listino->currentText(),
                             Codice->text(),
                             Descrizione->currentText(),
                             Dal->text(),
                             Al->text(),
                             Settore->currentText(),
                             Prezzo->text(),
                             Iva->text(),
                             Giorni->currentText(),
                             tipo(),
                             m_caricata};
    const int anno = annoRiferimento();
    const QString imposta = rooms::AliquotaListino::etichetta(m_ctx.stato.configurazione.DescrizioneImposta);
    const rooms::ComandiListino comandi(m_ctx);
    // controlla works on riga itself, whose dates are read back below. It gets the season as it
    // stands in the two boxes, whether or not it has been stored with Command2.
    if (const std::optional<rooms::Rifiuto> rifiuto =
            ListinoSpiaggia::controlla(riga, anno, imposta, StagionaleDal->text(), StagionaleAl->text())) {
        comandi.rifiuta(*this, *rifiuto);
        return;
    }
    Dal->setText(riga.dal); // open bounds and the season, shown from now on
    Al->setText(riga.al);
    // Comes after controlla because it needs the completed dates, and before the update question
    // so that the operator does not confirm a row that cannot be saved.
    if (m_listino.periodoInUso(riga, anno)) {
        errore(QString::fromUtf8(ListinoSpiaggia::MessaggioPeriodoInUso));
        return;
    }
    if (m_listino.esiste(riga.indice) && !comandi.confermaAggiornamento())
        return;
    // salvaRiga answers only yes or no. The outcome is kept out here so that a failure can be told
    // apart below; if salva is not called it stays NonEseguito.
    ListinoSpiaggia::Esito esito = ListinoSpiaggia::Esito::NonEseguito;
    const auto salva = [&](RigaListinoSpiaggia &r, auto *scontro) {
        esito = m_listino.salva(r, anno, scontro);
        return esito == ListinoSpiaggia::Esito::Eseguito;
    };
    // The lambda keeps its own copy of the index, as riga is handed to the save by reference.
    if (!rooms::RigaSceltaDaElenco::salvaRiga(m_ctx.dialogs, riga, salva, [this, indice = riga.indice] { ricarica(indice); })) {
        // The period can be free at the check above and taken by the time of the save, so the same
        // message has a second place.
        if (esito == ListinoSpiaggia::Esito::PeriodoInUso)
            errore(QString::fromUtf8(ListinoSpiaggia::MessaggioPeriodoInUso));
        return;
    }
    PulisciCampi();
    // The grid is refilled before the lists: CaricaCampi_Click empties DescrizioneRic too, and the
    // refill reads that box as a search term. The lists follow because the saved row may have
    // brought a new list name or sector.
    Aggiorna_Click();
    CaricaCampi_Click();
    Descrizione->setFocus();
}

// Both the save and the deletion pass this on as their way to read the row again. It supplies the
// steps: refill the grid, show a row, or clear highlight and entry.
void F_ListinoSpiaggia::ricarica(std::int32_t indice)
{
    rooms::RigaSceltaDaElenco::ricarica(*RigheArt, indice, [this] { Aggiorna_Click(); }, [this](int r) { mostraRiga(r); }, [this] {
        PulisciGriglia();
        PulisciCampi();
    });
}

void F_ListinoSpiaggia::errore(const QString &testo)
{
    m_ctx.dialogs.message(testo, Buttons::Ok, Icon::Critical);
}

void F_ListinoSpiaggia::operazioneEffettuata()
{
    rooms::ComandiListino(m_ctx).operazioneEffettuata();
}

} // namespace vm::beach

/*
 * Runs the window that lists, filters, edits, deletes and prints the extras. Aggiorna reads the
 * rows for the kind in TipoRic into the grid and into m_elenco, and mostraRiga copies one of them
 * to the entry fields. Indice tells which row is being edited, and m_caricata keeps that row as it
 * was read, to be handed over when saving or deleting. m_record holds the state against which
 * changes are measured, so whatever fills or empties the entry ends with fissa. Actions that leave
 * the row go through confirmLeave or confirmClose first.
 */
#include "rooms/forms/F_ListinoAccessori.h"

#include "rooms/AliquotaListino.h"

#include "rooms/LetturaCampi.h"
#include "rooms/forms/ComandiListino.h"
#include "rooms/forms/RigaSceltaDaElenco.h"
#include "rooms/forms/RoomsContext.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/forms/DomandaModifiche.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/StampaVisualizzati.h"

#include "core/Clock.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vm::rooms {

F_ListinoAccessori::F_ListinoAccessori(RoomsContext &ctx, QWidget *parent)
    : vm::ui::Form(parent), m_ctx(ctx), m_listino(ctx.stato, ctx.errori)
{
    // The order matters: build creates the controls and m_tasti, connectControls uses them, and
    // the record can only be given fields that exist.
    build();
    connectControls();
    m_record.aggiungi({Indice, Tipo, Descrizione, Prezzo, Iva});
}

void F_ListinoAccessori::connectControls()
{
    using F = TastiCampi::AlFocus;
    connect(Ins, &QPushButton::clicked, this, &F_ListinoAccessori::Ins_Click);
    connect(Command15, &QPushButton::clicked, this, &F_ListinoAccessori::Command15_Click);
    connect(RigheArt, &vm::ui::FlexGrid::click, this, &F_ListinoAccessori::RigheArt_Click);
    connect(Nuovo, &QPushButton::clicked, this, &F_ListinoAccessori::Nuovo_Click);
    connect(Cerca, &QPushButton::clicked, this, &F_ListinoAccessori::Cerca_Click);
    connect(CL, &QPushButton::clicked, this, &F_ListinoAccessori::CL_Click);
    connect(Command1, &QPushButton::clicked, this, &F_ListinoAccessori::Command1_Click);
    connect(Command6, &QPushButton::clicked, this, &F_ListinoAccessori::Command6_Click);
    connect(Fine, &QPushButton::clicked, this, &F_ListinoAccessori::Fine_Click);

    // Escape on the list drops the row shown, but only once the operator has agreed to leave its
    // changes.
    m_tasti->escape(RigheArt, [this] {
        if (!confirmLeave())
            return;
        PulisciGriglia();
        PulisciCampi();
    });
    ComandiListino::invioAlSuccessivo(*m_tasti, {Tipo, Descrizione, Prezzo, Iva});
    // Enter on the last field saves, so a row can be typed and stored without the mouse.
    m_tasti->invio(Iva, [this] { Ins_Click(); });
    m_tasti->alFocus(Descrizione, F::CaretAllaFine);
    m_tasti->alFocus(Prezzo, F::SelezionaTutto);
    m_tasti->alFocus(Iva, F::SelezionaTutto);
    // A point typed in the price or the rate is its decimal comma.
    shared::PuntoInVirgola(Prezzo);
    shared::PuntoInVirgola(Iva);
    // A QLabel has no clicked signal, so the mouse release is caught in eventFilter.
    Picture1->installEventFilter(this);
}

bool F_ListinoAccessori::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Picture1 && event->type() == QEvent::MouseButtonRelease) {
        Picture1_Click();
        return true;
    }
    return vm::ui::Form::eventFilter(watched, event);
}

void F_ListinoAccessori::Form_Load()
{
    centreOnScreen();
    ComandiListino(m_ctx).mostraStampaPdf(*StampaPdf);
    CaricaTipo();
    Aggiorna();
    // The fields as they stand after loading become the unchanged state; without this the filling
    // done above could count as an edit.
    m_record.fissa();
}

bool F_ListinoAccessori::confirmClose()
{
    // Ins_Click returns nothing. A completed save shows in m_record, because PulisciCampi fixes it
    // again, while a refused save leaves the row marked as changed.
    return shared::ChiediSalvataggio(m_ctx.dialogs, m_ctx.stato, shared::ControlloPermessi::Area::Listini, m_record,
                                     [this] { Ins_Click(); });
}

void F_ListinoAccessori::Form_Activate()
{
    ComandiListino(m_ctx).mostraStampante(*Command1);
    SettaPermessiUtente();
}

void F_ListinoAccessori::SettaPermessiUtente()
{
    if (m_listino.puoScrivere())
        return;
    // Disabling the button does not stop Enter in Iva, which calls Ins_Click directly, so the
    // check at the start of that method is still needed.
    Ins->setEnabled(false);
    Command15->setEnabled(false);
}

void F_ListinoAccessori::CaricaTipo()
{
    const QStringList tipi = m_listino.tipi();
    for (QComboBox *c : {Tipo, TipoRic}) {
        c->clear();
        c->addItems(tipi);
        // Filling an empty editable combo selects its first item, so the text is emptied
        // afterwards. For TipoRic this also removes the filter, which makes the order of
        // CaricaTipo and Aggiorna matter to callers.
        c->setEditText(QString());
    }
}

void F_ListinoAccessori::Aggiorna()
{
    // The rows go to the grid as text and to m_elenco as read; both come from the same call, so
    // they match until the next one.
    const QList<QStringList> righe = m_listino.righe(TipoRic->currentText(), &m_elenco);
    ComandiListino::riempiGriglia(*RigheArt, righe, 5);
    DimensionaGriglia();
}

void F_ListinoAccessori::DimensionaGriglia()
{
    const QString sigla = AliquotaListino::etichetta(m_ctx.stato.configurazione.SiglaImposta);
    // Fields and titles are matched by position with the grid's columns. Column 0 has neither, so
    // Tipo is column 1 and the rate is column 4.
    const QWidget *campi[] = {nullptr, Tipo, Descrizione, Prezzo, Iva};
    const QString titoli[] = {QString(), QStringLiteral("Tipo"), QStringLiteral("Descrizione"), QStringLiteral("Prezzo"), sigla};
    ComandiListino::dimensionaColonne(*RigheArt, campi, titoli);
    RigheArt->setColAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
}

void F_ListinoAccessori::PulisciCampi()
{
    Indice->clear();
    // Forgetting the row read goes with emptying Indice: a new entry must not carry the earlier
    // state of another row into a save.
    m_caricata = {};
    Tipo->setEditText(QString());
    Descrizione->clear();
    Prezzo->clear();
    Iva->clear();
    m_record.fissa();
}

void F_ListinoAccessori::PulisciGriglia()
{
    shared::PulisciEvidenziazione(*RigheArt);
}

void F_ListinoAccessori::RigheArt_Click()
{
    const int r = shared::RigaScelta(*this, *RigheArt, RigheArt->row());
    if (r < 1)
        return; // the title row: an empty list; or the row shown stays
    mostraRiga(r);
}

void F_ListinoAccessori::mostraRiga(int r)
{
    // Indice has to be filled first, since the next line uses it to find the row in m_elenco. The
    // record is fixed last, so that showing a row does not count as changing it.
    ComandiListino(m_ctx).scegliRiga(*RigheArt, r, *Indice, {Tipo, Descrizione, Prezzo, Iva});
    m_caricata = m_elenco.riga(LetturaCampi::indice(Indice->text()));
    m_record.fissa();
}

void F_ListinoAccessori::Ins_Click()
{
    // The steps run from permission to checks, to the confirmation for a row that exists already,
    // and only then to the write. Stopping at any of them leaves the operator's text in the
    // fields.
    if (!ComandiListino(m_ctx).scritturaConsentita())
        return;
    const QString descrizione = AliquotaListino::etichetta(m_ctx.stato.configurazione.DescrizioneImposta);
    RigaListinoAccessori riga{LetturaCampi::indice(Indice->text()), Tipo->currentText(), Descrizione->text(),
                              Prezzo->text(), Iva->text(), m_caricata};
    const ComandiListino comandi(m_ctx);
    if (const std::optional<Rifiuto> rifiuto = ListinoAccessori::controlla(riga, descrizione)) {
        comandi.rifiuta(*this, *rifiuto);
        return;
    }
    if (m_listino.esiste(riga.indice) && !comandi.confermaAggiornamento())
        return;
    const auto salva = [this](auto &r, auto *scontro) { return m_listino.salva(r, scontro); };
    // The index is copied into the callback, so the row to read again is the one known before the
    // save started.
    if (!RigaSceltaDaElenco::salvaRiga(m_ctx.dialogs, riga, salva, [this, indice = riga.indice] { ricarica(indice); }))
        return;
    PulisciCampi();
    Aggiorna(); // with the kind searched still in force
    CaricaTipo();
    Tipo->setFocus();
}

void F_ListinoAccessori::ricarica(std::int32_t indice)
{
    // Hands over three steps: fill the list again, show the row found, or empty the highlight and
    // the entry.
    RigaSceltaDaElenco::ricarica(*RigheArt, indice, [this] { Aggiorna(); }, [this](int r) { mostraRiga(r); }, [this] {
        PulisciGriglia();
        PulisciCampi();
    });
}

void F_ListinoAccessori::Command15_Click()
{
    const ComandiListino comandi(m_ctx);
    if (!comandi.scritturaConsentita())
        return;
    const std::int32_t indice = comandi.rigaDaCancellare(*Indice);
    // An index of 0 means there is no row to delete, and the test ends there without calling
    // cancella. Otherwise m_caricata goes along as the state the operator saw.
    if (indice == 0
        || !RigaSceltaDaElenco::cancella(
            m_ctx.dialogs, [&](auto &conflitto) { return m_listino.cancella(indice, m_caricata, &conflitto); },
            [this, indice] { ricarica(indice); }))
        return;
    PulisciCampi();
    // Unlike after a save, the kinds are loaded before the list, so the filter is already empty
    // when Aggiorna reads the rows.
    CaricaTipo();
    Aggiorna();
    comandi.operazioneEffettuata();
}

void F_ListinoAccessori::Nuovo_Click()
{
    if (!confirmLeave())
        return;
    PulisciCampi();
    PulisciGriglia();
    Tipo->setFocus();
}

void F_ListinoAccessori::Cerca_Click()
{
    Aggiorna();
}

void F_ListinoAccessori::CL_Click()
{
    TipoRic->setEditText(QString());
    Aggiorna();
}

void F_ListinoAccessori::Command1_Click()
{
    // Columns 3 and 4 are the price and the rate. The rows come from the grid, so the print
    // follows the filter last applied and not text typed in TipoRic since.
    const QStringList righe = shared::StampaVisualizzati::righe(*RigheArt, {3, 4}, vm::core::Clock::today());
    ComandiListino(m_ctx).stampa(righe, ComandiListino::suPdf(*StampaPdf, *AbilitaStampaPdf), this);
}

void F_ListinoAccessori::Command6_Click()
{
    ComandiListino(m_ctx).selezionaStampante();
}

void F_ListinoAccessori::Picture1_Click()
{
    AbilitaStampaPdf->setChecked(!AbilitaStampaPdf->isChecked());
}

void F_ListinoAccessori::Fine_Click()
{
    if (confirmLeave())
        unloadForm();
}

} // namespace vm::rooms

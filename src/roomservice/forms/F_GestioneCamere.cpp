/*
 * Builds and wires the window that lists the booked rooms, shows the guests of the chosen room and
 * searches the list for one guest. The constructor creates the widgets, connects the signals and
 * filters the events; Form_Load then restores the options and fills the list through
 * Aggiorna_Click. Choosing a row copies its booking key and room number into two hidden boxes,
 * which opening the booking and loading the guests read back. The event filter adds what the
 * signals do not cover: storing an option after a click, the calendar, tidying a typed date,
 * Escape and Enter. A guard flag keeps the form's own writes to the name box from starting a new
 * name lookup.
 */
#include "roomservice/forms/F_GestioneCamere.h"

#include "roomservice/forms/ControlliServizio.h"
#include "roomservice/forms/RoomServiceContext.h"

#include "rooms/forms/FormControls.h"

#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/F_Calendario.h"

#include "core/Clock.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace vm::roomservice {

using rooms::controls::make;

using controlli::elenco;
using controlli::titoloElenco;

F_GestioneCamere::F_GestioneCamere(RoomServiceContext &ctx, QWidget *parent) : vm::ui::Form(parent), m_ctx(ctx)
{
    // Both build steps come before the connections and the filter loop, because the widget
    // pointers hold nothing usable until their widgets are made.
    build();
    buildClienti();
    controlli::sceltaConClic(RigheArt, this, &F_GestioneCamere::RigheArt_Click);
    // Moving the selection without a click must also load the guests. This path skips the title
    // row test of sceltaConClic, so RigheArt_Click checks the row range itself.
    connect(RigheArt, &vm::ui::FlexGrid::selChange, this, &F_GestioneCamere::RigheArt_Click);
    connect(Command1, &QPushButton::clicked, this, &F_GestioneCamere::Command1_Click);
    connect(Anteprima, &QPushButton::clicked, this, &F_GestioneCamere::Anteprima_Click);
    connect(Command17, &QPushButton::clicked, this, &F_GestioneCamere::Command17_Click);
    connect(Fine, &QPushButton::clicked, this, &F_GestioneCamere::Fine_Click);
    connect(GrigliaInf, &vm::ui::FlexGrid::click, this, &F_GestioneCamere::GrigliaInf_Click);
    connect(GrigliaInf, &vm::ui::FlexGrid::dblClick, this, &F_GestioneCamere::GrigliaInf_DblClick);
    // editTextChanged also fires when code sets the text, which is why RagSociale_Change tests
    // m_guardia. activated, connected next, comes only from a choice made by the user.
    connect(RagSociale, &QComboBox::editTextChanged, this, &F_GestioneCamere::RagSociale_Change);
    connect(RagSociale, &QComboBox::activated, this, &F_GestioneCamere::RagSociale_Click);
    connect(Cerca, &QPushButton::clicked, this, &F_GestioneCamere::Cerca_Click);
    for (QObject *o : {static_cast<QObject *>(SoloPrenotazioniInCorso), static_cast<QObject *>(SoloPrenotazioniconarrivoil),
                       static_cast<QObject *>(SoloPrenotazioniconpartenzail), static_cast<QObject *>(StampaDettagliata),
                       static_cast<QObject *>(ConFrigobar), static_cast<QObject *>(DataArrivo), static_cast<QObject *>(DataPartenza),
                       static_cast<QObject *>(RigheArt), static_cast<QObject *>(Anteprima), static_cast<QObject *>(Command1),
                       static_cast<QObject *>(GrigliaInf), static_cast<QObject *>(RagSociale->lineEdit()),
                       static_cast<QObject *>(CodiceAnagrafica)})
        o->installEventFilter(this);
}

void F_GestioneCamere::build()
{
    setObjectName(QStringLiteral("F_GestioneCamere"));
    setWindowTitle(QStringLiteral("Gestione Camere"));
    setFixedSize(vm::ui::Twips::size(11160, 9360));

    Label1 = titoloElenco(this, "Label1", QStringLiteral("LISTA CAMERE PRENOTATE"), 120, 120, 6600);
    RigheArt = elenco(this, "RigheArt", 120, 375, 6600, 4200, ColonneCamere);
    // These two boxes are the form's memory of the chosen room: RigheArt_Click fills them,
    // lasciaScelta empties them, and Command1_Click takes the booking to open from the first.
    IndicePrenotazione = make<QLineEdit>(this, "IndicePrenotazione", 0, 0, 600, 315);
    IndicePrenotazione->hide();
    NroCamera = make<QLineEdit>(this, "NroCamera", 0, 0, 600, 315);
    NroCamera->hide();

    Frame1 = make<QGroupBox>(this, "Frame1", 6840, 60, 4200, 2760);
    Frame1->setTitle(QStringLiteral("OPZIONI PRENOTAZIONI"));
    SoloPrenotazioniInCorso = make<QCheckBox>(Frame1, "SoloPrenotazioniInCorso", QStringLiteral("Solo Prenotazioni In Corso"), 120, 300,
                                              3960, 300);
    SoloPrenotazioniconarrivoil = make<QCheckBox>(Frame1, "SoloPrenotazioniconarrivoil", QStringLiteral("Solo Prenotazioni con arrivo il:"),
                                                  120, 720, 2760, 300);
    DataArrivo = make<QLineEdit>(Frame1, "DataArrivo", 2880, 690, 1200, 315);
    SoloPrenotazioniconpartenzail = make<QCheckBox>(Frame1, "SoloPrenotazioniconpartenzail",
                                                    QStringLiteral("Solo Prenotazioni con partenza il:"), 120, 1140, 2760, 300);
    DataPartenza = make<QLineEdit>(Frame1, "DataPartenza", 2880, 1110, 1200, 315);
    for (QLineEdit *e : {DataArrivo, DataPartenza})
        e->setAlignment(Qt::AlignCenter);
    StampaDettagliata = make<QCheckBox>(Frame1, "StampaDettagliata", QStringLiteral("Stampa Dettagliata"), 120, 1800, 3960, 300);
    ConFrigobar = make<QCheckBox>(Frame1, "ConFrigobar", QStringLiteral("Con Campo Frigobar"), 120, 2220, 3960, 300);

    Anteprima = make<QPushButton>(this, "Anteprima", QStringLiteral("Stampa Camere Visualizzate"), 6840, 2940, 3660, 435);
    Command17 = make<QPushButton>(this, "Command17", QStringLiteral("S"), 10605, 2940, 435, 435);
    Command17->setToolTip(QStringLiteral("SELEZIONA STAMPANTE PREDEFINITA"));
    Command1 = make<QPushButton>(this, "Command1", QString::fromLatin1(TestoApri) + QStringLiteral("..."), 6840, 3480, 4200, 435);
    Fine = make<QPushButton>(this, "Fine", QStringLiteral("Esci"), 9840, 8760, 1200, 435);
}

// The days and the options must be in place before the closing refresh, since Aggiorna_Click reads
// its conditions from the widgets.
void F_GestioneCamere::Form_Load()
{
    centreOnScreen();
    const QString oggi = vm::core::Clock::today().toDateText();
    DataArrivo->setText(oggi);
    DataPartenza->setText(oggi);
    m_guardia = false;
    // Setting the boxes stores and refreshes nothing: only the mouse does.
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    // The stored number is rounded before the test, so 1 ticks the box while 0 or 0.4 leaves it
    // clear.
    for (QCheckBox *box : {SoloPrenotazioniInCorso, SoloPrenotazioniconarrivoil, SoloPrenotazioniconpartenzail, StampaDettagliata,
                           ConFrigobar})
        box->setChecked(std::lround(variabili.LeggiVariabileNumerica(QString::fromLatin1(chiave(box)))) != 0);
    Aggiorna_Click();
}

// Gives the name under which an option is stored, for both Form_Load and Opzione_MouseUp, so that
// a value is read back from where it was written.
const char *F_GestioneCamere::chiave(const QCheckBox *box) const
{
    if (box == SoloPrenotazioniInCorso)
        return ChiaveInCorso;
    if (box == SoloPrenotazioniconarrivoil)
        return ChiaveArrivo;
    if (box == SoloPrenotazioniconpartenzail)
        return ChiavePartenza;
    if (box == StampaDettagliata)
        return ChiaveDettagliata;
    // Any box not tested above ends here, so a new option needs its own test or it would share the
    // stored value of ConFrigobar.
    return ChiaveFrigobar;
}

void F_GestioneCamere::Opzione_MouseUp(QCheckBox *box, bool valore)
{
    shared::Variabili(m_ctx.stato, m_ctx.errori).ScriviVariabileNumerica(QString::fromLatin1(chiave(box)), valore ? 1 : 0);
    // The two print options do not change which rooms are listed; Anteprima_Click reads them when
    // it picks the template.
    if (box != StampaDettagliata && box != ConFrigobar)
        Aggiorna_Click();
}

// Undoes the choice of a room: highlight, button caption, both hidden keys and the guests. The
// room rows themselves stay, and so do the fields of the guest search.
void F_GestioneCamere::lasciaScelta()
{
    PulisciGriglia();
    IndicePrenotazione->clear();
    NroCamera->clear();
    CancellaGrigliaInf();
}

void F_GestioneCamere::Fine_Click()
{
    unloadForm();
}

bool F_GestioneCamere::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QCheckBox *>(watched);
    // Null unless the event belongs to one of the two day boxes, so the branches below use it both
    // as the test and as the box to write to.
    auto *data = watched == DataArrivo || watched == DataPartenza ? static_cast<QLineEdit *>(watched) : nullptr;
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        // Calling event() directly does not pass through this filter again, and the call goes
        // through QObject because the override is protected in the button class. For a clear box,
        // the release ticks it, isChecked() gives true and 1 is stored. Returning true stops a
        // second delivery of the same release.
        if (box) {
            // The box takes the click first: what is stored is its state after the click.
            static_cast<QObject *>(box)->event(event);
            Opzione_MouseUp(box, box->isChecked());
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (data) {
            m_ctx.forms.showModal<shared::F_Calendario>();
            // An empty DataSelezionata after the calendar closes leaves the day as it was.
            if (!m_ctx.stato.consegne.DataSelezionata.isEmpty())
                data->setText(m_ctx.stato.consegne.DataSelezionata);
            return true;
        }
        break;
    case QEvent::FocusOut:
        if (data) {
            const Qt::FocusReason motivo = static_cast<QFocusEvent *>(event)->reason();
            // Switching to another window or opening a popup menu does not count as leaving the
            // box, so a half-typed date is not normalised then. After a real exit the event still
            // goes on to the box, which needs it for its own focus handling.
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
                QString testo = data->text();
                data->setText(shared::NormalizzaData(testo, m_ctx.dialogs));
            }
        }
        break;
    case QEvent::FocusIn:
        // GotFocus of the name box: the lookup with the text it holds.
        if (watched == RagSociale->lineEdit()) {
            const Qt::FocusReason motivo = static_cast<QFocusEvent *>(event)->reason();
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                RagSociale_Change();
        }
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape && (watched == RigheArt || watched == Anteprima || watched == Command1 || data)) {
            lasciaScelta();
            return true;
        }
        // Escape in the guests list drops the guest's key and highlight but keeps the room chosen
        // and its guests listed.
        if (key == Qt::Key_Escape && watched == GrigliaInf) {
            IndiceCliente->clear();
            PulisciGrigliaInf();
            return true;
        }
        // Enter is consumed even when the code is empty; in that case no lookup runs.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched == CodiceAnagrafica) {
            if (!CodiceAnagrafica->text().isEmpty())
                CercaAnagrafica();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return vm::ui::Form::eventFilter(watched, event);
}

} // namespace vm::roomservice

// The guests tab's controls wired to their handlers.
#include "bookings/forms/PannelloClienti.h"

#include "bookings/CampiScheda.h"
#include "bookings/OpzioniScheda.h"
#include "bookings/SchedeNotifica.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/F_Prenotazione.h"

#include "guests/forms/CampiModulo.h"
#include "guests/forms/ComboDigitazione.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/F_Calendario.h"

#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

namespace vm::bookings {

namespace {

using guests::CampiModulo;

} // namespace

// Ties the controls to the panel's methods and to the price calculation of the booking form, and
// has to run once the controls exist. The signal chosen decides who can set off a reaction:
// clicked and activated answer the operator alone, while textChanged, editTextChanged and toggled
// also answer values set by code. A third route is the map m_rilascio, which holds actions for the
// release of the mouse on a control watched by an event filter. Choices that are to be remembered
// are written to the stored variables as soon as they are made. The coded boxes and the keys are
// connected at the end by methods of their own.
void PannelloClienti::connectHandlers()
{
    // A new guest in place of one changed in the panel: asked about first.
    connect(Command1, &QPushButton::clicked, this, [this] {
        // Command1_Click empties the panel without asking, so the question belongs here; when
        // lascia() answers false the guest shown stays untouched.
        if (lascia())
            Command1_Click();
    });
    connect(Command10, &QPushButton::clicked, this, &PannelloClienti::Command10_Click);
    connect(Command4, &QPushButton::clicked, this, &PannelloClienti::Command4_Click);
    // One handler serves both dates: the box passed is the one that receives the day chosen in the
    // calendar.
    connect(Command8, &QPushButton::clicked, this, [this] { Calendario_Click(DataArrivo); });
    connect(Command9, &QPushButton::clicked, this, [this] { Calendario_Click(DataPartenza); });
    connect(Command13, &QPushButton::clicked, this, &PannelloClienti::Command13_Click);
    connect(CancellaNroArrivo, &QPushButton::clicked, NroArrivo, &QLineEdit::clear);
    connect(Command14, &QPushButton::clicked, this, &PannelloClienti::Command14_Click);
    connect(Command18, &QPushButton::clicked, this, [this] { m_scheda.CalcolaTrattamento(); });
    connect(Command16, &QPushButton::clicked, this, &PannelloClienti::Command16_Click);
    connect(StampaModuloArrivo, &QPushButton::clicked, this, &PannelloClienti::StampaModuloArrivo_Click);
    connect(InserisciUltimiDatiInseriti, &QPushButton::clicked, this, &PannelloClienti::InserisciUltimiDatiInseriti_Click);
    connect(ProponiIstat, &QPushButton::clicked, this, &PannelloClienti::ProponiIstat_Click);
    // Connected to clicked, not toggled, so that PulisciCampiCliente can untick the box without
    // running the handler of an arrival.
    connect(Arrivato, &QCheckBox::clicked, this, &PannelloClienti::Arrivato_MouseUp);

    // Setting the role, the board or the room by code reacts as the operator's choice does.
    connect(TipoDiAlloggiato, &QComboBox::editTextChanged, this, &PannelloClienti::TipoDiAlloggiato_Change);
    connect(TipoTrattamento, &QComboBox::editTextChanged, this, [this] { m_scheda.CalcolaTrattamento(); });
    connect(NroCameraCliente, &QComboBox::editTextChanged, this, [this] { m_scheda.CalcolaTrattamento(); });
    // A choice from the list may fire twice: the changed text recalculates first with the old
    // dates, then this handler takes the dates of the chosen entry and recalculates.
    connect(NroCameraCliente, &QComboBox::activated, this, &PannelloClienti::NroCameraCliente_Click);
    // Dates written by code do not emit activated, which is why the methods that set them call
    // CalcolaTrattamento themselves where they need it.
    for (QComboBox *data : {DataArrivo, DataPartenza})
        connect(data, &QComboBox::activated, this, [this] { m_scheda.CalcolaTrattamento(); });
    // Stored when the operator chooses; a price list set by code leaves the stored one alone.
    connect(ListinoTrattamenti, &QComboBox::activated, this, [this] {
        shared::Variabili(m_ctx.stato, m_ctx.errori)
            .ScriviVariabileStringa(QString::fromLatin1(OpzioniScheda::ListinoTrattamenti), ListinoTrattamenti->currentText());
    });
    // The box serves as a channel: it holds the number of the selected row, counted from 1, and a
    // new text runs the handler. Writing the same number again emits nothing.
    connect(RigaClienteSelezionato, &QLineEdit::textChanged, this, &PannelloClienti::RigaClienteSelezionato_Change);
    connect(IndiceCliente, &QComboBox::editTextChanged, this, &PannelloClienti::IndiceCliente_Change);
    // Remembered when changed with the mouse (MouseUp); a change made with Space is not.
    m_rilascio.insert(NonModificareDatiCliente, [this] {
        shared::Variabili(m_ctx.stato, m_ctx.errori)
            .ScriviVariabileNumerica(QString::fromLatin1(OpzioniScheda::NonModificareDatiCliente),
                                     NonModificareDatiCliente->isChecked() ? 1 : 0);
    });
    // Without the filter the panel would not see the mouse events of the check box, and the action
    // stored above would have no trigger.
    NonModificareDatiCliente->installEventFilter(this);

    // The police cards.
    connect(ModalitaSchedaNotifica, &QCheckBox::toggled, this, &PannelloClienti::ModalitaSchedaNotifica_Click);
    connect(TipoStampaSchedaNotifica, &QComboBox::activated, this, [this] {
        shared::Variabili(m_ctx.stato, m_ctx.errori)
            .ScriviVariabileStringa(QString::fromLatin1(OpzioniScheda::TipoStampaSchedaNotifica),
                                    TipoStampaSchedaNotifica->currentText());
    });
    // Both flags are written whichever button was clicked, since the click on one can also clear
    // the other.
    const auto opzioniStampa = [this](bool singoloPrima) {
        shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
        const auto duplice = [&] {
            variabili.ScriviVariabileBoolean(QString::fromLatin1(OpzioniScheda::Duplice), Duplice->isChecked());
        };
        const auto singolo = [&] {
            variabili.ScriviVariabileBoolean(QString::fromLatin1(OpzioniScheda::Singolo), Singolo->isChecked());
        };
        // The button just clicked is written first. With Duplice stored as true, a click on
        // Singolo stores Singolo true and then Duplice as it now stands, so the stored pair is not
        // both false in between.
        if (singoloPrima) {
            singolo();
            duplice();
        } else {
            duplice();
            singolo();
        }
    };
    // The lambda is captured by copy because the local variable is gone when the click comes.
    connect(Duplice, &QRadioButton::clicked, this, [opzioniStampa] { opzioniStampa(false); });
    connect(Singolo, &QRadioButton::clicked, this, [opzioniStampa] { opzioniStampa(true); });

    // The guest list.
    connect(GrigliaAnagrafiche, &vm::ui::FlexGrid::click, this, &PannelloClienti::GrigliaAnagrafiche_Click);
    // The cell is noted at the press, so a later move of the current cell does not alter which one
    // was pressed.
    connect(GrigliaAnagrafiche, &vm::ui::FlexGrid::mouseDown, this, [this] {
        ColonnaPremutaAnagrafiche = GrigliaAnagrafiche->col();
        RigaPremutaAnagrafiche = GrigliaAnagrafiche->row();
    });
    connect(GrigliaAnagrafiche, &vm::ui::FlexGrid::keyPress, this, &PannelloClienti::GrigliaAnagrafiche_KeyPress);

    // A change of the tax code or the VAT number takes their warning colour away.
    connect(CodiceFiscale, &QLineEdit::textChanged, this, [this] { CodiceFiscale->setStyleSheet(QString()); });
    // Text set by code counts as a change too, so loading or emptying the panel also removes a
    // colour left from the guest before.
    connect(Piva, &QLineEdit::textChanged, this, [this] { Piva->setStyleSheet(QString()); });

    // The box is captured by value, so the proposals are asked for the combo being typed in; the
    // choice passes just the position.
    for (QComboBox *box : {RagSociale, Cognome, Nome})
        new guests::ComboDigitazione(box, [this, box] { ProposteNome(box); }, [this](int i) { SceltaNome(i); });
    // This adds further actions to m_rilascio, under the four birth and residence switches, so
    // they do not replace the one stored above.
    connectCodici();
    connectTasti();
}

} // namespace vm::bookings

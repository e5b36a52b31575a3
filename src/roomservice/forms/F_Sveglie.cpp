/*
 * Runs the alarm-call form: a row of entry boxes over a list that can be narrowed to one day. The
 * list is read again each time the form becomes active and whenever the day in Data changes to a
 * valid date or is cleared. Most of the keyboard and focus behaviour passes through eventFilter,
 * which hands keys to tasto and boxes being left to lasciato. Actions that would discard the entry
 * ask confirmLeave first and do nothing when it refuses. Another form can prepare a new entry
 * through nuovaDaPrenotazione.
 */
#include "roomservice/forms/F_Sveglie.h"

#include "roomservice/Sveglie.h"
#include "roomservice/forms/ControlliServizio.h"
#include "roomservice/forms/RoomServiceContext.h"

#include "rooms/forms/FormControls.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "shared/forms/PrintersLookup.h"

#include "shared/Conversioni.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace vm::roomservice {

using rooms::controls::make;

namespace {

// The entry boxes side by side, 15 twips apart, and their widths: the list's columns lie under them.
constexpr int SinistraVoce = 120;
// One width for each entry box, in the order NumeroCamera, Dal, Al, Ora, Note. build() and
// DimensionaGriglia_Click both index this array, so a change here moves boxes and columns
// together.
constexpr int LarghezzeVoce[] = {1035, 1155, 1155, 645, 3525};
constexpr int DistanzaVoce = 15;

} // namespace

F_Sveglie::F_Sveglie(RoomServiceContext &ctx, QWidget *parent) : vm::ui::Form(parent), m_ctx(ctx)
{
    build();
    controlli::sceltaConClic(RigheArt, this, &F_Sveglie::RigheArt_Click);
    connect(Command2, &QPushButton::clicked, this, &F_Sveglie::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &F_Sveglie::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &F_Sveglie::Command4_Click);
    connect(Nuovo, &QPushButton::clicked, this, &F_Sveglie::Nuovo_Click);
    connect(Command1, &QPushButton::clicked, this, &F_Sveglie::Command1_Click);
    connect(Command6, &QPushButton::clicked, this, &F_Sveglie::Command6_Click);
    connect(Fine, &QPushButton::clicked, this, &F_Sveglie::Fine_Click);
    for (QObject *o : {static_cast<QObject *>(NumeroCamera), static_cast<QObject *>(Dal), static_cast<QObject *>(Al),
                       static_cast<QObject *>(Ora), static_cast<QObject *>(Note), static_cast<QObject *>(Data),
                       static_cast<QObject *>(RigheArt), static_cast<QObject *>(Picture1)})
        o->installEventFilter(this);
    // The boxes that make up one alarm call, watched for unsaved changes. Data is left out because
    // it only filters the list.
    m_record.aggiungi({Indice, NumeroCamera, Dal, Al, Ora, Note});
}

// Command2_Click is passed as the way to save, so that saving from the question takes the same
// path as the save button.
bool F_Sveglie::confirmClose()
{
    return shared::ChiediSalvataggio(m_ctx.dialogs, m_ctx.stato, shared::ControlloPermessi::Area::Sveglie, m_record,
                                     [this] { Command2_Click(); });
}

void F_Sveglie::build()
{
    setObjectName(QStringLiteral("F_Sveglie"));
    setWindowTitle(QStringLiteral("Sveglie"));
    setFixedSize(vm::ui::Twips::size(8400, 6960));

    Frame1 = make<QGroupBox>(this, "Frame1", 120, 60, 8160, 5100);
    // Addresses of the member pointers, so that the loop can create the five boxes and store each
    // in its own member.
    QLineEdit **voce[] = {&NumeroCamera, &Dal, &Al, &Ora, &Note};
    const char *nomi[] = {"NumeroCamera", "Dal", "Al", "Ora", "Note"};
    int sinistra = SinistraVoce;
    for (int i = 0; i < 5; ++i) {
        *voce[i] = make<QLineEdit>(Frame1, nomi[i], sinistra, 240, LarghezzeVoce[i], 315);
        // Each box starts where the last one ended plus the gap: 120, 1170, 2340, 3510, 4170. The
        // loop ends at 7710, which becomes the left edge of Command2.
        sinistra += LarghezzeVoce[i] + DistanzaVoce;
    }
    for (QLineEdit *e : {Dal, Al, Ora})
        e->setAlignment(Qt::AlignCenter);
    Command2 = make<QPushButton>(Frame1, "Command2", sinistra, 225, 375, 345);
    Command2->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    Command2->setToolTip(QStringLiteral("REGISTRA"));
    Indice = make<QLineEdit>(Frame1, "Indice", 0, 0, 600, 315);
    Indice->hide();
    Label1 = make<QLabel>(Frame1, "Label1", QStringLiteral("LISTA SVEGLIE"), SinistraVoce, 630, 7560, 240);
    Label1->setAlignment(Qt::AlignCenter);
    RigheArt = controlli::elenco(Frame1, "RigheArt", SinistraVoce, 900, 7935, 4020, Sveglie::Colonne);

    Label14 = make<QLabel>(this, "Label14", QStringLiteral("Visualizza Sveglie del:"), 120, 5340, 1920, 300);
    Data = make<QLineEdit>(this, "Data", 2100, 5310, 1320, 315);
    Data->setAlignment(Qt::AlignCenter);
    rooms::controls::sfondo(*Data, 0xC0FFFF); // light yellow
    Command4 = make<QPushButton>(this, "Command4", QStringLiteral("C"), 3480, 5295, 375, 345);
    Nuovo = make<QPushButton>(this, "Nuovo", QStringLiteral("Nuovo"), 120, 6000, 1200, 435);
    Command3 = make<QPushButton>(this, "Command3", QStringLiteral("Cancella"), 1440, 6000, 1200, 435);
    Command1 = make<QPushButton>(this, "Command1", QStringLiteral("Stampa"), 2760, 6000, 1200, 435);
    Command6 = make<QPushButton>(this, "Command6", QStringLiteral("S"), 4020, 6000, 435, 435);
    Command6->setToolTip(QStringLiteral("SELEZIONA STAMPANTE PREDEFINITA"));
    const controlli::RiquadroPdf pdf = controlli::riquadroPdf(this, 4560, 5880);
    StampaPdf = pdf.StampaPdf;
    AbilitaStampaPdf = pdf.AbilitaStampaPdf;
    Picture1 = pdf.Picture1;
    Fine = make<QPushButton>(this, "Fine", QStringLiteral("Esci"), 7080, 6000, 1200, 435);
    // Gives the empty list its headings and widths before the first reading; it needs RigheArt, so
    // it comes after the list is made.
    DimensionaGriglia_Click();
}

void F_Sveglie::Form_Load()
{
    centreOnScreen();
    StampaPdf->setVisible(shared::PrintersLookup(m_ctx.stato, m_ctx.stampanti()).TrovaStampantePdf());
    m_record.fissa();
}

void F_Sveglie::Form_Activate()
{
    Aggiorna_Click();
    // A reference, so that clearing it below empties the shared value itself. A name other than
    // these two leaves the focus where it is.
    QString &campo = m_ctx.stato.consegne.CampoFocusSveglie;
    if (campo == QLatin1String("Ora"))
        Ora->setFocus();
    else if (campo == QLatin1String("NumeroCamera"))
        NumeroCamera->setFocus();
    // The hand-over works once per opening.
    campo.clear();
}

// An empty or unreadable Data gives no day, which is passed on as such to Sveglie::righe. The
// readings of the rows go to m_lettura along with the texts for the grid.
void F_Sveglie::Aggiorna_Click()
{
    const std::optional<vm::DateTime> giorno = shared::LeggiData(Data->text());
    QList<QStringList> righe;
    if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        righe = m_ctx.errori.value([&] { return Sveglie::righe(*db, giorno, &m_lettura); }, QList<QStringList>());
    RigheArt->setRedraw(false);
    RigheArt->clear();
    // One row more than the alarm calls, for the headings: with none found, only row 0 remains.
    RigheArt->setRows(1 + int(righe.size()));
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < Sveglie::Colonne; ++c)
            RigheArt->setTextMatrix(r + 1, c, righe.at(r).value(c));
    RigheArt->setRedraw(true);
    DimensionaGriglia_Click();
    Frame1->setEnabled(true);
}

void F_Sveglie::DimensionaGriglia_Click()
{
    static const char *const intestazioni[] = {"N° Camera", "Dal", "Al", "Ora", "Note"};
    RigheArt->setColWidth(Sveglie::Indice, 0);
    // Both arrays start at 0 while these columns start at 1, hence c - 1: column 4 takes "Ora" and
    // 645 + 20 = 665 twips. The columns from NumeroCamera to Note must stay consecutive and in the
    // arrays' order.
    for (int c = Sveglie::NumeroCamera; c <= Sveglie::Note; ++c) {
        RigheArt->setTextMatrix(0, c, QString::fromUtf8(intestazioni[c - 1]));
        RigheArt->setColWidth(c, LarghezzeVoce[c - 1] + 20);
    }
}

void F_Sveglie::Command4_Click()
{
    Data->clear();
    Aggiorna_Click();
}

void F_Sveglie::Nuovo_Click()
{
    // Asked before anything is cleared, so that a refusal leaves the entry as typed.
    if (!confirmLeave())
        return;
    PulisciCampi();
    PulisciGriglia();
    NumeroCamera->setFocus();
}

// Prepares an entry without saving it. An empty room number does nothing, not even ask; Ora is
// left for the user to fill in.
void F_Sveglie::nuovaDaPrenotazione(const QString &camera, const QString &dal, const QString &al)
{
    if (camera.isEmpty() || !confirmLeave())
        return;
    // Clearing must come before the three values are set, or it would wipe them.
    PulisciCampi();
    PulisciGriglia();
    NumeroCamera->setText(camera);
    Dal->setText(dal);
    Al->setText(al);
}

void F_Sveglie::Command6_Click()
{
    m_ctx.forms.showModal<shared::F_SelezioneStampante>();
}

void F_Sveglie::Picture1_Click()
{
    AbilitaStampaPdf->setChecked(!AbilitaStampaPdf->isChecked());
}

void F_Sveglie::Fine_Click()
{
    if (confirmLeave())
        unloadForm();
}

// Serves Dal, Al and Data alike. Setting the text by code does not count as leaving the box, so a
// new day in Data has to reload the list here.
void F_Sveglie::calendario(QLineEdit *box)
{
    m_ctx.forms.showModal<shared::F_Calendario>();
    if (m_ctx.stato.consegne.DataSelezionata.isEmpty())
        return;
    box->setText(m_ctx.stato.consegne.DataSelezionata);
    if (box == Data)
        Aggiorna_Click();
}

// Tidies a box as the focus leaves it. The caller must pass Ora, Dal, Al or Data only, since what
// is not Ora is cast to a line edit and treated as a date.
void F_Sveglie::lasciato(QObject *watched)
{
    if (watched == Ora) {
        QString testo = Ora->text();
        Ora->setText(shared::NormalizzaOra(testo));
        return;
    }
    auto *box = static_cast<QLineEdit *>(watched);
    QString testo = box->text();
    box->setText(shared::NormalizzaData(testo, m_ctx.dialogs));
    // The list follows Data only when it reads as a date; emptying the box by hand changes nothing
    // until the next reading, while Command4_Click clears and reloads at once.
    if (box == Data && shared::LeggiData(Data->text()))
        Aggiorna_Click();
}

// Returns true when the key has been dealt with, which makes eventFilter stop it there.
bool F_Sveglie::tasto(QObject *watched, int key)
{
    QLineEdit *const voce[] = {NumeroCamera, Dal, Al, Ora, Note};
    if (key == Qt::Key_Escape) {
        // A refusal also counts as handled, so that Escape goes no further and the entry stays.
        if (!confirmLeave())
            return true;
        PulisciGriglia();
        PulisciCampi();
        // From the list the focus stays put; from a box it returns to the first one, ready for a
        // new entry.
        if (watched != RigheArt)
            NumeroCamera->setFocus();
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (watched == Data) {
        // Moving the focus also makes Data lose it, so lasciato normalises the date and reloads
        // the list on the way.
        Command1->setFocus();
        return true;
    }
    if (watched == Note) {
        Command2_Click();
        return true;
    }
    // Enter moves to the next box: from Dal, i = 1, to voce[2], Al. The loop stops at 4 because
    // Note, the last box, was handled above and has no successor.
    for (int i = 0; i < 4; ++i)
        if (watched == voce[i]) {
            voce[i + 1]->setFocus();
            return true;
        }
    return false;
}

bool F_Sveglie::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Escape in Data skips tasto, since leaving the day filter must not clear the alarm call
        // being entered.
        if (watched != Data || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            if (tasto(watched, static_cast<QKeyEvent *>(event)->key()))
                return true;
        break;
    case QEvent::MouseButtonRelease:
        if (watched == Picture1)
            Picture1_Click();
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == Dal || watched == Al || watched == Data) {
            calendario(static_cast<QLineEdit *>(watched));
            return true;
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Another window coming and going neither enters nor leaves a box.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(event)->reason();
        // RigheArt and Picture1 must be kept out because the code below casts the watched object
        // to a line edit.
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason || watched == RigheArt || watched == Picture1)
            break;
        if (event->type() == QEvent::FocusOut) {
            if (watched == Dal || watched == Al || watched == Data || watched == Ora)
                lasciato(watched);
        } else if (watched == Note) {
            // The cursor goes to the end with nothing selected, so that typing adds to an existing
            // note instead of replacing it.
            Note->deselect();
            Note->setCursorPosition(int(Note->text().size()));
        } else if (watched != Data) {
            // Only NumeroCamera, Dal, Al and Ora arrive here; their whole text is selected so that
            // typing replaces it.
            auto *box = static_cast<QLineEdit *>(watched);
            // After the focus has arrived, so that a mouse click does not undo the selection.
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
        break;
    }
    default:
        break;
    }
    // Focus events always reach this point, because the widget must still process them itself;
    // only handled keys and double clicks stop earlier.
    return vm::ui::Form::eventFilter(watched, event);
}

} // namespace vm::roomservice

/*
 * Runs the operator's pay-TV window: loading, tab changes, the exchange with the client program,
 * the event import and the deletes. Form_Load restores the stored choices and fills the four
 * lists, then fixes the state against which unsaved typing is judged. The commands act on the
 * archive and afterwards reload the lists they touch. Both deletes find their table through
 * tabellaCorrente and pass on the rows as loaded through elencate, so the tab index, the chosen
 * queue and the loaded rows must stay in step.
 */
#include "paytv/forms/F_Sky.h"

#include "paytv/ImportazioneEventiSky.h"
#include "paytv/forms/PayTvContext.h"

#include "bookings/CampiScheda.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/Variabili.h"
#include "shared/forms/DomandeAltraPostazione.h"

#include "ui/BusyCursor.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace vm::paytv {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;
using Tabella = ElenchiSky::Tabella;

F_Sky::F_Sky(PayTvContext &ctx, QWidget *parent) : vm::ui::Form(parent), m_ctx(ctx), m_elenchi(ctx.stato, ctx.errori)
{
    // The controls must exist before anything is connected to them or they are handed to the two
    // records below.
    build();
    connectControls();
    connectTabs();
    m_notifica.aggiungi({IndiceCheck, CameraCheck, EsitoCheck});
    m_camera.aggiungi({IndiceCamera, NroCamera, NoteCamera});
}

const QStringList &F_Sky::voci()
{
    static const QStringList list = {QStringLiteral("<Tutte>"), QStringLiteral("Check In"), QStringLiteral("Check Out"),
                                     QStringLiteral("Cerca Eventi Acquistati")};
    return list;
}

// Maps by position in voci(): entry 0 becomes the empty operation and entry 3 "Get Events", while
// "Check In" and "Check Out" pass unchanged. Reordering voci() would break this mapping.
QString F_Sky::operazione(const QString &voce)
{
    if (voce == voci().at(0))
        return QString();
    if (voce == voci().at(3))
        return QStringLiteral("Get Events");
    return voce;
}

void F_Sky::connectControls()
{
    connect(SSTab1, &QTabWidget::currentChanged, this, &F_Sky::SSTab1_Click);
    connect(Fine, &QPushButton::clicked, this, &F_Sky::Fine_Click);
    connect(Cerca, &QPushButton::clicked, this, &F_Sky::Cerca_Click);
    connect(CL, &QPushButton::clicked, this, &F_Sky::CL_Click);
    // The clicked and activated signals come from the operator's action, not from setChecked or
    // setCurrentIndex, so restoring the stored choices in Form_Load does not run these handlers.
    connect(VisualizzaImportati, &QCheckBox::clicked, this, &F_Sky::VisualizzaImportati_MouseUp);
    connect(OperazioneDaEffettuare, &QComboBox::activated, this, &F_Sky::OperazioneDaEffettuare_Click);
    connect(Command1, &QPushButton::clicked, this, &F_Sky::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &F_Sky::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &F_Sky::Command2_Click);
    connect(Command15, &QPushButton::clicked, this, &F_Sky::Command15_Click);
    connect(RigheArt, &vm::ui::FlexGrid::click, this, &F_Sky::RigheArt_Click);
    m_tasti->escape(RigheArt, [this] {
        if (confirmLeave())
            PulisciCampi();
    });
    // The casts give the list one element type, since the controls are of different classes.
    for (QWidget *w : {static_cast<QWidget *>(Dal), static_cast<QWidget *>(Al), static_cast<QWidget *>(Tipo),
                       static_cast<QWidget *>(Stato), static_cast<QWidget *>(OperazioneDaEffettuare)})
        w->installEventFilter(this);
}

void F_Sky::Form_Load()
{
    centreOnScreen();
    {
        // Without the blocker, a change of index here would run SSTab1_Click before the stored
        // choices are restored.
        const QSignalBlocker blocca(SSTab1);
        SSTab1->setCurrentIndex(0);
    }
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    // Check-in is the default when neither choice is stored; a stored check-out is applied last.
    CheckIn->setChecked(true);
    if (variabili.LeggiVariabileBoolean(QStringLiteral("F_Sky_CheckIn")))
        CheckIn->setChecked(true);
    if (variabili.LeggiVariabileBoolean(QStringLiteral("F_Sky_CheckOut")))
        CheckOut->setChecked(true);
    mostraOpzioneCoda();
    VisualizzaImportati->setChecked(qRound(variabili.LeggiVariabileNumerica(QStringLiteral("F_Sky_VisualizzaImportati"))) != 0);
    // A text that is not found gives index -1, so the chooser shows nothing and Command1_Click
    // asks for an operation.
    OperazioneDaEffettuare->setCurrentIndex(
        OperazioneDaEffettuare->findText(variabili.LeggiVariabileStringa(QStringLiteral("F_Sky_OperazioneDaEffettuare"))));
    CaricaTipo_Click();
    CaricaStato_Click();
    Aggiorna_Click();
    AggiornaGrigliaCheck_Click();
    AggiornaGrigliaStatoCamere_Click();
    AggiornaGrigliaCamere_Click();
    // Fixed after the loading, so that what the loading put in the boxes does not count as the
    // operator's typing.
    m_notifica.fissa();
    m_camera.fissa();
}

bool F_Sky::inserimentiNonRegistrati() const
{
    // isModified is set by typing and reset by setText, so values filled in by the program do not
    // count, nor does a box the operator emptied.
    for (const QLineEdit *box : {CameraCheck, EsitoCheck, NroCamera, NoteCamera})
        if (box->isModified() && !box->text().isEmpty())
            return true;
    return false;
}

void F_Sky::AggiornaElenchi()
{
    // These two picks are dropped because their highlight goes with the reload; IndiceCheck and
    // IndiceCamera stay, since the entry boxes still hold their rows.
    Indice->clear();
    IndiceStatoCamere->clear();
    Aggiorna_Click();
    AggiornaGrigliaCheck_Click();
    AggiornaGrigliaStatoCamere_Click();
    AggiornaGrigliaCamere_Click();
}

void F_Sky::Fine_Click()
{
    if (confirmLeave())
        m_ctx.forms.unload(this);
}

void F_Sky::SSTab1_Click()
{
    // Another tab empties every entry: the one shown is asked about first, on its own tab.
    const int tab = SSTab1->currentIndex();
    if (hasUnsavedChanges()) {
        // Moves between tabs with signals blocked, otherwise setCurrentIndex would call
        // SSTab1_Click again from inside itself.
        const auto mostra = [this](int scheda) {
            const QSignalBlocker blocca(SSTab1);
            SSTab1->setCurrentIndex(scheda);
        };
        // The tab widget has already switched, so the old tab is put back for the question. If the
        // operator stays, m_schedaMostrata is still right and nothing has been emptied.
        mostra(m_schedaMostrata);
        if (!confirmLeave())
            return;
        mostra(tab);
    }
    m_schedaMostrata = tab;
    PulisciCampi();
    if (tab == 0)
        Aggiorna_Click();
    else if (tab == 1) {
        AggiornaGrigliaCheck_Click();
        CameraCheck->setFocus();
    }
    FrameParametriDiRicerca->setVisible(tab == 0);
    Frame3->setVisible(tab == 0);
}

void F_Sky::PulisciCampi()
{
    Indice->clear();
    IndiceStatoCamere->clear();
    PulisciCampiCheck();
    PulisciCampiCamere();
    PulisciGrigliaCheck();
    PulisciGriglia();
    PulisciGrigliaStatoCamere();
    PulisciGrigliaCamere();
}

// Data row r goes to grid row r + 1, below the title: three rows make a grid of four. A row
// shorter than the grid leaves its last cells empty, because value(c) returns an empty string past
// the end. Redrawing is off while the cells are filled.
void F_Sky::riempi(vm::ui::FlexGrid &griglia, const QList<QStringList> &righe)
{
    griglia.setRedraw(false);
    griglia.clear();
    griglia.setRows(1 + int(righe.size()));
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < griglia.cols(); ++c)
            griglia.setTextMatrix(r + 1, c, righe.at(r).value(c));
    griglia.setRedraw(true);
}

int F_Sky::rigaCliccata(const vm::ui::FlexGrid &griglia)
{
    const int r = griglia.row();
    // Both tests are needed: a click on the title row can leave row() on a data row picked
    // earlier, which must not be taken as clicked.
    return griglia.mouseRow() < 1 || r < 1 ? 0 : r;
}

void F_Sky::OperazioneDaEffettuare_Click()
{
    // Stored as text at each choice; Form_Load finds the entry again by that text, so renaming an
    // entry loses the stored choice.
    shared::Variabili(m_ctx.stato, m_ctx.errori)
        .ScriviVariabileStringa(QStringLiteral("F_Sky_OperazioneDaEffettuare"), OperazioneDaEffettuare->currentText());
}

void F_Sky::Command1_Click()
{
    const QString voce = OperazioneDaEffettuare->currentText();
    if (voce.isEmpty()) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, selezionare l'operazione da effettuare"), Buttons::Ok, Icon::Critical);
        return;
    }
    // The exchange lets events run while it waits: the window may be closed meanwhile.
    const QPointer<F_Sky> finestra(this);
    m_ctx.scambio.EseguiOperazioneSky(operazione(voce), QString::fromLatin1(ScambioSky::ChiamanteFinestra));
    // The pointer is tested first, so a destroyed window is left without touching its members; a
    // window still alive but already unloaded is not refreshed either.
    if (!finestra || !m_ctx.forms.isLoaded(this))
        return;
    Aggiorna_Click();
    AggiornaGrigliaCheck_Click();
    AggiornaGrigliaStatoCamere_Click();
}

void F_Sky::Command4_Click()
{
    // Declared outside the block so that the result outlives the busy cursor, which ends before
    // the closing messages are shown.
    ImportazioneEventiSky::Risultato risultato;
    {
        const vm::ui::BusyCursor attesa;
        // A booking already invoiced in full is charged only after the operator's Yes.
        risultato = ImportazioneEventiSky(m_ctx.stato, m_ctx.errori).ImportaEventiSky({}, [this](const QString &domanda) {
            // Anything but Yes counts as a refusal and leaves the events of that booking to
            // import.
            return m_ctx.dialogs.message(domanda, Buttons::YesNo, Icon::Question, QString(), Answer::No) == Answer::Yes;
        });
    }
    // Reloaded even after a stopped import, since events handled before the stop may already be
    // marked.
    Aggiorna_Click();
    if (!risultato.prezziNonLeggibili.isEmpty())
        m_ctx.dialogs.message(ImportazioneEventiSky::messaggioPrezzi(risultato.prezziNonLeggibili), Buttons::Ok, Icon::Exclamation);
    if (risultato.completata) // a stopped import was told already
        m_ctx.dialogs.message(QStringLiteral("Procedura Terminata"), Buttons::Ok, Icon::Information);
}

Tabella F_Sky::tabellaCorrente() const
{
    switch (SSTab1->currentIndex()) {
    case 0:
        return Tabella::Eventi;
    case 1:
        // The queue follows the radio buttons, so changing them without reloading the list would
        // pair one queue's table with the other's rows.
        return CheckOut->isChecked() ? Tabella::CheckOut : Tabella::CheckIn;
    case 2:
        return Tabella::StatoCamere;
    default:
        return Tabella::Camere;
    }
}

const shared::RigheCaricate &F_Sky::elencate(Tabella tabella) const
{
    switch (tabella) {
    case Tabella::Eventi: return m_caricateEventi;
    case Tabella::CheckIn:
    // The two queues share one set of loaded rows, because tab 1 lists one queue at a time.
    case Tabella::CheckOut: return m_caricateCoda;
    case Tabella::StatoCamere: return m_caricateStati;
    case Tabella::Camere: break;
    }
    return m_caricateCamere;
}

// Reloads the list of the table deleted from. For the queues and the rooms the entry boxes are
// emptied too, so that they do not go on showing a row that is gone.
void F_Sky::dopoCancellazione(Tabella tabella)
{
    switch (tabella) {
    case Tabella::Eventi:
        Aggiorna_Click();
        break;
    case Tabella::CheckIn:
    case Tabella::CheckOut:
        AggiornaGrigliaCheck_Click();
        PulisciCampiCheck();
        break;
    case Tabella::StatoCamere:
        AggiornaGrigliaStatoCamere_Click();
        break;
    case Tabella::Camere:
        AggiornaGrigliaCamere_Click();
        PulisciCampiCamere();
        break;
    }
}

void F_Sky::Command2_Click()
{
    const Tabella tabella = tabellaCorrente();
    // The order must match the tabs, since the tab index picks the key: tab 2 reads
    // IndiceStatoCamere. A key that reads 0 means no row is picked.
    const QLineEdit *chiavi[] = {Indice, IndiceCheck, IndiceStatoCamere, IndiceCamera};
    const std::int32_t indice = bookings::CampiScheda::numero(chiavi[qBound(0, SSTab1->currentIndex(), 3)]->text());
    if (indice == 0) {
        m_ctx.dialogs.message(QStringLiteral("Selezionare il movimento da cancellare!"), Buttons::Ok, Icon::Critical);
        return;
    }
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione cancellare il movimento selezionato?"), Buttons::YesNo, Icon::Question)
        == Answer::No)
        return;
    // Filled when the row no longer matches the list as loaded; the operator's answer then decides
    // whether the list is read again or left as it stands.
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    const bool cancellato = m_elenchi.cancella(tabella, indice, elencate(tabella), &conflitto);
    // Refused, the row reloads as a save refused reloads it: the list read again, the boxes emptied.
    if (conflitto && !shared::RifiutoCancellazioneAltraPostazione(m_ctx.dialogs, *conflitto))
        return;
    dopoCancellazione(tabella);
    if (cancellato) // a failure was told by the error routine
        m_ctx.dialogs.message(QStringLiteral("Cancellazione Effettuata!"), Buttons::Ok, Icon::Information);
}

void F_Sky::Command15_Click()
{
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione questa operazione cancellerà tutti i movimenti visualizzati!"),
                              Buttons::OkCancel, Icon::None)
        == Answer::Cancel)
        return;
    const std::optional<QString> parola =
        m_ctx.dialogs.inputBox(QStringLiteral("Confermare l'operazione di cancellazione digitando: confermo"));
    // Case is ignored but spaces are not: "CONFERMO" passes, "confermo " does not. Closing the box
    // without an answer also stops the delete.
    if (!parola || parola->toLower() != QLatin1String("confermo"))
        return;
    const Tabella tabella = tabellaCorrente();
    // The rows the tab listed, as listed (on the events tab those of the last search, whatever was
    // typed since): a row changed or added since stays, and is named.
    const ElenchiSky::Cancellazione esito = m_elenchi.cancellaElencate(tabella, elencate(tabella));
    dopoCancellazione(tabella);
    if (!esito.eseguita)
        return; // told by the error routine
    // With 5 rows deleted and 2 left both messages appear; with 0 deleted and 2 left only the
    // second does; with nothing deleted and nothing left the first still closes the operation.
    if (esito.cancellate > 0 || esito.lasciate.isEmpty())
        m_ctx.dialogs.message(QStringLiteral("Cancellazione Effettuata!"), Buttons::Ok, Icon::Information);
    if (!esito.lasciate.isEmpty())
        m_ctx.dialogs.message(ElenchiSky::messaggioNonCancellati(esito.lasciate), Buttons::Ok, Icon::Exclamation);
}

} // namespace vm::paytv

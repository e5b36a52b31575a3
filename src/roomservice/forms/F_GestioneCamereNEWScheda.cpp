// The day's cleaning and maintenance sheet of F_GestioneCamereNEW.
#include "roomservice/forms/F_GestioneCamereNEW.h"

#include "roomservice/PianoCamere.h"
#include "roomservice/forms/ControlliServizio.h"
#include "roomservice/forms/RoomServiceContext.h"

#include "bookings/ScritturaStampa2.h"

#include "rooms/forms/FormControls.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/Lookups.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/EseguiStampa.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"

#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vm::roomservice {

namespace {

// Shared by the reading, the writing and the printing of the sheet, so that a failure at each of
// these stages gives the same message.
constexpr const char *StampaNonEseguita = "La stampa non è stata eseguita.";

} // namespace

using rooms::controls::make;

// Builds the right-hand frame, including Fine, which closes the whole form. The constructor
// connects these buttons, so this must run before it does.
void F_GestioneCamereNEW::buildScheda()
{
    Frame2 = make<QGroupBox>(this, "Frame2", 5940, 60, 3120, 9600);
    Frame2->setTitle(QStringLiteral("SCHEDA GIORNALIERA"));
    Label2 = make<QLabel>(Frame2, "Label2", QStringLiteral("Data:"), 120, 360, 2880, 240);
    Command1 = make<QPushButton>(Frame2, "Command1", QStringLiteral("<"), 120, 630, 375, 345);
    Data = make<QLineEdit>(Frame2, "Data", 555, 645, 1920, 315);
    Data->setAlignment(Qt::AlignCenter);
    rooms::controls::sfondo(*Data, 0xC0FFFF); // light yellow
    Command3 = make<QPushButton>(Frame2, "Command3", QStringLiteral(">"), 2535, 630, 375, 345);
    Label3 = make<QLabel>(Frame2, "Label3", QStringLiteral("Gruppo (vuoto: tutti):"), 120, 1140, 2880, 240);
    GruppoRic = make<QComboBox>(Frame2, "GruppoRic", 120, 1410, 2790, 345);
    // Editable so that the group can be typed or left blank; blank stands for every group, as the
    // label above says.
    GruppoRic->setEditable(true);
    GruppoRic->setInsertPolicy(QComboBox::NoInsert);
    Command4 = make<QPushButton>(Frame2, "Command4", QStringLiteral("Scheda Manutenzione e Pulizia"), 120, 2040, 2790, 615);
    Command6 = make<QPushButton>(Frame2, "Command6", QStringLiteral("S"), 120, 2820, 435, 435);
    Command6->setToolTip(QStringLiteral("SELEZIONA STAMPANTE PREDEFINITA"));
    // The helper creates the PDF frame, its check box and its picture together; the form keeps the
    // pointers because Form_Load shows or hides the frame and Command4_Click reads the box.
    const controlli::RiquadroPdf pdf = controlli::riquadroPdf(Frame2, 660, 2700);
    StampaPdf = pdf.StampaPdf;
    AbilitaStampaPdf = pdf.AbilitaStampaPdf;
    Picture1 = pdf.Picture1;
    Fine = make<QPushButton>(Frame2, "Fine", QStringLiteral("Esci"), 1710, 8970, 1200, 435);
}

// The calendar hands its date back through the shared state. An empty value means no date was
// chosen, and the box keeps its text.
void F_GestioneCamereNEW::Data_DblClick()
{
    m_ctx.forms.showModal<shared::F_Calendario>();
    if (!m_ctx.stato.consegne.DataSelezionata.isEmpty())
        Data->setText(m_ctx.stato.consegne.DataSelezionata);
}

// The time of day is dropped and the calendar carries over month ends: -1 from 1 March gives the
// last day of February.
void F_GestioneCamereNEW::spostaGiorno(int giorni)
{
    // A text that is no date stays as it is.
    if (const auto giorno = shared::LeggiData(Data->text()))
        Data->setText(giorno->dateOnly().addDays(giorni).toDateText());
}

void F_GestioneCamereNEW::Command1_Click()
{
    spostaGiorno(-1);
}

void F_GestioneCamereNEW::Command3_Click()
{
    spostaGiorno(1);
}

void F_GestioneCamereNEW::Command6_Click()
{
    m_ctx.forms.showModal<shared::F_SelezioneStampante>();
}

// Picture1 is a label and has no clicked signal, so eventFilter calls this on the mouse release;
// the picture then works as a larger target for the check box.
void F_GestioneCamereNEW::Picture1_Click()
{
    AbilitaStampaPdf->setChecked(!AbilitaStampaPdf->isChecked());
}

// Reads the rooms for the day and group, then writes them as the rows to print. Command4_Click
// goes on to the report only when this returns true.
bool F_GestioneCamereNEW::PreparaStampa(const vm::db::Database &archivio)
{
    const auto giorno = shared::LeggiData(Data->text());
    // No message here: Command4_Click has already checked the date and told the user.
    if (!giorno)
        return false;
    const shared::Lookups lookups(m_ctx.stato, m_ctx.errori, m_ctx.avvisi);
    // Optional so that a failed reading, which leaves it unset, differs from a day without rows,
    // which gives an empty list and still goes on to the write.
    std::optional<QList<bookings::RigaStampa2>> righe;
    m_ctx.errori.step([&] {
        // The room type's name is looked up through a callback, so PianoCamere gets names without
        // knowing about the form's lookups.
        righe = PianoCamere::righe(archivio, *giorno, GruppoRic->currentText(),
                                   [&](const QString &codice) { return lookups.NomeTipologiaCamera(codice); });
    });
    if (!righe) {
        m_ctx.dialogs.message(QString::fromUtf8(StampaNonEseguita), vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
        return false;
    }
    return bookings::ScritturaStampa2::scrivi(m_ctx.errori, archivio, *righe, QString::fromUtf8(StampaNonEseguita));
}

void F_GestioneCamereNEW::Command4_Click()
{
    // Checked before the archive is opened, so that a bad date costs nothing and the user is taken
    // straight back to the box.
    if (!shared::LeggiData(Data->text())) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, valorizzare correttamente la data"), vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
        Data->setFocus();
        return;
    }
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    // The report must not start without freshly written rows, or it would print whatever the
    // previous run left.
    if (!db || !PreparaStampa(*db))
        return;
    vm::reports::ReportRequest richiesta;
    richiesta.templateName = QString::fromLatin1(Modello);
    // The print reads this workstation's rows through the same archive.
    richiesta.database = *db;
    // Each field is passed as name, value and TRUE, separated by semicolons; the value is the
    // box's text as it stands.
    richiesta.parameters.setField(QStringLiteral("Data;") + Data->text() + QStringLiteral(";TRUE"));
    // With no group chosen the value is empty and the field reads "Gruppo;;TRUE".
    richiesta.parameters.setField(QStringLiteral("Gruppo;") + GruppoRic->currentText() + QStringLiteral(";TRUE"));
    // The PDF box counts only while its frame shows.
    shared::ScegliStampante(richiesta, m_ctx.stato.stampanti, !StampaPdf->isHidden() && AbilitaStampaPdf->isChecked());
    shared::EseguiStampa(m_ctx.reportEngine(), richiesta, m_ctx.errori, m_ctx.dialogs, QString::fromUtf8(StampaNonEseguita), this);
}

} // namespace vm::roomservice

/*
 * Builds the settings page for the archive's path, creation, optimisation, backup and restore, and
 * handles the events of a few of its boxes. Each group has a function that creates its controls,
 * names them and stores them in members, and the constructor arranges the groups in three columns.
 * collegaEventi then attaches the handlers, which fill in a blank backup folder, keep the backup
 * count at 20 or more and let the restore button follow the date box.
 */
#include "settings/forms/SchedaDatabase.h"

#include "settings/forms/ControlliScheda.h"
#include "settings/forms/DatiComputer.h"
#include "settings/forms/EventiControlli.h"
#include "settings/forms/SettingsContext.h"

#include "settings/CampiConfigurazione.h"
#include "shared/ConfigurationLoader.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "ui/Colours.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace vm::settings {

namespace {

using controlli::titolo;
using controlli::nominato;

// nominato hands back the widget it has named, so a button can be created, named and assigned in a
// single expression. The parent passed in owns it.
QPushButton *pulsante(const char *nome, const QString &didascalia, QWidget *parent)
{
    return nominato(new QPushButton(didascalia, parent), nome);
}

// Shared by the two backup folder boxes. The tool tip promises a double click, which works because
// collegaEventi attaches Cartella_DblClick to both; another box made here would need the same.
QLineEdit *cartella(const char *nome, QWidget *parent)
{
    auto *box = nominato(new QLineEdit(parent), nome);
    box->setMaxLength(250);
    box->setToolTip(QStringLiteral("DOPPIO CLICK PER IMPOSTARE IL PERCORSO"));
    return box;
}

} // namespace

SchedaDatabase::SchedaDatabase(SettingsContext &ctx, EventiControlli &eventi, QWidget *parent)
    : QWidget(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("SchedaDatabase"));
    auto *griglia = new QGridLayout(this);
    Frame14 = new DatiComputer(ctx, this);
    griglia->addWidget(Frame14, 0, 0);
    griglia->addWidget(gruppoArchivio(), 1, 0);
    griglia->addWidget(gruppoCreazione(), 2, 0);
    griglia->addWidget(gruppoOttimizzazione(), 3, 0);
    // Takes the middle column over the height of the four groups on the left, while the two backup
    // groups on the right take two rows each.
    griglia->addWidget(gruppoRipristino(), 0, 1, 4, 1);
    griglia->addWidget(gruppoAutomatico(), 0, 2, 2, 1);
    griglia->addWidget(gruppoManuale(), 2, 2, 2, 1);
    // Row 4 is empty and takes the spare height, which keeps the groups together at the top.
    griglia->setRowStretch(4, 1);
    // Must come after the group functions, because it uses boxes that they create.
    collegaEventi(eventi);
}

QGroupBox *SchedaDatabase::gruppoArchivio()
{
    Frame4 = nominato(new QGroupBox(this), "Frame4");
    auto *l = new QGridLayout(Frame4);
    l->addWidget(titolo(QStringLiteral("PERCORSO ARCHIVIO"), Frame4), 0, 0, 1, 3);
    BackupNew = nominato(new QLineEdit(Frame4), "BackupNew");
    l->addWidget(BackupNew, 1, 0, 1, 3);
    // The member is assigned inside the call, so the button is stored and placed in the layout at
    // once; the other buttons follow the same pattern.
    l->addWidget(Command21 = pulsante("Command21", QStringLiteral("Seleziona Archivio..."), Frame4), 2, 0);
    l->addWidget(Command6 = pulsante("Command6", QStringLiteral("Salva"), Frame4), 2, 1);
    l->addWidget(Command10 = pulsante("Command10", QStringLiteral("Default"), Frame4), 2, 2);
    return Frame4;
}

// Creates the restore controls in the state where no backup is chosen: the date is empty, the
// restore button is disabled and the notice about an empty folder is hidden.
QGroupBox *SchedaDatabase::gruppoRipristino()
{
    Frame18 = nominato(new QGroupBox(QStringLiteral("Ripristino Backup Archivi "), this), "Frame18");
    auto *l = new QGridLayout(Frame18);
    l->addWidget(titolo(QStringLiteral("RIPRISTINO BACKUP ARCHIVI"), Frame18), 0, 0, 1, 2);
    PercorsoArchivio = nominato(new QLineEdit(Frame18), "PercorsoArchivio");
    l->addWidget(PercorsoArchivio, 1, 0);
    l->addWidget(Command7 = pulsante("Command7", QStringLiteral("..."), Frame18), 1, 1);
    Command7->setMaximumWidth(40);
    l->addWidget(Command9 = pulsante("Command9", QStringLiteral("Visualizza backup effettuati"), Frame18), 2, 0, 1, 2);
    // The text is in place from the start, so making the box visible is enough to give the notice.
    InfoCartellaBackup = nominato(new QLineEdit(QStringLiteral("Nessun file di backup presente nella cartella"), Frame18),
                                  "InfoCartellaBackup");
    InfoCartellaBackup->setReadOnly(true);
    InfoCartellaBackup->hide();
    l->addWidget(InfoCartellaBackup, 3, 0, 1, 2);
    List1 = nominato(new QListWidget(Frame18), "List1");
    l->addWidget(List1, 4, 0, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Data Backup Selezionato"), Frame18), 5, 0);
    DataBackup = nominato(new QLineEdit(Frame18), "DataBackup");
    // Disabled for the operator, but a date set by the program still emits textChanged, and that
    // is what enables the restore button.
    DataBackup->setEnabled(false);
    l->addWidget(DataBackup, 6, 0);
    l->addWidget(RipristinaDb = pulsante("RipristinaDb", QStringLiteral("Ripristina Backup..."), Frame18), 7, 0, 1, 2);
    // Connecting DataBackup_Change does not run it, so the state that fits an empty date has to be
    // set here.
    RipristinaDb->setEnabled(false);
    // The title-casing of the codes archive's town names: created hidden, shown by nothing.
    l->addWidget(Command12 = pulsante("Command12", QStringLiteral("Trasforma in Maiuscole"), Frame18), 8, 0);
    Contatore = nominato(new QLineEdit(Frame18), "Contatore");
    l->addWidget(Contatore, 8, 1);
    Command12->hide();
    Contatore->hide();
    return Frame18;
}

QGroupBox *SchedaDatabase::gruppoCreazione()
{
    Frame1 = nominato(new QGroupBox(this), "Frame1");
    auto *l = new QVBoxLayout(Frame1);
    l->addWidget(titolo(QStringLiteral("CREAZIONE ARCHIVI"), Frame1));
    l->addWidget(Command2 = pulsante("Command2", QStringLiteral("Creazione Archivio"), Frame1));
    StatoCreazione = nominato(new QLineEdit(Frame1), "StatoCreazione");
    StatoCreazione->setReadOnly(true);
    l->addWidget(StatoCreazione);
    return Frame1;
}

QGroupBox *SchedaDatabase::gruppoAutomatico()
{
    Frame8 = nominato(new QGroupBox(QStringLiteral("Backup"), this), "Frame8");
    auto *l = new QGridLayout(Frame8);
    l->addWidget(titolo(QStringLiteral("PERCORSO BACKUP AUTOMATICO"), Frame8), 0, 0, 1, 3);
    PercorsoBackupAutomatico = cartella("PercorsoBackupAutomatico", Frame8);
    l->addWidget(PercorsoBackupAutomatico, 1, 0, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("N° di Backup da mantenere"), Frame8), 2, 0);
    // Starts at the same 20 that NumeroBackupDaMantenere_LostFocus enforces as the minimum; the
    // label beside it states that number too, so the three must change together.
    NumeroBackupDaMantenere = nominato(new QLineEdit(QStringLiteral("20"), Frame8), "NumeroBackupDaMantenere");
    NumeroBackupDaMantenere->setMaximumWidth(50);
    l->addWidget(NumeroBackupDaMantenere, 2, 1);
    l->addWidget(new QLabel(QStringLiteral("(Min. 20)"), Frame8), 2, 2);
    SalvataggioAutomatico = nominato(new QCheckBox(QStringLiteral("Abilita Salvataggio Automatico Archivi"), Frame8),
                                     "SalvataggioAutomatico");
    l->addWidget(SalvataggioAutomatico, 3, 0, 1, 3);
    l->setRowStretch(4, 1);
    return Frame8;
}

QGroupBox *SchedaDatabase::gruppoManuale()
{
    Frame15 = nominato(new QGroupBox(this), "Frame15");
    auto *l = new QVBoxLayout(Frame15);
    l->addWidget(titolo(QStringLiteral("PERCORSO BACKUP MANUALE"), Frame15));
    PercorsoBackup = cartella("PercorsoBackup", Frame15);
    l->addWidget(PercorsoBackup);
    l->addWidget(Backup = pulsante("Backup", QStringLiteral("Esegui Backup Archivio"), Frame15));
    l->addStretch();
    return Frame15;
}

QGroupBox *SchedaDatabase::gruppoOttimizzazione()
{
    Frame16 = nominato(new QGroupBox(this), "Frame16");
    auto *l = new QVBoxLayout(Frame16);
    l->addWidget(titolo(QStringLiteral("OTTIMIZZAZIONE ARCHIVI"), Frame16));
    l->addWidget(Command3 = pulsante("Command3", QStringLiteral("Ottimizzazione Archivio"), Frame16));
    return Frame16;
}

void SchedaDatabase::collegaEventi(EventiControlli &eventi)
{
    // box is captured by value, so each handler keeps its own box after the loop has moved on; a
    // capture by reference would outlive the loop variable.
    for (QLineEdit *box : {PercorsoBackup, PercorsoBackupAutomatico}) {
        eventi.focusOut(box, [this, box] { Cartella_LostFocus(box); });
        eventi.doppioClic(box, [this, box] { Cartella_DblClick(box); });
    }
    eventi.focusOut(NumeroBackupDaMantenere, [this] { NumeroBackupDaMantenere_LostFocus(); });
    // PercorsoArchivio_KeyPress: the folder is chosen with "...", never typed.
    eventi.tasto(PercorsoArchivio, [](QKeyEvent *e) { return !e->text().isEmpty(); });
    // textChanged, unlike textEdited, is also emitted when the program sets the text, which is
    // needed because the operator cannot type in this box.
    connect(DataBackup, &QLineEdit::textChanged, this, &SchedaDatabase::DataBackup_Change);
}

// An empty answer means that no folder was chosen, and the path already in the box is kept.
void SchedaDatabase::Cartella_DblClick(QLineEdit *cartella)
{
    const QString scelta = shared::SfogliaCartella(m_ctx.dialogs);
    if (!scelta.isEmpty())
        cartella->setText(scelta);
}

// Puts the default backup folder in a box left blank, so neither path stays empty once the
// operator has been in it. A box that never had the focus is not touched.
void SchedaDatabase::Cartella_LostFocus(QLineEdit *cartella)
{
    if (cartella->text().isEmpty())
        cartella->setText(shared::ConfigurationLoader::percorsoBackupPredefinito());
}

void SchedaDatabase::NumeroBackupDaMantenere_LostFocus()
{
    // At least 20: a smaller number, or a text without digits, becomes 20; a text that is no
    // number ("1.5", "25 copie") stays as typed for the save to refuse, never read as another one.
    const QString testo = NumeroBackupDaMantenere->text();
    const std::optional<double> numero = shared::LeggiNumeroDigitato(testo);
    // Also true for an empty text, since there is no character to fail the test, so a cleared box
    // goes back to 20.
    const bool senzaCifre = std::none_of(testo.cbegin(), testo.cend(), [](QChar c) { return c.isDigit(); });
    // "12" is a number below 20 and becomes 20, "30" stays, and "venti" has neither a number nor a
    // digit and becomes 20. numero is tested before it is read, as it is empty when the text could
    // not be taken as a number.
    if ((numero && *numero < 20) || (!numero && senzaCifre))
        NumeroBackupDaMantenere->setText(QStringLiteral("20"));
}

// A text in the date box stands for a chosen backup. The handler works in both directions, so
// clearing the date disables the restore button again.
void SchedaDatabase::DataBackup_Change()
{
    const bool pieno = !DataBackup->text().isEmpty();
    RipristinaDb->setEnabled(pieno);
    // An empty style sheet takes the colour off and gives the button its normal look back.
    RipristinaDb->setStyleSheet(pieno ? ui::Colours::backgroundStyle(RipristinoAbilitato) : QString());
}

} // namespace vm::settings

// The configuration form: its tabs, its load and the controls' values.
#include "settings/forms/F_Configurazioni.h"

#include "settings/CampiConfigurazione.h"
#include "settings/RigaConfigurazioni.h"
#include "settings/SalvataggioConfigurazione.h"
#include "settings/SlotIva.h"
#include "settings/forms/DatiComputer.h"
#include "settings/forms/EventiControlli.h"
#include "settings/forms/GestioneUtenti.h"
#include "settings/forms/PasswordProgramma.h"
#include "settings/forms/SchedaDatabase.h"
#include "settings/forms/SchedaGenerale.h"
#include "settings/forms/SchedaParametriIva.h"
#include "settings/forms/SchedaSky.h"
#include "settings/forms/SchedaVerticalizzazioni.h"
#include "settings/forms/SettingsContext.h"

#include "frontdesk/StartUpFiles.h"
#include "frontdesk/StartUpLocation.h"
#include "frontdesk/forms/Avvio.h"

#include "core/Paths.h"
#include "shared/CampiBinari.h"
#include "shared/ConfigurationLoader.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/AdminGatePrompt.h"
#include "ui/FormRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vm::settings {

// The event filter is created before the body runs because several tabs take a reference to it in
// their constructors. As a child of the form it is destroyed with it.
F_Configurazioni::F_Configurazioni(SettingsContext &ctx, QWidget *parent)
    : vm::ui::Form(parent), m_ctx(ctx), m_eventi(new EventiControlli(this)), m_gate(ctx.stato, ctx.errori, ctx.avvisi)
{
    setObjectName(QStringLiteral("F_Configurazioni"));
    setWindowTitle(QStringLiteral("Configurazioni"));
    auto *colonna = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    generale = new SchedaGenerale(ctx, *m_eventi, SSTab1);
    database = new SchedaDatabase(ctx, *m_eventi, SSTab1);
    parametri = new SchedaParametriIva(ctx, *m_eventi, SSTab1);
    utenti = new GestioneUtenti(ctx, SSTab1);
    sky = new SchedaSky(ctx, *m_eventi, SSTab1);
    verticalizzazioni = new SchedaVerticalizzazioni(ctx, SSTab1);
    // The tabs must be added in the order of the enum Scheda, whose values are used as tab
    // indexes: Sky is 5 because five tabs come before it. A hidden tab keeps its index.
    SSTab1->addTab(generale, QStringLiteral("Generale"));
    SSTab1->addTab(database, QStringLiteral("Database"));
    SSTab1->addTab(parametri, QStringLiteral("Parametri - IVA"));
    SSTab1->addTab(schedaAggiornamenti(), QStringLiteral("Aggiornamenti"));
    SSTab1->addTab(utenti, QStringLiteral("Gestione Utenti"));
    SSTab1->addTab(sky, QStringLiteral("Sky"));
    SSTab1->addTab(verticalizzazioni, QStringLiteral("Verticalizzazioni"));
    colonna->addWidget(SSTab1);

    auto *pulsanti = new QHBoxLayout;
    Command4 = new QPushButton(QStringLiteral("Salva Configurazione"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command1 = new QPushButton(QStringLiteral("Esci"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    pulsanti->addStretch();
    pulsanti->addWidget(Command4);
    pulsanti->addWidget(Command1);
    colonna->addLayout(pulsanti);
    resize(1280, 760);
    // Connected last, when the controls exist. The currentChanged that Qt emits as the first tab
    // is added thus does not reach SSTab1_Click.
    collega();
}

F_Configurazioni::~F_Configurazioni() = default;

// This tab has no class of its own: its one check box is a member of the form and is assigned
// here, so the page must be built before the settings are shown or read.
QWidget *F_Configurazioni::schedaAggiornamenti()
{
    auto *pagina = new QWidget(SSTab1);
    pagina->setObjectName(QStringLiteral("SchedaAggiornamenti"));
    auto *l = new QVBoxLayout(pagina);
    auto *frame = new QGroupBox(QStringLiteral("AGGIORNAMENTI  SOFTWARE"), pagina);
    frame->setObjectName(QStringLiteral("Frame27"));
    auto *fl = new QVBoxLayout(frame);
    DisabilitaControlloAggiornamenti = new QCheckBox(QStringLiteral("Disabilita Controllo Aggiornamenti Software"), frame);
    DisabilitaControlloAggiornamenti->setObjectName(QStringLiteral("DisabilitaControlloAggiornamenti"));
    fl->addWidget(DisabilitaControlloAggiornamenti);
    l->addWidget(frame);
    l->addStretch();
    return pagina;
}

void F_Configurazioni::collega()
{
    connect(Command4, &QPushButton::clicked, this, &F_Configurazioni::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &F_Configurazioni::Command1_Click);
    connect(SSTab1, &QTabWidget::currentChanged, this, &F_Configurazioni::SSTab1_Click);
    // Key presses on the tab bar go to the bar itself, so the form needs a filter to see F8 there.
    SSTab1->tabBar()->installEventFilter(this);
    connect(verticalizzazioni->Command13, &QPushButton::clicked, this, &F_Configurazioni::Command13_Click);
    collegaDatabase();
}

QString F_Configurazioni::cartellaDocumenti() const
{
    // A folder set in the context takes the place of the system's documents folder.
    return m_ctx.cartellaDocumenti.isEmpty() ? core::Paths::documentsFolder() : m_ctx.cartellaDocumenti;
}

bool F_Configurazioni::spiaggiaAbilitata() const
{
    // While the main window is open its own box is the answer, since it may differ from the stored
    // option.
    if (const frontdesk::Avvio *avvio = m_ctx.forms.find<frontdesk::Avvio>())
        return avvio->AbilitaGestioneSpiaggia->isChecked();
    // The main window keeps its beach switch among the remembered options.
    return shared::Variabili(m_ctx.stato, m_ctx.errori).LeggiVariabileBoolean(QStringLiteral("Avvio_AbilitaGestioneSpiaggia"));
}

// The order matters: the administrator gate comes before the settings are read, the defaults go in
// before the row that replaces them, and the picture of the loaded values is taken at the very
// end.
void F_Configurazioni::Form_Load()
{
    auto &programma = m_ctx.stato.programma;
    centreOnScreen();
    m_configurazioneSalvata = false;
    SSTab1->setCurrentIndex(Generale);
    database->BackupNew->setText(frontdesk::StartUpLocation::defaultArchive(cartellaDocumenti()));
    generale->Frame9->CaricaPasswordAmministratore();

    // A first line with something in it replaces the default archive set above; a missing file or
    // a blank line leaves the default. The text goes in as read, since the trimming serves the
    // test alone.
    const auto percorso = frontdesk::StartUpFiles::readLine(frontdesk::StartUpFiles::percorsoFile(programma.PercorsoProgramma));
    if (percorso && !percorso->trimmed().isEmpty())
        database->BackupNew->setText(*percorso);

    if (!programma.UtenteAmministratore)
        shared::VerificaPasswordAmministratore(m_ctx.forms, m_gate, m_ctx.dialogs);
    // Tested for an administrator too, who is not asked for the password above, so the flag must
    // already be set for that user.
    if (!programma.PasswordAmministratoreVerificata) {
        // A gate shut by a wrong or missing password has ended the program itself. One left shut
        // because the settings row is locked elsewhere, the operator having stopped waiting,
        // ends nothing: the form does not open.
        unloadForm();
        return;
    }

    database->Frame14->carica();
    parametri->Frame23->setVisible(spiaggiaAbilitata());
    parametri->caricastampanti(m_ctx.printers ? m_ctx.printers() : reports::Printers::system());
    const QString predefinita = shared::ConfigurationLoader::percorsoBackupPredefinito();
    // These defaults stay in view when caricaRiga finds no archive or no table, because it then
    // returns without setting the controls.
    for (QLineEdit *cartella : {database->PercorsoBackup, database->PercorsoBackupAutomatico, database->PercorsoArchivio})
        cartella->setText(predefinita);

    caricaRiga();

    // Follows caricaRiga because the box takes its state from the settings row. F8 on the tab bar
    // or Command13 brings the tab back.
    if (!sky->Sky->isChecked())
        SSTab1->setTabVisible(Sky, false);
    Command9_Click();
    // Comes last because later changes are measured against it: a control filled after this line
    // would look like an edit by the operator.
    m_registrato = mostrato();
}

// Tries to read the settings row and ends in one of three ways: the row or an empty scheda is
// shown, the operator is told to create the database, or the defaults are shown after an error
// that waiting did not cure.
void F_Configurazioni::caricaRiga()
{
    auto &programma = m_ctx.stato.programma;
    for (int tentativo = 1;; ++tentativo) {
        try {
            // Opened within the attempt, so a retry after a lock reads from a new connection and a
            // new snapshot.
            const db::Database archivio = db::Database::open(programma.PercorsoArchivio);
            // What the form shows is never newer than what its save compares with.
            const db::ReadSnapshot insieme(archivio);
            m_caricata = shared::RigheCaricate::leggi(archivio, SalvataggioConfigurazione::selezioneRiga());
            db::Recordset riga = archivio.openRecordset(QStringLiteral("select * from configurazioni "));
            // An empty table is not an error: the form shows the empty scheda, and the logo test
            // below checks eof again before it touches a field.
            mostra(riga.eof() ? RigaConfigurazioni::vuota() : RigaConfigurazioni::leggi(RigaConfigurazioni::campiDi(riga)));
            m_ctx.errori.step([&] { parametri->BloccaIveInUso(SlotIva::inUso(archivio)); });
            QImage logo;
            // The inner try keeps a bad logo away from the outer catch, which would replace the
            // settings already shown with defaults.
            try {
                if (!riga.eof() && !riga.value(QStringLiteral("Logo")).isNull())
                    logo.load(shared::LeggiFileDaCampo(riga, QStringLiteral("Logo"), programma.PercorsoProgramma));
            } catch (...) {
                logo = QImage(); // a logo that cannot be read shows none
            }
            // Called with a null image as well, so a logo from an earlier load does not stay on
            // view.
            generale->mostraLogo(logo);
            return;
        } catch (const db::DbError &e) {
            if (e.number() == db::err::FileNotFound || e.number() == db::err::NoSuchTable) {
                m_ctx.dialogs.message(QStringLiteral("Eseguire creazione database"), ui::Buttons::Ok, ui::Icon::Critical);
                return;
            }
            // With a limit of 3, attempts 1 and 2 would wait and try again, while a lock on the
            // third would fall through to the defaults. Other database errors fall through at
            // once.
            if (e.number() == db::err::Locked && tentativo < shared::GestoreErrori::LimiteTentativi) {
                m_ctx.avvisi.occupato();
                shared::GestoreErrori::Attendi(shared::GestoreErrori::PausaTentativo);
                continue;
            }
        } catch (...) {
        }
        // The row could not be read: every field shows its default.
        mostra(RigaConfigurazioni::vuota());
        return;
    }
}

void F_Configurazioni::Form_Activate()
{
    // Leaves a request in the shared state and does no resizing itself.
    m_ctx.stato.richieste.AvvioDaRidimensionare = true;
}

void F_Configurazioni::SSTab1_Click()
{
    // The current index is read from the widget, which has already changed tab when this signal
    // arrives.
    if (SSTab1->currentIndex() == Utenti)
        utenti->SelezionaScheda();
    // Hides the tab again once the operator leaves it with its box unticked, so a tab brought up
    // by F8 or Command13 lasts until another one is opened.
    if (SSTab1->currentIndex() != Sky && !sky->Sky->isChecked())
        SSTab1->setTabVisible(Sky, false);
}

void F_Configurazioni::SSTab1_KeyDown(int keyCode)
{
    // The tab is shown but not selected; moving to any tab other than Sky hides it again while its
    // box is unticked.
    if (keyCode == Qt::Key_F8)
        SSTab1->setTabVisible(Sky, true);
}

void F_Configurazioni::Command13_Click()
{
    // Made visible first and then selected. The selection runs SSTab1_Click, which finds Sky
    // current and leaves it visible.
    SSTab1->setTabVisible(Sky, true);
    SSTab1->setCurrentIndex(Sky);
}

bool F_Configurazioni::eventFilter(QObject *watched, QEvent *event)
{
    // The key is not consumed: the event goes on to the base class, so the arrow keys still move
    // between the tabs.
    if (watched == SSTab1->tabBar() && event->type() == QEvent::KeyPress)
        SSTab1_KeyDown(static_cast<QKeyEvent *>(event)->key());
    return vm::ui::Form::eventFilter(watched, event);
}

} // namespace vm::settings

/*
 * Runs the login window: it finds the archive, checks and if need be upgrades it, and only then
 * offers the users. Form_Load resets the session and resolves the paths; Form_Activate does the
 * checks in order and stops at the first that rules out a login. A failure that makes the archive
 * unreadable goes through mostraErroreAvvio, whose flag m_erroreAvvio keeps later activations from
 * going on. The archive buttons change the path or make an archive and then reload the whole form,
 * so that every check starts again.
 */
#include "frontdesk/forms/F_AvvioSelezioneUtente.h"

#include "frontdesk/forms/StartUpPictures.h"
#include "frontdesk/LoginUsers.h"
#include "frontdesk/RegionalSettings.h"
#include "frontdesk/StartUpArchive.h"
#include "frontdesk/StartUpFiles.h"
#include "frontdesk/StartUpLocation.h"

#include "core/ItalianFormat.h"
#include "core/Paths.h"
#include "shared/StatoGlobale.h"
#include "ui/BusyCursor.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace vm::frontdesk {

using ui::Answer;
using ui::Buttons;
using ui::Icon;
using ui::Twips;

namespace {

// The window's border and title bar, which the design's heights include.
constexpr int BordoTwips = 120;
// Subtracted in setAltezza, because setFixedSize takes the size without border and title bar: a
// design height of 3000 twips leaves 2490 for the contents.
constexpr int TitoloTwips = 510;

const QString kGrigio = QStringLiteral("background-color: rgb(192, 192, 192);");

// Makes a named child at a place given in twips. The parent owns it, so the pointer returned must
// not be deleted by the caller.
template <class W>
W *control(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(Twips::rect(left, top, width, height));
    return w;
}

QPushButton *pictureButton(QWidget *parent, const char *name, const QIcon &icon, const QString &tip, int left, int top,
                           int width, int height)
{
    auto *b = control<QPushButton>(parent, name, left, top, width, height);
    b->setIcon(icon);
    // The geometry is already set here, so size() is the final one in pixels: a button of 40 by 40
    // gets an icon of 32 by 32, with 4 pixels free on each side.
    b->setIconSize(b->size() - QSize(8, 8));
    b->setToolTip(tip);
    b->setStyleSheet(kGrigio);
    return b;
}

} // namespace

// Only the controls are made here; paths, session and users wait for Form_Load and Form_Activate.
F_AvvioSelezioneUtente::F_AvvioSelezioneUtente(StartUpContext &context) : m_ctx(context)
{
    setObjectName(QStringLiteral("F_AvvioSelezioneUtente"));
    build();
}

// Makes the controls at their design places, with the signals connected last, so that the values
// set here set off none of the handlers. Several controls start hidden or disabled and are
// released later by the step that needs them.
void F_AvvioSelezioneUtente::build()
{
    setMouseTracking(true);
    setAltezza(AltezzaChiusa);

    // The notice is longer than the design's label: it wraps over two lines to the form's edge.
    Ver = control<QLabel>(this, "Ver", 2310, 420, 3300, 480);
    Ver->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    Ver->setWordWrap(true);

    // A little wider than designed, so that "Amministratore" shows whole in today's styles.
    Utente = control<QComboBox>(this, "Utente", 1410, 990, 2280, 375);
    // Must come before the next line: a combo box has a line edit only while it is editable.
    Utente->setEditable(true);
    Utente->lineEdit()->setReadOnly(true); // a name is chosen, never typed
    Utente->setInsertPolicy(QComboBox::NoInsert);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(11.25);
    Utente->setFont(arial);

    Accedi = pictureButton(this, "Accedi", StartUpPictures::accedi(), QStringLiteral("ACCEDI"), 3720, 930, 1125, 465);
    Command1 = pictureButton(this, "Command1", StartUpPictures::esci(), QStringLiteral("ESCI"), 4830, 930, 465, 465);

    LabelPwd = control<QLabel>(this, "LabelPwd", 3000, 1680, 1485, 225);
    LabelPwd->setText(QStringLiteral("Password:"));
    LabelPwd->setStyleSheet(QStringLiteral("color: rgb(46, 96, 180);"));
    LabelPwd->hide();

    Password = control<QLineEdit>(this, "Password", 3990, 1620, 1395, 315);
    QFont arial12(QStringLiteral("Arial"));
    arial12.setPointSize(12);
    Password->setFont(arial12);
    Password->hide();
    // Disabled as well as hidden, so that the field cannot take the focus before it is wanted.
    Password->setEnabled(false);

    Picture1 = control<QFrame>(this, "Picture1", 180, 2100, 1860, 660);
    Picture1->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 90); border-radius: 6px;"));
    AggiornamentoOnLine = pictureButton(this, "AggiornamentoOnLine", StartUpPictures::aggiornamento(),
                                        QStringLiteral("SCARICA AGGIORNAMENTI ON LINE"), 210, 2130, 600, 600);
    Impostazioni = pictureButton(this, "Impostazioni", StartUpPictures::impostazioni(), QStringLiteral("IMPOSTAZIONI"),
                                 810, 2130, 600, 600);

    by = control<QLabel>(this, "by", 210, 480, 1950, 240);
    by->setText(QStringLiteral("by Velmora Software"));
    by->setStyleSheet(QStringLiteral("color: rgb(30, 64, 120);"));
    by->setCursor(Qt::PointingHandCursor);
    by->setMouseTracking(true);

    PercorsoDataBase = control<QPlainTextEdit>(this, "PercorsoDataBase", 210, 3270, 5145, 615);
    PercorsoDataBase->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192);"));
    Command2 = control<QPushButton>(this, "Command2", 210, 3960, 5145, 435);
    Command2->setText(QStringLiteral("Seleziona Archivio ..."));
    Command3 = control<QPushButton>(this, "Command3", 210, 4440, 5145, 435);
    Command3->setText(QStringLiteral("Imposta Archivio di Default ..."));
    Command5 = control<QPushButton>(this, "Command5", 210, 4920, 5145, 435);
    Command5->setText(QStringLiteral("Crea nuovo Archivio in percorso selezionato..."));
    // Released by LetturaPath_Click alone, when the archive at the resolved path cannot be
    // reached.
    Command5->setEnabled(false);
    for (QPushButton *b : {Command2, Command3, Command5})
        b->setStyleSheet(kGrigio);

    ErroreAvvio = control<QTextEdit>(this, "ErroreAvvio", 0, 0, 5745, 2055);
    ErroreAvvio->setReadOnly(true);
    QFont errore(QStringLiteral("Arial"));
    errore.setPointSize(12);
    errore.setBold(true);
    ErroreAvvio->setFont(errore);
    ErroreAvvio->setStyleSheet(QStringLiteral("background-color: rgb(255, 128, 128); color: black;"));
    ErroreAvvio->hide();

    // Never placed or shown: it serves as a holder of text whose changes call TMPPassword_Change.
    TMPPassword = new QLineEdit(this);
    TMPPassword->setObjectName(QStringLiteral("TMPPassword"));
    TMPPassword->hide();

    connect(Accedi, &QPushButton::clicked, this, &F_AvvioSelezioneUtente::Accedi_Click);
    connect(Command1, &QPushButton::clicked, this, &F_AvvioSelezioneUtente::Command1_Click);
    connect(Impostazioni, &QPushButton::clicked, this, &F_AvvioSelezioneUtente::Impostazioni_Click);
    connect(AggiornamentoOnLine, &QPushButton::clicked, this, &F_AvvioSelezioneUtente::AggiornamentoOnLine_Click);
    connect(Command2, &QPushButton::clicked, this, &F_AvvioSelezioneUtente::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &F_AvvioSelezioneUtente::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &F_AvvioSelezioneUtente::Command5_Click);
    // This signal comes only when the user picks an entry. The next one also comes when the
    // program changes the text, so the administrator check follows both.
    connect(Utente, &QComboBox::activated, this, &F_AvvioSelezioneUtente::Utente_Click);
    connect(Utente, &QComboBox::editTextChanged, this, &F_AvvioSelezioneUtente::ControllaSeAmministratore);
    connect(Password, &QLineEdit::textChanged, this, &F_AvvioSelezioneUtente::Password_Change);
    connect(TMPPassword, &QLineEdit::textChanged, this, &F_AvvioSelezioneUtente::TMPPassword_Change);
    // The combo box is listed together with its line edit, because mouse and key events in the
    // text part reach the inner widget first.
    for (QObject *o : {static_cast<QObject *>(Utente), static_cast<QObject *>(Utente->lineEdit()),
                       static_cast<QObject *>(Password), static_cast<QObject *>(Accedi),
                       static_cast<QObject *>(Command1), static_cast<QObject *>(Impostazioni), static_cast<QObject *>(by)})
        o->installEventFilter(this);
}

// Remembers the height in design twips, which Impostazioni_Click compares to know whether the
// lower section is open. The fixed size also keeps the user from stretching the window.
void F_AvvioSelezioneUtente::setAltezza(int twips)
{
    m_altezza = twips;
    setFixedSize(Twips::size(Larghezza - BordoTwips, twips - TitoloTwips));
}

// Brings the form to its starting state: closed height, regional check, session ended, program
// paths and version set, archive path resolved. The archive itself is not checked here; that is
// left to Form_Activate.
void F_AvvioSelezioneUtente::Form_Load()
{
    setAltezza(AltezzaChiusa);
    centreOnScreen();

    RegionalSettings check;
    // Both callbacks must be in place before the check runs. Anything but a clear Yes counts as a
    // refusal.
    check.ask = [this](const QString &text) {
        return m_ctx.dialogs.message(text, Buttons::YesNo, Icon::Critical) == Answer::Yes;
    };
    check.report = [this](const QString &text) { m_ctx.dialogs.message(text, Buttons::Ok, Icon::Exclamation); };
    check.ControllaImpostazioniInternazionali();

    // Whoever brings the form back (the change of user, an archive the main window could not
    // open) ends the session: nobody is logged in and no flag stands until the next "Accedi".
    LoginUsers::FineSessione(m_ctx.stato);

    auto &programma = m_ctx.stato.programma;
    programma.PercorsoProgramma = m_ctx.programFolder;
    // Relative file names resolve against the program folder from here on.
    QDir::setCurrent(m_ctx.programFolder);

    Password->setEchoMode(QLineEdit::Password);
    // 42 is the character code of the asterisk, shown for each typed letter.
    Password->setStyleSheet(QStringLiteral("lineedit-password-character: 42; background-color: rgb(192, 192, 192);"));

    programma.VersioneProgramma = QString::fromLatin1(VersioneProgramma);
    Ver->clear();
    setWindowTitle(QStringLiteral("Velmora ver. ") + programma.VersioneProgramma);

    LetturaPath_Click();
    AssegnaMesi();
}

// Resolves where the archive lies and publishes it in the shared state. The old error is cleared
// first, so a call that succeeds leaves no message standing. On an access error the paths are
// stored and shown all the same, which gives the archive buttons a path to work from, but the two
// folder names below are left alone.
void F_AvvioSelezioneUtente::LetturaPath_Click()
{
    ErroreAvvio->hide();
    m_erroreAvvio = false;
    auto &programma = m_ctx.stato.programma;
    const StartUpLocation where = StartUpLocation::LetturaPath(m_ctx.programFolder, m_ctx.documentsFolder);
    programma.PercorsoArchivio = where.PercorsoArchivio;
    programma.PercorsoArchivioSky = where.PercorsoArchivioSky;
    PercorsoDataBase->setPlainText(where.PercorsoArchivio);

    m_daPercorsoTxt = where.daPercorsoTxt;
    if (where.accessError()) {
        mostraErroreAvvio(where.ErroreAvvio);
        Command5->setEnabled(true); // a missing archive can be made at the path shown
        return;
    }
    // A folder that the location does not give keeps the value it had.
    if (where.CartellaArchivio)
        programma.CartellaArchivio = *where.CartellaArchivio;
    if (where.CartellaImmaginiSpiaggia)
        programma.CartellaImmaginiSpiaggia = *where.CartellaImmaginiSpiaggia;
}

// Puts the text over the upper part of the form, blocks "Accedi" and opens the form to the error
// height. Form_Activate looks at the flag set here, both on entry and after the version check, and
// goes no further while it stands.
void F_AvvioSelezioneUtente::mostraErroreAvvio(const QString &testo)
{
    ErroreAvvio->setPlainText(testo);
    ErroreAvvio->setGeometry(Twips::rect(0, 0, 5745, 2055));
    ErroreAvvio->show();
    // The box shares its place with other controls and must lie on top of them.
    ErroreAvvio->raise();
    m_erroreAvvio = true;
    Accedi->setEnabled(false);
    setAltezza(AltezzaErrore);
}

void F_AvvioSelezioneUtente::AssegnaMesi()
{
    auto &mesi = m_ctx.stato.programma.NomiMesi;
    // Entry 0 stays empty so that a month's number is its index: entry 3 holds monthName(3). The
    // list needs 13 entries.
    mesi[0].clear();
    for (int m = 1; m <= 12; ++m)
        mesi[std::size_t(m)] = core::ItalianFormat::monthName(m);
}

// Goes from the cheapest refusal to the last step: a standing error, the archive's correctness,
// its version, its settings, and then the users. The order matters, since the version check may
// upgrade the archive and the settings are to be read from the result.
void F_AvvioSelezioneUtente::Form_Activate()
{
    if (m_erroreAvvio)
        return;
    QString illeggibile;
    m_archivioNonCorretto = false;
    // Two failures are told apart by the text handed back: filled, the archive could not be read;
    // empty, it was read and found not correct.
    if (!ControllaCorrettezzaArchivio(&illeggibile)) {
        if (!illeggibile.isEmpty()) {
            // Not "not correct": told as the archive that cannot be reached is.
            mostraErroreAvvio(StartUpLocation::accessErrorText(m_daPercorsoTxt, StartUpArchive::unreadableText(illeggibile)));
            return;
        }
        Accedi->setEnabled(false);
        m_archivioNonCorretto = true;
        m_ctx.dialogs.message(StartUpArchive::notCorrectText(), Buttons::Ok, Icon::Critical);
        return;
    }
    auto &programma = m_ctx.stato.programma;
    // An archive that is too new or could not be upgraded only disables "Accedi" and lets this
    // method go on; an unreadable one sets m_erroreAvvio and ends it at the next test.
    ControllaVersione(programma.VersioneProgramma);
    if (m_erroreAvvio)
        return; // an archive that cannot be read offers no login
    // Nor one whose settings do not read: the administrator's password is there, and the main
    // window would run on none.
    if (const QString errore = StartUpArchive::LeggiConfigurazioni(programma.PercorsoArchivio, m_ctx.errori); !errore.isEmpty()) {
        mostraErroreAvvio(StartUpLocation::accessErrorText(m_daPercorsoTxt, StartUpArchive::unreadableText(errore)));
        return;
    }
    // ControllaVersione raises this flag after an upgrade. It is lowered as soon as the notice is
    // set, so one upgrade is announced once.
    if (programma.AggiornamentoEseguito) {
        Ver->setText(QString::fromLatin1(StartUpArchive::NoticePrefix) + programma.VersioneProgramma);
        programma.AggiornamentoEseguito = false;
    }
    // Also after a refused archive, so that the administrator still reaches the archive section.
    CaricaUtenteSelezionato();
    CaricaUtenti();
    LeggiPasswordUtente();
    ControllaSeAmministratore();
}

bool F_AvvioSelezioneUtente::ControllaCorrettezzaArchivio(QString *illeggibile)
{
    return StartUpArchive::ControllaCorrettezzaArchivio(m_ctx.stato.programma.PercorsoArchivio, illeggibile);
}

// Compares the archive with the program's version and has it upgraded through creaDB, then turns
// the outcome into a message and a login that is open or blocked. The caller learns of a block
// only through the disabled button or m_erroreAvvio, as nothing is returned.
void F_AvvioSelezioneUtente::ControllaVersione(const QString &versione)
{
    const auto &programma = m_ctx.stato.programma;
    const archive::ArchivePaths paths{programma.PercorsoArchivio, programma.PercorsoArchivioSky, m_ctx.programFolder,
                                      m_ctx.documentsFolder};
    StartUpArchive::Versione esito;
    {
        // The inner braces end the busy cursor before any message box opens below.
        const ui::BusyCursor busy;
        // creaDB is handed over as a callback, so ControllaVersione decides whether it runs. It
        // refers to the local paths and is valid only during this call.
        esito = StartUpArchive::ControllaVersione(
            programma.PercorsoArchivio, versione, [&] { return m_ctx.creaDB(paths); }, m_ctx.errori);
    }
    switch (esito.esito) {
    case StartUpArchive::Esito::PiuRecente:
        m_ctx.dialogs.message(StartUpArchive::newerArchiveText(), Buttons::Ok, Icon::Critical);
        Accedi->setEnabled(false);
        break;
    case StartUpArchive::Esito::NonAggiornata:
        m_ctx.dialogs.message(StartUpArchive::upgradeFailureText(esito.aggiornamento, versione), Buttons::Ok,
                              Icon::Critical);
        Accedi->setEnabled(false);
        break;
    case StartUpArchive::Esito::Aggiornata:
        // Read by Form_Activate right after this method, which then shows the notice.
        m_ctx.stato.programma.AggiornamentoEseguito = true;
        break;
    case StartUpArchive::Esito::Illeggibile:
        // Told as the archive that cannot be reached is; nothing is made at its path.
        mostraErroreAvvio(StartUpLocation::accessErrorText(m_daPercorsoTxt, StartUpArchive::unreadableText(esito.errore)));
        break;
    // These outcomes leave "Accedi" as it was.
    case StartUpArchive::Esito::Uguale:
    case StartUpArchive::Esito::Registrata:
    case StartUpArchive::Esito::NonRegistrata: // the error routine has told the operator
        break;
    }
    // Changes the upgrade could not make are told, and the login stays open to mend the data.
    const bool aggiornato = esito.esito == StartUpArchive::Esito::Aggiornata || esito.esito == StartUpArchive::Esito::Registrata;
    if (aggiornato && !esito.aggiornamento.failures.empty())
        m_ctx.dialogs.message(StartUpArchive::upgradeMissingText(esito.aggiornamento, versione), Buttons::Ok,
                              Icon::Exclamation);
}

// Opens or folds the archive section. The administrator is asked for only on opening; from the
// archive height or the error height one click folds the form.
void F_AvvioSelezioneUtente::Impostazioni_Click()
{
    if (m_altezza == AltezzaChiusa && !amministratoreConfermato())
        return;
    setAltezza(m_altezza == AltezzaChiusa ? AltezzaArchivio : AltezzaChiusa);
}

void F_AvvioSelezioneUtente::Command2_Click()
{
    if (!amministratoreConfermato())
        return;
    const QString preset = QString::fromUtf8(StartUpLocation::NomeArchivio);
    const QString chosen = m_ctx.dialogs.openFile(QStringLiteral("Find Source File"),
                                                  QStringLiteral("dBase Files (*.mdb)|*.mdb"),
                                                  core::Paths::folderOf(m_ctx.stato.programma.PercorsoArchivio));
    // An answer that is just the default file name counts as no choice, like an empty one.
    if (!chosen.isEmpty() && chosen != preset)
        PercorsoDataBase->setPlainText(chosen);
    // A cancelled choice writes the path shown, which may have been typed.
    QDir::setCurrent(m_ctx.programFolder);
    // Read back from the box rather than from the dialog, so that a path typed by hand is taken
    // too.
    const QString percorso = PercorsoDataBase->toPlainText();
    // Stored on disk before the reload, because the fresh form resolves the path again in
    // LetturaPath_Click and replaces the one in the shared state.
    StartUpFiles::writeLine(StartUpFiles::percorsoFile(m_ctx.programFolder), percorso);
    m_ctx.stato.programma.PercorsoArchivio = percorso;
    ricarica();
}

// Does what Command2_Click does, with the default path in place of a chosen one, and sets the
// pay-TV archive to its default as well.
void F_AvvioSelezioneUtente::Command3_Click()
{
    if (!amministratoreConfermato())
        return;
    const QString percorso = StartUpLocation::defaultArchive(m_ctx.documentsFolder);
    PercorsoDataBase->setPlainText(percorso);
    StartUpFiles::writeLine(StartUpFiles::percorsoFile(m_ctx.programFolder), percorso);
    m_ctx.stato.programma.PercorsoArchivio = percorso;
    m_ctx.stato.programma.PercorsoArchivioSky = StartUpLocation::defaultPayTvArchive(m_ctx.documentsFolder);
    ricarica();
}

// Makes the archive at the path in the shared state, with the pay-TV archive beside it. Text typed
// into the box counts only once Command2_Click has stored it there.
void F_AvvioSelezioneUtente::Command5_Click()
{
    auto &programma = m_ctx.stato.programma;
    const archive::ArchivePaths paths{programma.PercorsoArchivio,
                                      StartUpLocation::payTvArchiveBeside(programma.PercorsoArchivio),
                                      m_ctx.programFolder, m_ctx.documentsFolder};
    archive::ArchiveBuildResult result;
    {
        const ui::BusyCursor busy;
        result = m_ctx.creaDB(paths);
    }
    // A failure is told but does not stop the reload, which checks again what is now at the path.
    if (!result.succeeded())
        m_ctx.dialogs.message(StartUpArchive::creationFailureText(result), Buttons::Ok, Icon::Exclamation);
    ricarica();
}

// Replaces this form by a fresh one. When the unload is refused the form stays as it is. After a
// successful unload no member may be touched, which is why the callers make this their last
// statement.
void F_AvvioSelezioneUtente::ricarica()
{
    ui::FormRegistry &forms = m_ctx.forms; // this form is gone once it has unloaded
    if (!unloadForm())
        return;
    forms.show<F_AvvioSelezioneUtente>();
}

void F_AvvioSelezioneUtente::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter p(this);
    // Asks for the picture at the present size, so the background follows each change of height
    // made by setAltezza.
    p.drawPixmap(0, 0, StartUpPictures::background(size()));
}

} // namespace vm::frontdesk

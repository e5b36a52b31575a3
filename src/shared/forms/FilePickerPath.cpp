/*
 * Browses folders and picks a file, with a preview of the picture. m_cartella is the folder on
 * show: Drive1 and Dir1 change it through Dir1_Change, and both lists are filled from it. The text
 * of tipo filters the file list, and the text of ppercorso drives the preview, so the handlers
 * mostly set a text and let its change signal do the rest. On closing, ppercorso goes to the
 * shared PercorsoFileSelezionato, or an empty text when the choice is given up.
 */
#include "shared/forms/FilePickerPath.h"

#include "core/Paths.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStorageInfo>

namespace vm::shared {

using vm::ui::Twips;

namespace {

QPushButton *button(const QString &caption, const char *name, QWidget *parent, const QRect &geometry)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    return b;
}

} // namespace

// An empty cartella starts in the current directory. The path is made absolute at once, so later
// joins with file and folder names do not depend on the working directory.
Path::Path(StatoGlobale &stato, vm::ui::Dialogs &dialogs, const QString &cartella, LetturaCartella::Lettore lettore,
           QWidget *parent)
    : vm::ui::Form(parent), m_stato(stato), m_dialogs(dialogs), m_lettore(std::move(lettore)),
      m_cartella(QDir(cartella.isEmpty() ? QDir::currentPath() : cartella).absolutePath())
{
    setObjectName(QStringLiteral("Path"));
    setWindowTitle(QStringLiteral("Percorso.."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::size(9240, 5640));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Twips::rect(120, 60, 9000, 5460));

    Shape1 = new QFrame(Frame1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setGeometry(Twips::rect(5520, 240, 3360, 3360));

    Drive1 = new QComboBox(Frame1);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(Twips::rect(120, 240, 2640, 315));
    Dir1 = new QListWidget(Frame1);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(Twips::rect(120, 660, 2640, 2940));
    File1 = new QListWidget(Frame1);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(Twips::rect(2880, 660, 2520, 2940));
    // The list is watched for Enter, which confirms like a double click.
    File1->installEventFilter(this);

    tipo = new QLineEdit(QStringLiteral("*.gif"), Frame1);
    tipo->setObjectName(QStringLiteral("tipo"));
    tipo->setGeometry(Twips::rect(2880, 240, 2520, 315));

    Command1 = button(QStringLiteral("Tutti"), "Command1", Frame1, Twips::rect(120, 3720, 1215, 375));
    Command2 = button(QStringLiteral(" jpg"), "Command2", Frame1, Twips::rect(1440, 3720, 1215, 375));
    Command3 = button(QStringLiteral("bmp"), "Command3", Frame1, Twips::rect(2760, 3720, 1215, 375));
    Command4 = button(QStringLiteral("gif"), "Command4", Frame1, Twips::rect(4080, 3720, 1215, 375));
    Command5 = button(QStringLiteral("Command5"), "Command5", Frame1, Twips::rect(5520, 3720, 1215, 375));

    ppercorso = new QLineEdit(Frame1);
    ppercorso->setObjectName(QStringLiteral("ppercorso"));
    ppercorso->setGeometry(Twips::rect(120, 4200, 8760, 315));

    Picture1 = new QLabel(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Twips::rect(5580, 300, 3240, 3240));
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setScaledContents(false);

    CONFERMA = button(QStringLiteral("CONFERMA ed ESCI"), "CONFERMA", Frame1, Twips::rect(6600, 4680, 2280, 555));
    ANNULLA = button(QStringLiteral("ESCI"), "ANNULLA", Frame1, Twips::rect(120, 4680, 2280, 555));

    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        // Volumes that are not ready are left out, as their folders could not be listed.
        if (volume.isValid() && volume.isReady())
            Drive1->addItem(volume.rootPath());
    }
    // The root is added when no volume supplied it, so the drive list has at least one entry.
    if (Drive1->findText(QStringLiteral("/")) < 0)
        Drive1->insertItem(0, QStringLiteral("/"));

    connect(Command1, &QPushButton::clicked, this, &Path::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Path::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Path::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Path::Command4_Click);
    connect(Drive1, &QComboBox::activated, this, &Path::Drive1_Change);
    connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // An entry is a bare folder name or "..", resolved against the folder on show: from /a/b
        // the ".." gives /a/b/.., which Dir1_Change reduces to /a.
        Dir1_Change(QDir(m_cartella).absoluteFilePath(item->text()));
    });
    connect(File1, &QListWidget::itemClicked, this, &Path::File1_Click);
    connect(File1, &QListWidget::itemDoubleClicked, this, &Path::File1_DblClick);
    // Connected after tipo was created with its first pattern, so building the form lists no
    // files.
    connect(tipo, &QLineEdit::textChanged, this, &Path::tipo_Change);
    connect(ppercorso, &QLineEdit::textChanged, this, &Path::ppercorso_Change);
    connect(CONFERMA, &QPushButton::clicked, this, &Path::CONFERMA_Click);
    connect(ANNULLA, &QPushButton::clicked, this, &Path::ANNULLA_Click);
}

void Path::Form_Load()
{
    centreOnScreen();
    // The folder is tried first; when it cannot be read, Dir1 stays empty, but the form still
    // opens.
    if (startFolderReadable())
        fillFolders();
    // Replaces the starting *.gif with *.bmp. The text really changes, so tipo_Change runs and
    // fills the file list.
    Command3_Click();
}

bool Path::startFolderReadable()
{
    // The operator is told, and the folder read again (the share may be back); a second failure
    // leaves the lists empty rather than asking without end, and another drive can be chosen.
    for (int tentativo = 1;; ++tentativo) {
        const int errore = m_lettore(m_cartella);
        if (errore == LetturaCartella::Leggibile)
            return true;
        QString testo;
        if (errore == LetturaCartella::PercorsoNonTrovato)
            testo = QStringLiteral("ATTENZIONE IMPOSSIBILE TROVARE IL PERCORSO");
        else if (errore == LetturaCartella::PerifericaNonDisponibile)
            testo = QStringLiteral("RETE NON DISPONIBILE");
        // An error code without a text of its own gives up at once and silently. The two known
        // ones show their message after the first failure, read once more, and give up without a
        // second message.
        if (testo.isEmpty() || tentativo > 1)
            return false;
        m_dialogs.message(testo, vm::ui::Buttons::Ok);
    }
}

void Path::Form_Activate()
{
    // The files are read again on activation, so the list takes in what changed in the folder
    // meanwhile.
    fillFiles();
}

void Path::Command1_Click()
{
    tipo->setText(QStringLiteral("*.*"));
}

void Path::Command2_Click()
{
    // Only the pattern is set here; the change signal refills the list. When the pattern is
    // already this one, no signal comes and the list stays as it is.
    tipo->setText(QStringLiteral("*.jpg"));
}

void Path::Command3_Click()
{
    tipo->setText(QStringLiteral("*.bmp"));
}

void Path::Command4_Click()
{
    tipo->setText(QStringLiteral("*.gif"));
}

void Path::tipo_Change()
{
    fillFiles();
}

void Path::Drive1_Change()
{
    // A drive entry is the root path of its volume, so it is opened like any other folder.
    Dir1_Change(Drive1->currentText());
}

void Path::Dir1_Change(const QString &cartella)
{
    // A folder that cannot be read leaves the lists as they were.
    const QDir dir(cartella);
    // Checked before m_cartella is touched, so the folder on show stays one that could be read,
    // and canonicalPath, which is empty for a missing folder, gets an existing one.
    if (!dir.exists() || !dir.isReadable())
        return;
    m_cartella = dir.canonicalPath();
    fillFolders();
    fillFiles();
}

void Path::fillFolders()
{
    Dir1->clear();
    QDir dir(m_cartella);
    // The root has no parent to go up to, so it gets no ".." entry.
    if (!dir.isRoot())
        Dir1->addItem(QStringLiteral(".."));
    Dir1->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

void Path::fillFiles()
{
    File1->clear();
    // Several patterns can be given with semicolons: "*.jpg;*.bmp" lists both kinds. An empty text
    // gives no pattern at all, which QDir takes as no filter, so every file is listed.
    const QStringList patterns = tipo->text().split(u';', Qt::SkipEmptyParts);
    // Patterns match without regard to case, as the file list matched them.
    File1->addItems(QDir(m_cartella).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void Path::File1_Click()
{
    // Setting the path also refreshes the preview, through ppercorso_Change. With no current item
    // the path stays as it was.
    if (QListWidgetItem *item = File1->currentItem())
        ppercorso->setText(vm::core::Paths::join(m_cartella, item->text()));
}

void Path::File1_DblClick()
{
    // The first click of the double click has already put the file's path in ppercorso, so
    // confirming is all that is left.
    CONFERMA_Click();
}

bool Path::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == File1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Covers both the main Enter key and the one on the keypad, and consumes the key so the
        // list does not act on it too.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CONFERMA_Click();
            return true;
        }
    }
    return vm::ui::Form::eventFilter(watched, event);
}

void Path::ppercorso_Change()
{
    // Runs on each change of the text, so a path still being typed, or a file that is no picture,
    // gives a null image and hides the preview without a message.
    QImageReader reader(ppercorso->text());
    const QImage picture = reader.read();
    if (picture.isNull()) {
        Picture1->clear();
        Picture1->setVisible(false);
        return;
    }
    // Scaled to fit inside the square label with its proportions kept: a picture twice as wide as
    // it is high fills the width and half the height.
    Picture1->setPixmap(QPixmap::fromImage(picture.scaled(Picture1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    Picture1->setVisible(true);
}

void Path::CONFERMA_Click()
{
    // The text is handed over as it stands, whether it came from a click or was typed.
    m_stato.consegne.PercorsoFileSelezionato = ppercorso->text();
    unloadForm();
}

void Path::ANNULLA_Click()
{
    // An empty path tells the caller that nothing was chosen, and replaces any path left from an
    // earlier use.
    m_stato.consegne.PercorsoFileSelezionato.clear();
    unloadForm();
}

} // namespace vm::shared

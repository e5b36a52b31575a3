/*
 * Lets the operator pick the report printer and writes the pick to the settings row at once, with
 * no separate confirmation. On loading, the box is filled with the workstation's printers and then
 * shows the stored name, if there is one. A pick from the list, Delete and Backspace all end in
 * prnDocs_Click, which stores the box's text and then refreshes the shared printer state. Other
 * typing only alters the text in the box.
 */
#include "shared/forms/F_SelezioneStampante.h"

#include "shared/Avvisi.h"
#include "shared/ConfigurationLoader.h"
#include "shared/GestoreErrori.h"
#include "shared/forms/PrintersLookup.h"

#include "db/Database.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vm::shared {

using vm::ui::Twips;

namespace {

// Key codes as prnDocs_KeyDown takes them; eventFilter translates Qt's keys into these.
constexpr int KeyDelete = 46;
constexpr int KeyBack = 8;
constexpr int LockAttempts = 100; // a settings row locked for longer leaves the box as designed

} // namespace

F_SelezioneStampante::F_SelezioneStampante(StatoGlobale &stato, GestoreErrori &errori, Avvisi &avvisi,
                                           vm::reports::Printers printers, QWidget *parent)
    : vm::ui::Form(parent), m_stato(stato), m_errori(errori), m_avvisi(avvisi), m_printers(std::move(printers))
{
    setObjectName(QStringLiteral("F_SelezioneStampante"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::size(5160, 2160));
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(back);
    setAutoFillBackground(true);

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setGeometry(Twips::rect(120, 120, 4920, 1920));

    Label20 = new QLabel(QStringLiteral("SELEZIONA STAMPANTE PREDEFINITA"), this);
    Label20->setObjectName(QStringLiteral("Label20"));
    Label20->setGeometry(Twips::rect(240, 240, 4680, 285));
    Label20->setAlignment(Qt::AlignCenter);
    Label20->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));

    prnDocs = new QComboBox(this);
    prnDocs->setObjectName(QStringLiteral("prnDocs"));
    prnDocs->setEditable(true);
    prnDocs->setInsertPolicy(QComboBox::NoInsert);
    prnDocs->setGeometry(Twips::rect(240, 660, 4680, 315));
    prnDocs->setEditText(QStringLiteral("Stampante"));
    // In an editable combo box the keys go to the inner line edit, so the filter has to sit there
    // and not on the box.
    prnDocs->lineEdit()->installEventFilter(this);

    Fine = new QPushButton(QStringLiteral("CHIUDI"), this);
    Fine->setObjectName(QStringLiteral("Fine"));
    Fine->setGeometry(Twips::rect(1800, 1260, 1560, 555));

    // activated comes only from the operator's own pick, so filling the box from code while
    // loading writes nothing to the archive.
    connect(prnDocs, &QComboBox::activated, this, &F_SelezioneStampante::prnDocs_Click);
    connect(Fine, &QPushButton::clicked, this, &F_SelezioneStampante::Fine_Click);
}

void F_SelezioneStampante::Form_Load()
{
    prnDocs->addItems(m_printers.names());
    // Adding items to an empty combo box selects the first one and shows its name, which would
    // look like a stored choice; the neutral text is put back.
    prnDocs->setEditText(QStringLiteral("Stampante"));
    centreOnScreen();
    showStoredPrinter();
}

// Reads the stored name, opening the archive afresh on each attempt. Only a locked archive is
// tried again, after a notice and a pause, up to LockAttempts times; a missing file or table is
// reported once, and other database errors end the reading without a word.
void F_SelezioneStampante::showStoredPrinter()
{
    for (int attempt = 1; attempt <= LockAttempts; ++attempt) {
        try {
            const vm::db::Database db = vm::db::Database::open(m_stato.programma.PercorsoArchivio);
            const vm::db::Recordset rs = db.openRecordset(QStringLiteral("select * from configurazioni "));
            if (!rs.eof()) {
                const vm::db::Value stored = rs.value(QStringLiteral("prnDocs"));
                // A null or empty name means no choice was stored, so the box keeps the text set
                // by Form_Load.
                if (!stored.isNull() && !stored.toString().isEmpty())
                    prnDocs->setEditText(stored.toString());
            }
            return;
        } catch (const vm::db::DbError &e) {
            if (e.number() == vm::db::err::FileNotFound || e.number() == vm::db::err::NoSuchTable) {
                m_avvisi.messaggio(QStringLiteral("Eseguire creazione database"), Avvisi::Icona::Informazione);
                return;
            }
            if (e.number() != vm::db::err::Locked)
                return; // the box keeps its design text
            m_avvisi.occupato();
            GestoreErrori::Attendi(GestoreErrori::PausaTentativo);
        }
    }
}

void F_SelezioneStampante::Form_Activate()
{
    // Starts the keyboard on the close button and not in prnDocs, where a Delete or Backspace
    // would store an empty choice.
    Fine->setFocus();
}

void F_SelezioneStampante::prnDocs_Click()
{
    // Taken from the box's text and not from the list index, so the emptied box of prnDocs_KeyDown
    // is stored as an empty name.
    const QString scelta = prnDocs->currentText();
    m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("La stampante scelta non è stata memorizzata."),
                   [&](const vm::db::Database &db) {
                       vm::db::Recordset rs = db.openRecordset(QStringLiteral("select * from configurazioni"));
                       // The archive's one settings row, made when it has none yet.
                       if (rs.eof())
                           rs.addNew();
                       else
                           rs.edit();
                       rs.setValue(QStringLiteral("prnDocs"), scelta);
                       rs.update();
                   });
    // The configured names are loaded into the shared state again before the lookup, which works
    // on that same state; the other way round it would search with the names from before the
    // change.
    ConfigurationLoader(m_stato, m_errori).LeggiStampantiConfigurate();
    m_stato.stampanti.StampanteDocsTrovata = PrintersLookup(m_stato, m_printers).TrovaStampanteDocs();
}

bool F_SelezioneStampante::prnDocs_KeyDown(int keyCode)
{
    if (keyCode != KeyDelete && keyCode != KeyBack)
        return false;
    prnDocs->setEditText(QString());
    // Setting the text from code emits no activated signal, so the storing is called directly.
    prnDocs_Click();
    return true;
}

bool F_SelezioneStampante::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == prnDocs->lineEdit() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Moving through the list by keys chooses nothing: only a pick from the list does.
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_PageUp
            || key->key() == Qt::Key_PageDown)
            return true;
        // Any other key becomes 0, which prnDocs_KeyDown refuses, so it goes on to the line edit
        // as normal typing.
        const int code = key->key() == Qt::Key_Delete ? KeyDelete : key->key() == Qt::Key_Backspace ? KeyBack : 0;
        if (prnDocs_KeyDown(code))
            return true;
    }
    return vm::ui::Form::eventFilter(watched, event);
}

void F_SelezioneStampante::Fine_Click()
{
    unloadForm();
}

} // namespace vm::shared

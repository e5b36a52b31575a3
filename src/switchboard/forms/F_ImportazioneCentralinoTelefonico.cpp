/*
 * Runs the life of the switchboard window: wiring, opening, filtering the calls and closing. The
 * filter controls go through QuerySelezione to ElencoChiamate, whose rows Aggiorna_Click puts in
 * the grid while the same reading fills m_elencate. Picking and deleting later work from that
 * snapshot, so grid and snapshot must be refilled together. Boxes and options that need more than
 * a clicked signal reach their handlers through eventFilter. On closing, the panel is saved first,
 * and only when that succeeds are the program's settings read again.
 */
#include "switchboard/forms/F_ImportazioneCentralinoTelefonico.h"

#include "switchboard/forms/F_CorrispondenzaCamereCentralino.h"

#include "shared/ConfigurationLoader.h"
#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/PrintersLookup.h"
#include "shared/forms/VerificaPermesso.h"
#include "ui/Colours.h"
#include "ui/FlexGrid.h"

#include "db/TextRules.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace vm::switchboard {

F_ImportazioneCentralinoTelefonico::F_ImportazioneCentralinoTelefonico(SwitchboardContext &context) : m_ctx(context)
{
    // Must come first: the control pointers are null until build() has made the controls, and the
    // connects and event filters below use them.
    build();
    using F = F_ImportazioneCentralinoTelefonico;
    connect(Fine, &QPushButton::clicked, this, &F::Fine_Click);
    connect(Command8, &QPushButton::clicked, this, &F::Aggiorna_Click);
    connect(Command9, &QPushButton::clicked, this, &F::Command9_Click);
    connect(Command15, &QPushButton::clicked, this, &F::Command15_Click);
    connect(Command7, &QPushButton::clicked, this, &F::Command7_Click);
    connect(Command2, &QPushButton::clicked, this, &F::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &F::Command1_Click);
    connect(Command6, &QPushButton::clicked, this, &F::Command6_Click);
    connect(Picture1, &QPushButton::clicked, this, &F::Picture1_Click);
    connect(mTabellaCorrispondenze, &QAction::triggered, this, &F::mTabellaCorrispondenze_Click);
    connect(RigheArt, &ui::FlexGrid::click, this, &F::RigheArt_Click);
    connect(RigheArt, &ui::FlexGrid::dblClick, this, &F::RigheArt_DblClick);
    connect(RigheArt, &ui::FlexGrid::keyPress, this, &F::RigheArt_KeyPress);
    for (QObject *o : std::initializer_list<QObject *>{Dal, Al, NroCamera, Tutti, SoloAddebitati, SoloNonAddebitati,
                                                      SecondiAggiornamentoCentralino})
        o->installEventFilter(this);
    shared::PuntoInVirgola(CostoAlMinutoCentralino);
}

void F_ImportazioneCentralinoTelefonico::Form_Load()
{
    centreOnScreen();
    // build() leaves this group hidden. Its visibility also counts when printing: Command1_Click
    // ignores the PDF box while the group is hidden.
    StampaPdf->setVisible(shared::PrintersLookup(m_ctx.stato, m_ctx.stampanti()).TrovaStampantePdf());
    // A failed opening gives a default Database instead of stopping the load; the settings and the
    // list are read through m_ctx.stato, not through m_db.
    m_db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio).value_or(vm::db::Database());
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    // One group: the last option remembered as chosen wins.
    if (variabili.LeggiVariabileBoolean(QString::fromLatin1(VariabileTutti)))
        Tutti->setChecked(true);
    if (variabili.LeggiVariabileBoolean(QString::fromLatin1(VariabileSoloAddebitati)))
        SoloAddebitati->setChecked(true);
    if (variabili.LeggiVariabileBoolean(QString::fromLatin1(VariabileSoloNonAddebitati)))
        SoloNonAddebitati->setChecked(true);
    // Covers a first run, when none of the three flags is stored as true: without it no option
    // would look chosen, though QuerySelezione would already select all calls.
    if (!SoloAddebitati->isChecked() && !SoloNonAddebitati->isChecked())
        Tutti->setChecked(true);
    // Checking an option from code sends no mouse release, so Opzione_MouseUp does not run and the
    // colours have to be set here.
    coloraOpzioni();
    CaricaDatiCentralino();
    Aggiorna_Click();
    SegnalaRigheNonLette();
}

void F_ImportazioneCentralinoTelefonico::Form_Unload(bool &cancel)
{
    // Every way out saves the settings as shown; the program's settings then follow them. A cost
    // or interval that is no number keeps the form open on its box. An interval typed and not left
    // yet (the window closed from its box) is held as leaving the box holds it, so that no other
    // interval, 0 above all (no poll at all), is saved from the form.
    if (SecondiAggiornamentoCentralino->isModified())
        SecondiAggiornamentoCentralino_LostFocus();
    // An operator without the permission to modify can still close: SalvaDatiCentralino then
    // returns true without writing. False means a refused number or an unconfirmed overwrite, and
    // the form stays open.
    if (!SalvaDatiCentralino()) {
        cancel = true;
        return;
    }
    // After the save, so that the reading finds the values just written.
    shared::ConfigurationLoader(m_ctx.stato, m_ctx.errori).CaricaConfigurazioni();
    m_db.close();
}

// Hands over the box texts as typed, without checking them. Tutti is what remains when neither of
// the other two options is checked, so its own state is not read.
ElencoChiamate::Filtro F_ImportazioneCentralinoTelefonico::QuerySelezione() const
{
    ElencoChiamate::Filtro f;
    f.dal = Dal->text();
    f.al = Al->text();
    f.camera = NroCamera->text();
    f.stato = SoloAddebitati->isChecked()      ? ElencoChiamate::Stato::SoloAddebitati
              : SoloNonAddebitati->isChecked() ? ElencoChiamate::Stato::SoloNonAddebitati
                                               : ElencoChiamate::Stato::Tutti;
    return f;
}

void F_ImportazioneCentralinoTelefonico::Aggiorna_Click()
{
    // Rows and snapshot come from one reading: RigheArt_Click takes the picked call from
    // m_elencate, and Command7_Click deletes exactly what it holds.
    const QList<QStringList> righe = ElencoChiamate(m_ctx.stato, m_ctx.errori).Righe(QuerySelezione(), &m_elencate);
    RigheArt->hide();
    RigheArt->setRows(1);
    RigheArt->setCols(ElencoChiamate::Colonne);
    // Row 0 is for the titles, so 3 calls make 4 rows and call 0 goes to row 1. A row shorter than
    // Colonne gives empty cells, because value() returns an empty string past the end.
    RigheArt->setRows(1 + int(righe.size()));
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < ElencoChiamate::Colonne; ++c)
            RigheArt->setTextMatrix(r + 1, c, righe[r].value(c));
    RigheArt->show();
    DimensionaGriglia_Click();
}

void F_ImportazioneCentralinoTelefonico::DimensionaGriglia_Click()
{
    static const char *const titoli[ElencoChiamate::Colonne] = {
        "Indice",        "N° Cam.", "Tipo",           "Linea", "N° Telefono", "Data", "Ora", "Durata", "Scatti", "Importo",
        "Addebitato a:", "Nome Centralino", "Stato", "IndiceMovimentoCentralino", "IndicePrenotazioneAssociata"};
    // Width 0 hides a column whose text is still needed: RigheArt_Click reads the call's and the
    // booking's keys from hidden cells. Titles and widths go by position, and an entry forgotten
    // here when Colonne grows becomes 0, so the new column would not show.
    static const int larghezze[ElencoChiamate::Colonne] = {0, 800, 0, 600, 2400, 1200, 1200, 1200, 700, 1000, 4150, 0, 1600, 0, 0};
    RigheArt->hide();
    for (int c = 0; c < ElencoChiamate::Colonne; ++c) {
        RigheArt->setTextMatrix(0, c, QString::fromUtf8(titoli[c]));
        RigheArt->setColWidth(c, larghezze[c]);
    }
    RigheArt->setColAlignment(9, Qt::AlignRight | Qt::AlignVCenter);
    RigheArt->show();
}

// Forgets the picked call. The two boxes and m_scelta belong together: Command15_Click passes the
// key and the snapshot in the same call, so one must not outlive the other. The highlight is left
// to PulisciGriglia.
void F_ImportazioneCentralinoTelefonico::PulisciCampi()
{
    Indice->clear();
    IndicePrenotazioneAssociata->clear();
    m_scelta = {};
}

void F_ImportazioneCentralinoTelefonico::PulisciGriglia()
{
    shared::PulisciEvidenziazione(*RigheArt);
}

void F_ImportazioneCentralinoTelefonico::coloraOpzioni()
{
    for (QRadioButton *o : {Tutti, SoloAddebitati, SoloNonAddebitati}) {
        // Starts from the button's own palette so that only the caption colour changes; the
        // unchecked options are set too, which takes the colour off the one chosen before.
        QPalette p = o->palette();
        p.setColor(QPalette::WindowText, ui::Colours::toQColor(o->isChecked() ? ColoreOpzioneScelta : ui::Colours::ButtonText));
        o->setPalette(p);
    }
}

// Stores all three flags, the released option first, then the others. Releasing SoloAddebitati
// writes true for it and false for Tutti and SoloNonAddebitati, which is what Form_Load needs to
// find a single choice.
void F_ImportazioneCentralinoTelefonico::Opzione_MouseUp(QRadioButton *rilasciata)
{
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    const std::pair<QRadioButton *, const char *> opzioni[] = {
        {Tutti, VariabileTutti}, {SoloAddebitati, VariabileSoloAddebitati}, {SoloNonAddebitati, VariabileSoloNonAddebitati}};
    for (const auto &[o, nome] : opzioni)
        if (o == rilasciata)
            variabili.ScriviVariabileBoolean(QString::fromLatin1(nome), o->isChecked());
    for (const auto &[o, nome] : opzioni)
        if (o != rilasciata)
            variabili.ScriviVariabileBoolean(QString::fromLatin1(nome), o->isChecked());
    // A button pressed but released outside it stays unchecked; the choice has not moved, so the
    // colours are left alone.
    if (rilasciata->isChecked())
        coloraOpzioni();
    Aggiorna_Click();
}

void F_ImportazioneCentralinoTelefonico::Fine_Click()
{
    unloadForm();
}

// Empties the three boxes but leaves the charge option, which goes on filtering the list.
void F_ImportazioneCentralinoTelefonico::Command9_Click()
{
    Dal->clear();
    Al->clear();
    NroCamera->clear();
    Aggiorna_Click();
}

// Serves both Dal and Al, told apart by the box passed in. The calendar hands its date back
// through the shared DataSelezionata; when that is empty, box and list stay as they are.
void F_ImportazioneCentralinoTelefonico::Dal_DblClick(QLineEdit *box)
{
    m_ctx.forms.showModal<shared::F_Calendario>();
    if (m_ctx.stato.consegne.DataSelezionata.isEmpty())
        return;
    box->setText(m_ctx.stato.consegne.DataSelezionata);
    Aggiorna_Click();
}

// Works on a copy and writes back only a changed text, since setText moves the cursor and drops
// the undo history. The list is not read again here.
void F_ImportazioneCentralinoTelefonico::Dal_LostFocus(QLineEdit *box)
{
    QString testo = box->text();
    shared::NormalizzaData(testo, m_ctx.dialogs);
    if (testo != box->text())
        box->setText(testo);
}

bool F_ImportazioneCentralinoTelefonico::eventFilter(QObject *watched, QEvent *event)
{
    QLineEdit *data = watched == Dal ? Dal : watched == Al ? Al : nullptr;
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // Returning true keeps the double click from the line edit, which would otherwise select a
        // word. Events on the other controls go on to the base class.
        if (data) {
            Dal_DblClick(data);
            return true;
        }
        break;
    case QEvent::FocusOut:
        // A popup, a message box or another window taking the focus is no leaving of the box.
        if (const auto reason = static_cast<QFocusEvent *>(event)->reason();
            reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            break;
        if (data)
            Dal_LostFocus(data);
        else if (watched == SecondiAggiornamentoCentralino)
            SecondiAggiornamentoCentralino_LostFocus();
        break;
    case QEvent::KeyRelease:
        // By the release the typed character is already in the box, so the list follows the room
        // number key by key. Typed dates wait for another refresh, such as Command8.
        if (watched == NroCamera)
            Aggiorna_Click();
        break;
    // The filter sees the release before the button does, when isChecked() still gives the old
    // state; the zero timer defers the handler until that event is done. With this as context,
    // nothing runs if the form is destroyed first.
    case QEvent::MouseButtonRelease:
        // Chosen with the mouse: remembered and applied once the button has taken the click.
        if (auto *opzione = qobject_cast<QRadioButton *>(watched))
            QTimer::singleShot(0, this, [this, opzione] { Opzione_MouseUp(opzione); });
        break;
    default:
        break;
    }
    return ui::Form::eventFilter(watched, event);
}

// Asked before both deletions and the import, which stop on false. It is given the dialogs, unlike
// the check in SalvaDatiCentralino, which lets the form close without a word.
bool F_ImportazioneCentralinoTelefonico::consentito() const
{
    using P = shared::ControlloPermessi;
    return shared::VerificaPermesso(m_ctx.stato, P::Area::Centralino, P::Azione::Modifica, m_ctx.dialogs);
}

void F_ImportazioneCentralinoTelefonico::mTabellaCorrispondenze_Click()
{
    m_ctx.forms.show<F_CorrispondenzaCamereCentralino>();
}

} // namespace vm::switchboard

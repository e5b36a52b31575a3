/*
 * Lets the user pick one booking among those found for a beach place and period, in a modal
 * window. scegli fills the locked boxes, loads the grid, shows the form and returns the number
 * left in the shared state. A click on a row copies its booking number into a hidden box, whose
 * change enables CONFERMA. CONFERMA stores that number, while ANNULLA and closing the window store
 * 0, so 0 means that nothing was chosen.
 */
#include "beach/forms/F_SelezionaPrenotazione.h"

#include "beach/SelezionePrenotazioneSpiaggia.h"

#include "bookings/CampiScheda.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vm::beach {

using ui::Twips;

F_SelezionaPrenotazione::F_SelezionaPrenotazione(PrenotazioneSpiaggiaContext &context) : m_ctx(context)
{
    setObjectName(QStringLiteral("F_SelezionaPrenotazione"));
    setWindowTitle(QStringLiteral("Seleziona Pren."));
    setFixedSize(Twips::size(2880, 5940));
    // Gives a widget its name, a common left edge and width, and a place in twips, then returns it
    // with its own type so that it can be assigned directly. The widgets are children of the form,
    // which deletes them.
    const auto posa = [](auto *w, const char *nome, int y, int altezza = 315) {
        w->setObjectName(QString::fromLatin1(nome));
        w->setGeometry(Twips::rect(60, y, 2760, altezza));
        return w;
    };
    RigheArt = posa(new vm::ui::FlexGrid(this), "RigheArt", 60, 2900);
    CodiceArticolo = posa(new QLineEdit(this), "CodiceArticolo", 3020);
    NumeroArticolo = posa(new QLineEdit(this), "NumeroArticolo", 3360);
    Dal = posa(new QLineEdit(this), "Dal", 3700);
    Al = posa(new QLineEdit(this), "Al", 4040);
    for (QLineEdit *box : {CodiceArticolo, NumeroArticolo, Dal, Al}) {
        // The boxes only show what was searched for; scegli fills them by code.
        box->setEnabled(false);
        box->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFC0; }"));
    }
    Command1 = posa(new QPushButton(QStringLiteral("CONFERMA"), this), "Command1", 4500, 495);
    Command1->setEnabled(false);
    Fine = posa(new QPushButton(QStringLiteral("ANNULLA"), this), "Fine", 5100, 495);
    // Never shown: it holds the booking number of the chosen row, and its text signal drives the
    // CONFERMA button.
    Indice = new QComboBox(this);
    Indice->setObjectName(QStringLiteral("Indice"));
    Indice->setEditable(true);
    Indice->hide();
    connect(RigheArt, &ui::FlexGrid::click, this, &F_SelezionaPrenotazione::RigheArt_Click);
    connect(Indice, &QComboBox::editTextChanged, this, &F_SelezionaPrenotazione::Indice_Change);
    connect(Command1, &QPushButton::clicked, this, &F_SelezionaPrenotazione::Command1_Click);
    connect(Fine, &QPushButton::clicked, this, &F_SelezionaPrenotazione::Fine_Click);
    RigheArt->installEventFilter(this);
}

void F_SelezionaPrenotazione::Form_Load()
{
    centreOnScreen();
}

void F_SelezionaPrenotazione::Aggiorna_Click()
{
    // The grid goes back to its heading first, so an unreadable date or an archive that does not
    // open leaves it empty, with no rows of an earlier search.
    RigheArt->setRows(1);
    RigheArt->setCols(7);
    RigheArt->setFixedRows(1);
    RigheArt->setFixedCols(0);
    const auto dal = bookings::CampiScheda::data(Dal->text()), al = bookings::CampiScheda::data(Al->text());
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (dal && al && db) {
        const auto righe = m_ctx.errori.value(
            [&] { return SelezionePrenotazioneSpiaggia::righe(*db, CodiceArticolo->text(), NumeroArticolo->text(), *dal, *al); },
            QList<SelezionePrenotazioneSpiaggia::Riga>());
        RigheArt->setRows(int(righe.size()) + 1);
        for (int r = 0; r < righe.size(); ++r) {
            const auto &riga = righe[r];
            // The order must match the headings in DimensionaGriglia_Click. Column 1, the booking
            // number, is the one RigheArt_Click reads.
            const QStringList celle{QString::number(riga.indice), QString::number(riga.prenotazione), QStringLiteral("PrenotazioneArticolo"),
                                    riga.numero, riga.codiceArticolo, riga.dal, riga.al};
            for (int c = 0; c < 7; ++c)
                RigheArt->setTextMatrix(r + 1, c, celle[c]);
        }
    }
    DimensionaGriglia_Click();
}

void F_SelezionaPrenotazione::DimensionaGriglia_Click()
{
    const char *titoli[] = {"Indice", "IndicePrenotazioneAssociata", "Tipo", "Numero", "CodiceArticolo", "Dal", "Al"};
    for (int c = 0; c < 7; ++c) {
        RigheArt->setTextMatrix(0, c, QString::fromLatin1(titoli[c]));
        // Only the two dates are visible, 1200 twips each, or 80 pixels at 15 twips to a pixel.
        // The first five columns just carry data.
        RigheArt->setColWidth(c, c < 5 ? 0 : 1200);
    }
}

void F_SelezionaPrenotazione::PulisciGriglia()
{
    const int sfondo = ui::Dialogs::toWindowsRgb(palette().color(QPalette::Base));
    for (int r = 1; r < RigheArt->rows(); ++r)
        for (int c = 0; c < RigheArt->cols(); ++c)
            RigheArt->setCellBackColor(r, c, sfondo);
}

void F_SelezionaPrenotazione::RigheArt_Click()
{
    const int riga = RigheArt->mouseRow();
    if (riga < 1 || riga >= RigheArt->rows())
        return;
    // Clears the former highlight first, so that one row at most is marked as the choice.
    PulisciGriglia();
    for (int c = 0; c < RigheArt->cols(); ++c)
        RigheArt->setCellBackColor(riga, c, ColoreScelta);
    // Setting the text triggers Indice_Change, which enables CONFERMA if the number is not 0.
    Indice->setEditText(RigheArt->textMatrix(riga, 1));
}

void F_SelezionaPrenotazione::Indice_Change()
{
    Command1->setEnabled(bookings::CampiScheda::numero(Indice->currentText()) != 0);
}

void F_SelezionaPrenotazione::Command1_Click()
{
    m_ctx.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = bookings::CampiScheda::numero(Indice->currentText());
    // Must be set before unloadForm: Form_QueryUnload would otherwise take the closing for a
    // refusal and overwrite the chosen number with 0.
    m_risposta = true;
    unloadForm();
}

void F_SelezionaPrenotazione::Fine_Click()
{
    m_ctx.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = 0;
    m_risposta = true;
    unloadForm();
}

// Leaves cancel untouched, so it does not hold the window open; it only makes sure that a number
// from an earlier choice is not returned.
void F_SelezionaPrenotazione::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    Q_UNUSED(cancel);
    Q_UNUSED(mode);
    // Closing the window answers as ANNULLA does.
    if (!m_risposta)
        m_ctx.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = 0;
}

bool F_SelezionaPrenotazione::eventFilter(QObject *watched, QEvent *event)
{
    // Escape in the grid withdraws the choice without closing the window: the highlight goes, and
    // the emptied number disables CONFERMA again.
    if (watched == RigheArt && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        PulisciGriglia();
        Indice->setEditText(QString());
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

// Returns the number of the booking chosen, or 0 for none. The boxes must be filled before
// Aggiorna_Click, which searches by their text.
std::int32_t F_SelezionaPrenotazione::scegli(PrenotazioneSpiaggiaContext &ctx, const QString &codiceArticolo, const QString &numero,
                                             const vm::DateTime &dal, const vm::DateTime &al)
{
    F_SelezionaPrenotazione &f = ctx.forms.load<F_SelezionaPrenotazione>();
    f.CodiceArticolo->setText(codiceArticolo);
    f.NumeroArticolo->setText(numero);
    f.Dal->setText(dal.toDateText());
    f.Al->setText(al.toDateText());
    f.Aggiorna_Click();
    ctx.forms.showModal<F_SelezionaPrenotazione>();
    // Read from the shared state and not from f, because the form has been unloaded by the time
    // showModal returns.
    return std::int32_t(ctx.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire);
}

} // namespace vm::beach

// The booking's deposits button and its booking sheet: the "Stampa" button, the PDF box and the
// sheet's lines per room or per person.
#include "bookings/forms/F_Prenotazione.h"

#include "bookings/RigheSchedaPrenotazione.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/F_Acconti.h"
#include "bookings/forms/PannelloClienti.h"
#include "bookings/forms/StampaSchedaPrenotazione.h"

#include "rooms/forms/FormControls.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/PrintersLookup.h"

#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace vm::bookings {

using rooms::controls::make;
using vm::ui::Twips;

namespace {

// The picture of the PDF box: a page with a red band.
QIcon paginaPdf()
{
    QPixmap figura(32, 32);
    // A new pixmap has undefined contents; without this fill the area around the page could show
    // rubbish.
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 2, 20, 28));
    // The band runs from 3 to 29 while the page runs from 6 to 26, so it sticks out 3 pixels on
    // either side.
    p.fillRect(QRectF(3, 12, 26, 11), QColor(200, 30, 30));
    QFont carattere = p.font();
    carattere.setPixelSize(9);
    carattere.setBold(true);
    p.setFont(carattere);
    p.setPen(Qt::white);
    // The same rectangle as the band, so that the centred text falls in its middle.
    p.drawText(QRectF(3, 12, 26, 11), Qt::AlignCenter, QStringLiteral("PDF"));
    return QIcon(figura);
}

} // namespace

// Creates the controls in the layout without a PDF printer, where Anteprima has the corner to
// itself. The PDF box is made at the same left edge and would cover it, so it stays hidden until
// mostraStampaPdf has made room.
void F_Prenotazione::buildStampa()
{
    Command6 = make<QPushButton>(this, "Command6", QStringLiteral("Acconti »"), 5755, 9600, 1300, 435);
    Anteprima = make<QPushButton>(this, "Anteprima", QStringLiteral("Stampa"), 12400, 9600, 1440, 435);
    StampaPdf = make<QGroupBox>(this, "StampaPdf", 12400, 9450, 1460, 690);
    StampaPdf->setTitle(QStringLiteral("PDF"));
    StampaPdf->hide();
    Picture1 = make<QToolButton>(StampaPdf, "Picture1", 120, 240, 600, 390);
    Picture1->setIcon(paginaPdf());
    Picture1->setIconSize(QSize(22, 22));
    Picture1->setAutoRaise(true);
    AbilitaStampaPdf = make<QCheckBox>(StampaPdf, "AbilitaStampaPdf", 840, 285, 480, 300);

    connect(Command6, &QPushButton::clicked, this, &F_Prenotazione::Command6_Click);
    connect(Anteprima, &QPushButton::clicked, this, &F_Prenotazione::Anteprima_Click);
    connect(Picture1, &QToolButton::clicked, this, &F_Prenotazione::Picture1_Click);
}

// Fits the bottom row to the printers available. When no PDF printer is found the box is hidden
// and the buttons are not touched.
void F_Prenotazione::mostraStampaPdf()
{
    const bool pdf = shared::PrintersLookup(m_ctx.stato, m_ctx.stampanti()).TrovaStampantePdf();
    StampaPdf->setVisible(pdf);
    if (!pdf)
        return;
    // The PDF box takes the place of the print button, which moves left with the printer button.
    Anteprima->setGeometry(Twips::rect(11190, 9600, 1155, 435));
    // The two buttons must stay joined: this one ends at 10920 + 270 = 11190, where Anteprima
    // begins. Anteprima ends at 12345, just short of the PDF box at 12400.
    Command17->setGeometry(Twips::rect(10920, 9600, 270, 435));
    // Only the size changes here; the button keeps its position.
    Command11->resize(Twips::size(1215, 435));
}

// Opens the deposits of the booking on screen. A deposit is tied to the booking's key, so a
// booking not yet saved, with key 0, is refused.
void F_Prenotazione::Command6_Click()
{
    const std::int32_t indice = chiave();
    if (indice == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione! Prima di inserire un acconto è necessario registrare la prenotazione."),
                              vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
        return;
    }
    auto &consegne = m_ctx.stato.consegne;
    // The form takes no arguments: the key and the kind of booking are handed over through the
    // shared state, so both must be set before showModal.
    consegne.IndicePrenotazioneDaAprire = indice;
    consegne.TipoPrenotazioneAcconti = QStringLiteral("Camere");
    m_ctx.forms.showModal<F_Acconti>(); // it refreshes the totals when it closes
    // Runs once the modal form has closed, so the grid picks up the deposits added or changed
    // there.
    AggiornaGrigliaAcconti_Click();
    ImpostaTipoSaldoDocumentoDaCreare();
}

// The picture works as a larger click area for the checkbox beside it; the checkbox alone holds
// the choice.
void F_Prenotazione::Picture1_Click()
{
    AbilitaStampaPdf->setChecked(!AbilitaStampaPdf->isChecked());
}

// Gathers what is on screen, changes not yet saved included, into a copy, so that printing cannot
// alter the booking being edited. Of the header only the notes are filled in; its other fields
// keep their default values.
SchedaPrenotazione F_Prenotazione::schedaStampata() const
{
    SchedaPrenotazione scheda;
    scheda.camere = m_scheda.camere;
    scheda.accessori = m_scheda.accessori;
    scheda.anagrafiche = Clienti->righe();
    // The notes' lines end as the designed notes box ends them, with a carriage return.
    QString note = NotePrenotazione->toPlainText();
    // Line ends are first brought down to a plain newline. Replacing at once would turn an
    // existing "\r\n" into "\r\r\n".
    note.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    note.replace(u'\n', QStringLiteral("\r\n"));
    scheda.testata.notePrenotazione = note;
    return scheda;
}

// Lines for a booking priced by room. The treatment total is passed as the text shown in the guest
// panel, so it must have been worked out before printing.
QList<RigaStampa2> F_Prenotazione::PreparaStampa() const
{
    return RigheSchedaPrenotazione(chiave(), schedaStampata(), Clienti->TotalePrezzoTrattamento->text(), StampaNote->isChecked())
        .PreparaStampa();
}

// Takes the same data as PreparaStampa and differs only in the layout asked for; a new argument
// has to be added to both.
QList<RigaStampa2> F_Prenotazione::PreparaStampaPrezziAPersona() const
{
    return RigheSchedaPrenotazione(chiave(), schedaStampata(), Clienti->TotalePrezzoTrattamento->text(), StampaNote->isChecked())
        .PreparaStampaPrezziAPersona();
}

// The price mode on screen at this moment decides which layout is printed.
void F_Prenotazione::Anteprima_Click()
{
    const QList<RigaStampa2> righe = PrezziACamera->isChecked() ? PreparaStampa() : PreparaStampaPrezziAPersona();
    // The tick counts only while the PDF box is offered. isHidden() tells whether the box itself
    // was hidden, whereas isVisible() would also be false when just a parent is not shown.
    StampaSchedaPrenotazione(m_ctx).stampa(chiave(), righe, CodiceAzienda->text(),
                                           !StampaPdf->isHidden() && AbilitaStampaPdf->isChecked(), this);
}

} // namespace vm::bookings

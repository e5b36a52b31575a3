// The header fields: the lists of states and tour operators, the colours of the paid box, the tour
// operator and the notes button, the question on closing a booking, the notes panel, the tabs and
// the wake-up calls of the booking's room.
#include "bookings/forms/F_Prenotazione.h"

#include "bookings/CampiScheda.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/PannelloClienti.h"

#include "shared/StatoGlobale.h"

#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vm::bookings {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

// Gives one colour to the three palette roles a widget may fill its background from: Window for
// plain widgets such as frames, Base for text boxes, Button for buttons. It starts from a copy of
// the widget's own palette, so the text and border colours stay as they were.
void sfondo(QWidget *w, const QColor &colore)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colore);
    p.setColor(QPalette::Base, colore);
    p.setColor(QPalette::Button, colore);
    w->setPalette(p);
}

} // namespace

// Refills the list without losing what the box shows. Clearing a combo also empties its edit text,
// and adding entries to an empty one selects the first, so the text is saved first, the index
// reset, and the text put back last. A state that is no longer in the list therefore stays
// visible.
void F_Prenotazione::CaricaStato()
{
    const QString testo = Stato->currentText();
    Stato->clear();
    Stato->addItems(m_elenchi.stati());
    Stato->setCurrentIndex(-1);
    Stato->setEditText(testo);
}

// Fills names and codes in the same loop so that one position means the same operator in both
// boxes; TourOperator_Click depends on this. Sorting or filtering one box alone would pair names
// with wrong codes.
void F_Prenotazione::CaricaTourOperator()
{
    const QString nome = TourOperator->currentText();
    const QString codice = CodiceTourOperator->currentText();
    TourOperator->clear();
    CodiceTourOperator->clear();
    for (const ElenchiPrenotazione::TourOperator &t : m_elenchi.tourOperator()) {
        TourOperator->addItem(t.ragSociale);
        CodiceTourOperator->addItem(t.codice);
    }
    TourOperator->setCurrentIndex(-1);
    CodiceTourOperator->setCurrentIndex(-1);
    TourOperator->setEditText(nome);
    CodiceTourOperator->setEditText(codice);
}

void F_Prenotazione::ColoraSaldato()
{
    const QColor colore = Saldato->isChecked() ? QColor(192, 255, 192) : QColor(255, 128, 128);
    sfondo(Saldato, colore);
    sfondo(Shape15, colore);
}

void F_Prenotazione::ColoraTourOperator()
{
    sfondo(TourOperator->lineEdit(), TourOperator->currentText().isEmpty() ? QColor(255, 255, 255) : QColor(255, 255, 192));
}

void F_Prenotazione::ColoraNote()
{
    Command5->setStyleSheet(NotePrenotazione->toPlainText().isEmpty() ? QStringLiteral("background: rgb(212, 208, 200);")
                                                                     : QStringLiteral("background: rgb(255, 255, 128);"));
}

// Takes the code at the same position as the chosen name. An index of -1 has no entry and gives an
// empty code.
void F_Prenotazione::TourOperator_Click(int indice)
{
    CodiceTourOperator->setEditText(CodiceTourOperator->itemText(indice));
    ColoraTourOperator();
}

// The question is asked only when the box is now ticked, so reopening a booking needs no
// confirmation. Cancel takes the tick away again.
void F_Prenotazione::PrenotazioneChiusa_MouseUp()
{
    if (PrenotazioneChiusa->isChecked()
        && m_ctx.dialogs.message(QStringLiteral("Attenzione chiudere la prenotazione solo se si intende riaffittare le camere per "
                                                "lo stesso periodo!"),
                                 Buttons::OkCancel, Icon::Information)
               == Answer::Cancel)
        PrenotazioneChiusa->setChecked(false);
}

// Works as a switch: a second click hides the panel. On opening it is raised above its sibling
// widgets, and the cursor goes to the end so that typing continues the existing notes.
void F_Prenotazione::Command5_Click()
{
    if (FrameNote->isVisible()) {
        FrameNote->hide();
        return;
    }
    FrameNote->show();
    FrameNote->raise();
    NotePrenotazione->setFocus();
    NotePrenotazione->moveCursor(QTextCursor::End);
}

void F_Prenotazione::SSTab2_Click(int scheda)
{
    if (scheda == 0) {
        Clienti->TipoDiAlloggiato->setFocus();
        CaricaComboCamereAssociate();
    } else {
        Data->setFocus();
    }
}

// Room and dates are proposed only when the booking has exactly one room line and that line has a
// stay; otherwise all three texts go out empty and the operator chooses.
void F_Prenotazione::ApriFormSveglie()
{
    if (!m_ctx.apriSveglie)
        return;
    m_ctx.stato.consegne.CampoFocusSveglie = QStringLiteral("Ora");
    QString camera, dal, al;
    const RigheCamere &camere = m_scheda.camere;
    if (camere.conteggio() == 1 && camere.soggiorno(0)) {
        camera = camere.cella(0, RigheCamere::NroCamera);
        // The proposal begins the day after arrival, the first morning in the room: a stay from
        // the 10th to the 15th proposes the 11th to the 15th. If the arrival cannot be read, only
        // the start stays empty.
        if (const auto arrivo = CampiScheda::data(camere.cella(0, RigheCamere::DataArrivo)))
            dal = arrivo->addDays(1).toDateText();
        al = camere.cella(0, RigheCamere::DataPartenza);
    }
    m_ctx.apriSveglie(camera, dal, al);
}

} // namespace vm::bookings

// The grouping form's controls: the period, the list of booked rooms, the main booking's panel,
// the company filter and the commands.
#include "planning/forms/F_RaggruppaPrenotazioni.h"

#include "ui/DatePicker.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vm::planning {

using ui::Twips;

namespace {

// Places a label of fixed height 30 twips below the y given: with y at 160 its top is at 190.
void etichettaRaggruppa(QWidget *parent, const QString &testo, int x, int y, int larghezza)
{
    auto *l = new QLabel(testo, parent);
    l->setGeometry(Twips::rect(x, y + 30, larghezza, 255));
}

} // namespace

// Creates every control with the form or one of its group boxes as parent, so Qt destroys them
// with the form. The constructor calls it first, because the connections need these pointers.
void F_RaggruppaPrenotazioni::build()
{
    setObjectName(QStringLiteral("F_RaggruppaPrenotazioni"));
    setWindowTitle(QStringLiteral("Raggruppa Prenotazioni"));
    setFixedSize(Twips::size(9600, 8200));
    // Names and places a control, then returns it with its own type, so that it can be assigned
    // directly. The usual height of 315 twips is 21 pixels at 15 twips each.
    const auto posa = [](auto *w, const char *nome, int x, int y, int larghezza, int altezza = 315) {
        w->setObjectName(QString::fromLatin1(nome));
        w->setGeometry(Twips::rect(x, y, larghezza, altezza));
        return w;
    };
    etichettaRaggruppa(this, QStringLiteral("Dal:"), 120, 160, 500);
    Dal = posa(new ui::DatePicker(m_ctx.dialogs, this), "Dal", 650, 120, 1600);
    etichettaRaggruppa(this, QStringLiteral("Al:"), 2450, 160, 400);
    Al = posa(new ui::DatePicker(m_ctx.dialogs, this), "Al", 2900, 120, 1600);

    FMultiAzienda = posa(new QGroupBox(QStringLiteral("Selezione Azienda"), this), "FMultiAzienda", 5000, 0, 4400, 700);
    etichettaRaggruppa(FMultiAzienda, QStringLiteral(" Azienda"), 120, 300, 900);
    // Positions inside a group box count from that box: 1050 here, with the box at 5000, is 6050
    // from the form's edge.
    CodiceAzienda = posa(new QComboBox(FMultiAzienda), "CodiceAzienda", 1050, 280, 2500);
    CodiceAzienda->setEditable(true);
    // The combo stays editable because setEditText works only then; the code uses it to show the
    // starting company or none at all.
    CodiceAzienda->lineEdit()->setReadOnly(true); // chosen from the list only
    CAzienda = posa(new QPushButton(QStringLiteral("C"), FMultiAzienda), "CAzienda", 3650, 260, 450, 360);

    auto *elenco = posa(new QGroupBox(QStringLiteral("ELENCO PRENOTAZIONI IN CORSO"), this), "Frame1", 120, 800, 9360, 5000);
    RigheArt = posa(new ui::FlexGrid(elenco), "RigheArt", 120, 280, 9120, 4600);
    // Whole rows are selected, as a click acts on the booking of the row whatever the column.
    RigheArt->setSelectionMode(ui::FlexGrid::SelectionMode::ByRow);
    RigheArt->setAllowBigSelection(false);

    auto *principale = posa(new QGroupBox(QStringLiteral("PRENOTAZIONE PRINCIPALE"), this), "Frame2", 120, 5900, 5000, 1000);
    etichettaRaggruppa(principale, QStringLiteral("N°:"), 120, 400, 400);
    NumeroPrenotazione = posa(new QComboBox(principale), "NumeroPrenotazione", 550, 380, 1400);
    NumeroPrenotazione->setEditable(true);
    // Editable for the same reason as the company: CaricaCombo must be able to show an empty text
    // while the list has entries.
    NumeroPrenotazione->lineEdit()->setReadOnly(true); // chosen from the marked bookings only
    etichettaRaggruppa(principale, QStringLiteral("Data:"), 2150, 400, 600);
    DataPrenotazione = posa(new QLineEdit(principale), "DataPrenotazione", 2800, 380, 1500);
    // Filled only by NumeroPrenotazione_Click. The merge command reads it back, since number and
    // date together identify the main booking.
    DataPrenotazione->setReadOnly(true);
    Command1 = posa(new QPushButton(QStringLiteral("Reset"), this), "Command1", 5300, 6100, 1300, 495);

    EseguiComando = posa(new QPushButton(QStringLiteral("Raggruppa camere selezionate in un'unica prenotazione"), this),
                         "EseguiComando", 120, 7100, 6500, 495);
    Fine = posa(new QPushButton(QStringLiteral("Esci"), this), "Fine", 7800, 7100, 1600, 495);
}

} // namespace vm::planning

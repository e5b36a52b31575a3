// The packages window's controls, as designed.
#include "beach/forms/F_TipologiaPacchettiSpiaggia.h"

#include "shared/forms/DialoghiCondivisi.h"
#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::beach {

using rooms::controls::make;

void F_TipologiaPacchettiSpiaggia::build()
{
    // The frame has to come first: Frame1, the parent of most controls below, and Command2, which
    // is only moved here, are not created in this method.
    costruisciTelaio("F_TipologiaPacchettiSpiaggia", QStringLiteral("Pacchetti Spiaggia"), 5655);
    CodicePacchetto = make<QLineEdit>(Frame1, "CodicePacchetto", 120, 210, 795, 345);
    CodicePacchetto->setMaxLength(50);
    Pacchetto = make<QLineEdit>(Frame1, "Pacchetto", 930, 210, 4425, 345);
    Pacchetto->setMaxLength(250);
    Command2->setGeometry(vm::ui::Twips::rect(5370, 210, 405, 345));

    // The two radio buttons share a parent, so Qt makes them exclusive and checking one unchecks
    // the other.
    Articoli = make<QRadioButton>(Frame1, "Articoli", QStringLiteral("ARTICOLI"), 5880, 150, 1500, 255);
    Attrezzature = make<QRadioButton>(Frame1, "Attrezzature", QStringLiteral("ATTREZZATURE"), 7500, 150, 1800, 255);
    Codice = make<QLineEdit>(Frame1, "Codice", 5880, 450, 615, 345);
    Codice->setMaxLength(50);
    Descrizione = make<QComboBox>(Frame1, "Descrizione", 6510, 450, 2715, 345);
    Qta = make<QLineEdit>(Frame1, "Qta", 9240, 450, 405, 345);
    Qta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Ins2 = make<QPushButton>(Frame1, "Ins2", QStringLiteral(">>"), 9660, 450, 375, 345);
    Ins2->setToolTip(QStringLiteral("INSERISCI TIPOLOGIA"));
    // Never shown: it only carries the row of a line being edited from the double click to
    // Ins2_Click.
    IndiceRiga = make<QLineEdit>(this, "IndiceRiga", 0, 0, 300, 315);
    IndiceRiga->hide();

    GrigliaArticoliAttrezzature = make<vm::ui::FlexGrid>(Frame1, "GrigliaArticoliAttrezzature", 5880, 870, 4155, 2985);
    GrigliaArticoliAttrezzature->setFixedRows(1);
    GrigliaArticoliAttrezzature->setFixedCols(0);
    // One row is the header alone, so the lines start at row 1 and rows() is always one more than
    // their number.
    GrigliaArticoliAttrezzature->setRows(1);
    GrigliaArticoliAttrezzature->setCols(8);
    GrigliaArticoliAttrezzature->setHighlight(vm::ui::FlexGrid::Highlight::Never);
    GrigliaArticoliAttrezzature->setSelectionMode(vm::ui::FlexGrid::SelectionMode::ByRow);
    GrigliaArticoliAttrezzature->setAllowBigSelection(false);

    // Both boxes report to eventFilter, which limits the keys of the description and tidies the
    // quantity when the focus leaves it.
    Descrizione->installEventFilter(this);
    Qta->installEventFilter(this);
    shared::PuntoInVirgola(Qta);
    setTabOrder(CodicePacchetto, Pacchetto);
    setTabOrder(Pacchetto, Command2);
    setTabOrder(Command2, Codice);
    setTabOrder(Codice, Descrizione);
    setTabOrder(Descrizione, Qta);
    setTabOrder(Qta, Ins2);
}

void F_TipologiaPacchettiSpiaggia::connectKeys()
{
    using F = rooms::TastiCampi::AlFocus;
    // Escape in the package boxes or the list asks first, then empties everything. The lines are
    // read after the boxes are cleared, hence for no package, and the last fissa() covers the grid
    // that PulisciCampi had not yet seen emptied.
    const auto pulisciTutto = [this] {
        if (!confirmLeave())
            return;
        PulisciCampi();
        PulisciGriglia();
        AggiornaGrigliaArticoliAttrezzature();
        m_record.fissa();
    };
    for (QWidget *w : std::initializer_list<QWidget *>{CodicePacchetto, Pacchetto, RigheArt})
        m_tasti->escape(w, pulisciTutto);
    // Escape on this button clears the package boxes but keeps the lines, ready for another
    // package.
    m_tasti->escape(Command2, [this] {
        if (!lasciaTenendoRighe())
            return;
        PulisciCampi();
        PulisciGriglia();
    });
    // Enter leads through the boxes. In the line entry it goes from code to description to
    // quantity and then inserts; Ins2_Click returns the focus to the description, so lines can be
    // entered one after another.
    m_tasti->invio(CodicePacchetto, [this] { Pacchetto->setFocus(); });
    m_tasti->invio(Pacchetto, [this] { Command2_Click(); });
    m_tasti->invio(Codice, [this] { Descrizione->setFocus(); });
    m_tasti->invio(Descrizione, [this] { Qta->setFocus(); });
    m_tasti->invio(Qta, [this] { Ins2_Click(); });
    m_tasti->alFocus(CodicePacchetto, F::CaretAllaFine);
    m_tasti->alFocus(Pacchetto, F::CaretAllaFine);
    m_tasti->alFocus(Codice, F::CaretAllaFine);
    m_tasti->alFocus(Qta, F::SelezionaTutto);
}

} // namespace vm::beach

// A booking merged into another one at another workstation (its rooms now stand in the main
// booking) while this workstation's booking form holds it with changes: the save is refused as for
// a booking deleted elsewhere, before the form's own room check takes the merged rooms for a
// clash; nothing is written either way of the reload offer.
#include "bookings/forms/BookingsFormsTestSupport.h"

#include "planning/RaggruppamentoPrenotazioni.h"

#include "bookings/RecordPrenotazione.h"

#include "shared/SharedTestSupport.h"

#include "bookings/ServiziSky.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vm::planning::test {

namespace {

using bookings::F_Prenotazione;
using bookings::test::giorno;
using ui::Answer;

// Adds to the booking form's fixture what a conflict between two workstations needs: the merge
// done while the form is open, the save as the operator makes it, and a picture of the two tables
// to compare before and after.
class PrenotazioneRaggruppataAltrove : public bookings::test::BookingsFormsTest
{
protected:
    QStringList istantanea() const
    {
        QStringList righe;
        // Whole rows in the order of their key: a changed column, an added row or a removed row
        // makes two snapshots differ, while the order in which the database would return them does
        // not.
        for (const char *sql : {"SELECT * FROM TabellaPrenotazioni ORDER BY Indice", "SELECT * FROM TabellaMovimenti ORDER BY Indice"})
            righe += archivio.righe(QString::fromLatin1(sql));
        return righe;
    }

    // The other workstation merges booking 7 into booking 12, as its grouping does.
    void raggruppaAltrove(std::int32_t dodici, std::int32_t sette)
    {
        // The merge works on its own copy of the state, with its own notices and error handler, so
        // its messages do not reach the dialogs scripted for the form.
        shared::StatoGlobale stato = archivio.stato;
        shared::test::AvvisiRegistrati avvisiAltrove;
        shared::GestoreErrori erroriAltrove{stato, avvisiAltrove};
        bookings::ServiziSky sky;
        // Both as its list has just read them.
        const auto letta = [&](std::int32_t indice) {
            return shared::RecordLetto::leggi(archivio.db(), bookings::RecordPrenotazione::dichiarato(), indice);
        };
        const auto esito = RaggruppamentoPrenotazioni(stato, erroriAltrove, sky)
                               .raggruppa({{dodici, QStringLiteral("12"), letta(dodici)}, {sette, QStringLiteral("7"), letta(sette)}},
                                          dodici, false);
        // A failure here leaves only this helper; the check of the rooms in the test then stops it
        // if the merge did not take place.
        ASSERT_EQ(esito.esito, RaggruppamentoPrenotazioni::Esito::Raggruppata);
    }

    void registra(F_Prenotazione &f)
    {
        // Moving the focus to the button takes it out of the field being typed in, so that field
        // finishes its editing before the space bar presses the button.
        f.Registra->setFocus();
        QTest::keyClick(f.Registra, Qt::Key_Space);
        settle();
    }
};

TEST_F(PrenotazioneRaggruppataAltrove, TheSaveIsRefusedAsForABookingDeletedElsewhere)
{
    const std::int32_t dodici = archivio.prenotazione(12, giorno(1, 6, 2025));
    archivio.rigaCamera(dodici, QStringLiteral("101"), giorno(10, 8, 2025), giorno(14, 8, 2025), 400);
    const std::int32_t sette = archivio.prenotazione(7, giorno(5, 6, 2025));
    archivio.rigaCamera(sette, QStringLiteral("102"), giorno(10, 8, 2025), giorno(14, 8, 2025), 400);
    archivio.ospite(sette, QStringLiteral("Bianchi Bruno"), 1, 1);
    F_Prenotazione &f = apri(sette);
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.Abbuono->setFocus(Qt::TabFocusReason);
    // Selects what the field shows, so that 15 replaces it instead of being added to it.
    QTest::keyClick(f.Abbuono, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.Abbuono, QStringLiteral("15"));
    ASSERT_TRUE(f.hasUnsavedChanges());

    raggruppaAltrove(dodici, sette);
    // Taken after the merge, so that the comparisons below see only what the form's save writes.
    const QStringList scritto = istantanea();
    ASSERT_EQ(archivio.righe(QStringLiteral("SELECT NroCamera FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = %1"
                                            " AND Tipo = 'PrenotazioneCamera' ORDER BY NroCamera")
                                 .arg(dodici)),
              (QStringList{"101", "102"}))
        << "room 102 went with the merge";

    const QString cancellata = QStringLiteral("Attenzione, la prenotazione N° 7 è stata cancellata da un'altra postazione dopo la sua"
                                              " apertura: ricaricarla prima di registrare.");
    const QString ricarica = QStringLiteral("Ricaricare la prenotazione N° 7 dall'archivio? Le modifiche non registrate andranno perse.");
    dialogs.expectMessage(cancellata);
    dialogs.expectMessage(ricarica).answer(Answer::No);
    registra(f);
    EXPECT_EQ(istantanea(), scritto) << "nothing written";
    EXPECT_EQ(f.Abbuono->text(), QStringLiteral("15,00")) << "the typing stays";
    EXPECT_TRUE(f.hasUnsavedChanges());
    EXPECT_FALSE(f.RegistrazioneCompletata);

    // Booking 7 has no row left to read, so accepting the reload empties the form: no index, no
    // stays, no changes pending.
    dialogs.expectMessage(cancellata);
    dialogs.expectMessage(ricarica).answer(Answer::Yes);
    registra(f);
    EXPECT_EQ(istantanea(), scritto);
    EXPECT_EQ(f.Indice->currentText(), QString()) << "nothing of it is stored: a new booking";
    EXPECT_EQ(f.scheda().camere.soggiorni(), 0);
    EXPECT_FALSE(f.hasUnsavedChanges());
}

} // namespace

} // namespace vm::planning::test

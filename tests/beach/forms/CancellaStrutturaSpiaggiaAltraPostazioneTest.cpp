// The beach layout's whole delete deletes the places the editor read, as read: one another
// workstation placed, or changed, after the load stays, named; the others go. Both confirmations
// are asked as ever.
#include "beach/forms/MappaFormsTestSupport.h"

#include "beach/StrutturaSpiaggia.h"
#include "beach/forms/F_ConfigurazioneSpiaggia.h"

#include "db/Database.h"

#include <QPushButton>
#include <QTest>

namespace vm::beach::test {

namespace {

// Fixture with two umbrellas stored before the editor opens, so that both belong to what it reads.
// The tests then differ only in what changes between that reading and the delete.
class CancellaStrutturaSpiaggiaAltraPostazione : public MappaFormsTest
{
protected:
    void SetUp() override
    {
        MappaFormsTest::SetUp();
        spiaggia.dimensioni(10, 12);
        spiaggia.posto(QStringLiteral("01"), QStringLiteral("7"), 5, 5, 12615680);
        spiaggia.posto(QStringLiteral("01"), QStringLiteral("9"), 7, 5, 12615680);
    }
    // Runs a statement on a separate connection to the same archive file, so the open editor is
    // not told of the change.
    void altrove(const QString &sql) const
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        altra.execute(sql);
    }
    // Queues the dialogs in the order they appear, then clicks, because the click runs through
    // them before it returns. lasciati names the places expected to stay; an empty list queues no
    // third message.
    void cancellaTutto(F_ConfigurazioneSpiaggia &f, const QStringList &lasciati)
    {
        dialogs.expectMessage(QStringLiteral("ATTENZIONE! QUESTO COMANDO CANCELLERA' COMPLETAMENTE LA STRUTTURA DELLA SPIAGGIA!"))
            .answer(vm::ui::Answer::Ok);
        dialogs.expectInput(QStringLiteral("PER EFFETTUARE L'OPERAZIONE DI CANCELLAZIONE: hqlksnbp")).answerText(QStringLiteral("hqlksnbp"));
        if (!lasciati.isEmpty())
            dialogs.expectMessage(StrutturaSpiaggia::messaggioLasciati(lasciati)).icon(vm::ui::Icon::Exclamation);
        QTest::mouseClick(f.Command15, Qt::LeftButton);
        EXPECT_TRUE(dialogs.pending().isEmpty());
    }
};

// Umbrellas 7 and 9 shown; another desk places 8 and renumbers 9 as 10. 7 goes; 8 and 10 stay.
TEST_F(CancellaStrutturaSpiaggiaAltraPostazione, APlaceAddedOrChangedElsewhereSinceTheLoadStaysAndIsNamed)
{
    auto &f = forms.show<F_ConfigurazioneSpiaggia>();
    f.activateWindow();
    // The new row takes the highest Indice plus one and sits at X 6, between the two umbrellas at
    // X 5 and X 7.
    altrove(QStringLiteral("INSERT INTO TabellaStrutturaSpiaggia (Indice, CodiceArticolo, Numero, ColoreArticolo, X, Y)"
                           " SELECT max(Indice) + 1, '01', '8', 12615680, 6, 5 FROM TabellaStrutturaSpiaggia"));
    altrove(QStringLiteral("UPDATE TabellaStrutturaSpiaggia SET Numero = '10' WHERE Numero = '9'"));
    // The names count rows and columns from 1, the table from 0: X 7, Y 5 is "riga 6, colonna 8".
    cancellaTutto(f, {QStringLiteral("il posto 10 (riga 6, colonna 8)"), QStringLiteral("il posto 8 (riga 6, colonna 7)")});
    EXPECT_EQ(spiaggia.struttura(), (QStringList{"6|5|8|01|12615680||", "7|5|10|01|12615680||"}));
}

TEST_F(CancellaStrutturaSpiaggiaAltraPostazione, TheLayoutAsReadGoesWhole)
{
    auto &f = forms.show<F_ConfigurazioneSpiaggia>();
    f.activateWindow();
    cancellaTutto(f, {});
    EXPECT_TRUE(spiaggia.struttura().isEmpty());
}

} // namespace

} // namespace vm::beach::test

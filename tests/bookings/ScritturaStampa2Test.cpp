/*
 * Writes print rows into Stampa2 and reads them back through the same connection. The rows come
 * from RigheSchedaPrenotazione for whole sheets, or are filled by hand where single fields matter.
 * A write replaces what the same connection printed before, while a second connection to the same
 * archive keeps rows of its own. The connection used for reading therefore decides what is seen.
 */
#include "bookings/BookingsTestArchive.h"

#include "bookings/RigheSchedaPrenotazione.h"
#include "bookings/ScritturaStampa2.h"

#include "support/QtPrinters.h"

namespace vm::bookings::test {

namespace {

class ScritturaStampa2Test : public BookingsRulesTest
{
protected:
    // The rows of Stampa2 as this workstation reads them: IndiceRif, Grassetto, Des1..Des3 ("NULL"
    // for a NULL), in the order of the counter.
    static QStringList righe(const db::Database &archivio)
    {
        // Each row becomes one text with its cells joined by bars, Des7 being the last. NULL is
        // spelled out to tell it from an empty text: a spacer line reads
        // "57|NULL||NULL|NULL|NULL", with Grassetto NULL but Des1 empty.
        QStringList out;
        db::Recordset rs = archivio.openRecordset(
            QStringLiteral("SELECT IndiceRif, Grassetto, Des1, Des2, Des3, Des7 FROM Stampa2 ORDER BY Indice"));
        for (; !rs.eof(); rs.moveNext()) {
            QStringList v;
            for (int c = 0; c < rs.fieldCount(); ++c)
                v << (rs.value(c).isNull() ? QStringLiteral("NULL") : rs.value(c).toString());
            out << v.join(u'|');
        }
        return out;
    }
};

TEST_F(ScritturaStampa2Test, TheSheetReplacesThePrintBeforeInThisWorkstationsOwnRows)
{
    SchedaPrenotazione scheda;
    scheda.camere.inserisci(0, {QString(), QStringLiteral("101"), QStringLiteral("DBL"), QStringLiteral("01/08/2025"),
                                QStringLiteral("06/08/2025"), QStringLiteral("85,00"), QStringLiteral("10")});
    // Hides the fixture's member of the same name, which is why that one is reached through this->
    // from here on.
    const db::Database archivio = this->archivio.db();
    const QString nonEseguita = QStringLiteral("La stampa non è stata eseguita.");

    // A first print for booking 9, without any content, leaves four rows that the next print has
    // to remove.
    ASSERT_TRUE(ScritturaStampa2::scrivi(errori, archivio, RigheSchedaPrenotazione(9, {}, QString(), false).PreparaStampa(),
                                         nonEseguita));
    EXPECT_EQ(righe(archivio).size(), 4);

    ASSERT_TRUE(ScritturaStampa2::scrivi(errori, archivio, RigheSchedaPrenotazione(57, scheda, QString(), false).PreparaStampa(),
                                         nonEseguita));
    // No row with 9 is left. The double bars come from the cells themselves: "101" is padded and
    // closed with its own bar, and the joining adds another. Grassetto is 1 on the column
    // headings, 0 on the other text lines and NULL on the spacers.
    EXPECT_EQ(righe(archivio),
              (QStringList{"57|NULL||NULL|NULL|NULL", "57|NULL||NULL|NULL|NULL",
                           "57|0|CAMERE PRENOTATE--------------------------------------------------------------------------|NULL|NULL|NULL",
                           "57|NULL||NULL|NULL|NULL",
                           "57|1|N°CAM.     ||COD.TIPOL.          ||ARRIVO     ||NULL",
                           "57|0|101        ||DBL                 ||01/08/2025 ||NULL",
                           "57|NULL||NULL|NULL|NULL",
                           "57|NULL||NULL|NULL|NULL"}));
    EXPECT_TRUE(avvisi.testi.isEmpty());

    // Another workstation of the same archive sees none of them, and its own print leaves them be.
    const db::Database altra = db::Database::openSeparate(this->archivio.stato.programma.PercorsoArchivio);
    EXPECT_EQ(altra.scalar(QStringLiteral("SELECT count(*) FROM Stampa2")).toLong(), 0);
    // The second workstation gets its own error handler but reports to the same list of warnings.
    shared::GestoreErrori suoErrori(this->archivio.stato, avvisi);
    ASSERT_TRUE(ScritturaStampa2::scrivi(suoErrori, altra, RigheSchedaPrenotazione(3, {}, QString(), false).PreparaStampa(),
                                         nonEseguita));
    EXPECT_EQ(altra.scalar(QStringLiteral("SELECT count(*) FROM Stampa2")).toLong(), 4);
    EXPECT_EQ(righe(archivio).size(), 8);
}

TEST_F(ScritturaStampa2Test, TheCellsBeyondTheSheetsGoUnderTheirFieldsNames)
{
    // The cells count from 0 and the fields from 1, so des[8] lands in Des9. The other values
    // carry the name of their field with them.
    RigaStampa2 riga;
    riga.des[0] = QStringLiteral("ROSSI");
    riga.des[8] = QStringLiteral("nona");
    riga.altre = {{QStringLiteral("G01A"), QStringLiteral("22,00")}, {QStringLiteral("G02P"), QStringLiteral("1.220,00")}};
    const db::Database archivio = this->archivio.db();
    ASSERT_TRUE(ScritturaStampa2::scrivi(errori, archivio, {riga}, QStringLiteral("La stampa non è stata eseguita.")));
    // Des8 and G01P were never set and show as empty cells, so no value has slipped into a
    // neighbouring field.
    EXPECT_EQ(this->archivio.righe(QStringLiteral("SELECT Des1, Des8, Des9, G01A, G01P, G02P FROM Stampa2")),
              QStringList{"ROSSI||nona|22,00||1.220,00"});
}

} // namespace

} // namespace vm::bookings::test

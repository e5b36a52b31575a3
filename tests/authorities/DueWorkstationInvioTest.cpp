/*
 * Races two worker processes over one archive to show that no guest is lost or reported twice. The
 * archive gets one batch of guests per day, is closed, and its path goes to corriGara, which fills
 * one pair of result texts per round. The counts in those texts are checked first, then the
 * records on disk and the stamps in the table, so the workers' own word is not the only evidence.
 */
#include "authorities/AuthoritiesTestArchive.h"

#include "core/TextFile.h"

#include "support/GaraDueWorkstation.h"

#include <QDir>
#include <QSet>

namespace {

using vm::authorities::test::AuthoritiesTestArchive;

// Two processes, each a workstation, list the same day's guests and create the police file at the
// same moment, round after round: every guest is written into exactly one file and stamped once.
TEST(DueWorkstationInvio, TwoWorkstationsExportingTheSameGuestsReportEachOnce)
{
    constexpr int giri = 150;
    constexpr int ospitiPerGiro = 3;
    AuthoritiesTestArchive archivio;
    archivio.tipiAlloggiato();
    for (int giro = 1; giro <= giri; ++giro)
        for (int n = 1; n <= ospitiPerGiro; ++n) {
            // Surnames are unique (G12X3 is guest 3 of round 12) because the files are later
            // checked by surname alone. The booking index stays unique too, 12 * 10 + 3 = 123, as
            // long as a round has fewer than ten guests.
            const QString cognome = QStringLiteral("G%1X%2").arg(giro).arg(n);
            archivio.add("TabellaAnagraficheAssociatePrenotazioni",
                         {{"IndicePrenotazioneAssociata", giro * 10 + n}, {"Arrivato", 1},
                          {"DataArrivo", vm::DateTime::fromDate(2024, 1, 1).addDays(giro)},
                          {"DataPartenza", vm::DateTime::fromDate(2024, 1, 1).addDays(giro + 2)}, {"Cognome", cognome},
                          {"Nome", "Anna"}, {"RagSociale", cognome + QStringLiteral(" Anna")}, {"TipoDiAlloggiato", "OSPITE SINGOLO"},
                          {"CodiceTipoDiAlloggiato", "16"}, {"MaschioFemmina", "Femmina"},
                          {"DataNascita", vm::DateTime::fromDate(1980, 2, 2)}});
        }
    archivio.db.close();

    std::vector<std::pair<QString, QString>> esiti;
    ASSERT_NO_FATAL_FAILURE(vm::test::corriGara(QStringLiteral(VM_INVIO_WORKER), archivio.stato.programma.PercorsoArchivio, giri, esiti));
    for (int giro = 0; giro < giri; ++giro) {
        const auto &[a, b] = esiti[std::size_t(giro)];
        // The text before the first slash is read as the number of guests that workstation wrote.
        // 3 and 0 passes as well as 1 and 2: who wins is left open, only the sum is fixed.
        EXPECT_EQ(a.section(u'/', 0, 0).toInt() + b.section(u'/', 0, 0).toInt(), ospitiPerGiro)
            << "giro " << giro + 1 << ": " << a.toStdString() << " / " << b.toStdString();
    }

    // On disk: every guest in one record of one file, each stamped.
    QStringList cognomi;
    // The files are looked for in the archive's own folder. In a record the surname takes 50
    // characters from offset 14, padded with blanks.
    const QDir cartella(QFileInfo(archivio.stato.programma.PercorsoArchivio).path());
    for (const QString &file : cartella.entryList({QStringLiteral("Schede Notifica del *.txt")}, QDir::Files))
        for (const QString &record :
             QString::fromLatin1(*vm::core::TextFile::readBytes(cartella.filePath(file))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            cognomi << record.mid(14, 50).trimmed();
    EXPECT_EQ(cognomi.size(), giri * ospitiPerGiro);
    // 450 records could still hide one guest lost and another written twice, so the distinct
    // surnames must number 450 as well.
    EXPECT_EQ(QSet<QString>(cognomi.cbegin(), cognomi.cend()).size(), giri * ospitiPerGiro);
    const vm::db::Database db = vm::db::Database::open(archivio.stato.programma.PercorsoArchivio);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TabellaAnagraficheAssociatePrenotazioni"
                                       " WHERE StatoInvioTelematico IS NULL OR StatoInvioTelematico = ''"))
                  .toLong(),
              0);
}

} // namespace

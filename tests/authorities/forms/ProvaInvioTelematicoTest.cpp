// The police export tried as a night porter and a front desk use it: a list read before midnight
// and the file made after it, rows an older workstation stored with values the record writes
// otherwise. Every file of the day is held against the public record rules.
#include "authorities/forms/AuthoritiesFormTest.h"
#include "authorities/RegolePubblicheSchede.h"

#include "authorities/forms/F_InvioTelematico.h"

#include "shared/forms/MessaggioBox.h"

#include "core/TextFile.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace vm::authorities;
using vm::authorities::test::giorno;

namespace {

class ProvaInvioTelematicoTest : public test::AuthoritiesFormTest
{
protected:
    ProvaInvioTelematicoTest()
    {
        archivio.tipiAlloggiato();
        archivio.comune("H501", "ROMA", "RM");
        archivio.statoEstero("100000100", "ITALIA");
        archivio.documento("IDENT", "CARTA DI IDENTITA'");
        QDir(archivio.dir.path()).mkdir(QStringLiteral("uscita"));
        cartella = archivio.dir.filePath(QStringLiteral("uscita"));
    }

    std::int32_t ospite(std::int32_t prenotazione, const char *cognome, const char *arrivo, test::Campi altri = {}) const
    {
        const std::int32_t indice = archivio.add(
            "TabellaAnagraficheAssociatePrenotazioni",
            {{"IndicePrenotazioneAssociata", prenotazione}, {"Arrivato", 1}, {"DataArrivo", giorno(arrivo)},
             {"DataPartenza", giorno("05/08/2024")}, {"Cognome", cognome}, {"Nome", "Anna"},
             {"RagSociale", QString::fromUtf8(cognome) + QStringLiteral(" Anna")}, {"TipoDiAlloggiato", "OSPITE SINGOLO"},
             {"CodiceTipoDiAlloggiato", "16"}, {"MaschioFemmina", "Femmina"}, {"DataNascita", giorno("02/02/1980")},
             {"LuogoNascita", "ROMA"}, {"ProvinciaDiNascita", "RM"}, {"StatoDiNascita", "ITALIA"}, {"Cittadinanza", "ITALIA"},
             {"Comune", "ROMA"}, {"Provincia", "RM"}, {"Nazione", "ITALIA"}, {"TipoDocumento", "CARTA DI IDENTITA'"},
             {"NroDocumento", "AX1"}, {"LuogoDocumento", "ROMA"}, {"NascitaItalia", true}, {"DocumentoItalia", true},
             {"ResidenzaItaliana", true}});
        vm::db::Recordset rs =
            archivio.db.openRecordset(QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni WHERE Indice = ?"), {indice});
        rs.edit();
        for (const auto &[campo, valore] : altri)
            rs.setValue(QString::fromLatin1(campo), valore);
        rs.update();
        return indice;
    }

    F_InvioTelematico &apri()
    {
        comandi.value(QStringLiteral("F_InvioTelematico"))();
        settle();
        auto *f = forms.find<F_InvioTelematico>();
        EXPECT_NE(f, nullptr);
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        f->PercorsoEsportazione->setText(cartella);
        return *f;
    }
    QString stato(std::int32_t indice) const
    {
        return archivio.campo("TabellaAnagraficheAssociatePrenotazioni", indice, "StatoInvioTelematico").toString();
    }
    // What the public rules say of each file of the folder, for a file of `giornoFile`.
    QStringList regoleDeiFile(const vm::DateTime &giornoFile) const
    {
        QStringList rotti;
        for (const QString &f : QDir(cartella).entryList({QStringLiteral("Schede Notifica del *.txt")}, QDir::Files)) {
            const QString r =
                test::regolePubblicheSchede(vm::core::TextFile::readBytes(QDir(cartella).filePath(f)).value_or(QByteArray()), giornoFile);
            if (!r.isEmpty())
                rotti << f + QStringLiteral(": ") + r;
        }
        return rotti;
    }
    // What the operator was told: the notice, or the messages.
    QString notizia() const
    {
        const auto *box = forms.find<vm::shared::MessaggioBox>();
        return (box ? box->Scritta->toPlainText() + u'|' : QString()) + dialogs.texts().join(u'|');
    }

    QString cartella;
};

// The night porter reads the list at 23:55, the day before's arrival among them ("Nessun Errore"
// then), and presses "Creazione File" at 00:05: the file is of the new day, which that arrival is
// no longer the day before of.
TEST_F(ProvaInvioTelematicoTest, AListReadBeforeMidnightAndAFileMadeAfterIt)
{
    oggi.set(vm::DateTime::fromDateTime(2024, 7, 31, 23, 55, 0));
    const std::int32_t ieri = ospite(1, "Ieri", "30/07/2024");
    const std::int32_t oggiArrivata = ospite(2, "Oggi", "31/07/2024");
    F_InvioTelematico &f = apri();
    QTest::mouseClick(f.Command9, Qt::LeftButton); // "<" of Dal: yesterday's arrivals too
    ASSERT_EQ(f.RigheArt->rows(), 3);
    for (int r = 1; r < 3; ++r)
        EXPECT_EQ(f.RigheArt->textMatrix(r, F_InvioTelematico::ColErrori), QStringLiteral("Nessun Errore")) << r;
    QTest::mouseClick(f.Command2, Qt::LeftButton); // SELEZIONA TUTTE

    oggi.set(vm::DateTime::fromDateTime(2024, 8, 1, 0, 5, 0));
    dialogs.setUnexpectedHandler([](const QString &) {}); // whatever it tells, what is written counts
    QTest::mouseClick(f.CreaFile, Qt::LeftButton);

    EXPECT_EQ(regoleDeiFile(vm::DateTime::fromDate(2024, 8, 1)), QStringList()) << "told: " << notizia().toStdString();
    EXPECT_EQ(stato(ieri), QString()) << "30/07 cannot go in the file of 01/08: not to be held as sent";
    EXPECT_FALSE(stato(oggiArrivata).isEmpty());
}

// Rows an older workstation or an import stored with a sex the record does not write as 1 or 2:
// the check passes them ("Nessun Errore"), the record carries a blank at position 95.
TEST_F(ProvaInvioTelematicoTest, ASexTheRecordDoesNotWriteIsNamedByTheCheck)
{
    const char *sessi[] = {"M", "F", "Maschio ", "maschile"};
    std::int32_t n = 10;
    for (const char *s : sessi) {
        ++n;
        ospite(n, QStringLiteral("Sesso%1").arg(n).toUtf8().constData(), "01/08/2024", {{"MaschioFemmina", s}});
    }
    F_InvioTelematico &f = apri();
    ASSERT_EQ(f.RigheArt->rows(), int(std::size(sessi)) + 1);
    QStringList nessunErrore;
    for (int r = 1; r < f.RigheArt->rows(); ++r)
        if (f.RigheArt->textMatrix(r, F_InvioTelematico::ColErrori) == u"Nessun Errore")
            nessunErrore << f.RigheArt->textMatrix(r, 7);
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    dialogs.setUnexpectedHandler([](const QString &) {});
    QTest::mouseClick(f.CreaFile, Qt::LeftButton);
    const QStringList rotti = regoleDeiFile(vm::DateTime::fromDate(2024, 8, 1));
    EXPECT_TRUE(rotti.isEmpty() || nessunErrore.isEmpty())
        << "rows told \"Nessun Errore\" with sex " << nessunErrore.join(u'|').toStdString() << "; the file: " << rotti.join(u';').toStdString();
}

} // namespace

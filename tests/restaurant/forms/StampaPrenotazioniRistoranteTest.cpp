/*
 * Prints the restaurant bookings through the form itself, then calls the builder of the printed
 * lines directly. The first test stores two bookings, narrows the list to one and sends the
 * preview to a PDF; it reads the result back twice, from the rows of Stampa in Indice order and
 * from the text of the file. The second test opens no window: righe() works from a heading struct,
 * a table and its column widths alone.
 */
#include "restaurant/forms/RestaurantFormTest.h"

#include "restaurant/forms/StampaPrenotazioniRistorante.h"

#include "support/PdfStampe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace vm::restaurant::test {
namespace {

// The rule is 141 dashes long even when the columns take less: the booking row checked below is
// 102 characters wide.
const QString kRegolaRistorante(141, u'-');

class StampaPrenotazioniRistoranteTest : public RestaurantFormTest
{
protected:
    QStringList righeStampa() const { return righeTabella(QStringLiteral("SELECT Descrizione FROM Stampa ORDER BY Indice")); }
};

TEST_F(StampaPrenotazioniRistoranteTest, TheListIsPrintedAsShownUnderItsCovers)
{
    archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Un nome lungo trenta caratteri"), QStringLiteral("Pranzo"), 1,
                                    12.5, DateTime::fromTime(13, 0), QStringLiteral("Interna"));
    archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Bianchi"), QStringLiteral("Cena"), 3, 0);
    F_PrenotazioniRistorante &f = apri();
    f.TipoRic->setEditText(QStringLiteral("Pranzo"));
    // The search leaves one of the two bookings, so the total becomes 1, while the covers at
    // dinner still print as 3.
    f.Cerca->click();
    ASSERT_EQ(f.NroPersoneTotali->text(), QStringLiteral("1"));
    ASSERT_FALSE(f.StampaPdf->isHidden()) << "the PDF printer is always there";
    f.AbilitaStampaPdf->setChecked(true);
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Anteprima->click();

    const QStringList righe = righeStampa();
    // Breakfast has no covers and gets no line: seven heading lines, rule, titles, rule, one
    // booking and the closing rule make 12.
    ASSERT_EQ(righe.size(), 12);
    EXPECT_EQ(righe[0], QStringLiteral("Data di Stampa: 11/12/2026"));
    EXPECT_EQ(righe[1], QString());
    EXPECT_EQ(righe[2], QStringLiteral("Prenotazioni dal: 11/12/2026 al: 11/12/2026"));
    EXPECT_EQ(righe[3], QStringLiteral("Tipo: Pranzo"));
    EXPECT_EQ(righe[4], QStringLiteral("COPERTI A PRANZO: 1"));
    EXPECT_EQ(righe[5], QStringLiteral("COPERTI A CENA: 3"));
    EXPECT_EQ(righe[6], QStringLiteral("TOTALE COPERTI: 1"));
    EXPECT_EQ(righe[7], kRegolaRistorante);
    EXPECT_EQ(righe[8], QStringLiteral("Data      |Rag.Sociale           |Pers.|Ora  |Tipo     |Stato         |Tipo Pren.| Prezzo|"
                                       "N.C. |N.C.A|"));
    EXPECT_EQ(righe[9], kRegolaRistorante);
    // The name has 30 characters and its column 22, so it is cut after "trenta c".
    EXPECT_EQ(righe[10], QStringLiteral("11/12/2026|Un nome lungo trenta c|    1|13.00|Pranzo   |              |Interna   |  12,50|"
                                        "     |     |"));
    EXPECT_EQ(righe[10].size(), 102);
    EXPECT_EQ(righe[11], kRegolaRistorante);

    ASSERT_TRUE(f.ultimaStampa().has_value());
    const QString pdf = f.ultimaStampa()->pdfPath;
    ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    EXPECT_TRUE(vm::test::pdfText(pdf).contains(QStringLiteral("TOTALE COPERTI: 1")));
}

TEST_F(StampaPrenotazioniRistoranteTest, HeadingLinesFollowTheSearchAndTheCovers)
{
    StampaPrenotazioniRistorante::Intestazione i;
    i.oggi = giorno(11, 12, 2026);
    i.totaleCoperti = QStringLiteral("0");
    // The column of width 0 is left out, titles included; the other is padded to ten characters.
    // With no bookings the last two rules touch.
    const QStringList vuota = StampaPrenotazioniRistorante::righe(i, {{"indice", "Data"}}, {0, 1000});
    EXPECT_EQ(vuota, (QStringList{"Data di Stampa: 11/12/2026", "", "Prenotazioni dal:  al: ", "TOTALE COPERTI: 0",
                                  kRegolaRistorante, "Data      |", kRegolaRistorante, kRegolaRistorante}));
    i.tipoPrenotazione = QStringLiteral("Esterna");
    i.stato = QStringLiteral("Confermata");
    i.colazioni = 4;
    const QStringList piena = StampaPrenotazioniRistorante::righe(i, {}, {});
    EXPECT_EQ(piena.mid(3, 4), (QStringList{"Tipo prenotazione: Esterna", "Stato: Confermata", "COPERTI A COLAZIONE: 4",
                                            "TOTALE COPERTI: 0"}));
}

} // namespace
} // namespace vm::restaurant::test

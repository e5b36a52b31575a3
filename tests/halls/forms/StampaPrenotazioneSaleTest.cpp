/*
 * Tests the printed sheet of a hall booking and the panel that turns the booking into a document,
 * without the real booking window. A small widget carries the named controls that this code reads.
 * The fixture stores one booking with a hall row and an accessory row, types the same values into
 * the widget and then loads its reading from the archive, so the stored and typed values must be
 * kept in step. The tests print to PDF and compare the text, or drive the panel and read back the
 * Testate and Righe tables.
 */
#include "halls/forms/StampaPrenotazioneSale.h"

#include "HallsFormsTestSupport.h"
#include "halls/PlanningSaleRighe.h"

#include "halls/StampaPrenotazioneSaleRighe.h"
#include "halls/forms/DocumentoPrenotazioneSaleLettura.h"
#include "halls/forms/PannelloDocumentoSale.h"
#include "halls/forms/PrenotazioneSaleMostrata.h"
#include "halls/RecordPrenotazioneSala.h"

#include "bookings/forms/StampaSchedaPrenotazione.h"
#include "documents/AliquoteIva.h"

#include "core/FixedClock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace vm::halls;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

using D = test::PrenotazioniSaleDiProva;

// The controls of the hall booking window that its printout and documents read, by their names,
// and the reading of the booking it shows, unchanged.
class FinestraSale : public QWidget, public PrenotazioneSaleMostrata
{
public:
    const vm::shared::RecordLetto &lettura() const override { return letta; }
    bool modificata() const override { return false; }
    void ricarica() override {}
    // Replaces the reading held, so that lettura() gives the new one from then on.
    void riletta(vm::shared::RecordLetto letto) override { letta = std::move(letto); }
    vm::shared::RecordLetto letta;

    // Each control gets an object name because scrivi() and riga() find it with findChild, which
    // matches on that name alone.
    FinestraSale()
    {
        for (const char *nome : {"Indice", "Indirizzo", "Cap", "Citta", "Provincia", "Piva", "CodiceFiscale", "Abbuono"})
            box(nome);
        // These two must be editable: setEditText, which scrivi() uses on them, has no effect on a
        // combo that is not.
        for (const char *nome : {"RagSociale", "CodiceAzienda"}) {
            auto *c = new QComboBox(this);
            c->setObjectName(QString::fromLatin1(nome));
            c->setEditable(true);
        }
        // Columns count from 0 and SetUp writes up to column 19 here and column 9 in RigheArt, so
        // 20 and 10 are the least that hold the rows. A test that fills a further column must
        // raise them.
        griglia("Griglia", 20);
        griglia("RigheArt", 10);
        griglia("GrigliaRiferimenti", 5);
        FrameCreaDoc = new QFrame(this);
        FrameCreaDoc->setObjectName(QStringLiteral("FrameCreaDoc"));
    }

    // Looks for a line edit first and falls back to a combo, so the name must be one the
    // constructor created.
    void scrivi(const char *nome, const QString &testo)
    {
        if (auto *b = findChild<QLineEdit *>(QString::fromLatin1(nome)))
            b->setText(testo);
        else
            findChild<QComboBox *>(QString::fromLatin1(nome))->setEditText(testo);
    }
    void riga(const char *nome, const QHash<int, QString> &celle)
    {
        // Appends a row and fills only the cells given. The grid starts with one row, so the first
        // call makes it two and writes row 1.
        auto *g = findChild<vm::ui::FlexGrid *>(QString::fromLatin1(nome));
        g->setRows(g->rows() + 1);
        for (auto it = celle.cbegin(); it != celle.cend(); ++it)
            g->setTextMatrix(g->rows() - 1, it.key(), it.value());
    }

    QFrame *FrameCreaDoc;

private:
    void box(const char *nome)
    {
        auto *b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(nome));
    }
    void griglia(const char *nome, int colonne)
    {
        auto *g = new vm::ui::FlexGrid(this);
        g->setObjectName(QString::fromLatin1(nome));
        g->setCols(colonne);
        // Row 0 stands for the headings and is not read as data: one riga() call gives a sheet
        // with one hall.
        g->setRows(1);
        g->setFixedCols(0);
    }
};

class DocumentiSaleForm : public test::HallsFormsTest
{
protected:
    void SetUp() override
    {
        HallsFormsTest::SetUp();
        archivio.stato.fattura.AliquoteIva = vm::documents::AliquoteIva::Predefinite;
        archivio.stato.stampanti.StampantePdf = vm::reports::Printers::pdfPrinterName();
        // Takes the place of the document window: opening it only raises the counter, which tells
        // the tests whether the panel handed a document over.
        commands.add(QStringLiteral("DocumentoNew_E"), [this](const auto &) { ++documentiAperti; });
        indice = prenotazioni.prenotazione(3, "01/03/2025", QStringLiteral("Congressi Spa"));
        // The amounts 150 and 10 stored here are the ones typed below as "150,00" and "10"; change
        // both together.
        prenotazioni.sala(indice, QStringLiteral("SALA1"), "12/03/2025", "13/03/2025", D::ora(9), D::ora(13), 150, 10);
        prenotazioni.accessorio(indice, QStringLiteral("Bar"), QStringLiteral("Caffè"), 10, 15, 10);
        f.scrivi("Indice", QString::number(indice));
        f.scrivi("RagSociale", QStringLiteral("Congressi Spa"));
        f.scrivi("Citta", QStringLiteral("Rimini"));
        f.riga("Griglia", {{4, "SALA1"}, {6, "Convegno"}, {7, "12/03/2025"}, {8, "13/03/2025"}, {9, "09.00"}, {10, "13.00"},
                           {11, "40"}, {18, "150,00"}, {19, "10"}});
        f.riga("RigheArt", {{4, "12/03/2025"}, {5, "Bar"}, {6, "Caffè"}, {7, "10"}, {8, "15,00"}, {9, "10"}});
        // Comes after the inserts because it needs the booking's index.
        f.letta = vm::shared::RecordLetto::leggi(archivio.db(), RecordPrenotazioneSala::dichiarato(), indice);
    }

    // The callback opens the command registered in SetUp, so each hand-over adds one to
    // documentiAperti. Set multiAzienda before calling this, as the multi-company test does.
    PannelloDocumentoSale &pannello()
    {
        return *new PannelloDocumentoSale(sale, f, *f.FrameCreaDoc, [this] { commands.open(QStringLiteral("DocumentoNew_E")); });
    }

    // The panel proposes today as the document date, so the test's expected "20/03/2025" comes
    // from here.
    vm::core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 3, 20, 10, 0)};
    D prenotazioni{archivio};
    FinestraSale f;
    std::int32_t indice = 0;
    int documentiAperti = 0;
};

TEST_F(DocumentiSaleForm, TheSheetOfTheWindowsBookingPrints)
{
    const SchedaPrenotazioneSale scheda = DocumentoPrenotazioneSaleLettura::leggi(f);
    ASSERT_EQ(scheda.sale.size(), 1);
    EXPECT_EQ(scheda.indice, indice);
    EXPECT_EQ(scheda.accessori.value(0).descrizione, QStringLiteral("Caffè"));

    // Announced before the print, because the message comes up while stampa() is running.
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: ")).icon(Icon::Information);
    vm::bookings::StampaSchedaPrenotazione stampa(sale, false, QString::fromLatin1(StampaPrenotazioneSale::Modello),
                                                  QStringLiteral("tabellaprenotazionisale"));
    ASSERT_TRUE(stampa.stampa(scheda.indice, StampaPrenotazioneSaleRighe::PreparaStampa(scheda), QString(), true, &f));
    // simplified() turns each run of spaces and line breaks into one space, so the expected pieces
    // can be written with single spaces whatever the padding on the page.
    const QString testo = pdfText(pdfStampato()).simplified();
    for (const char *atteso : {"SCHEDA DI PRENOTAZIONE SALE", "Prenotazione N. 3 del 01/03/2025", "Congressi Spa |",
                               "SALA1 |Convegno |12/03/2025|13/03/2025|09.00 |13.00 |40 | 150,00| 10|",
                               "12/03/2025 |Bar |Caffè | 10| 15,00| 10|", "Pagina 1 di 1"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
}

TEST_F(DocumentiSaleForm, InMultiCompanyModeAPrintWantsTheCompany)
{
    multiAzienda = true;
    dialogs.expectMessage(QStringLiteral("ATTENZIONE! Selezionare Azienda")).buttons(Buttons::Ok).icon(Icon::Information);
    // SetUp leaves CodiceAzienda empty, so no company is chosen. The empty Stampa2 table shows
    // that the refusal comes before any print row is written.
    EXPECT_FALSE(StampaPrenotazioneSale::Anteprima_Click(sale, f));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT COUNT(*) FROM Stampa2")), QStringList{"0"});
}

TEST_F(DocumentiSaleForm, TheFrameMakesTheDocumentAndHandsItOver)
{
    PannelloDocumentoSale &p = pannello();
    EXPECT_EQ(p.NewDocumento->currentText(), QStringLiteral("Fattura"));
    // The widget is never shown, so isVisible() would be false in any case. isVisibleTo() tells
    // whether the frame itself has been hidden, which the panel must have done when it was built.
    EXPECT_FALSE(f.FrameCreaDoc->isVisibleTo(&f));
    p.Command1_Click();
    EXPECT_TRUE(f.FrameCreaDoc->isVisibleTo(&f));
    EXPECT_EQ(p.NewData->text(), QStringLiteral("20/03/2025"));
    // Testate is still empty, so numbering starts at 1.
    EXPECT_EQ(p.NewNroDoc->text(), QStringLiteral("1"));
    p.DocumentoDettagliato->setChecked(true);

    p.TrasformaIn->click();
    EXPECT_EQ(documentiAperti, 1);
    EXPECT_FALSE(f.FrameCreaDoc->isVisibleTo(&f));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, RagSociale, Citta FROM Testate")),
              QStringList{"Fattura|1|Congressi Spa|Rimini"});
    // One hall row and one accessory row give four lines: each description is followed by an empty
    // one.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Descrizione FROM Righe ORDER BY RigaDoc")),
              (QStringList{"Sala: SALA1 Dal 12/03/2025 Al 13/03/2025 Dalle 09.00 Alle 13.00", "", "Bar: Caffè", ""}));

    // The next one is numbered after it; a booking never saved is refused.
    p.Command1_Click();
    EXPECT_EQ(p.NewNroDoc->text(), QStringLiteral("2"));
    // Read as day, month and year, this has month 13. No number can be proposed for such a date,
    // and the box shows a question mark.
    p.NewData->setText(QStringLiteral("3/13/2025"));
    p.ProponiNumero();
    EXPECT_EQ(p.NewNroDoc->text(), QStringLiteral("?"));
    // The date box still holds the bad date, yet the one message expected is about the missing
    // booking. The counter and the single Testate row then show that nothing was made.
    f.scrivi("Indice", QString());
    dialogs.expectMessage(QStringLiteral("Selezionare una prenotazione"));
    p.TrasformaIn->click();
    EXPECT_EQ(documentiAperti, 1);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT COUNT(*) FROM Testate")), QStringList{"1"});
}

TEST_F(DocumentiSaleForm, InMultiCompanyModeTheTypesAreTheCompanys)
{
    multiAzienda = true;
    PannelloDocumentoSale &p = pannello();
    dialogs.expectMessage(QStringLiteral("Attenzione!\r\rSelezionare Azienda")).icon(Icon::Information);
    p.Command1_Click();
    EXPECT_FALSE(f.FrameCreaDoc->isVisibleTo(&f));
    f.scrivi("CodiceAzienda", QStringLiteral("A01"));
    p.Command1_Click();
    // In this mode each type carries the company after a backslash. Fattura is the one selected
    // although Ricevuta Fiscale comes first in the list.
    EXPECT_EQ(p.NewDocumento->currentText(), QStringLiteral("Fattura\\A01"));
    EXPECT_EQ(p.NewDocumento->itemText(0), QStringLiteral("Ricevuta Fiscale\\A01"));
}

} // namespace

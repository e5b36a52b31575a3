/*
 * Covers two users of the printer settings. The lookups turn a configured name into the printer to
 * use, judged against a fixed list of installed printers, so no real printer is needed. The
 * chooser dialog works on a test archive: it shows the printer stored in Configurazioni, writes a
 * new choice back and brings the printers in the shared state up to date. Rows a chooser test
 * needs must be inserted before open(), because the dialog reads them when it is shown.
 */
#include "shared/forms/F_SelezioneStampante.h"
#include "shared/forms/PrintersLookup.h"

#include "shared/LookupsTestArchive.h"

#include "support/QtPrinters.h"

#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using vm::reports::Printers;
using vm::shared::F_SelezioneStampante;
using vm::shared::PrintersLookup;
using vm::shared::StatoGlobale;
using vm::shared::lookupstest::LookupsTestArchive;

namespace {

TEST(PrintersLookupTest, ConfiguredPrintersAreFoundByTheirExactName)
{
    // "ufficio2" is a near miss on purpose: a comparison by prefix that ignored case would accept
    // it for "Ufficio".
    const Printers installed({"Ufficio", "Cassa", "ufficio2", "PDFCreator"}, "Ufficio");
    const struct {
        const char *configured;
        // Case and a trailing space both count as differences, and an empty name finds nothing.
        // "Velmora PDF" is found although it is not in the installed list, because the program's
        // own PDF printer is always on offer.
        bool found;
    } cases[] = {
        {"Ufficio", true}, {"ufficio", false}, {"Ufficio ", false}, {"", false}, {"Velmora PDF", true},
    };
    for (const auto &c : cases) {
        StatoGlobale stato;
        stato.stampanti.StampanteDocs = stato.stampanti.StampanteDocumenti = QStringLiteral("prima");
        stato.stampanti.NomeStampanteDocs = stato.stampanti.NomeStampanteDocumenti = QString::fromLatin1(c.configured);
        PrintersLookup lookup(stato, installed);
        EXPECT_EQ(lookup.TrovaStampanteDocs(), c.found) << c.configured;
        EXPECT_EQ(lookup.TrovaStampanteDocumenti(), c.found) << c.configured;
        // A lookup that finds nothing leaves its printer as it was.
        const QString expected = c.found ? QString::fromLatin1(c.configured) : QStringLiteral("prima");
        EXPECT_EQ(stato.stampanti.StampanteDocs, expected);
        EXPECT_EQ(stato.stampanti.StampanteDocumenti, expected);
    }
}

TEST(PrintersLookupTest, ThePdfPrinterIsTheConfiguredOneElsePdfCreatorElseOurOwn)
{
    const struct {
        // Row by row: the configured printer wins over PDFCreator when installed; when it is
        // missing PDFCreator steps in; "pdfcreator" in small letters does not count as PDFCreator,
        // so our own is taken; with nothing installed our own still remains. The lookup therefore
        // succeeds in each case.
        QStringList installed;
        const char *configured, *expected;
    } cases[] = {
        {{"Ufficio", "PDFCreator", "CUPS-PDF"}, "CUPS-PDF", "CUPS-PDF"},
        {{"Ufficio", "PDFCreator"}, "CUPS-PDF", "PDFCreator"},
        {{"Ufficio", "pdfcreator"}, "", "Velmora PDF"},
        {{}, "Velmora PDF", "Velmora PDF"},
    };
    for (const auto &c : cases) {
        StatoGlobale stato;
        stato.stampanti.NomeStampantePdf = QString::fromLatin1(c.configured);
        PrintersLookup lookup(stato, Printers(c.installed, QString()));
        EXPECT_TRUE(lookup.TrovaStampantePdf());
        EXPECT_EQ(stato.stampanti.StampantePdf, QString::fromLatin1(c.expected)) << c.configured;
    }
}

class PrinterChooserTest : public ::testing::Test
{
protected:
    // Creates the settings table without a row. Tests insert what they need, and the case of an
    // empty table stays testable.
    PrinterChooserTest()
    {
        archive.table("Configurazioni", {"RagSociale T200", "prnDocs T200", "prnPdf T250", "prnDocumenti T250"});
        forms.setFactory<F_SelezioneStampante>([this] {
            return new F_SelezioneStampante(*archive.stato, *archive.errori, archive.avvisi,
                                            Printers({"Ufficio", "Cassa"}, "Ufficio"));
        });
    }
    ~PrinterChooserTest() override
    {
        // Gone before the archive and state it works on: a chooser left for later would still
        // take focus events (its combo stores the printer on losing focus).
        forms.unloadAll();
        // No event loop runs between tests, so a deletion that was only posted would stay pending;
        // it is carried out here while the archive still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Reads the first row the query returns, which matters when a test inserts two. A null field
    // comes back as an empty string, so a test that must tell them apart queries the archive
    // directly. The field name goes into the SQL text because a column name cannot be bound as a
    // value.
    QString stored(const char *field) const
    {
        return archive.db.scalar(QStringLiteral("SELECT %1 FROM Configurazioni").arg(QLatin1String(field))).toString();
    }
    int rows() const { return int(archive.db.scalar(QStringLiteral("SELECT count(*) FROM Configurazioni")).toLong()); }

    F_SelezioneStampante &open() { return forms.show<F_SelezioneStampante>(); }

    LookupsTestArchive archive;
    vm::ui::FormRegistry forms;
};

TEST_F(PrinterChooserTest, ListsThePrintersAndShowsTheStoredOne)
{
    archive.insert("Configurazioni", {{"RagSociale", "Hotel"}, {"prnDocs", "Cassa"}});
    F_SelezioneStampante &chooser = open();
    QStringList listed;
    for (int i = 0; i < chooser.prnDocs->count(); ++i)
        listed << chooser.prnDocs->itemText(i);
    // The installed printers keep their order and our own PDF printer is appended, which makes it
    // index 2 in the tests that choose by index.
    EXPECT_EQ(listed, QStringList({"Ufficio", "Cassa", "Velmora PDF"}));
    EXPECT_EQ(chooser.prnDocs->currentText(), QStringLiteral("Cassa"));
    // focusWidget names the child holding the dialog's focus even if the window is not active, so
    // the check does not depend on the desktop.
    EXPECT_EQ(chooser.focusWidget(), chooser.Fine);
    chooser.Fine->click();
    EXPECT_FALSE(forms.isLoaded<F_SelezioneStampante>());
}

TEST_F(PrinterChooserTest, AChoiceIsStoredInTheSettingsRowAndTheReportPrinterFollows)
{
    archive.insert("Configurazioni", {{"RagSociale", "Hotel"}, {"prnDocs", "Cassa"}, {"prnPdf", "Cassa"}});
    // The second row shows that a choice changes the existing settings and adds none: the count
    // must still be 2 afterwards.
    archive.insert("Configurazioni", {{"RagSociale", "Seconda"}});
    F_SelezioneStampante &chooser = open();
    EXPECT_EQ(chooser.prnDocs->currentText(), QStringLiteral("Cassa"));

    chooser.prnDocs->setCurrentIndex(2);
    // Setting the index from code does not emit activated, which Qt keeps for a user's choice, so
    // the test sends it.
    emit chooser.prnDocs->activated(2);
    EXPECT_EQ(stored("prnDocs"), QStringLiteral("Velmora PDF"));
    EXPECT_EQ(stored("RagSociale"), QStringLiteral("Hotel")) << "only prnDocs is written";
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(archive.stato->stampanti.NomeStampanteDocs, QStringLiteral("Velmora PDF"));
    // The PDF name comes from the row's prnPdf and must not be overwritten by the choice made for
    // prnDocs.
    EXPECT_EQ(archive.stato->stampanti.NomeStampantePdf, QStringLiteral("Cassa"));
    EXPECT_EQ(archive.stato->stampanti.StampanteDocs, QStringLiteral("Velmora PDF"));
    EXPECT_TRUE(archive.stato->stampanti.StampanteDocsTrovata);
    EXPECT_TRUE(forms.isLoaded<F_SelezioneStampante>()) << "the dialog stays open";

    // Typing, or moving through the list by keys, stores nothing.
    QTest::keyClicks(chooser.prnDocs->lineEdit(), QStringLiteral("x"));
    QTest::keyClick(chooser.prnDocs->lineEdit(), Qt::Key_Up);
    EXPECT_EQ(stored("prnDocs"), QStringLiteral("Velmora PDF"));

    // Delete empties the choice and stores it: no report printer is found then.
    QTest::keyClick(chooser.prnDocs->lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(chooser.prnDocs->currentText(), QString());
    EXPECT_EQ(stored("prnDocs"), QString());
    EXPECT_FALSE(archive.stato->stampanti.StampanteDocsTrovata);
    // An emptied choice is a valid state, not an error: the report printer is marked as not found
    // and the user gets no notice.
    EXPECT_TRUE(archive.avvisi.shown.empty());
}

TEST_F(PrinterChooserTest, AChoiceWithoutASettingsRowCreatesIt)
{
    F_SelezioneStampante &chooser = open();
    EXPECT_EQ(chooser.prnDocs->currentText(), QStringLiteral("Stampante")) << "the design text";
    chooser.prnDocs->setCurrentIndex(0);
    emit chooser.prnDocs->activated(0);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(stored("prnDocs"), QStringLiteral("Ufficio"));
    // The row is created with the printer alone. The company name stays null, which stored() could
    // not tell from an empty text.
    EXPECT_TRUE(archive.db.scalar(QStringLiteral("SELECT RagSociale FROM Configurazioni")).isNull());
    EXPECT_TRUE(archive.stato->stampanti.StampanteDocsTrovata);
}

TEST_F(PrinterChooserTest, WithoutTheSettingsTableItAsksForTheArchiveCreation)
{
    // Dropped before the dialog opens, so its first read of the settings fails. The dialog must
    // still appear, with its design text and a single notice.
    archive.db.execute(QStringLiteral("DROP TABLE Configurazioni"));
    F_SelezioneStampante &chooser = open();
    EXPECT_EQ(chooser.prnDocs->currentText(), QStringLiteral("Stampante"));
    // Stops the test here if nothing was shown, as the next lines read element 0.
    ASSERT_EQ(archive.avvisi.shown.size(), 1u);
    EXPECT_EQ(archive.avvisi.shown[0].text, QStringLiteral("Eseguire creazione database"));
    EXPECT_EQ(archive.avvisi.shown[0].icon, vm::shared::Avvisi::Icona::Informazione);
}

} // namespace

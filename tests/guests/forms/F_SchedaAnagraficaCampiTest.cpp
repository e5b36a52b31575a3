/*
 * Drives the guest record's fields with simulated typing, focus changes and clicks, then reads
 * back the widgets, the recorded dialogs and the archive. SetUp stores towns, two states and a
 * document type before the form opens, and no guests, so a test that needs a guest adds its own.
 * Tests register an expected message before the step that raises it. Where a signal or a double
 * click cannot come from setting a widget's value, the test emits the signal or calls the form's
 * handler itself.
 */
#include "guests/forms/GuestsFormTest.h"

#include "guests/forms/F_SchedaAnagrafica.h"
#include "guests/forms/RicercaComune.h"
#include "guests/forms/StoricoSpiaggia.h"

#include "core/TextFile.h"
#include "authorities/ElencoIstat.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace vm::guests;
using vm::ui::Icon;

namespace {

// The ISTAT lists with their final empty entry.
constexpr int kProvince = vm::authorities::ElencoIstat::VociProvincia + 1;
// The last entry sits at count - 1 and is blank. The two counts also tell the tests which of the
// two lists the residence box holds.
constexpr int kPaesi = vm::authorities::ElencoIstat::VociPaese + 1;

class SchedaCampiTest : public test::GuestsFormTest
{
protected:
    // The rows are chosen to collide. CALLIANO exists in two provinces, three towns share the
    // postcode 38050, and TN has four towns in total. Telve di Sopra is stored in mixed case, so
    // that a copy in capitals can be told from a copy as stored. Adding a town changes the counts
    // the tests expect.
    void SetUp() override
    {
        archivio.comune("CALLIANO", "AT", "14031");
        archivio.comune("CALLIANO", "TN", "38060");
        archivio.comune("ROMA", "RM", "00100");
        archivio.comune("SCURELLE", "TN", "38050");
        archivio.comune("CASTELNUOVO", "TN", "38050");
        archivio.comune("Telve di Sopra", "TN", "38050");
        archivio.statoEstero("AUSTRIA");
        archivio.statoEstero("ITALIA");
        archivio.documento("CARTA DI IDENTITA'");
    }
    // A test that wants a guest or the beach tab sets the handed-over key or the option before
    // calling this, because the form is opened here.
    F_SchedaAnagrafica &apri()
    {
        F_SchedaAnagrafica &f = forms.show<F_SchedaAnagrafica>();
        settle();
        return f;
    }
    // Key by key, because the town search and the tax code colour are tested as reactions to
    // typing.
    static void digita(QLineEdit *box, const QString &testo)
    {
        box->clear();
        QTest::keyClicks(box, testo);
    }
};

TEST_F(SchedaCampiTest, ABirthTownPickedSetsItsProvinceAlsoWhenTheNameIsShared)
{
    F_SchedaAnagrafica &f = apri();
    f.LuogoNascita->setEditText(QStringLiteral("calli"));
    entra(f.LuogoNascita);
    // The typed text need not begin the later names: "calli" sorts before both CALLIANO, then come
    // CASTELNUOVO, ROMA, SCURELLE and Telve di Sopra, which makes 6.
    ASSERT_EQ(f.LuogoNascita->count(), 6) << "the towns from the typed text on, not padded";
    EXPECT_EQ(f.LuogoNascita->itemText(0), QStringLiteral("CALLIANO (AT)"));
    EXPECT_EQ(f.LuogoNascita->itemText(1), QStringLiteral("CALLIANO (TN)"));
    f.LuogoNascita->setCurrentIndex(1);
    // QComboBox emits activated only for a choice made by the user, so after setCurrentIndex the
    // test emits it.
    emit f.LuogoNascita->activated(1);
    // The province in brackets serves to tell the two towns apart in the list. It is cut from the
    // name and goes to its own box.
    EXPECT_EQ(f.LuogoNascita->currentText(), QStringLiteral("CALLIANO"));
    EXPECT_EQ(f.ProvinciaDiNascita->text(), QStringLiteral("TN"));

    // The states list: the names from the typed text on, padded to 8.
    f.Cittadinanza->setEditText(QString());
    // With no text typed the list starts at the first state: AUSTRIA, ITALIA and 6 blanks make 8.
    entra(f.Cittadinanza);
    EXPECT_EQ(f.Cittadinanza->count(), 8);
    EXPECT_EQ(f.Cittadinanza->itemText(1), QStringLiteral("ITALIA"));
    // The place of issue lists states for a document issued abroad, nothing with neither option.
    f.DocumentoEstero->setChecked(true);
    entra(f.LuogoDocumento);
    // The two stored states, without the padding the citizenship list has.
    EXPECT_EQ(f.LuogoDocumento->count(), 2);
}

TEST_F(SchedaCampiTest, DatesNormaliseAndAnExpiredPoliceDocumentIsWarned)
{
    F_SchedaAnagrafica &f = apri();
    // Six digits are read as day, month and two-digit year, so 90 becomes 1990.
    f.DataNascita->setText(QStringLiteral("010190"));
    esce(f.DataNascita);
    EXPECT_EQ(f.DataNascita->text(), QStringLiteral("01/01/1990"));

    f.TipoDocumento->setEditText(QStringLiteral("CARTA DI IDENTITA'"));
    // Eight digits carry the full year. The date is valid in form and is still normalised; the
    // warning concerns the document's validity.
    f.DataDocumento->setText(QStringLiteral("01022005"));
    dialogs.expectMessage(QStringLiteral("Attenzione documento non più valido")).icon(Icon::Critical);
    esce(f.DataDocumento);
    EXPECT_EQ(f.DataDocumento->text(), QStringLiteral("01/02/2005")) << "the date stays";

    dialogs.expectMessage(QStringLiteral("La data non è corretta")).title(QStringLiteral("DATA"));
    // Text that cannot be read as a date is left as typed, so the user can correct it.
    f.DataDocumento->setText(QStringLiteral("123"));
    esce(f.DataDocumento);
    EXPECT_EQ(f.DataDocumento->text(), QStringLiteral("123"));
}

TEST_F(SchedaCampiTest, TaxCodeColourAndVatWarning)
{
    F_SchedaAnagrafica &f = apri();
    digita(f.CodiceFiscale, QStringLiteral("rssmra80a01h501u"));
    EXPECT_TRUE(f.CodiceFiscale->styleSheet().isEmpty());
    // Backspace leaves 15 of the 16 characters, and "v" then takes the place of the correct final
    // "u".
    QTest::keyClick(f.CodiceFiscale, Qt::Key_Backspace);
    QTest::keyClicks(f.CodiceFiscale, QStringLiteral("v"));
    EXPECT_FALSE(f.CodiceFiscale->styleSheet().isEmpty()) << "a wrong check character turns the box light red";
    QTest::keyClick(f.CodiceFiscale, Qt::Key_Backspace);
    // An incomplete code gets no colour; the box is judged again once the code is full.
    EXPECT_TRUE(f.CodiceFiscale->styleSheet().isEmpty());

    // Ten digits, one short of the eleven a VAT number has.
    f.Piva->setText(QStringLiteral("0074311015"));
    dialogs.expectMessage(QStringLiteral("Controllare Partita Iva")).icon(Icon::Exclamation);
    esce(f.Piva);
    // A number whose check digit holds: the first ten digits add up to 23 by the VAT rule, and the
    // final 7 makes 30. No message is expected on leaving.
    f.Piva->setText(QStringLiteral("00743110157"));
    esce(f.Piva);
}

TEST_F(SchedaCampiTest, TheIstatResidenceIsProposedFromTheProvinceOrTheState)
{
    F_SchedaAnagrafica &f = apri();
    f.Nuovo->click();
    EXPECT_EQ(f.ResidenzaIstat->count(), kProvince);
    EXPECT_EQ(f.ResidenzaIstat->itemText(kProvince - 1), QString());
    // The province is matched whatever its letters, and entering the empty residence box is enough
    // to get the proposal.
    f.Provincia->setText(QStringLiteral("rm"));
    entra(f.ResidenzaIstat);
    EXPECT_EQ(f.ResidenzaIstat->currentText(), QStringLiteral("Roma"));

    f.ResidenzaEstera->setChecked(true);
    EXPECT_EQ(f.ResidenzaIstat->count(), kPaesi);
    EXPECT_EQ(f.ResidenzaIstat->currentText(), QStringLiteral("Roma")) << "switching keeps the text";
    // The text is checked against the list now loaded when the box is left, not when the option is
    // switched. Roma is a province and no country, so it goes.
    esce(f.ResidenzaIstat);
    EXPECT_EQ(f.ResidenzaIstat->currentText(), QString()) << "no entry of the countries: emptied";
    EXPECT_EQ(beep, 1);
    f.Nazione->setEditText(QStringLiteral("AUSTRIA"));
    entra(f.ResidenzaIstat);
    EXPECT_EQ(f.ResidenzaIstat->currentText(), QStringLiteral("Austria"));

    f.Nazione->setEditText(QStringLiteral("Svizzera"));
    // The button proposes again even over a filled box. Nothing is found for this state, so
    // Austria is removed rather than left beside the wrong state. The beep count runs on from 1 to
    // 2.
    f.ProponiIstat->click();
    EXPECT_EQ(f.ResidenzaIstat->currentText(), QString());
    EXPECT_EQ(beep, 2);
}

TEST_F(SchedaCampiTest, TheTownSearchProposesAndCopiesTheTownPicked)
{
    F_SchedaAnagrafica &f = apri();
    RicercaComune &r = *f.ricercaComune;
    f.Nuovo->click();
    f.Nome->setEditText(QStringLiteral("Mario"));

    // One town: three boxes; Enter copies them, as stored.
    digita(f.Cap, QStringLiteral("00100"));
    EXPECT_FALSE(r.CittaV->isHidden());
    EXPECT_EQ(r.CittaV->text(), QStringLiteral("ROMA"));
    EXPECT_EQ(r.ProvinciaV->text(), QStringLiteral("RM"));
    EXPECT_TRUE(r.CittaVL->isHidden());
    QTest::keyClick(f.Cap, Qt::Key_Return);
    EXPECT_EQ(f.Citta->text(), QStringLiteral("ROMA"));
    EXPECT_EQ(f.Provincia->text(), QStringLiteral("RM"));
    EXPECT_TRUE(r.CittaV->isHidden());

    // Typing in a field while another holds text searches nothing.
    digita(f.Cap, QStringLiteral("38050"));
    EXPECT_TRUE(r.CittaVL->isHidden());
    EXPECT_TRUE(r.CittaV->isHidden());

    // Two towns of one name: the list shows each with its province, and the one picked is copied.
    f.Cap->clear();
    // The town must be the one field with text for its search to run. The postcode is cleared
    // above and digita empties the town itself.
    f.Provincia->clear();
    digita(f.Citta, QStringLiteral("calliano"));
    ASSERT_FALSE(r.CittaVL->isHidden());
    ASSERT_EQ(r.CittaVL->count(), 2);
    EXPECT_EQ(r.CittaVL->item(1)->text(), QStringLiteral("CALLIANO (TN)"));
    fotografa(&f, QStringLiteral("scheda-anagrafica-comuni"));
    r.CittaVL->setCurrentRow(1);
    // Selecting a row copies nothing; the copy is made by the double click, called here directly.
    r.CittaVL_DblClick();
    EXPECT_EQ(f.Cap->text(), QStringLiteral("38060"));
    EXPECT_EQ(f.Citta->text(), QStringLiteral("CALLIANO"));
    EXPECT_EQ(f.Provincia->text(), QStringLiteral("TN"));
    EXPECT_TRUE(r.CittaVL->isHidden());

    // A province lists its towns without a postcode box; the address in capitals copies capitals.
    f.Cap->clear();
    f.Citta->clear();
    f.Indirizzo->setText(QStringLiteral("VIA ROMA 1"));
    // The search is called directly with the province alone, in small letters, and still finds the
    // TN towns.
    r.COMUNE_Ricerca(QString(), QString(), QStringLiteral("tn"), 0);
    EXPECT_TRUE(r.CapV->isHidden());
    ASSERT_EQ(r.CittaVL->count(), 4);
    EXPECT_EQ(r.CittaVL->item(3)->text(), QStringLiteral("Telve di Sopra"));
    // Row 3 is the last of CALLIANO, CASTELNUOVO, SCURELLE and Telve di Sopra.
    r.CittaVL->setCurrentRow(3);
    r.CittaVL_DblClick();
    EXPECT_EQ(f.Citta->text(), QStringLiteral("TELVE DI SOPRA"));
    EXPECT_EQ(f.Cap->text(), QStringLiteral("38050")) << "the postcode of the town picked";

    // A mixed-case address copies the town as stored.
    f.Cap->clear();
    f.Citta->clear();
    f.Provincia->clear();
    f.Indirizzo->setText(QStringLiteral("Via Roma 1"));
    r.COMUNE_Ricerca(QString(), QStringLiteral("telve di sopra"), QString(), 0);
    // One town matches, so there is no list to pick from and the proposal itself is confirmed.
    r.COMUNE_ConfermaSelezionato();
    EXPECT_EQ(f.Citta->text(), QStringLiteral("Telve di Sopra"));
}

TEST_F(SchedaCampiTest, TheBeachTabShowsTheGuestsBookingsAndTotals)
{
    // Set before the form opens, since the beach tab's visibility is checked right after opening.
    spiaggia = true;
    const std::int32_t ospite = archivio.anagrafica({{"CodiceAnagrafica", "1"}, {"RagSociale", "Rossi"}});
    // Settled in full with no deposit, so its whole 100 counts as collected. The 5 of discount
    // changes none of the totals below.
    const std::int32_t saldata = archivio.add("TabellaPrenotazioniSpiaggia", {{"NumeroPrenotazione", 1}, {"DataPrenotazione", test::giorno("10/06/2025")},
                                                                             {"Totale", 100.0}, {"TotaleAcconto", 0.0}, {"Saldato", 1},
                                                                             {"Abbuono", 5.0}, {"Riferimento", "Addebitato a 101"}});
    // Open with a deposit: 50 counts as collected and 400 - 50 = 350 is still due.
    const std::int32_t aperta = archivio.add("TabellaPrenotazioniSpiaggia", {{"NumeroPrenotazione", 2}, {"DataPrenotazione", test::giorno("20/07/2025")},
                                                                            {"Totale", 400.0}, {"TotaleAcconto", 50.0}, {"Saldato", 0}});
    for (const std::int32_t p : {saldata, aperta})
        archivio.add("TabellaAnagraficheAssociatePrenotazioniSpiaggia",
                     {{"IndicePrenotazioneAssociata", p}, {"IndiceCliente", ospite}, {"IndiceRiga", 1}, {"RagSociale", "Rossi"}});
    archivio.stato.consegne.IndiceAnagraficaDaAprire = ospite;
    F_SchedaAnagrafica &f = apri();
    ASSERT_TRUE(f.SSTab1->isTabVisible(1));
    StoricoSpiaggia &s = *f.storicoSpiaggia;
    EXPECT_EQ(s.Totale->text(), QStringLiteral("500,00 €"));
    EXPECT_EQ(s.DaIncassare->text(), QStringLiteral("350,00 €"));
    // 100 from the settled booking and 50 of deposit from the open one.
    EXPECT_EQ(s.Incassato->text(), QStringLiteral("150,00 €"));
    ASSERT_EQ(s.GrigliaSpiaggia->rows(), 3);
    // Row 0 is the heading and the newest booking comes first, so the June booking is in row 2.
    EXPECT_EQ(s.GrigliaSpiaggia->textMatrix(2, 7), QStringLiteral("Saldato"));
    EXPECT_FALSE(s.CaricaPrenotazioneSpiaggia->isEnabled());

    int aperte = 0;
    // Stands in for the booking form and counts the requests to open it.
    ctx.apriPrenotazioneSpiaggia = [&] { ++aperte; };
    s.GrigliaSpiaggia->setRow(2);
    s.GrigliaSpiaggia_Click();
    EXPECT_EQ(s.IndicePrenotazioneSpiaggia->text(), QString::number(saldata));
    EXPECT_TRUE(s.CaricaPrenotazioneSpiaggia->isEnabled());
    EXPECT_EQ(s.Abbuono->text(), QStringLiteral("5,00 €"));
    EXPECT_EQ(s.FatturatoAddebitato->text(), QStringLiteral("Addebitato a 101"));
    EXPECT_EQ(s.GrigliaAssociataPrenotazioneSpiaggia->rows(), 2);
    f.SSTab1->setCurrentIndex(1);
    fotografa(&f, QStringLiteral("scheda-anagrafica-spiaggia"));
    s.CaricaPrenotazioneSpiaggia->click();
    EXPECT_EQ(aperte, 1);
    EXPECT_EQ(archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire, saldata);
    archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = 0;

    QTest::keyClick(s.GrigliaSpiaggia, Qt::Key_Escape);
    EXPECT_FALSE(s.CaricaPrenotazioneSpiaggia->isEnabled());
    EXPECT_EQ(s.Abbuono->text(), QString());
    // Escape drops the choice, and the list of associated guests falls back to its heading row.
    EXPECT_EQ(s.GrigliaAssociataPrenotazioneSpiaggia->rows(), 1);
}

TEST_F(SchedaCampiTest, MailAndWebAddressesOpenOnlyAsMailtoAndHttp)
{
    F_SchedaAnagrafica &f = apri();
    f.Email->setText(QStringLiteral(" info@rossi.it "));
    f.Command1->click();
    f.Web->setText(QStringLiteral("www.rossi.it"));
    f.OpenUrl->click();
    f.Web->setText(QStringLiteral("file:///etc/passwd"));
    f.OpenUrl->click();
    f.Web->clear();
    f.OpenUrl->click();
    // Four clicks, two openings: the file scheme and the empty box are ignored. The blanks around
    // the mail address are trimmed, and the web address without a scheme gets http.
    ASSERT_EQ(aperti.size(), 2);
    EXPECT_EQ(aperti[0].toString(), QStringLiteral("mailto:info@rossi.it"));
    EXPECT_EQ(aperti[1].scheme(), QStringLiteral("http"));
    EXPECT_EQ(aperti[1].host(), QStringLiteral("www.rossi.it"));
}

TEST_F(SchedaCampiTest, TheHiddenImportLeavesTheLastRecordInTheForm)
{
    // A fixed-width line. Each replacement is as long as the blanks it replaces, so the later
    // positions do not shift.
    QString riga(500, u' ');
    riga.replace(11, 5, QStringLiteral("Verdi"));
    riga.replace(52, 5, QStringLiteral("Verdi"));
    riga.replace(242, 4, QStringLiteral("NULL"));
    ASSERT_TRUE(vm::core::TextFile::writeLines(QDir(archivio.stato.programma.PercorsoProgramma).filePath(QStringLiteral("sevrin.txt")),
                                               {QStringLiteral("A"), QStringLiteral("B"), riga}));
    F_SchedaAnagrafica &f = apri();
    // Called directly, as the import has no visible control to click.
    f.ImportaFile_Click();
    // Three lines are written to the file but one guest is stored: the first two lines give none.
    EXPECT_EQ(archivio.conta("TabellaAnagrafiche"), 1);
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Verdi"));
    EXPECT_EQ(f.CodiceAnagrafica->text(), QStringLiteral("1"));
    EXPECT_NE(f.indiceScheda(), 0);
    EXPECT_TRUE(f.Femmina->isChecked());
}

} // namespace

// The lookups of the document's header: the customer from the registry, the town of the address,
// the tax-number checks, the company's bank coordinates, the transport data with its destinations
// and carriers, and the weight of the goods.
#include "DocumentoFormTest.h"

#include "guests/forms/RicercaComune.h"

#include "shared/Variabili.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace vm::documents::test {
namespace {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

// Drives the document form through its header and transport controls, typing, picking, clicking
// and hovering as an operator would, and checks the boxes, the grid and the stored rows. The
// fixture seeds the archive with towns, and each test adds the guests, delivery notes, company row
// or article weights it needs before opening the form. Message boxes are scripted: an expected
// question and its answer are queued before the action that raises it. Tests that leave changes
// behind either register them or end by closing without saving, while those that end through Fine
// first check that nothing is left unsaved.
class DocumentoNew_EClienteTest : public DocumentoFormTest
{
protected:
    // Rimini and Riccione each have a postal code of their own, while Longiano and Roncofreddo
    // share 47020: one set of rows serves both the single proposal and the list of towns. They are
    // written in the constructor, so they are there before a test body opens a form.
    DocumentoNew_EClienteTest()
    {
        for (const auto &[comune, provincia, cap] : {std::tuple{"Rimini", "RN", "47921"}, std::tuple{"Riccione", "RN", "47838"},
                                                     std::tuple{"Longiano", "FC", "47020"}, std::tuple{"Roncofreddo", "FC", "47020"}})
            archivio.add("TabellaCodiciComuni", {{"Comune", QString::fromLatin1(comune)}, {"Provincia", QString::fromLatin1(provincia)},
                                                 {"Cap", QString::fromLatin1(cap)}});
    }

    // Returns the index of the new registry row, which the form is expected to show in CodCliFor.
    // The other fields are the same for every guest, so only the name, the tax number and the
    // generated code tell two guests apart. A null piva stands for a field never filled.
    std::int64_t ospite(const QString &ragSociale, const vm::db::Value &piva = QStringLiteral("01234567897"))
    {
        return archivio.add("TabellaAnagrafiche",
                            {{"RagSociale", ragSociale}, {"Indirizzo", QStringLiteral("Via Flaminia 12")}, {"Cap", QStringLiteral("47921")},
                             {"Comune", QStringLiteral("Rimini")}, {"Provincia", QStringLiteral("RN")}, {"Piva", piva},
                             {"CodiceFiscale", QStringLiteral("RSSMRA80A01H294W")},
                             {"CodiceAnagrafica", QStringLiteral("C%1").arg(++m_codici)}});
    }
    // A stored delivery note with its destination, carrier and lines (article index and quantity).
    void bolla(int numero, const char *data, const char *cliente, const char *destinazione, const char *indirizzo,
               std::initializer_list<std::pair<const char *, const char *>> righe = {}, const char *vettore = "")
    {
        // The destination town is Cesena and the carrier town Forlì on every note, whatever the
        // names passed, so tests recognise those values when the form copies them from a stored
        // document.
        archivio.add("Testate", {{"TipoDoc", QStringLiteral("Bolla")}, {"DataDoc", giorno(data)}, {"NroDoc", numero},
                                 {"RagSociale", QString::fromUtf8(cliente)}, {"BoDestRagSociale", QString::fromUtf8(destinazione)},
                                 {"BoDestIndirizzo", QString::fromUtf8(indirizzo)}, {"BoDestCitta", QStringLiteral("Cesena")},
                                 {"BoVettRagSociale", QString::fromUtf8(vettore)}, {"BoVettCitta", QStringLiteral("Forlì")}});
        int r = 0;
        // Lines are numbered from 1 in the order given. An empty article makes a line with a
        // quantity but no article behind it, as the weight test needs.
        for (const auto &[articolo, qta] : righe)
            archivio.add("Righe", {{"TipoDoc", QStringLiteral("Bolla")}, {"DataDoc", giorno(data)}, {"NroDoc", numero}, {"RigaDoc", ++r},
                                   {"CodProdotto", QString::fromLatin1(articolo)}, {"Descrizione", QStringLiteral("Merce")},
                                   {"Qta", QString::fromLatin1(qta).toDouble()}, {"PrezzoIvaInclusa", 1.0}, {"Iva", 20}});
    }
    // Types the three values that identify a document and then loads it. With unsaved changes on
    // the form the load asks about saving them, so the caller must queue that answer first.
    void carica(DocumentoNew_E &f, const QString &tipo, const QString &data, const QString &numero)
    {
        f.TipoDoc->setEditText(tipo);
        f.DataDoc->setText(data);
        f.NroDoc->setText(numero);
        f.Aggiorna_Click();
    }
    // Creates the table as well as its rows, so call it at most once in a test; a test that
    // doesn't call it runs on an archive without Articoli.
    void articoli(std::initializer_list<std::tuple<int, double, const char *>> pesi)
    {
        archivio.db.execute(QStringLiteral("CREATE TABLE Articoli (Indice INTEGER PRIMARY KEY, PesoOAltro REAL, UMPesoOAltro TEXT)"));
        for (const auto &[indice, peso, unita] : pesi)
            archivio.db.execute(QStringLiteral("INSERT INTO Articoli VALUES (?, ?, ?)"), {indice, peso, QString::fromLatin1(unita)});
    }
    // The pointer moving over a control.
    static void passaSopra(QWidget *w, QPoint punto = QPoint(3, 3))
    {
        // The event goes straight to the widget with no button held, so the hover is handled
        // before the call returns and doesn't depend on where the real pointer is.
        QMouseEvent e(QEvent::MouseMove, punto, w->mapToGlobal(punto), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }

    // Incremented before use, so the first guest of a test gets C11 and the second C12.
    int m_codici = 10;
};

// Follows one customer from the typed name to the filled header, then checks that leaving that
// name empties the header a single time.
TEST_F(DocumentoNew_EClienteTest, ACustomerPickedFromTheNameListFillsTheHeader)
{
    ospite(QStringLiteral("Alberti Gino"));
    const std::int64_t indice = ospite(QStringLiteral("Rossi Mario Viaggi e Turismo di Rossi Mario e figli"));
    ospite(QStringLiteral("Zeta srl"));
    // A stored note to the same customer, whose destination must turn up in BoDestRagSociale once
    // the customer is picked.
    bolla(1, "10/02/2025", "Rossi Mario Viaggi e Turismo di Rossi Mario e figli", "Magazzino", "Via Emilia 1");
    DocumentoNew_E &f = apri();
    // The text is set first because it fills the list the pick is made from. The list runs on from
    // "ro" without regard to case rather than filtering by it: Alberti is left out, but Zeta srl
    // is in.
    f.RagSociale->setEditText(QStringLiteral("ro"));
    // Only two of the three guests come at or after "ro", so the other six of the eight entries
    // are filling.
    EXPECT_EQ(f.RagSociale->count(), 8) << "the names from the typed text on, filled up to eight";
    EXPECT_EQ(f.RagSociale->itemText(0), QStringLiteral("Rossi Mario Viaggi e Turismo di Rossi Mario e figli"));
    EXPECT_EQ(f.RagSociale->itemText(1), QStringLiteral("Zeta srl"));
    scegli(f.RagSociale, QStringLiteral("Rossi Mario Viaggi e Turismo di Rossi Mario e figli"));
    EXPECT_EQ(f.Indirizzo->text(), QStringLiteral("Via Flaminia 12"));
    EXPECT_EQ(f.Cap->text(), QStringLiteral("47921"));
    EXPECT_EQ(f.Citta->text(), QStringLiteral("Rimini"));
    EXPECT_EQ(f.Provincia->text(), QStringLiteral("RN"));
    EXPECT_EQ(f.Piva->text(), QStringLiteral("01234567897"));
    EXPECT_EQ(f.CodFis->text(), QStringLiteral("RSSMRA80A01H294W"));
    EXPECT_EQ(f.CodCliFor->text(), QString::number(indice));
    EXPECT_EQ(f.CodiceCliente->currentText(), QStringLiteral("C12")) << "the second guest's code";
    EXPECT_EQ(f.RagSociale->toolTip(), f.RagSociale->currentText()) << "a name longer than 40 characters";
    EXPECT_TRUE(f.doc().DatiPagamentoModificati);
    EXPECT_GE(f.BoDestRagSociale->findText(QStringLiteral("Magazzino")), 0) << "the customer's destinations are listed";
    // The postal code and town were filled by the form, not typed, and must not open the town
    // proposal.
    EXPECT_TRUE(f.ricercaComune()->CittaV->isHidden());

    // The bank is typed by hand and still goes with the registry's data when the name changes, so
    // the emptying is wider than the fields the pick filled.
    f.Banca->setText(QStringLiteral("Banca di Rimini"));
    f.RagSociale->setEditText(QStringLiteral("Rossi Mario Viaggi"));
    EXPECT_TRUE(f.Indirizzo->text().isEmpty()) << "another name empties what came with the registry's customer";
    EXPECT_TRUE(f.Banca->text().isEmpty());
    EXPECT_TRUE(f.CodiceCliente->currentText().isEmpty());
    // After the first emptying the header no longer counts as the registry's: an address typed now
    // must survive further edits of the name.
    f.Indirizzo->setText(QStringLiteral("Via Nuova"));
    f.RagSociale->setEditText(QStringLiteral("Rossi Mario"));
    EXPECT_EQ(f.Indirizzo->text(), QStringLiteral("Via Nuova")) << "only once";
    chiudiSenzaSalvare(f);
}

// The header filled from the registry belongs to the document it was filled in: once another
// document is loaded, correcting its customer's name empties nothing.
TEST_F(DocumentoNew_EClienteTest, AnotherDocumentLoadedKeepsItsHeaderWhenItsNameIsCorrected)
{
    ospite(QStringLiteral("Rossi Mario"));
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("02/01/2025")}, {"NroDoc", 7},
                             {"RagSociale", QStringLiteral("Bianchi Lucca")}, {"Indirizzo", QStringLiteral("Via Roma 3")},
                             {"Banca", QStringLiteral("Banca di Rimini")}, {"BoDestRagSociale", QStringLiteral("Magazzino")}});
    // The form opens after both the guest and Fattura 7 are stored; the pick then fills a header
    // that will be abandoned for that invoice.
    DocumentoNew_E &f = apri();
    f.RagSociale->setEditText(QStringLiteral("Ros"));
    scegli(f.RagSociale, QStringLiteral("Rossi Mario"));
    ASSERT_EQ(f.Indirizzo->text(), QStringLiteral("Via Flaminia 12"));
    // The picked customer is an unsaved change, so loading Fattura 7 asks first. No drops it, and
    // the form must also forget that its header came from the registry.
    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).answer(Answer::No);
    carica(f, QStringLiteral("Fattura"), QStringLiteral("02/01/2025"), QStringLiteral("7"));
    ASSERT_EQ(f.Indirizzo->text(), QStringLiteral("Via Roma 3"));

    f.RagSociale->setEditText(QStringLiteral("Bianchi Luca"));
    EXPECT_EQ(f.Indirizzo->text(), QStringLiteral("Via Roma 3"));
    EXPECT_EQ(f.Banca->text(), QStringLiteral("Banca di Rimini"));
    EXPECT_EQ(f.BoDestRagSociale->currentText(), QStringLiteral("Magazzino"));
    // Registering over a stored document asks for confirmation. Saving proves that the fields were
    // kept in the archive too, not just on screen.
    dialogs.expectMessage(QStringLiteral("si stà aggiornando")).answer(Answer::Yes);
    f.Registra->click();
    settle();
    // Each stored row comes back as one string with its columns joined by a bar, so a list of one
    // string also proves that no second header was written.
    EXPECT_EQ(righe(QStringLiteral("SELECT RagSociale, Indirizzo, Banca, BoDestRagSociale FROM Testate")),
              QStringList{"Bianchi Luca|Via Roma 3|Banca di Rimini|Magazzino"});
}

// Saved on the way to the next document, none there: the header shown is the stored document's
// own, and correcting its customer's name empties nothing.
TEST_F(DocumentoNew_EClienteTest, AHeaderSavedOnLeavingIsTheDocumentsOwn)
{
    ospite(QStringLiteral("Rossi Mario"));
    DocumentoNew_E &f = apri();
    f.RagSociale->setEditText(QStringLiteral("Ros"));
    scegli(f.RagSociale, QStringLiteral("Rossi Mario"));
    ASSERT_EQ(f.Indirizzo->text(), QStringLiteral("Via Flaminia 12"));
    // Moving on with su raises the save question. Yes stores the header, and since no next
    // document exists the same one stays on the form.
    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).answer(Answer::Yes);
    f.su->click();
    settle();
    ASSERT_EQ(righe(QStringLiteral("SELECT RagSociale, Indirizzo FROM Testate")), QStringList{"Rossi Mario|Via Flaminia 12"});

    // Without the save this edit would empty the header, as a changed name does after a pick. Once
    // stored, the address and tax number belong to the document.
    f.RagSociale->setEditText(QStringLiteral("Rossi Maria"));
    EXPECT_EQ(f.Indirizzo->text(), QStringLiteral("Via Flaminia 12"));
    EXPECT_EQ(f.Piva->text(), QStringLiteral("01234567897"));
    dialogs.expectMessage(QStringLiteral("si stà aggiornando")).answer(Answer::Yes);
    f.Registra->click();
    settle();
    EXPECT_EQ(righe(QStringLiteral("SELECT RagSociale, Indirizzo FROM Testate")), QStringList{"Rossi Maria|Via Flaminia 12"});
}

// A null in the registry is skipped rather than copied as empty text: the tax number typed
// beforehand stays, while the town, which has a value, is filled.
TEST_F(DocumentoNew_EClienteTest, ARegistryFieldNeverFilledLeavesItsBoxAsItWas)
{
    ospite(QStringLiteral("Verdi"), vm::db::Value());
    DocumentoNew_E &f = apri();
    f.Piva->setText(QStringLiteral("99999999999"));
    f.RagSociale->setEditText(QStringLiteral("Ve"));
    scegli(f.RagSociale, QStringLiteral("Verdi"));
    EXPECT_EQ(f.Piva->text(), QStringLiteral("99999999999"));
    EXPECT_EQ(f.Citta->text(), QStringLiteral("Rimini"));
    chiudiSenzaSalvare(f);
}

TEST_F(DocumentoNew_EClienteTest, TheTownIsProposedFromTheFullPostalCodeAndConfirmedWithEnter)
{
    DocumentoNew_E &f = apri();
    guests::RicercaComune &comune = *f.ricercaComune();
    // The address is still empty here, so the mixed-case name is what makes the proposed town keep
    // its stored spelling.
    f.RagSociale->setEditText(QStringLiteral("Rossi Mario"));
    f.Cap->setFocus();
    QTest::keyClicks(f.Cap, QStringLiteral("4792"));
    EXPECT_TRUE(comune.CapV->isHidden()) << "nothing until the fifth digit";
    QTest::keyClicks(f.Cap, QStringLiteral("1"));
    ASSERT_FALSE(comune.CittaV->isHidden());
    EXPECT_EQ(comune.CittaV->text(), QStringLiteral("Rimini"));
    EXPECT_EQ(comune.ProvinciaV->text(), QStringLiteral("RN"));
    // Enter accepts the proposal while the focus is still in the postal code, fills town and
    // province together and hides the proposal.
    QTest::keyClick(f.Cap, Qt::Key_Return);
    EXPECT_EQ(f.Citta->text(), QStringLiteral("Rimini")) << "copied as stored: the name has lower-case letters";
    EXPECT_EQ(f.Provincia->text(), QStringLiteral("RN"));
    EXPECT_TRUE(comune.CapV->isHidden());
    EXPECT_EQ(f.focusWidget(), f.Citta) << "Enter in the postal code leaves the focus on the town";

    // Several towns share a code: the list, an arrow into it, Enter on a town.
    for (QLineEdit *box : {f.Cap, f.Citta, f.Provincia})
        box->clear();
    // The name keeps its lower-case letters, so the capitals expected below come from the address
    // alone.
    f.Indirizzo->setText(QStringLiteral("VIA EMILIA 3"));
    f.Cap->setFocus();
    QTest::keyClicks(f.Cap, QStringLiteral("47020"));
    ASSERT_FALSE(comune.CittaVL->isHidden());
    EXPECT_EQ(comune.CittaVL->count(), 2);
    // The first Down moves from the postal code into the list, the second, sent to the list
    // itself, goes from Longiano to Roncofreddo. Enter there fills the town and moves the focus
    // past the address, to the tax number.
    QTest::keyClick(f.Cap, Qt::Key_Down);
    QTest::keyClick(comune.CittaVL, Qt::Key_Down);
    QTest::keyClick(comune.CittaVL, Qt::Key_Return);
    EXPECT_EQ(f.Citta->text(), QStringLiteral("RONCOFREDDO")) << "the address in capitals: the town in capitals";
    EXPECT_EQ(f.Cap->text(), QStringLiteral("47020"));
    EXPECT_EQ(f.focusWidget(), f.Piva);
    chiudiSenzaSalvare(f);
}

// The switch is a stored setting rather than a state of the form, so it is checked in the archive
// and again on a form opened afterwards.
TEST_F(DocumentoNew_EClienteTest, TheTownLookupCanBeSwitchedOffForEveryOpening)
{
    DocumentoNew_E &f = apri();
    QTest::mouseClick(f.SNcomuni, Qt::LeftButton);
    EXPECT_TRUE(f.SNcomuni->font().underline());
    EXPECT_EQ(f.SNcomuni->toolTip(), QStringLiteral("FUNZIONE AIUTO DISABILITATA"));
    EXPECT_EQ(beep, 1);
    // Read through a separate Variabili object, not from the form: 1 means the help is off.
    EXPECT_EQ(shared::Variabili(stato(), errori).LeggiVariabileNumerica(QStringLiteral("Doc_SNcomuni")), 1);
    f.Citta->setFocus();
    QTest::keyClicks(f.Citta, QStringLiteral("Rimini"));
    QTest::keyClick(f.Citta, Qt::Key_Up);
    EXPECT_TRUE(f.ricercaComune()->CittaV->isHidden()) << "no key, arrow or double click proposes";
    chiudiSenzaSalvare(f);
    // A fresh opening must start with the help still off; the click then turns it back on,
    // underline and tooltip included.
    DocumentoNew_E &g = apri();
    EXPECT_TRUE(g.SNcomuni->font().underline());
    QTest::mouseClick(g.SNcomuni, Qt::LeftButton);
    EXPECT_FALSE(g.SNcomuni->font().underline());
    EXPECT_EQ(g.SNcomuni->toolTip(), QStringLiteral("FUNZIONE AIUTO ABILITATA"));
}

// Both checks only warn: the box turns pink as soon as a full-length code is wrong, the message
// comes on leaving the box, and the operator can go on.
TEST_F(DocumentoNew_EClienteTest, TheVatNumberAndTaxCodeAreCheckedWithoutHoldingTheOperator)
{
    DocumentoNew_E &f = apri();
    f.Piva->setFocus();
    QTest::keyClicks(f.Piva, QStringLiteral("0123456789"));
    EXPECT_NE(DocumentoNew_E::colore(f.Piva), DocumentoNew_E::Rosa) << "ten digits do not turn pink";
    // The eleventh digit completes the number and starts the check. By the check-digit rule
    // 0123456789 must end in 7: the odd places add up to 20, the doubled even ones to 23, and 43
    // needs 7 to reach 50. The 0 typed here is therefore wrong.
    QTest::keyClicks(f.Piva, QStringLiteral("0"));
    EXPECT_EQ(DocumentoNew_E::colore(f.Piva), DocumentoNew_E::Rosa);
    dialogs.expectMessage(QStringLiteral("Controllare Partita Iva")).buttons(Buttons::Ok).icon(Icon::Exclamation);
    esce(f.Piva);
    // An empty number is accepted: the box loses its pink and no message is queued for leaving it.
    scrivi(f.Piva, QString());
    EXPECT_NE(DocumentoNew_E::colore(f.Piva), DocumentoNew_E::Rosa) << "an edit gives the box its colour back";
    scrivi(f.CodFis, QStringLiteral("01234567897")); // a company's code goes untested
    dialogs.expectMessage(QStringLiteral("il codice fiscale dovrebbe essere lungo 16 caratteri.")).icon(Icon::Exclamation);
    // Fifteen characters: the length message comes, not the one about a wrong code.
    scrivi(f.CodFis, QStringLiteral("RSSMRA80A01H294"));
    f.CodFis->setFocus();
    // Typed at the end, X brings the code to sixteen characters. The length is now right, but X is
    // not the check character the first fifteen give, so the other message is due.
    QTest::keyClicks(f.CodFis, QStringLiteral("X"));
    EXPECT_EQ(DocumentoNew_E::colore(f.CodFis), DocumentoNew_E::Rosa);
    dialogs.expectMessage(QStringLiteral("Il codice fiscale non è corretto "));
    esce(f.CodFis);
    chiudiSenzaSalvare(f);
}

TEST_F(DocumentoNew_EClienteTest, TheCompanysBankCoordinatesArePreviewedAndEnteredWithOneClick)
{
    // Stored before the form opens, because MBanca must show the company's bank at once.
    archivio.add("Configurazioni", {{"Banca", QStringLiteral("Banca di Rimini")}, {"Cab", QStringLiteral("24200")},
                                    {"Abi", QStringLiteral("03069")}, {"Cin", QStringLiteral("X")}, {"CC", QStringLiteral("1000")},
                                    {"Iban", QStringLiteral("IT60X0306924200000000001000")}, {"Agenzia", QStringLiteral("Rimini 2")}});
    DocumentoNew_E &f = apri();
    EXPECT_EQ(f.MBanca->text(), QStringLiteral("Banca di Rimini"));
    passaSopra(f.Command7);
    ASSERT_TRUE(f.CoordinateBanca->isVisibleTo(&f)) << "the document's coordinates differ from the company's";
    EXPECT_EQ(f.Command7->text(), QStringLiteral("<"));
    // QRect::bottom() is the last row inside the rectangle, so one is added: a frame at 100 and 50
    // high has its bottom at 149, and the button must start at 150.
    EXPECT_EQ(f.CoordinateBanca->geometry().bottom() + 1, f.Command7->mapTo(&f, QPoint()).y()) << "right above the button";
    // What the click does depends on the preview: with it open the company's coordinates are
    // entered, without it the bank fields are emptied, as the second click below shows.
    f.Command7->click();
    EXPECT_FALSE(f.CoordinateBanca->isVisibleTo(&f));
    EXPECT_EQ(f.Banca->text(), QStringLiteral("Banca di Rimini"));
    EXPECT_EQ(f.NroCC->text(), QStringLiteral("1000"));
    EXPECT_EQ(f.Iban->text(), QStringLiteral("IT60X0306924200000000001000"));
    EXPECT_EQ(f.Agenzia->text(), QStringLiteral("Rimini 2"));
    EXPECT_TRUE(f.hasUnsavedChanges());
    EXPECT_EQ(f.Command7->text(), QStringLiteral("c"));

    passaSopra(f.Command7, QPoint(2, 2));
    EXPECT_FALSE(f.CoordinateBanca->isVisibleTo(&f)) << "the same coordinates: nothing to preview";
    f.Command7->click();
    EXPECT_TRUE(f.Banca->text().isEmpty()) << "a click without the preview empties the bank fields";
    EXPECT_TRUE(f.Iban->text().isEmpty());
    EXPECT_EQ(f.Command7->text(), QStringLiteral("<"));
    // The coordinates emptied again: the document shows what it was loaded with, and goes unasked.
    EXPECT_FALSE(f.hasUnsavedChanges());
    // No save question is queued: entering and then emptying the coordinates has brought the form
    // back to what it loaded.
    f.Fine->click();
    settle();
}

// With no company row there is nothing to preview even though the document has a bank of its own.
// The click explains where to configure it and still empties the typed bank.
TEST_F(DocumentoNew_EClienteTest, WithoutCompanyCoordinatesTheQuickEntrySaysWhereToSetThem)
{
    DocumentoNew_E &f = apri();
    f.Banca->setText(QStringLiteral("Altra banca"));
    passaSopra(f.Command7);
    EXPECT_FALSE(f.CoordinateBanca->isVisibleTo(&f));
    EXPECT_EQ(f.Command7->text(), QStringLiteral("c"));
    dialogs.expectMessage(QStringLiteral("immissione veloce coordinate bancarie: non configurato.\r"
                                         "      da configurare in: CONFIG -> INTESTAZIONE "))
        .buttons(Buttons::Ok)
        .icon(Icon::Information);
    f.Command7->click();
    EXPECT_TRUE(f.Banca->text().isEmpty());
    EXPECT_FALSE(f.hasUnsavedChanges()) << "the bank typed and emptied: the document as loaded";
    f.Fine->click();
    settle();
}

TEST_F(DocumentoNew_EClienteTest, TheWeightOfTheGoodsFromTheArticlesOfTheLines)
{
    // Article 8 has a weight of zero, which counts as missing. Articles 1 and 2 differ only in the
    // case of their unit, and kg and Kg are kept as two units.
    articoli({{7, 1.5, "kg"}, {8, 0, "kg"}, {1, 1, "kg"}, {2, 1, "Kg"}});
    bolla(1, "10/03/2025", "Rossi", "", "", {{"7", "2"}, {"", "1"}, {"7", "3"}});
    bolla(2, "11/03/2025", "Rossi", "", "", {{"1", "2"}, {"2", "3"}, {"8", "1"}});
    DocumentoNew_E &f = apri();
    carica(f, QStringLiteral("Bolla"), QStringLiteral("10/03/2025"), QStringLiteral("1"));
    ASSERT_EQ(f.RigheFatt->rows(), 4);
    f.ApriBolla->click();
    f.CalcolaPesoOAltro->click();
    // Article 7 weighs 1,5 kg and appears with quantities 2 and 3: 3 + 4,5 = 7,5. The line without
    // an article adds nothing and raises no warning about missing weights.
    EXPECT_EQ(f.BoPeso->text(), QStringLiteral("7,5 kg"));
    EXPECT_TRUE(f.Messaggio->text().isEmpty());
    EXPECT_EQ(f.focusWidget(), f.BoPeso);
    EXPECT_TRUE(f.hasUnsavedChanges()) << "the weight put in is the document's: leaving it asks";

    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).answer(Answer::No);
    carica(f, QStringLiteral("Bolla"), QStringLiteral("11/03/2025"), QStringLiteral("2"));
    f.ApriBolla->click();
    dialogs.expectMessage(QStringLiteral("Sono Presenti più unità di misure \rInserire il risultato come riga aggiuntiva al documento? "))
        .buttons(Buttons::YesNo)
        .answer(Answer::No);
    // Two units can't be added into one weight, so the form offers a line instead. The warning
    // comes from article 8 and is shown even when the offer is refused.
    f.CalcolaPesoOAltro->click();
    EXPECT_EQ(f.RigheFatt->rows(), 4) << "No changes nothing";
    EXPECT_EQ(f.Messaggio->text(), QStringLiteral("Attenzione! Ci sono articoli senza il peso valorizzato"));
    // Part of the message is enough to match it; the same question was expected in full above.
    dialogs.expectMessage(QStringLiteral("Sono Presenti più unità di misure")).answer(Answer::Yes);
    f.CalcolaPesoOAltro->click();
    // Yes adds two rows, a blank one at 4 and the text at 5: article 1 gives 1 × 2 = 2 kg, article
    // 2 gives 1 × 3 = 3 Kg. BoPeso stays empty because no single figure is right.
    ASSERT_EQ(f.RigheFatt->rows(), 6);
    EXPECT_TRUE(f.RigheFatt->textMatrix(4, ColDescrizione).isEmpty());
    EXPECT_EQ(f.RigheFatt->textMatrix(5, ColDescrizione), QStringLiteral("Peso: 2 kg + 3 Kg"));
    EXPECT_TRUE(f.BoPeso->text().isEmpty());
    chiudiSenzaSalvare(f);
}

// The Articoli table is not created here, so the form must treat a missing table like articles
// without weights, with both a message box and the notice on the form.
TEST_F(DocumentoNew_EClienteTest, ArticlesWithoutAnyWeightAreReported)
{
    bolla(1, "10/03/2025", "Rossi", "", "", {{"7", "2"}});
    DocumentoNew_E &f = apri();
    carica(f, QStringLiteral("Bolla"), QStringLiteral("10/03/2025"), QStringLiteral("1"));
    dialogs.expectMessage(QStringLiteral("Non è stato associato nessun peso nelle anagrafiche degli articoli presenti nel documento"))
        .buttons(Buttons::Ok);
    f.CalcolaPesoOAltro->click();
    EXPECT_EQ(f.Messaggio->text(), QStringLiteral("Attenzione! Ci sono articoli senza il peso valorizzato"))
        << "an archive without weights";
}

TEST_F(DocumentoNew_EClienteTest, TheTransportPanelsFields)
{
    DocumentoNew_E &f = apri();
    f.TipoDoc->setEditText(QStringLiteral("Bolla"));
    f.Nuovo->click();
    f.ApriBolla->click();
    EXPECT_EQ(f.BoTrasportoaMezzo->currentText(), QStringLiteral("Cedente"));
    EXPECT_FALSE(f.FrVettore->isVisibleTo(&f));
    scegli(f.BoTrasportoaMezzo, QStringLiteral("Vettore"));
    EXPECT_TRUE(f.FrVettore->isVisibleTo(&f));
    f.BoVettCitta->setText(QStringLiteral("Forlì"));
    f.BoTrasportoaMezzo->setFocus();
    // Typing the word in lower case is not the same as choosing the entry: on leaving, the box
    // goes back to Cedente and the carrier's frame is hidden.
    f.BoTrasportoaMezzo->setEditText(QStringLiteral("vettore"));
    esce(f.BoTrasportoaMezzo);
    EXPECT_EQ(f.BoTrasportoaMezzo->currentText(), QStringLiteral("Cedente"));
    EXPECT_FALSE(f.FrVettore->isVisibleTo(&f));
    EXPECT_EQ(f.BoVettCitta->text(), QStringLiteral("Forlì")) << "hidden carrier fields keep their texts";
    // Entering the empty box proposes the date, and the time box below does likewise. The expected
    // values are fixed, so they hold only under the fixture's clock.
    entra(f.BoDataTrasporto);
    EXPECT_EQ(f.BoDataTrasporto->text(), QStringLiteral("15/03/2025"));
    // 31 February doesn't exist, so the date is rejected on leaving and 15/03/2025 is shown again.
    scrivi(f.BoDataTrasporto, QStringLiteral("31/02/2026"));
    EXPECT_EQ(f.BoDataTrasporto->text(), QStringLiteral("15/03/2025"));
    entra(f.BoOraTrasporto);
    EXPECT_EQ(f.BoOraTrasporto->text(), QStringLiteral("09:05"));
    f.BoPeso->setFocus();
    // Typed key by key, since it is the keystroke of the decimal point that must come out as a
    // comma.
    QTest::keyClicks(f.BoPeso, QStringLiteral("12.5"));
    EXPECT_EQ(f.BoPeso->text(), QStringLiteral("12,5"));
    // The preset buttons replace what was typed instead of adding to it.
    f.BoCausale->setText(QStringLiteral("typed"));
    f.findChild<QPushButton *>(QStringLiteral("Command11"))->click();
    EXPECT_EQ(f.BoCausale->text(), QStringLiteral("CONTO RIPARAZIONE"));
    f.findChild<QPushButton *>(QStringLiteral("Command5"))->click();
    EXPECT_EQ(f.BoPorto->text(), QStringLiteral("Assegnato"));
    f.ChiudiBolla->click();
    f.ApriBolla->click();
    EXPECT_EQ(f.BoPeso->text(), QStringLiteral("12,5")) << "closing and opening keeps every text";
    chiudiSenzaSalvare(f);
}

TEST_F(DocumentoNew_EClienteTest, DestinationsAndCarriersComeFromTheStoredDocuments)
{
    ospite(QStringLiteral("Rossi"));
    // Magazzino is stored with two addresses and Negozio with one, which decides between asking
    // and filling at once. The third note has no carrier and must not add an entry to the
    // carriers.
    bolla(1, "10/01/2025", "Rossi", "Magazzino", "Via Emilia 1", {}, "Bartolini");
    bolla(2, "10/02/2025", "Rossi", "Magazzino", "Via Roma 9", {}, "Brt");
    bolla(3, "10/02/2025", "Rossi", "Negozio", "Corso Italia 4");
    DocumentoNew_E &f = apri();
    f.TipoDoc->setEditText(QStringLiteral("Bolla"));
    f.Nuovo->click();
    f.RagSociale->setEditText(QStringLiteral("Ro"));
    scegli(f.RagSociale, QStringLiteral("Rossi"));
    f.ApriBolla->click();
    scegli(f.BoDestRagSociale, QStringLiteral("Negozio"));
    EXPECT_EQ(f.BoDestIndirizzo->currentText(), QStringLiteral("Corso Italia 4")) << "one address: filled at once";
    EXPECT_EQ(f.BoDestCitta->text(), QStringLiteral("Cesena"));
    entra(f.BoDestRagSociale);
    scegli(f.BoDestRagSociale, QStringLiteral("Magazzino"));
    // With two addresses the form doesn't guess: it shows a prompt in the address box and empties
    // the town left over from Negozio.
    EXPECT_EQ(f.BoDestIndirizzo->currentText(), QStringLiteral("              *** EFFETTUARE SELEZIONE ***"));
    EXPECT_TRUE(f.BoDestCitta->text().isEmpty());
    entra(f.BoDestIndirizzo);
    // Choosing the address settles which stored destination is meant: the name stays and the town
    // is filled again.
    scegli(f.BoDestIndirizzo, QStringLiteral("Via Roma 9"));
    EXPECT_EQ(f.BoDestRagSociale->currentText(), QStringLiteral("Magazzino"));
    EXPECT_EQ(f.BoDestCitta->text(), QStringLiteral("Cesena"));

    // Copies the customer's own name and address from the header over the chosen destination.
    f.CaricaDest->click();
    EXPECT_EQ(f.BoDestRagSociale->currentText(), QStringLiteral("Rossi"));
    EXPECT_EQ(f.BoDestIndirizzo->currentText(), QStringLiteral("Via Flaminia 12"));
    EXPECT_EQ(f.BoDestCap->text(), QStringLiteral("47921"));
    f.c->click();
    EXPECT_TRUE(f.BoDestRagSociale->currentText().isEmpty());
    // Three notes give two names, since Magazzino is listed once.
    EXPECT_EQ(f.BoDestRagSociale->count(), 2) << "the customer's names listed again";

    scegli(f.BoTrasportoaMezzo, QStringLiteral("Vettore"));
    f.BoVettRagSociale->setEditText(QStringLiteral("b"));
    // Bartolini and Brt alone: unlike the customer names, this list is not filled up to eight.
    EXPECT_EQ(f.BoVettRagSociale->count(), 2);
    scegli(f.BoVettRagSociale, QStringLiteral("Bartolini"));
    EXPECT_EQ(f.BoVettCitta->text(), QStringLiteral("Forlì"));
    chiudiSenzaSalvare(f);
}

} // namespace
} // namespace vm::documents::test

// Numbers typed into the beach booking form's boxes, key by key as the operator types them: each
// read whole with its field's rule and stored as read and shown, or refused with a message naming
// the field and nothing written.
#include "beach/forms/PrenotazioneSpiaggiaFormTest.h"

#include "beach/RegistrazionePrenotazioneSpiaggia.h"

#include "documents/AliquoteIva.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTreeWidget>

namespace vm::beach::test {

namespace {

using ui::Answer;

const PostoPrenotazioneSpiaggia kPostoNumeri =
    postoPrenotazioneSpiaggia(QStringLiteral("01"), QStringLiteral("7"), QStringLiteral("10/07/2025"), QStringLiteral("20/07/2025"));
const QString kSenzaClientiNumeri = QStringLiteral("Attenzione non ci sono clienti associati alla prenotazione, continuare?");
const QString kAggiornandoNumeri = QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?");

// One typed text: what the box holds after the keys, and either what is stored (as the archive
// reads back, decimal comma) or the part of the refusal that names the field.
struct Digitato {
    const char *testo;
    const char *registrato; // nullptr: refused
    const char *rifiuto;    // the refusal's words, when refused
};

class NumeriDigitatiSpiaggia : public PrenotazioneSpiaggiaFormTest
{
protected:
    NumeriDigitatiSpiaggia()
    {
        auto aliquote = documents::AliquoteIva::Predefinite;
        aliquote[1] = 22;
        archivio.stato.fattura.AliquoteIva = aliquote;
        archivio.stato.configurazione.IvaSpiaggia = 22;
        ctx.apriDocumento = [] {};
    }

    // A line of the place ready in the entry row, priced from the list (11 days at 15).
    static void rigaPronta(F_PrenotazioneSpiaggia &f)
    {
        f.Listino->setFocus();
        f.Listino->setEditText(QStringLiteral("Estate"));
        f.DalAttrezzatura->setFocus();
        QTest::keyClick(f.DalAttrezzatura, Qt::Key_Return);
        QTest::keyClick(f.AlAttrezzatura, Qt::Key_Return);
        f.Codice->setFocus();
        f.Codice->setText(QStringLiteral("01"));
        QTest::keyClick(f.Codice, Qt::Key_Return);
        f.Settore->setCurrentIndex(f.Settore->findText(QStringLiteral("A")));
        f.Settore_Click();
        f.Qta->setFocus(); // "1" when it reads 0
        QCoreApplication::processEvents();
    }

    // A stored booking with one line of 100, shown in the form.
    F_PrenotazioneSpiaggia &apriSalvata()
    {
        PrenotazioneSpiaggia p;
        p.testata.numeroPrenotazione = QStringLiteral("12");
        p.testata.dataPrenotazione = QStringLiteral("15/07/2025");
        p.testata.totale = QStringLiteral("100");
        p.posti = {kPostoNumeri};
        p.righe = {rigaSpiaggia(QStringLiteral("01"), QStringLiteral("100"), 1, kPostoNumeri)};
        ClienteSpiaggia cliente;
        cliente[ClienteSpiaggia::RagSociale] = QStringLiteral("Mario Rossi");
        cliente[ClienteSpiaggia::ClienteIntestatario] = QStringLiteral("1");
        p.clienti = {cliente};
        indice = RegistrazionePrenotazioneSpiaggia(archivio.stato, errori).registra(p, giornoSpiaggia(15, 7, 2025)).indice;
        EXPECT_GT(indice, 0);
        archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = indice;
        return apri();
    }

    // The cases of a line box: the line entered with the box typed, refused or put into the grid;
    // then the booking saved, each accepted line stored as read.
    void righe(QLineEdit *F_PrenotazioneSpiaggia::*box, const char *colonna, const QList<Digitato> &casi)
    {
        consegnaPosti({kPostoNumeri});
        F_PrenotazioneSpiaggia &f = apri();
        QStringList attesi;
        for (const Digitato &c : casi) {
            SCOPED_TRACE(c.testo);
            rigaPronta(f);
            digita(f.*box, QString::fromUtf8(c.testo));
            const int prima = f.RigheArt->rows();
            if (!c.registrato)
                dialogs.expectMessage(QString::fromUtf8(c.rifiuto));
            QTest::mouseClick(f.Ins, Qt::LeftButton);
            EXPECT_EQ(f.RigheArt->rows(), prima + (c.registrato ? 1 : 0));
            if (c.registrato) {
                attesi << QString::fromUtf8(c.registrato);
                Command3(f);
            } else {
                Command3(f);
            }
        }
        dialogs.expectMessage(kSenzaClientiNumeri).answer(Answer::Yes);
        QTest::mouseClick(f.Registra, Qt::LeftButton);
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT %1 FROM TabellaMovimentiSpiaggia WHERE Tipo = 'Attrezzature' ORDER BY IndiceRiga")
                                     .arg(QString::fromLatin1(colonna))),
                  attesi);
    }

    static void Command3(F_PrenotazioneSpiaggia &f) { QTest::mouseClick(f.Command3, Qt::LeftButton); }

    std::int32_t indice = 0;
};

// The cases every kind of box meets, beside each box's own.
TEST_F(NumeriDigitatiSpiaggia, TheQuantityOfALineIsAboveZero)
{
    righe(&F_PrenotazioneSpiaggia::Qta, "Qta",
          {{"1.5", "1,5", nullptr},
           {"5-", nullptr, "«5-» nel campo Qtà non è"},
           {"1.234,50", nullptr, "«1,234,50» nel campo Qtà non è"}, // the "." typed becomes ","
           {"1e5", nullptr, "«1e5» nel campo Qtà non è un numero corretto"},
           {"-1", nullptr, "«-1» nel campo Qtà non è ammesso"},
           {"", nullptr, "Valorizzare campo Qtà"},
           {"0", nullptr, "Valorizzare campo Qtà"},
           {"abc", nullptr, "«abc» nel campo Qtà non è"},
           {"2147483648", "2147483648", nullptr}});
}

TEST_F(NumeriDigitatiSpiaggia, TheUnitPriceOfALineIsAnAmount)
{
    righe(&F_PrenotazioneSpiaggia::PrezzoUnitario, "PrezzoUnitario",
          {{"12.5", "12,5", nullptr},
           {"1.234,50", nullptr, "«1,234,50» nel campo Prezzo Un. non è"},
           {"1e5", nullptr, "«1e5» nel campo Prezzo Un. non è un numero corretto"},
           {"-1", "-1", nullptr},
           {"", "0", nullptr},
           {"abc", nullptr, "«abc» nel campo Prezzo Un. non è"},
           {"2147483648", "2147483648", nullptr}});
}

TEST_F(NumeriDigitatiSpiaggia, TheTotalOfALineIsAnAmount)
{
    righe(&F_PrenotazioneSpiaggia::Prezzo, "Avere",
          {{"12.5", "12,5", nullptr},
           {"1.234,50", nullptr, "«1,234,50» nel campo Prezzo Tot. non è"},
           {"1e5", nullptr, "«1e5» nel campo Prezzo Tot. non è un numero corretto"},
           {"-1", "-1", nullptr},
           {"", "0", nullptr},
           {"abc", nullptr, "«abc» nel campo Prezzo Tot. non è"},
           {"2147483648", "2147483648", nullptr}});
}

// The rate takes the "." -> "," key of the amounts: "10.5" is 10,5, never 105.
TEST_F(NumeriDigitatiSpiaggia, TheRateOfALineTakesItsDecimalPoint)
{
    righe(&F_PrenotazioneSpiaggia::Iva, "Iva",
          {{"10.5", "10,5", nullptr},
           {"1.234,50", nullptr, "«1,234,50» nel campo Iva non è un numero corretto: scrivere un numero da 0 a 100."},
           {"1e5", nullptr, "«1e5» nel campo Iva non è un numero corretto: scrivere un numero da 0 a 100."},
           {"100000", nullptr, "«100000» nel campo Iva non è ammesso"},
           {"-1", nullptr, "Valorizzare campo Iva"},
           {"", "0", nullptr},
           {"abc", nullptr, "«abc» nel campo Iva non è"},
           {"2147483648", nullptr, "«2147483648» nel campo Iva non è ammesso"},
           {"100", "100", nullptr}});
}

// The line's total follows its quantity and unit price while they are typed, never from a number
// half typed: on the way to "1.234,50" the unit price (whose "." is a comma) reads "1,234", then
// reads no more; the refusal proposes what the box takes by keys.
TEST_F(NumeriDigitatiSpiaggia, TheTotalOfALineIsNeverShownFromAHalfTypedPrice)
{
    consegnaPosti({kPostoNumeri});
    F_PrenotazioneSpiaggia &f = apri();
    rigaPronta(f);
    ASSERT_EQ(f.Qta->text(), QStringLiteral("1"));
    digita(f.PrezzoUnitario, QStringLiteral("1.234"));
    EXPECT_EQ(f.PrezzoUnitario->text(), QStringLiteral("1,234"));
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("1,23"));
    QTest::keyClicks(f.PrezzoUnitario, QStringLiteral(",50"));
    EXPECT_EQ(f.PrezzoUnitario->text(), QStringLiteral("1,234,50"));
    EXPECT_EQ(f.Prezzo->text(), QString()) << "no total from a price that does not read";
    dialogs.expectMessage(QStringLiteral("«1,234,50» nel campo Prezzo Un. non è un numero corretto: scrivere ad esempio 1234,50."));
    QTest::mouseClick(f.Ins, Qt::LeftButton);
    EXPECT_EQ(f.RigheArt->rows(), 1) << "no line";
    digita(f.PrezzoUnitario, QStringLiteral("1234,5"));
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("1.234,50"));
}

// The discount on lines of 100: a "." typed is ","; the box is selected on entry and shown as money
// when left; the total is the lines less the discount read; the save stores it or refuses it.
TEST_F(NumeriDigitatiSpiaggia, TheDiscountIsAnAmountShownAsMoney)
{
    struct Caso {
        const char *testo, *mostrato, *totale, *registrato; // registrato nullptr: refused at the save
    };
    F_PrenotazioneSpiaggia &f = apriSalvata();
    for (const Caso &c : {Caso{"1.5", "1,50", "98,50", "1,5|98,5"}, Caso{"10", "10,00", "90,00", "10|90"},
                          Caso{"1.234,50", "1,234,50", "100,00", nullptr}, Caso{"1e5", "1e5", "100,00", nullptr},
                          Caso{"-1", "-1,00", "101,00", "-1|101"}, Caso{"", "0,00", "100,00", "0|100"},
                          Caso{"abc", "abc", "100,00", nullptr}, Caso{"2147483648", "2.147.483.648,00", "-2.147.483.548,00",
                                                                      "2147483648|-2147483548"}}) {
        SCOPED_TRACE(c.testo);
        digita(f.Abbuono, QString::fromUtf8(c.testo));
        QTest::keyClick(f.Abbuono, Qt::Key_Tab);
        EXPECT_EQ(f.Abbuono->text(), QString::fromUtf8(c.mostrato));
        EXPECT_EQ(f.Totale->text(), QString::fromUtf8(c.totale));
        const QStringList prima = archivio.righe(QStringLiteral("SELECT Abbuono, Totale FROM TabellaPrenotazioniSpiaggia"));
        if (c.registrato)
            dialogs.expectMessage(kAggiornandoNumeri).answer(Answer::Yes);
        else
            dialogs.expectMessage(QStringLiteral("nel campo Abbuono non è"));
        QTest::mouseClick(f.Registra, Qt::LeftButton);
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Abbuono, Totale FROM TabellaPrenotazioniSpiaggia")),
                  c.registrato ? QStringList{QString::fromUtf8(c.registrato)} : prima);
    }
    // Entering the box selects its text: a new discount replaces the old one.
    f.Abbuono->setText(QStringLiteral("5,00"));
    f.NotePrenotazione->setFocus();
    f.Abbuono->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Abbuono->selectedText(), QStringLiteral("5,00"));
}

// The booking number is a whole number from 1 to 2.147.483.647; the number stored is the one read.
TEST_F(NumeriDigitatiSpiaggia, TheBookingNumberIsAWholeNumberInItsRange)
{
    consegnaPosti({kPostoNumeri});
    F_PrenotazioneSpiaggia &f = apri();
    for (const char *rifiutato : {"1.234,50", "-1", "", "0", "abc", "2147483648", "99999999999", "12abc", "1e5"}) {
        SCOPED_TRACE(rifiutato);
        digita(f.NumeroPrenotazione, QString::fromUtf8(rifiutato));
        dialogs.expectMessage(QStringLiteral("campo N.ro Prenotazione"));
        QTest::mouseClick(f.Registra, Qt::LeftButton);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniSpiaggia")), 0);
    }
    digita(f.NumeroPrenotazione, QStringLiteral("1.234"));
    dialogs.expectMessage(kSenzaClientiNumeri).answer(Answer::Yes);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NumeroPrenotazione FROM TabellaPrenotazioniSpiaggia")), QStringList{"1234"});
    EXPECT_EQ(f.NumeroPrenotazione->text(), QStringLiteral("1234"));
    digita(f.NumeroPrenotazione, QStringLiteral("100000"));
    dialogs.expectMessage(kAggiornandoNumeri).answer(Answer::Yes);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NumeroPrenotazione FROM TabellaPrenotazioniSpiaggia")), QStringList{"100000"});
}

// The amount charged to a room: refused when it is no amount, charged as read.
TEST_F(NumeriDigitatiSpiaggia, TheAmountChargedToARoomIsAnAmount)
{
    const std::int32_t camere = archivio.riga(QStringLiteral("TabellaPrenotazioni"), {{"Totale", 0.0}});
    archivio.riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", camere},
                                                       {"Tipo", QStringLiteral("PrenotazioneCamera")},
                                                       {"PrenotazioneChiusa", 0},
                                                       {"NroCamera", QStringLiteral("101")},
                                                       {"Dal", giornoSpiaggia(14, 7, 2025)},
                                                       {"Al", giornoSpiaggia(21, 7, 2025)}});
    F_PrenotazioneSpiaggia &f = apriSalvata();
    QTest::mouseClick(f.Command9, Qt::LeftButton);
    QTreeWidgetItem *camera = f.AlberoPrenotazioni->topLevelItem(0);
    ASSERT_NE(camera, nullptr);
    QTest::mouseClick(f.AlberoPrenotazioni->viewport(), Qt::LeftButton, {}, f.AlberoPrenotazioni->visualItemRect(camera).center());
    for (const char *rifiutato : {"1.234,50", "abc", "12 euro", "1,2,3"}) {
        SCOPED_TRACE(rifiutato);
        digita(f.PrezzoDaAddebitare, QString::fromUtf8(rifiutato));
        dialogs.expectMessage(QStringLiteral("nel campo Prezzo da Addebitare non è"));
        QTest::mouseClick(f.Addebita, Qt::LeftButton);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE Tipo = 'Accessori'")), 0);
    }
    digita(f.PrezzoDaAddebitare, QStringLiteral("12.5"));
    EXPECT_EQ(f.PrezzoDaAddebitare->text(), QStringLiteral("12,5"));
    dialogs.expectMessage(QStringLiteral("sicuri di voler addebitare")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Impostare la prenotazione della spiaggia come saldata?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Procedura Terminata"));
    QTest::mouseClick(f.Addebita, Qt::LeftButton);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Avere FROM TabellaMovimenti WHERE Tipo = 'Accessori'")), QStringList{"12,5"});
}

// The document's number: the panel's own refusals first, then the number read whole.
TEST_F(NumeriDigitatiSpiaggia, TheDocumentNumberIsAWholeNumberInItsRange)
{
    F_PrenotazioneSpiaggia &f = apriSalvata();
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    for (const auto &[testo, rifiuto] : {std::pair{"", "Numero non valido"}, {"abc", "Numero non valido"}, {"-1", "Numero non valido"},
                                         {"1.234,50", "nel campo N.ro non è"}, {"12abc", "nel campo N.ro non è"},
                                         {"2147483648", "nel campo N.ro non è"}, {"1e5x", "nel campo N.ro non è"}}) {
        SCOPED_TRACE(testo);
        digita(f.NewNroDoc, QString::fromUtf8(testo));
        dialogs.expectMessage(QString::fromUtf8(rifiuto));
        QTest::mouseClick(f.TrasformaIn, Qt::LeftButton);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Testate")), 0);
    }
    digita(f.NewNroDoc, QStringLiteral("1.234"));
    dialogs.expectMessage(QStringLiteral("Impostare la prenotazione della spiaggia come saldata?")).answer(Answer::No);
    QTest::mouseClick(f.TrasformaIn, Qt::LeftButton);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NroDoc FROM Testate")), QStringList{"1234"});
}

} // namespace

} // namespace vm::beach::test

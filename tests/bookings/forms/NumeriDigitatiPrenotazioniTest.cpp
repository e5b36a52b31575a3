// The numbers typed into the booking form's boxes, key by key on the shown window, then saved: each
// is stored as the number typed or refused by the box's name with nothing written, never read as
// another number.
#include "bookings/forms/OspitiFormsTestSupport.h"
#include "support/NumeroNelBox.h"

#include "bookings/RigheAccessori.h"

#include <QPushButton>
#include <QTabWidget>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;

// One text typed into a box and its single outcome. Each row sets exactly one of atteso and
// rifiuto, and the loops branch on atteso alone: when it is set the entry must be taken, when it
// is null a message containing rifiuto must appear. What atteso spells depends on the test: a
// single number, or several columns joined by "|" as the database query returns them.
struct CasoPrenotazione {
    // Never null, since the trace line appends it to a std::string; "" is the case of a box left
    // empty.
    const char *digitato;
    const char *atteso;  // the stored value, or the grid's cell; nullptr: refused
    const char *rifiuto; // a part of the refusal's message
};

// Shared steps of the number tests: a fresh form for one booked room, and a save that expects the
// one question the booking's state calls for. The tests add the typing and compare the stored
// rows.
class NumeriDigitatiPrenotazioni : public OspitiFormsTest
{
protected:
    // The room is handed over before the form opens. No guest is entered, which is why the first
    // save made through registra expects the question about guests.
    F_Prenotazione &nuova()
    {
        consegna({{"101", "01/08/2025", "04/08/2025"}});
        return attiva(apri());
    }

    // The booking saved with no guest: a new one asks about the guests, a stored one (which has
    // its empty guest row since) whether to change it.
    void registra(F_Prenotazione &f, bool esistente)
    {
        // The answer has to be queued before the save, because the question comes up while
        // Registra_Click is still running.
        if (esistente)
            dialogs.expectMessage(QStringLiteral("si stà aggiornando una prenotazione già esistente")).answer(Answer::Yes);
        else
            dialogs.expectMessage(QStringLiteral("non ci sono clienti associati alla prenotazione")).answer(Answer::Yes);
        f.Registra_Click();
    }
};

// All rows run on one form, and the accepted one comes last. Until then the bookings table must
// stay empty, so a refusal that wrote something would show at its own row.
TEST_F(NumeriDigitatiPrenotazioni, TheBookingsNumberIsAWholeNumberFromOne)
{
    F_Prenotazione &f = nuova();
    // Here the point groups thousands: "1.000" is 1000, while "12.5" is no number at all.
    // "1.234,50" does read as a number but is not whole, so its refusal is worded differently,
    // "non è ammesso". 2147483648 is one past the largest number allowed.
    const CasoPrenotazione casi[] = {
        {"1.234,50", nullptr, "«1.234,50» nel campo N.ro non è ammesso: scrivere un numero intero da 1 a 2.147.483.647."},
        {"1e5", nullptr, "«1e5» nel campo N.ro non è un numero corretto"},
        {"-1", nullptr, "«-1» nel campo N.ro non è ammesso"},
        {"", nullptr, "il campo N.ro è vuoto"},
        {"abc", nullptr, "«abc» nel campo N.ro non è un numero corretto"},
        {"2147483648", nullptr, "«2147483648» nel campo N.ro non è ammesso"},
        {"12.5", nullptr, "«12.5» nel campo N.ro non è un numero corretto"},
        {"1.000", "1000", nullptr},
    };
    // Tells registra which question to expect; it turns true with the first accepted row, when the
    // booking becomes a stored one.
    bool salvata = false;
    QString numero;
    for (const CasoPrenotazione &c : casi) {
        SCOPED_TRACE(std::string("typed: ") + c.digitato);
        vm::test::digitaNumero(f.NumeroPrenotazione, QString::fromUtf8(c.digitato));
        if (c.atteso) {
            registra(f, salvata);
            salvata = true;
            numero = QString::fromUtf8(c.atteso);
            EXPECT_TRUE(f.RegistrazioneCompletata);
            // The box held "1.000" as typed and must read "1000" after the save.
            EXPECT_EQ(f.NumeroPrenotazione->text(), numero) << "the number shown is the one stored";
        } else {
            // Only the refusal is queued, not the question about guests: the number has to be
            // turned down before that question is reached.
            dialogs.expectMessage(QString::fromUtf8(c.rifiuto)).buttons(vm::ui::Buttons::Ok);
            f.Registra_Click();
            EXPECT_FALSE(f.RegistrazioneCompletata);
            EXPECT_TRUE(f.NumeroPrenotazione->hasFocus());
        }
        // Checked after refused rows too: numero is still empty then, and so must the table be.
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NumeroPrenotazione FROM TabellaPrenotazioni")),
                  numero.isEmpty() ? QStringList() : QStringList{numero});
    }
}

// Accepted rows pile up as extras lines in one unsaved booking; the single save at the end stores
// them all, and the database is compared with the whole list.
TEST_F(NumeriDigitatiPrenotazioni, TheExtrasQuantityUnitPriceAndRate)
{
    F_Prenotazione &f = nuova();
    // The page is brought forward first, because a widget on a hidden page cannot take the focus
    // that the refused rows check.
    f.SSTab2->setCurrentIndex(1);
    // The box under test, with fixed values for the other two so that only the typed number
    // varies.
    struct Box {
        QLineEdit *box;
        const char *qta, *unitario, *iva; // the other boxes; nullptr: the one typed
        std::vector<CasoPrenotazione> casi; // atteso: "Qta|Avere|Iva" of the line stored
    };
    // Avere is quantity times unit price: quantity 12,5 at 2 gives 25, and 2147483648 at 2 gives
    // 4294967296, beyond 32 bits. An empty box is treated differently in each case: no quantity is
    // refused, no unit price is stored as 0, and no rate is stored as 0.
    const Box boxes[] = {
        {f.Qta, nullptr, "2", "10",
         {
             // A point typed is the decimal comma: "1,234,50" is no quantity, and the refusal
             // proposes what the box takes by keys.
             {"1.234,50", nullptr, "«1,234,50» nel campo Qtà non è un numero corretto: scrivere ad esempio 1234,50."},
             {"1e5", nullptr, "«1e5» nel campo Qtà non è un numero corretto"},
             {"-1", "-1|-2|10", nullptr}, // a credit line
             {"", nullptr, "Valorizzare campo Qtà"},
             {"abc", nullptr, "«abc» nel campo Qtà non è un numero corretto"},
             {"2147483648", "2147483648|4294967296|10", nullptr},
             {"12.5", "12,5|25|10", nullptr},
         }},
        {f.PrezzoUnitario, "1", nullptr, "10",
         {
             {"1.234,50", nullptr, "«1,234,50» nel campo Prezzo Unit. non è un numero corretto"},
             {"1e5", nullptr, "«1e5» nel campo Prezzo Unit. non è un numero corretto"},
             {"-1", "1|-1|10", nullptr},
             {"", "1|0|10", nullptr},
             {"abc", nullptr, "«abc» nel campo Prezzo Unit. non è un numero corretto"},
             {"2147483648", "1|2147483648|10", nullptr},
             {"12.5", "1|12,5|10", nullptr}, // never 125
         }},
        {f.Iva, "1", "5", nullptr,
         {
             // A rate from 0 to 100, as in the room price lists; the refusal proposes no amount.
             {"1.234,50", nullptr, "«1,234,50» nel campo Iva non è un numero corretto: scrivere un numero da 0 a 100."},
             {"1e5", nullptr, "«1e5» nel campo Iva non è un numero corretto: scrivere un numero da 0 a 100."},
             {"-1", nullptr, "Valorizzare campo Iva"},
             {"", "1|5|0", nullptr},
             {"abc", nullptr, "«abc» nel campo Iva non è un numero corretto"},
             {"2147483648", nullptr, "«2147483648» nel campo Iva non è ammesso"},
             {"12.5", "1|5|12,5", nullptr},
             {"100", "1|5|100", nullptr},
         }},
    };
    // Filled in the order of insertion, which the final query reproduces through IndiceRiga.
    QStringList attese;
    for (const Box &b : boxes) {
        for (const CasoPrenotazione &c : b.casi) {
            SCOPED_TRACE(b.box->objectName().toStdString() + " typed: " + c.digitato);
            // Description and companion boxes are filled again for every row, so that no row
            // depends on what the insertion or refusal before it left behind.
            f.Descrizione->setEditText(QStringLiteral("Cena"));
            // The box under test has nullptr here and is skipped; it gets its text from the keys
            // below.
            for (const auto &[box, testo] : {std::pair{f.Qta, b.qta}, std::pair{f.PrezzoUnitario, b.unitario}, std::pair{f.Iva, b.iva}})
                if (testo)
                    box->setText(QString::fromUtf8(testo));
            vm::test::digitaNumero(b.box, QString::fromUtf8(c.digitato));
            const int righe = f.RigheArt->rows();
            if (!c.atteso)
                dialogs.expectMessage(QString::fromUtf8(c.rifiuto)).buttons(vm::ui::Buttons::Ok);
            f.Ins->click();
            // A refusal must leave the grid as it was, an accepted entry adds exactly one line.
            EXPECT_EQ(f.RigheArt->rows(), c.atteso ? righe + 1 : righe);
            if (c.atteso)
                attese << QString::fromUtf8(c.atteso);
            else
                EXPECT_TRUE(b.box->hasFocus()) << "the box is handed back";
        }
    }
    // This is the booking's first save, hence false: the question expected is the one about
    // missing guests.
    registra(f, false);
    ASSERT_TRUE(f.RegistrazioneCompletata);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Qta, Avere, Iva FROM TabellaMovimenti WHERE Tipo = 'Accessori' ORDER BY IndiceRiga")),
              attese);
}

// The extra's amount follows its quantity and unit price while they are typed, never from a
// number half typed: on the way to "1.234,50" the quantity (whose "." is a comma) reads "1,234",
// then reads no more.
TEST_F(NumeriDigitatiPrenotazioni, TheExtrasAmountIsNeverShownFromAHalfTypedQuantity)
{
    F_Prenotazione &f = nuova();
    f.SSTab2->setCurrentIndex(1);
    // The price goes in first, so that every later change of the amount comes from the quantity
    // alone.
    vm::test::digitaNumero(f.PrezzoUnitario, QStringLiteral("10"));
    vm::test::digitaNumero(f.Qta, QStringLiteral("1.234"));
    EXPECT_EQ(f.Qta->text(), QStringLiteral("1,234"));
    // 1,234 times 10 is 12,34.
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("12,34"));
    // These keys are added to the text already there, making "1,234,50"; the amount must be
    // emptied, not left at 12,34.
    QTest::keyClicks(f.Qta, QStringLiteral(",50"));
    EXPECT_EQ(f.Prezzo->text(), QString()) << "no amount from a quantity that does not read";
    vm::test::digitaNumero(f.Qta, QStringLiteral("1234,5"));
    // digitaNumero replaces the unreadable text, and the amount comes back: 1234,5 times 10.
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("12.345,00"));
}

// The same scheme for the guest panel: each accepted row puts one more guest in the list, each
// refused one leaves the list alone, and one save at the end stores them together.
TEST_F(NumeriDigitatiPrenotazioni, TheGuestsArrivalNumberRoomsAndBoardPrice)
{
    F_Prenotazione &f = nuova();
    PannelloClienti &c = *f.Clienti;
    struct Box {
        QLineEdit *box;
        std::vector<CasoPrenotazione> casi; // atteso: "NroArrivo|CamereOccupate|PrezzoTrattamento" stored
    };
    // The point means different things in these boxes: "1.000" as arrival number is 1000, whereas
    // "12.5" as price is 12,5. The two whole-number boxes refuse -1, the price takes it. Emptied
    // boxes are stored as 0, the rooms box included.
    const Box boxes[] = {
        {c.NroArrivo,
         {
             {"1.234,50", nullptr, "«1.234,50» nel campo N° Arrivo non è ammesso: scrivere un numero intero da 0 a 2.147.483.647."},
             {"1e5", nullptr, "«1e5» nel campo N° Arrivo non è un numero corretto"},
             {"-1", nullptr, "«-1» nel campo N° Arrivo non è ammesso"},
             {"", "0|1|0", nullptr},
             {"abc", nullptr, "«abc» nel campo N° Arrivo non è un numero corretto"},
             {"2147483648", nullptr, "«2147483648» nel campo N° Arrivo non è ammesso"},
             {"12.5", nullptr, "«12.5» nel campo N° Arrivo non è un numero corretto"},
             {"1.000", "1000|1|0", nullptr},
         }},
        {c.CamereOccupate,
         {
             {"1.234,50", nullptr, "«1.234,50» nel campo Camere Occ. non è ammesso"},
             {"1e5", nullptr, "«1e5» nel campo Camere Occ. non è un numero corretto"},
             {"-1", nullptr, "«-1» nel campo Camere Occ. non è ammesso"},
             {"", "0|0|0", nullptr},
             {"abc", nullptr, "«abc» nel campo Camere Occ. non è un numero corretto"},
             {"2147483648", nullptr, "«2147483648» nel campo Camere Occ. non è ammesso"},
             {"2,5", nullptr, "«2,5» nel campo Camere Occ. non è ammesso"},
         }},
        {c.PrezzoTrattamento,
         {
             // A point typed is the decimal comma: "1,234,50" is no price.
             {"1.234,50", nullptr, "«1,234,50» nel campo Prezzo non è un numero corretto"},
             {"1e5", nullptr, "«1e5» nel campo Prezzo non è un numero corretto"},
             {"-1", "0|1|-1", nullptr},
             {"", "0|1|0", nullptr},
             {"abc", nullptr, "«abc» nel campo Prezzo non è un numero corretto"},
             {"2147483648", "0|1|2147483648", nullptr},
             {"12.5", "0|1|12,5", nullptr},
         }},
    };
    QStringList attese;
    // Counts refused rows as well, so every attempt has its own surname and the stored guests'
    // numbers have gaps.
    int ospite = 0;
    for (const Box &b : boxes) {
        for (const CasoPrenotazione &caso : b.casi) {
            SCOPED_TRACE(b.box->objectName().toStdString() + " typed: " + caso.digitato);
            c.Cognome->setEditText(QStringLiteral("Ospite%1").arg(++ospite));
            c.Nome->setEditText(QStringLiteral("Anna"));
            c.TipoTrattamento->setEditText(QStringLiteral("Pernottamento"));
            // The boxes not under test go back to 1 room and empty, which is stored as 0; hence
            // the "0|1|0" that the expected rows vary in one place.
            for (QLineEdit *altro : {c.NroArrivo, c.CamereOccupate, c.PrezzoTrattamento})
                if (altro != b.box)
                    altro->setText(altro == c.CamereOccupate ? QStringLiteral("1") : QString());
            vm::test::digitaNumero(b.box, QString::fromUtf8(caso.digitato));
            const int righe = c.righe().conteggio();
            if (!caso.atteso)
                dialogs.expectMessage(QString::fromUtf8(caso.rifiuto)).buttons(vm::ui::Buttons::Ok);
            c.Command4->click();
            // The count is taken from the panel's own rows before and after the insert click, so a
            // refused guest that slipped into the list fails here and not only at the save.
            EXPECT_EQ(c.righe().conteggio(), caso.atteso ? righe + 1 : righe);
            if (caso.atteso)
                attese << QString::fromUtf8(caso.atteso);
            else
                EXPECT_TRUE(b.box->hasFocus()) << "the box is handed back";
        }
    }
    f.Registra_Click(); // with guests: no question
    ASSERT_TRUE(f.RegistrazioneCompletata);
    // Refused guests add nothing to attese, so one stored by mistake would make the lists differ.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NroArrivo, CamereOccupate, PrezzoTrattamento"
                                            " FROM TabellaAnagraficheAssociatePrenotazioni ORDER BY IndiceRiga")),
              attese);
}

} // namespace

} // namespace vm::bookings::test

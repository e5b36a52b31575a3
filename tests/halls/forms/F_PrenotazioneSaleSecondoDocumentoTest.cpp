// A hall booking's document made when one is made already (the window's own, or after a change
// of what it billed): asked first, "No" writes nothing; and the window that made its document is
// left with no question.
#include "halls/forms/PrenotazioneSaleDocumentoFormTest.h"

#include "halls/forms/F_PrenotazioneSale.h"

#include <QLineEdit>

namespace vm::halls::test {

namespace {

using vm::ui::Answer;
using D = PrenotazioniSaleDiProva;

const QString kGiaFatturataSale = QStringLiteral("Attenzione, la prenotazione N° 7 è già stata fatturata con Fattura n.ro 1 del 10/03/2026."
                                             " Creare comunque il documento?");

class SecondoDocumentoSale : public PrenotazioneSaleDocumentoFormTest
{
protected:
    void SetUp() override
    {
        PrenotazioneSaleDocumentoFormTest::SetUp();
        indice = prenotate.prenotazione(7, "05/03/2026", QStringLiteral("Congressi Spa"));
        prenotate.sala(indice, QStringLiteral("SALA1"), "12/03/2026", "13/03/2026", D::ora(9), D::ora(13), 800, 20);
        prenotate.accessorio(indice, QStringLiteral("Bar"), QStringLiteral("Caffè"), 10, 15, 10, "12/03/2026");
    }
    QStringList documenti() const { return archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, Totale FROM Testate ORDER BY NroDoc")); }

    std::int32_t indice = 0;
};

// By hand: the hall 800 and the extras 15, 815 invoiced.
TEST_F(SecondoDocumentoSale, ASecondDocumentOfTheBookingIsMadeOnlyAsTheOperatorAgrees)
{
    F_PrenotazioneSale &f = apriPrenotazione(indice);
    creaDocumento(apriPannello(f));
    ASSERT_EQ(documenti(), QStringList{"Fattura|1|815"});

    dialogs.expectMessage(kGiaFatturataSale).answer(Answer::No);
    creaDocumento(apriPannello(f));
    EXPECT_EQ(documenti(), QStringList{"Fattura|1|815"});
    EXPECT_EQ(documentiAperti, 1);

    dialogs.expectMessage(kGiaFatturataSale).answer(Answer::Yes);
    creaDocumento(apriPannello(f));
    EXPECT_EQ(documenti(), (QStringList{"Fattura|1|815", "Fattura|2|815"}));
    EXPECT_EQ(documentiAperti, 2);
}

// The invoice (815,00), then a discount of 50 saved as the operator agreed (765,00, to bill): the
// next document would bill the whole booking again, so it is asked first too.
TEST_F(SecondoDocumentoSale, TheDocumentAfterAChangeOfWhatWasBilledIsAskedFirst)
{
    F_PrenotazioneSale &f = apriPrenotazione(indice);
    creaDocumento(apriPannello(f));
    ASSERT_EQ(documenti(), QStringList{"Fattura|1|815"});
    digita(f.Abbuono, QStringLiteral("50"));
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione N° 7 è già stata fatturata con Fattura n.ro 1 del 10/03/2026: le"
                                         " modifiche non saranno nel documento. Continuare?"))
        .answer(Answer::Yes);
    registra(f);
    ASSERT_EQ(prenotazione(indice).section(u'|', 0, 1), QStringLiteral("50|765"));

    dialogs.expectMessage(kGiaFatturataSale).answer(Answer::No);
    creaDocumento(apriPannello(f));
    EXPECT_EQ(documenti(), QStringList{"Fattura|1|815"});
}

// The window left after its own document asks nothing (the scripted dialogs fail on a question).
TEST_F(SecondoDocumentoSale, LeavingTheWindowAfterItsOwnDocumentAsksNothing)
{
    F_PrenotazioneSale &f = apriPrenotazione(indice);
    const QString prima = prenotazione(indice);
    creaDocumento(apriPannello(f));
    ASSERT_EQ(documenti(), QStringList{"Fattura|1|815"});
    EXPECT_FALSE(f.hasUnsavedChanges());
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    settle();
    EXPECT_FALSE(forms.isLoaded<F_PrenotazioneSale>());
    EXPECT_EQ(prenotazione(indice), prima);
}

} // namespace

} // namespace vm::halls::test

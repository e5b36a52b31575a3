// A stored row of the hall booking taken into its entry line (double-click), changed and put back
// with ">>" is its stored row still: the save edits it under its own key, and another
// workstation's change to it since the load is told, not overwritten.
#include "halls/forms/PrenotazioneSaleFormTest.h"

#include "halls/PlanningSaleRighe.h"

#include "support/UscitaElenco.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vm::halls::test {

namespace {

using vm::ui::Answer;

const QString kAggiornaRigaRimessa = QStringLiteral("si stà aggiornando una prenotazione già esistente");

// Booking 12 of Rossi: the hall SALA1 at 400, the extra "Caffè" (BAR, 10), the contact Bruno.
class RigaSalaRimessa : public PrenotazioneSaleFormTest
{
protected:
    void SetUp() override
    {
        PrenotazioneSaleFormTest::SetUp();
        indice = prenotazioni.prenotazione(12, "05/03/2026", QStringLiteral("Rossi"), QStringLiteral("Convegno"));
        sala = prenotazioni.sala(indice, QStringLiteral("SALA1"), "20/03/2026", "21/03/2026", PrenotazioniSaleDiProva::ora(9),
                                 PrenotazioniSaleDiProva::ora(18), 400);
        caffe = prenotazioni.accessorio(indice, QStringLiteral("BAR"), QStringLiteral("Caffè"), 1, 10, 10);
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimentiSale SET IndiceRiga = 1"));
        contatto = archivio.riga(QStringLiteral("TabellaRiferimentiPrenotazioneSale"),
                                 {{"IndicePrenotazioneAssociata", indice}, {"IndiceRiga", 1}, {"Contatto", QStringLiteral("Bruno")}});
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioniSale SET Totale = 410"));
        archivio.stato.consegne.IndicePrenotazioneSalaDaAprire = indice;
    }
    static void doppioClic(ui::FlexGrid &g, int colonna)
    {
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
            mouse(g, t, 1, colonna, t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
    }
    static void riscrivi(QLineEdit *box, const QString &testo)
    {
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, testo);
    }
    QStringList righe() const
    {
        return archivio.righe(QStringLiteral("SELECT Indice, Tipo, Descrizione, Qta, Avere FROM TabellaMovimentiSale ORDER BY Indice"))
               + archivio.righe(QStringLiteral("SELECT Indice, Contatto, Telefono FROM TabellaRiferimentiPrenotazioneSale ORDER BY Indice"));
    }
    void registra(F_PrenotazioneSale &f)
    {
        dialogs.expectMessage(kAggiornaRigaRimessa).answer(Answer::Yes);
        vm::test::premi(f.Registra);
    }

    PrenotazioniSaleDiProva prenotazioni{archivio};
    std::int32_t indice = 0, sala = 0, caffe = 0, contatto = 0;
};

// Each grid's row out, changed, put back: stored under its key with the change; nothing added.
TEST_F(RigaSalaRimessa, EachRowPutBackIsStoredUnderItsOwnKey)
{
    F_PrenotazioneSale &f = apri();
    doppioClic(*f.RigheArt, ColonneAccessori::Descrizione);
    ASSERT_EQ(f.Descrizione->currentText(), QStringLiteral("Caffè"));
    riscrivi(f.Qta, QStringLiteral("2"));
    riscrivi(f.Prezzo, QStringLiteral("20"));
    vm::test::premi(f.Ins);

    doppioClic(*f.GrigliaRiferimenti, ColonneRiferimenti::Contatto);
    ASSERT_EQ(f.Contatto->text(), QStringLiteral("Bruno"));
    riscrivi(f.Telefono, QStringLiteral("055 123"));
    vm::test::premi(f.InsRiferimenti);

    doppioClic(*f.Griglia, ColonneSale::CodiceTipologia);
    ASSERT_EQ(f.CodiceTipologia->currentText(), QStringLiteral("SALA1"));
    riscrivi(f.PrezzoSala, QStringLiteral("500"));
    vm::test::premi(f.InsSala);
    ASSERT_EQ(f.Griglia->rows(), 2);

    registra(f);
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("%1|PrenotazioneSala||1|500").arg(sala), QStringLiteral("%1|Accessori|Caffè|2|20").arg(caffe),
                                    QStringLiteral("%1|Bruno|055 123").arg(contatto)}));
    // 500 + 20.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioniSale")), QStringList{QStringLiteral("520")});
}

// The extra deleted at the other workstation after the load, then taken out here and put back with
// another quantity: the save is refused rather than store it again under a new key.
TEST_F(RigaSalaRimessa, ARowPutBackAfterItsDeletionElsewhereIsToldNotStoredAgain)
{
    F_PrenotazioneSale &f = apri();
    const db::Database b = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    b.execute(QStringLiteral("DELETE FROM TabellaMovimentiSale WHERE Indice = ?"), {caffe});
    doppioClic(*f.RigheArt, ColonneAccessori::Descrizione);
    riscrivi(f.Qta, QStringLiteral("3"));
    vm::test::premi(f.Ins);
    dialogs.expectMessage(kAggiornaRigaRimessa).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione N° 12 è stata modificata da un'altra postazione dopo la sua apertura:"
                                         " ricaricarla prima di registrare."));
    dialogs.expectMessage(QStringLiteral("Ricaricare la prenotazione N° 12 dall'archivio? Le modifiche non registrate andranno perse."))
        .answer(Answer::No);
    vm::test::premi(f.Registra);
    EXPECT_TRUE(archivio.righe(QStringLiteral("SELECT Indice, Qta, Avere FROM TabellaMovimentiSale WHERE Tipo = 'Accessori'")).isEmpty());
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::No);
    vm::test::premi(f.Fine);
}

} // namespace

} // namespace vm::halls::test

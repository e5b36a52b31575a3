// The charges to a room, their taking back and the deletions of the restaurant form, while another
// workstation writes to the bookings the list shows: each command works on a booking only as the
// list showed it, and a room booking invoiced in full takes a charge only after the operator's Yes.
#include "restaurant/forms/RestaurantFormTest.h"

#include "restaurant/AddebitoRistorante.h"
#include "restaurant/PrenotazioneFatturata.h"
#include "restaurant/RegistrazionePrenotazione.h"

#include "shared/RecordLetto.h"

#include "db/Database.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace vm::restaurant::test {
namespace {

using ui::Answer;
using R = RicercaPrenotazioni;

const QString kModificataEsterno = QStringLiteral("Attenzione, la prenotazione del ristorante di Esterno del 11/12 è stata modificata da"
                                                  " un'altra postazione dopo la sua apertura: ricaricarla prima di ");
const QString kRicaricaEsterno =
    QStringLiteral("Ricaricare la prenotazione del ristorante di Esterno del 11/12 dall'archivio? Le modifiche non registrate andranno perse.");

// The other workstation's "ADDEBITA" inside its write `b`: the booking loaded, then charged to the room.
AddebitoRistorante::Esito addebitataDallAltra(const db::Database &b, std::int32_t cena, std::int32_t camera, const QString &nroCamera)
{
    AddebitoRistorante::Addebito a{camera, nroCamera, giorno(11, 12, 2026), QStringLiteral("Cena"), 35.5, 10};
    a.letta = shared::RecordLetto::leggi(b, RegistrazionePrenotazione::dichiarato(), cena);
    return AddebitoRistorante::addebitaLetta(b, cena, a).esito;
}

class AddebitoElenco : public RestaurantFormTest
{
protected:
    void SetUp() override
    {
        // Room 101 in house, 200,00 stored as its total; the dinner of 11/12 for two at 35,50.
        archivio.rigaCamera(camera, QStringLiteral("101"), giorno(10, 12, 2026), giorno(12, 12, 2026), 200);
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 200 WHERE Indice = ?"), {camera});
        cena = archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Esterno"), QStringLiteral("Cena"), 2, 35.5,
                                               DateTime::fromTime(21, 0));
    }

    db::Database altra() const { return db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio); }

    // The operator picks the booking in the list, opens the charge frame and picks room `n`.
    void scegli(F_PrenotazioniRistorante &f, const QString &nome, int n = 0)
    {
        const int riga = rigaDi(f.RigheArt, nome);
        ASSERT_GT(riga, 0);
        clicca(f.RigheArt, riga);
        if (!f.CheckAddebitaConto->isChecked())
            QTest::mouseClick(f.CheckAddebitaConto, Qt::LeftButton);
        ASSERT_FALSE(f.Frame5->isHidden());
        ASSERT_GT(f.AlberoPrenotazioni->topLevelItemCount(), n);
        QTreeWidgetItem *nodo = f.AlberoPrenotazioni->topLevelItem(n);
        QTest::mouseClick(f.AlberoPrenotazioni->viewport(), Qt::LeftButton, {}, f.AlberoPrenotazioni->visualItemRect(nodo).center());
        ASSERT_TRUE(f.Addebita->isEnabled());
    }
    void premi(QPushButton *tasto)
    {
        tasto->setFocus();
        QTest::keyClick(tasto, Qt::Key_Space);
        settle();
    }

    // The restaurant's charge lines: description, day, amount, room and room booking.
    QStringList linee() const
    {
        return archivio.righe(QStringLiteral("SELECT Descrizione, Data, Avere, NroCamera, IndicePrenotazioneAssociata FROM TabellaMovimenti"
                                             " WHERE TipoAccessorio = 'Ristorante' ORDER BY Indice"));
    }
    QString totale(std::int32_t p) const
    {
        return archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni WHERE Indice = %1").arg(p)).value(0);
    }
    // The restaurant booking's charge fields: room booking, room, and whether it points at a line.
    QString addebito(std::int32_t r) const
    {
        return archivio
            .righe(QStringLiteral("SELECT IndicePrenotazioneDaAddebitare, NroCameraDaAddebitare, IndiceMovimentoCreato > 0"
                                  " FROM TabellaPrenotazioniRistorante WHERE Indice = %1")
                       .arg(r))
            .value(0);
    }

    std::int32_t camera = archivio.prenotazione(1, giorno(1, 12, 2026));
    std::int32_t cena = 0;
};

// What the other workstation does to the dinner between the list and "ADDEBITA", and the charge
// made once the list is read again.
struct CasoAddebito {
    const char *nome;
    void (*altrove)(const db::Database &b, std::int32_t cena, std::int32_t camera);
    const char *accaduto; // how the refusal tells it
    bool giornoDopo;      // the list finds the dinner on the next day
    const char *linea;    // the line charged afterwards; none: the dinner is not charged again
    const char *totale;   // the room booking's total afterwards
};

void PrintTo(const CasoAddebito &c, std::ostream *os)
{
    *os << c.nome;
}

const CasoAddebito kCasiAddebito[] = {
    // 3 × 17,75 = 53,25: the room booking 200,00 + 53,25.
    {"TrePersone",
     [](const db::Database &b, std::int32_t cena, std::int32_t) {
         b.execute(QStringLiteral("UPDATE TabellaPrenotazioniRistorante SET NroPersone = 3, Prezzo = 53.25 WHERE Indice = ?"), {cena});
     },
     "modificata", false, "Ristorazione: Cena|11/12/2026|53,25|101", "253,25"},
    // 200,00 + 35,50, for the lunch of 12/12.
    {"PranzoDelGiornoDopo",
     [](const db::Database &b, std::int32_t cena, std::int32_t) {
         b.execute(QStringLiteral("UPDATE TabellaPrenotazioniRistorante SET Data = ?, Tipo = 'Pranzo' WHERE Indice = ?"),
                   {giorno(12, 12, 2026), cena});
     },
     "modificata", true, "Ristorazione: Pranzo|12/12/2026|35,5|101", "235,5"},
    {"Cancellata",
     [](const db::Database &b, std::int32_t cena, std::int32_t) {
         b.execute(QStringLiteral("DELETE FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {cena});
     },
     "cancellata", false, nullptr, "200"},
    // Charged there to room 101: 200,00 + 35,50, once.
    {"AddebitataAltrove",
     [](const db::Database &b, std::int32_t cena, std::int32_t camera) {
         db::Transaction t(b);
         ASSERT_EQ(addebitataDallAltra(b, cena, camera, QStringLiteral("101")), AddebitoRistorante::Esito::Addebitata);
         t.commit();
     },
     "modificata", false, nullptr, "235,5"},
};

class AddebitoDopoAltraPostazione : public AddebitoElenco, public ::testing::WithParamInterface<CasoAddebito>
{
};

TEST_P(AddebitoDopoAltraPostazione, AChargeIsOfTheBookingAsTheListShowedIt)
{
    const CasoAddebito &caso = GetParam();
    F_PrenotazioniRistorante &f = apri();
    scegli(f, QStringLiteral("Esterno"));
    EXPECT_EQ(f.PrezzoDaAddebitare->text(), QStringLiteral("35,50"));

    caso.altrove(altra(), cena, camera);
    const QStringList lineePrima = linee();
    const QString totalePrima = totale(camera);
    const QString refuso = QStringLiteral("Attenzione, la prenotazione del ristorante di Esterno del 11/12 è stata ")
                           + QString::fromLatin1(caso.accaduto)
                           + QStringLiteral(" da un'altra postazione dopo la sua apertura: ricaricarla prima di addebitarla alla camera.");

    // Refused, nothing written; No keeps the entry and the frame as they are.
    dialogs.expectMessage(refuso).icon(ui::Icon::Exclamation);
    dialogs.expectMessage(kRicaricaEsterno).answer(Answer::No);
    premi(f.Addebita);
    EXPECT_EQ(linee(), lineePrima);
    EXPECT_EQ(totale(camera), totalePrima);
    EXPECT_FALSE(f.Frame5->isHidden());
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Esterno"));

    // Asked again, reloaded: the list as stored, the entry emptied, the frame closed.
    dialogs.expectMessage(refuso);
    dialogs.expectMessage(kRicaricaEsterno).answer(Answer::Yes);
    premi(f.Addebita);
    EXPECT_EQ(linee(), lineePrima);
    EXPECT_TRUE(f.Frame5->isHidden());
    EXPECT_TRUE(f.IndicePrenotazione->text().isEmpty());

    if (caso.giornoDopo)
        f.DalPiu->click();
    const int riga = rigaDi(f.RigheArt, QStringLiteral("Esterno"));
    EXPECT_EQ(riga > 0, QString::fromLatin1(caso.accaduto) != QLatin1String("cancellata"));
    if (caso.linea) {
        // The list shows what is stored: the charge is of that.
        scegli(f, QStringLiteral("Esterno"));
        premi(f.Addebita);
        EXPECT_EQ(linee(), QStringList{QString::fromUtf8(caso.linea) + u'|' + QString::number(camera)});
        EXPECT_EQ(addebito(cena), QString::number(camera) + QStringLiteral("|101|1"));
    } else if (riga > 0) {
        EXPECT_EQ(f.RigheArt->textMatrix(riga, R::CCameraAddebito), QStringLiteral("101"));
        EXPECT_EQ(linee().size(), 1);
    } else {
        EXPECT_TRUE(linee().isEmpty());
    }
    EXPECT_EQ(totale(camera), QString::fromLatin1(caso.totale));
}

INSTANTIATE_TEST_SUITE_P(AltraPostazione, AddebitoDopoAltraPostazione, ::testing::ValuesIn(kCasiAddebito),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// "Cancella Addebito" takes back the charge the entry showed: one the other workstation took back
// and made again to another room stays until the list shows it.
TEST_F(AddebitoElenco, TakingAChargeBackIsOfTheChargeTheListShowed)
{
    const std::int32_t altraCamera = archivio.prenotazione(2, giorno(1, 12, 2026));
    archivio.rigaCamera(altraCamera, QStringLiteral("102"), giorno(10, 12, 2026), giorno(12, 12, 2026), 150);
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 150 WHERE Indice = ?"), {altraCamera});
    F_PrenotazioniRistorante &f = apri();
    scegli(f, QStringLiteral("Esterno"));
    premi(f.Addebita);
    ASSERT_EQ(linee().size(), 1);
    clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Esterno")));
    ASSERT_EQ(f.NroCameraDaAddebitare->text(), QStringLiteral("101"));

    // Elsewhere: taken back, and charged to room 102.
    {
        const db::Database b = altra();
        db::Transaction t(b);
        ASSERT_FALSE(AddebitoRistorante::cancellaAddebitoLetta(b, cena,
                                                               shared::RecordLetto::leggi(b, RegistrazionePrenotazione::dichiarato(), cena)));
        ASSERT_EQ(addebitataDallAltra(b, cena, altraCamera, QStringLiteral("102")), AddebitoRistorante::Esito::Addebitata);
        t.commit();
    }
    const QString rifiuto = kModificataEsterno + QStringLiteral("cancellarne l'addebito.");
    for (const Answer ricarica : {Answer::No, Answer::Yes}) {
        dialogs.expectMessage(QStringLiteral("Attenzione, cancellare l'addebito della prenotazione selezionata?")).answer(Answer::Yes);
        dialogs.expectMessage(rifiuto);
        dialogs.expectMessage(kRicaricaEsterno).answer(ricarica);
        premi(f.Command3);
        // Room 101: 200,00 (its charge taken back elsewhere); room 102: 150,00 + 35,50.
        EXPECT_EQ(linee(), QStringList{QStringLiteral("Ristorazione: Cena|11/12/2026|35,5|102|%1").arg(altraCamera)});
        EXPECT_EQ(totale(camera), QStringLiteral("200"));
        EXPECT_EQ(totale(altraCamera), QStringLiteral("185,5"));
        EXPECT_EQ(addebito(cena), QString::number(altraCamera) + QStringLiteral("|102|1"));
    }
    // The list shows room 102: taken back from it.
    clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Esterno")));
    EXPECT_EQ(f.NroCameraDaAddebitare->text(), QStringLiteral("102"));
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare l'addebito della prenotazione selezionata?")).answer(Answer::Yes);
    premi(f.Command3);
    EXPECT_TRUE(linee().isEmpty());
    EXPECT_EQ(totale(altraCamera), QStringLiteral("150"));
    EXPECT_EQ(addebito(cena), QStringLiteral("0||0"));
}

// A deletion takes the charges of the bookings back: it deletes a booking only as the list showed
// it, and the displayed bookings all or none.
TEST_F(AddebitoElenco, DeletionsAreOfTheBookingsAsTheListShowedThem)
{
    const std::int32_t bianchi =
        archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Bianchi"), QStringLiteral("Pranzo"), 1, 20, DateTime::fromTime(13, 0));
    F_PrenotazioniRistorante &f = apri();
    scegli(f, QStringLiteral("Esterno"));
    premi(f.Addebita);
    ASSERT_EQ(totale(camera), QStringLiteral("235,5"));

    // "Elimina" of the dinner whose covers changed elsewhere since the list: it stays, with its charge.
    clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Esterno")));
    altra().execute(QStringLiteral("UPDATE TabellaPrenotazioniRistorante SET NroPersone = 3 WHERE Indice = ?"), {cena});
    for (const Answer ricarica : {Answer::No, Answer::Yes}) {
        dialogs.expectMessage(QStringLiteral("Attenzione, cancellare la prenotazione selezionata?")).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Attenzione, esistono degli addebiti associati alla prenotazione, cancellarli?"))
            .answer(Answer::Yes);
        dialogs.expectMessage(kModificataEsterno + QStringLiteral("eliminarla."));
        dialogs.expectMessage(kRicaricaEsterno).answer(ricarica);
        premi(f.Cancella);
        EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniRistorante")), 2);
        EXPECT_EQ(linee().size(), 1);
        EXPECT_EQ(totale(camera), QStringLiteral("235,5"));
        EXPECT_EQ(f.IndicePrenotazione->text().isEmpty(), ricarica == Answer::Yes);
    }

    // "Elimina Visualizzati" with Bianchi changed elsewhere since the list: none is deleted,
    // Bianchi named; after the reload, both go and the dinner's charge with them.
    altra().execute(QStringLiteral("UPDATE TabellaPrenotazioniRistorante SET Prezzo = 22 WHERE Indice = ?"), {bianchi});
    for (const Answer ricarica : {Answer::No, Answer::Yes}) {
        dialogs.expectMessage(QStringLiteral("cancellerà tutte le prenotazioni visualizzate")).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione del ristorante di Bianchi del 11/12 è stata modificata da"
                                             " un'altra postazione dopo la sua apertura: ricaricarla prima di eliminarla."));
        dialogs.expectMessage(QStringLiteral("Ricaricare la prenotazione del ristorante di Bianchi")).answer(ricarica);
        premi(f.Command5);
        EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniRistorante")), 2);
        EXPECT_EQ(linee().size(), 1);
    }
    dialogs.expectMessage(QStringLiteral("cancellerà tutte le prenotazioni visualizzate")).answer(Answer::Yes);
    premi(f.Command5);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniRistorante")), 0);
    EXPECT_TRUE(linee().isEmpty());
    EXPECT_EQ(totale(camera), QStringLiteral("200"));
}

// A room booking already invoiced in full (its 200,00, settled) takes the dinner only after the
// operator's Yes, and is then left not settled, to be billed again; a deposits' invoice closes
// nothing, and is not asked about.
struct CasoFatturata {
    const char *nome;
    bookings::test::GenereFattura genere;
    bool domanda;
};

const CasoFatturata kCasiFatturata[] = {
    {"FatturaASaldo", bookings::test::GenereFattura::Saldo, true},
    {"FatturaDegliAcconti", bookings::test::GenereFattura::Acconti, false},
};

class AddebitoFatturata : public AddebitoElenco, public ::testing::WithParamInterface<CasoFatturata>
{
};

TEST_P(AddebitoFatturata, AChargeToABookingInvoicedInFullIsAskedFirst)
{
    const CasoFatturata &caso = GetParam();
    bookings::test::fatturaDellaPrenotazione(archivio.db(), camera, 1, giorno(10, 12, 2026), 200, caso.genere);
    F_PrenotazioniRistorante &f = apri();
    scegli(f, QStringLiteral("Esterno"));
    const QString domanda = QStringLiteral("Attenzione, la prenotazione N° 1 è già stata fatturata a saldo: addebitare comunque?");
    if (caso.domanda) {
        dialogs.expectMessage(domanda).buttons(ui::Buttons::YesNo).answer(Answer::No);
        premi(f.Addebita);
        EXPECT_TRUE(linee().isEmpty());
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Saldato, Totale FROM TabellaPrenotazioni WHERE Indice = %1").arg(camera)),
                  QStringList{QStringLiteral("1|200")});
        EXPECT_EQ(addebito(cena), QStringLiteral("||"));
        EXPECT_FALSE(f.Frame5->isHidden());
        dialogs.expectMessage(domanda).answer(Answer::Yes);
    }
    premi(f.Addebita);
    // 200,00 + 35,50; settled no more once charged after its closing invoice.
    EXPECT_EQ(linee(), QStringList{QStringLiteral("Ristorazione: Cena|11/12/2026|35,5|101|%1").arg(camera)});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Saldato, Totale FROM TabellaPrenotazioni WHERE Indice = %1").arg(camera)),
              QStringList{QStringLiteral("0|235,5")});
    EXPECT_EQ(addebito(cena), QString::number(camera) + QStringLiteral("|101|1"));
}

INSTANTIATE_TEST_SUITE_P(Documenti, AddebitoFatturata, ::testing::ValuesIn(kCasiFatturata),
                         [](const auto &caso) { return std::string(caso.param.nome); });

} // namespace
} // namespace vm::restaurant::test

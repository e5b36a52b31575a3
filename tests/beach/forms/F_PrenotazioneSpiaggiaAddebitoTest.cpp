// "ADDEBITA" of the beach booking form's charge frame while another workstation writes to the
// booking: the booking is charged only as the form loaded it, its line named as the booking is
// stored, so that one charge is recognised whatever the booking's day becomes; a room booking
// invoiced in full takes the charge only after the operator's Yes.
#include "beach/forms/OperatorePrenotazioneSpiaggiaTest.h"

#include "beach/AddebitoPrenotazioneSpiaggia.h"
#include "beach/LetturaPrenotazioneSpiaggia.h"

#include "restaurant/PrenotazioneFatturata.h"

#include <functional>

namespace vm::beach::test {

namespace {

using ui::Answer;

const QString kRicaricaN12 = QStringLiteral("Ricaricare la prenotazione N° 12 dall'archivio? Le modifiche non registrate andranno perse.");
const QString kRiferimento101 = QStringLiteral("Addebitato a Camera N° 101  Dal 14/07/2025 al 21/07/2025");

QString rifiutoN12(const char *accaduto)
{
    return QStringLiteral("Attenzione, la prenotazione N° 12 è stata ") + QString::fromLatin1(accaduto)
           + QStringLiteral(" da un'altra postazione dopo la sua apertura: ricaricarla prima di addebitarla alla camera.");
}

class AddebitoSpiaggiaForm : public OperatorePrenotazioneSpiaggia
{
protected:
    AddebitoSpiaggiaForm()
    {
        // Room 101 is 100,00, the room booking's stored total; it is booking N° 1.
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET Avere = 100 WHERE IndicePrenotazioneAssociata = ?"), {camere});
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET NumeroPrenotazione = 1 WHERE Indice = ?"), {camere});
    }

    db::Database altra() const { return db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio); }

    // The other workstation opens the booking and saves it changed by `cambia`, as its form does.
    void salvataAltrove(const std::function<void(PrenotazioneSpiaggia &)> &cambia)
    {
        const db::Database b = altra();
        const LetturaPrenotazioneSpiaggia lettura(b);
        PrenotazioneSpiaggiaCaricata caricata = lettura.caricate(indice);
        caricata.valori = lettura.leggi(indice).value_or(PrenotazioneSpiaggia());
        PrenotazioneSpiaggia p = caricata.valori;
        cambia(p);
        EXPECT_EQ(RegistrazionePrenotazioneSpiaggia(archivio.stato, errori).registra(p, caricata, giornoSpiaggia(15, 7, 2025)).esito,
                  RegistrazionePrenotazioneSpiaggia::Esito::Registrata);
    }

    void premiAddebita(F_PrenotazioneSpiaggia &f)
    {
        f.Addebita->setFocus();
        QTest::keyClick(f.Addebita, Qt::Key_Space);
        settle();
    }

    // The room's beach lines: description, amount, room.
    QStringList lineeSpiaggia() const
    {
        return archivio.righe(QStringLiteral("SELECT Descrizione, Avere, NroCamera FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'"
                                             " ORDER BY Indice"));
    }
    QStringList stanza() const
    {
        return archivio.righe(QStringLiteral("SELECT Totale, Saldato FROM TabellaPrenotazioni WHERE Indice = %1").arg(camere));
    }
};

// The day changed elsewhere after the frame opened: refused, and charged once reloaded, the line
// named with the day stored. Changed again there, the line follows, and a second charge is refused.
TEST_F(AddebitoSpiaggiaForm, ABookingWhoseDayChangedElsewhereIsChargedOnceAsStored)
{
    F_PrenotazioneSpiaggia &f = apriSalvata();
    scegliCamera(f);
    salvataAltrove([](PrenotazioneSpiaggia &p) { p.testata.dataPrenotazione = QStringLiteral("16/07/2025"); });

    dialogs.expectMessage(rifiutoN12("modificata")).icon(ui::Icon::Exclamation);
    dialogs.expectMessage(kRicaricaN12).answer(Answer::Yes);
    premiAddebita(f);
    EXPECT_TRUE(lineeSpiaggia().isEmpty());
    EXPECT_EQ(testata(), QStringList{QStringLiteral("|0")});
    EXPECT_EQ(stanza(), QStringList{QStringLiteral("100|")});
    // Reloaded: the day stored, the frame filled again for it.
    EXPECT_EQ(f.DataPrenotazione->text(), QStringLiteral("16/07/2025"));
    EXPECT_FALSE(f.FrameAddebitaConto->isHidden());
    EXPECT_EQ(f.PrezzoDaAddebitare->text(), QStringLiteral("150,00"));
    EXPECT_FALSE(f.Addebita->isEnabled());

    addebita(f);
    // 100,00 + 150,00.
    EXPECT_EQ(lineeSpiaggia(), QStringList{QStringLiteral("Prenotazione N° 12 del 16/07/2025|150|101")});
    EXPECT_EQ(stanza(), QStringList{QStringLiteral("250|")});
    EXPECT_EQ(testata(), QStringList{kRiferimento101 + QStringLiteral("|0")});

    salvataAltrove([](PrenotazioneSpiaggia &p) { p.testata.dataPrenotazione = QStringLiteral("17/07/2025"); });
    scegliCamera(f);
    dialogs.expectMessage(rifiutoN12("modificata"));
    dialogs.expectMessage(kRicaricaN12).answer(Answer::Yes);
    premiAddebita(f);
    scegliCamera(f);
    dialogs.expectMessage(QStringLiteral("è già stata addebitata (") + kRiferimento101 + u')');
    premiAddebita(f);
    EXPECT_EQ(lineeSpiaggia(), QStringList{QStringLiteral("Prenotazione N° 12 del 17/07/2025|150|101")});
    EXPECT_EQ(stanza(), QStringList{QStringLiteral("250|")});
}

// What the other workstation does to the beach booking between the frame's opening and "ADDEBITA":
// refused, No leaves the form as it is; after the reload the charge is of what is stored.
class AddebitoSpiaggiaAltrove;

struct CasoSpiaggia {
    const char *nome;
    void (*altrove)(AddebitoSpiaggiaAltrove &t);
    const char *accaduto;
    const char *dopo;   // the frame's amount after the reload, charged; none: not charged again
    const char *stanza; // the room booking's total and settled mark at the end
};

void PrintTo(const CasoSpiaggia &c, std::ostream *os)
{
    *os << c.nome;
}

class AddebitoSpiaggiaAltrove : public AddebitoSpiaggiaForm, public ::testing::WithParamInterface<CasoSpiaggia>
{
public:
    using AddebitoSpiaggiaForm::altra;
    using AddebitoSpiaggiaForm::salvataAltrove;
    std::int32_t spiaggia() const { return indice; }
    // The other workstation loads the booking and charges it to room 101, as its frame does.
    void addebitataAltrove()
    {
        const db::Database b = altra();
        const auto inCasa = AddebitoPrenotazioneSpiaggia::camere(b, giornoSpiaggia(15, 7, 2025));
        ASSERT_EQ(inCasa.size(), 1);
        AddebitoPrenotazioneSpiaggia::Addebito a{indice, QStringLiteral("12"), QStringLiteral("15/07/2025"), inCasa[0], 150, false};
        a.letto = LetturaPrenotazioneSpiaggia(b).caricate(indice).letto;
        EXPECT_EQ(AddebitoPrenotazioneSpiaggia(archivio.stato, errori).addebitaLetta(a, giornoSpiaggia(15, 7, 2025)).esito,
                  AddebitoPrenotazioneSpiaggia::Esito::Addebitato);
    }
};

const CasoSpiaggia kCasiSpiaggia[] = {
    // Its line 150,00 made 200,00 there: 100,00 + 200,00 once reloaded.
    {"RigaA200",
     [](AddebitoSpiaggiaAltrove &t) {
         t.salvataAltrove([](PrenotazioneSpiaggia &p) {
             p.righe[0][RigaSpiaggia::PrezzoUnitario] = QStringLiteral("200,00");
             p.righe[0][RigaSpiaggia::Avere] = QStringLiteral("200,00");
         });
     },
     "modificata", "200,00", "300|"},
    // A deposit taken there: 100,00 + 150,00 once reloaded.
    {"AccontoPreso",
     [](AddebitoSpiaggiaAltrove &t) {
         ArchivioSpiaggia::riga(t.altra(), QStringLiteral("TabellaMovimentiSpiaggia"),
                                {{"IndicePrenotazioneAssociata", t.spiaggia()},
                                 {"Tipo", QStringLiteral("Acconto")},
                                 {"Descrizione", QStringLiteral("Acconto")},
                                 {"Dare", 50.0}});
     },
     "modificata", "150,00", "250|"},
    // Charged there to the room: once, 100,00 + 150,00.
    {"AddebitataAltrove", [](AddebitoSpiaggiaAltrove &t) { t.addebitataAltrove(); }, "modificata", nullptr, "250|"},
    {"Cancellata",
     [](AddebitoSpiaggiaAltrove &t) {
         const db::Database b = t.altra();
         for (const char *tabella : {"TabellaMovimentiSpiaggia", "TabellaAnagraficheAssociatePrenotazioniSpiaggia"})
             b.execute(QStringLiteral("DELETE FROM %1 WHERE IndicePrenotazioneAssociata = ?").arg(QLatin1String(tabella)), {t.spiaggia()});
         b.execute(QStringLiteral("DELETE FROM TabellaPrenotazioniSpiaggia WHERE Indice = ?"), {t.spiaggia()});
     },
     "cancellata", nullptr, "100|"},
};

TEST_P(AddebitoSpiaggiaAltrove, TheChargeIsOfTheBookingAsTheFormLoadedIt)
{
    const CasoSpiaggia &caso = GetParam();
    F_PrenotazioneSpiaggia &f = apriSalvata();
    scegliCamera(f);
    ASSERT_EQ(f.PrezzoDaAddebitare->text(), QStringLiteral("150,00"));
    caso.altrove(*this);
    const QStringList lineePrima = lineeSpiaggia();
    const QStringList stanzaPrima = stanza();

    dialogs.expectMessage(rifiutoN12(caso.accaduto)).icon(ui::Icon::Exclamation);
    dialogs.expectMessage(kRicaricaN12).answer(Answer::No);
    premiAddebita(f);
    EXPECT_EQ(lineeSpiaggia(), lineePrima);
    EXPECT_EQ(stanza(), stanzaPrima);
    EXPECT_EQ(f.PrezzoDaAddebitare->text(), QStringLiteral("150,00")) << "No keeps the form as it is";

    dialogs.expectMessage(rifiutoN12(caso.accaduto));
    dialogs.expectMessage(kRicaricaN12).answer(Answer::Yes);
    premiAddebita(f);
    EXPECT_EQ(lineeSpiaggia(), lineePrima);
    if (caso.dopo) {
        EXPECT_EQ(f.PrezzoDaAddebitare->text(), QString::fromLatin1(caso.dopo));
        scegliCamera(f);
        dialogs.expectMessage(domandaAddebito()).answer(Answer::Yes);
        dialogs.expectMessage(kSaldata).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Procedura Terminata"));
        premiAddebita(f);
        EXPECT_EQ(lineeSpiaggia(), QStringList{QStringLiteral("Prenotazione N° 12 del 15/07/2025|") + QString::fromLatin1(caso.dopo).chopped(3)
                                               + QStringLiteral("|101")});
        EXPECT_EQ(testata(), QStringList{kRiferimento101 + QStringLiteral("|1")});
    } else if (QLatin1String(caso.accaduto) == QLatin1String("modificata")) {
        scegliCamera(f);
        dialogs.expectMessage(QStringLiteral("è già stata addebitata (") + kRiferimento101 + u')');
        premiAddebita(f);
        EXPECT_EQ(lineeSpiaggia().size(), 1);
    }
    EXPECT_EQ(stanza(), QStringList{QString::fromLatin1(caso.stanza)});
}

INSTANTIATE_TEST_SUITE_P(AltraPostazione, AddebitoSpiaggiaAltrove, ::testing::ValuesIn(kCasiSpiaggia),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// The room booking already invoiced in full (100,00, settled): No charges nothing; Yes charges it
// and leaves it not settled, 100,00 + 150,00 to bill.
TEST_F(AddebitoSpiaggiaForm, ARoomBookingInvoicedInFullIsChargedOnlyAfterAYes)
{
    bookings::test::fatturaDellaPrenotazione(archivio.db(), camere, 1, giornoSpiaggia(14, 7, 2025), 100);
    F_PrenotazioneSpiaggia &f = apriSalvata();
    const QString domanda = QStringLiteral("Attenzione, la prenotazione N° 1 è già stata fatturata a saldo: addebitare comunque?");
    scegliCamera(f);
    dialogs.expectMessage(domandaAddebito()).answer(Answer::Yes);
    dialogs.expectMessage(kSaldata).answer(Answer::Yes);
    dialogs.expectMessage(domanda).buttons(ui::Buttons::YesNo).answer(Answer::No);
    premiAddebita(f);
    EXPECT_TRUE(lineeSpiaggia().isEmpty());
    EXPECT_EQ(stanza(), QStringList{QStringLiteral("100|1")});
    EXPECT_EQ(testata(), QStringList{QStringLiteral("|0")});

    dialogs.expectMessage(domandaAddebito()).answer(Answer::Yes);
    dialogs.expectMessage(kSaldata).answer(Answer::Yes);
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Procedura Terminata"));
    premiAddebita(f);
    EXPECT_EQ(lineeSpiaggia(), QStringList{QStringLiteral("Prenotazione N° 12 del 15/07/2025|150|101")});
    EXPECT_EQ(stanza(), QStringList{QStringLiteral("250|0")});
    EXPECT_EQ(testata(), QStringList{kRiferimento101 + QStringLiteral("|1")});
}

} // namespace

} // namespace vm::beach::test

// The guest list of a booking: how each of its columns is stored with the booking, and how the
// guest panel writes a guest into it.
#include "bookings/BookingsTestArchive.h"

#include "bookings/MappaAnagrafiche.h"
#include "bookings/RegistrazionePrenotazione.h"
#include "bookings/RigaOspite.h"

#include "shared/Conversioni.h"

namespace vm::bookings::test {

namespace {

using M = MappaAnagrafiche;

// A column's cell as typed in the list and what the save stores from it; `nullo`: NULL.
struct Colonna {
    // Position of the cell in the line's string list, which is also the field's position in
    // M::campi().
    int colonna;
    // Pasted into the SELECT that reads the value back, and used to label a failure.
    const char *campo;
    QString cella;
    QString atteso;
    // When set, only the NULL is checked and atteso is not compared.
    bool nullo = false;
};

// A text different for each column, so that a value stored in a neighbouring field fails: column 8
// has to come back as t8, and t7 there would show the shift.
QString testo(int c)
{
    return QStringLiteral("t%1").arg(c);
}

// Lists by hand the 28 columns whose kind or edge case matters, then adds the 25 plain texts by
// position, taking their field names from M::campi().
std::vector<Colonna> colonne()
{
    // Dates come back with two-digit day and month, and what is no date becomes NULL. Numbers keep
    // their leading digits, so "12 bis" gives 12, while "1.234,50" loses its thousands dot and its
    // last zero to give 1234,5. An empty price gives 0 and an empty flag gives Falso. Long texts
    // are cut at the width of their field: 230 characters of Email become 200, and 150 of
    // TipoTurismo become 100.
    std::vector<Colonna> c = {
        {2, "DataArrivo", QStringLiteral("3/8/2025"), QStringLiteral("03/08/2025")},
        {3, "DataPartenza", QStringLiteral("non è una data"), QString(), true},
        {4, "NroArrivo", QStringLiteral("12 bis"), QStringLiteral("12")},
        {5, "CodiceAnagrafica", QStringLiteral("C5"), QStringLiteral("C5")},
        {6, "RagSociale", QStringLiteral("Rossi Anna"), QStringLiteral("Rossi Anna")},
        {17, "Fax", QString(), QString()}, // an empty text stays a text
        {21, "DataDocumento", QStringLiteral("15/03/2020"), QStringLiteral("15/03/2020")},
        {22, "IndiceCliente", QStringLiteral("34"), QStringLiteral("34")},
        {23, "NroCameraCliente", QStringLiteral("101"), QStringLiteral("101")},
        {25, "DataNascita", QString(), QString(), true},
        {27, "ClienteIntestatario", QStringLiteral("1"), QStringLiteral("1")},
        {30, "PrezzoTrattamento", QStringLiteral("1.234,50"), QStringLiteral("1234,5")},
        {31, "TotalePrezzoTrattamento", QString(), QStringLiteral("0")},
        {32, "IndiceRiga", QStringLiteral("77"), QStringLiteral("1")}, // the line's place, not the cell
        {38, "Arrivato", QStringLiteral("1"), QStringLiteral("1")},
        {39, "StatoInvioTelematico", QStringLiteral("Creato il 01/08/2025 alle 10:00:00"),
         QStringLiteral("Creato il 01/08/2025 alle 10:00:00")},
        {40, "NascitaItalia", QStringLiteral("vero"), QStringLiteral("Vero")},
        {41, "NascitaEstero", QStringLiteral("-1"), QStringLiteral("Vero")},
        {42, "DocumentoItalia", QStringLiteral("Falso"), QStringLiteral("Falso")},
        {43, "DocumentoEstero", QStringLiteral("si"), QStringLiteral("Vero")},
        {44, "ResidenzaItaliana", QStringLiteral("TRUE"), QStringLiteral("Vero")},
        {45, "ResidenzaEstera", QString(), QStringLiteral("Falso")},
        {48, "OrdinamentoTipoAlloggiato", QStringLiteral("2"), QStringLiteral("2")},
        {50, "Email", QString(230, u'e'), QString(200, u'e')},
        {51, "Web", QString(210, u'w'), QString(200, u'w')},
        {52, "CamereOccupate", QStringLiteral("2 camere"), QStringLiteral("2")},
        {53, "TipoTurismo", QString(150, u'x'), QString(100, u'x')},
        {54, "MezzoDiTrasporto", QString(120, u'y'), QString(100, u'y')},
    };
    // The other texts, each as typed.
    for (int t : {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 24, 26, 28, 29, 33, 34, 35, 36, 37, 46, 47, 49})
        c.push_back({t, M::campi()[size_t(t)].nome, testo(t), testo(t)});
    return c;
}

class GrigliaOspitiTest : public BookingsRulesTest
{
};

// Fills one guest line with all the cases at once, saves it in a booking with one room, then reads
// the stored row back one field at a time.
TEST_F(GrigliaOspitiTest, EveryColumnIsStoredInItsFieldAsItsKindSays)
{
    // Sized to the full width at once, because the assignments below by position need cells that
    // already exist.
    QStringList riga(M::Colonne);
    // Deliberately wrong key and booking: the last check of the test shows that the save replaces
    // them with its own instead of storing what the line carried.
    riga[M::Indice] = QStringLiteral("999");
    riga[M::IndicePrenotazioneAssociata] = QStringLiteral("888");
    riga[M::Segno] = QStringLiteral("X");
    const std::vector<Colonna> casi = colonne();
    // 53 cases and the 3 columns set above make the full width of 56. A column added to the map
    // stops the test here until it is given a case.
    ASSERT_EQ(casi.size() + 3, size_t(M::Colonne)); // every column but the key, the booking and the mark
    for (const Colonna &c : casi)
        riga[c.colonna] = c.cella;
    // The smallest booking used here: a number, a date and one room line.
    SchedaPrenotazione s;
    s.testata.numeroPrenotazione = QStringLiteral("1");
    s.testata.dataPrenotazione = QStringLiteral("15/07/2025");
    // The cells go by position: the line's number left empty, the room, its type, arrival,
    // departure, price and VAT rate.
    s.camere.inserisci(0, {QString(), QStringLiteral("101"), QStringLiteral("DBL"), QStringLiteral("01/08/2025"),
                           QStringLiteral("05/08/2025"), QStringLiteral("400"), QStringLiteral("10")});
    // Added as a raw line and not through RigaOspite::scrivi, whose own rewriting of dates and
    // numbers would otherwise hide what the save does with the cells.
    s.anagrafiche.righe().aggiungi(riga);
    // The false means outside multi-company mode, which is why CodiceAzienda is expected to be
    // NULL below.
    const auto esito = RegistrazionePrenotazione(archivio.stato, errori, sky).registra(s, false);
    // Stops the test on a refusal, since there would be no stored row to read.
    ASSERT_EQ(esito.esito, RegistrazionePrenotazione::Esito::Registrata);

    const auto db = archivio.db();
    for (const Colonna &c : casi) {
        SCOPED_TRACE(c.campo);
        // A field name cannot be a bound parameter, so it is put into the statement's text. No
        // WHERE is needed because the save stored a single guest.
        const db::Value v = db.scalar(QStringLiteral("SELECT %1 FROM TabellaAnagraficheAssociatePrenotazioni").arg(QLatin1String(c.campo)));
        // Checked apart from the text so that an empty text and a NULL are told apart: Fax has to
        // be stored as empty, DataNascita as NULL.
        EXPECT_EQ(v.isNull(), c.nullo);
        if (!c.nullo) {
            EXPECT_EQ(v.toString(), c.atteso);
        }
    }
    // The row's own key, its booking's, the company outside multi-company mode, the cards' list.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Indice <> 999, IndicePrenotazioneAssociata, CodiceAzienda IS NULL,"
                                            " PersoneAssociate IS NULL FROM TabellaAnagraficheAssociatePrenotazioni")),
              QStringList{QStringLiteral("1|%1|1|1").arg(esito.indice)});
}

// A panel that the insert checks accept, from which the tests below change only what they are
// about. No arrival number is set and the guest is not marked as arrived, so a case that needs
// either must set it.
RigaOspite::Pannello rossiAnna()
{
    RigaOspite::Pannello p;
    p.cognome = QStringLiteral("Rossi");
    p.nome = QStringLiteral("Anna");
    p.ragSociale = QStringLiteral("Rossi Anna");
    p.codiceAnagrafica = QStringLiteral("7");
    p.indiceCliente = QStringLiteral("3");
    p.femmina = true;
    p.tipoTrattamento = QStringLiteral("Mezza Pensione");
    p.prezzoTrattamento = QStringLiteral("20,00");
    p.tipoDiAlloggiato = QStringLiteral("OSPITE SINGOLO");
    p.camereOccupate = QStringLiteral("1");
    // Typed without the leading zero on purpose: the written cell is expected as 01/08/2025.
    p.dataArrivo = QStringLiteral("1/8/2025");
    p.dataPartenza = QStringLiteral("04/08/2025");
    p.nroCameraCliente = QStringLiteral("101");
    return p;
}

// Runs the checks on a fresh copy of the good panel for each case, changed by that case alone, and
// compares the message and the field that gets the focus.
TEST(RigaOspite, TheInsertChecksRefuseInTheirOrder)
{
    struct Caso {
        const char *nome;
        // Applied to the case's own copy, so no change carries over to the next case.
        std::function<void(RigaOspite::Pannello &)> cambia;
        const char *messaggio; // "" for accepted
        // Compared only when the panel is refused.
        RigaOspite::Campo focus;
    };
    using F = RigaOspite::Campo;
    // The surname or the company name is enough, but the first name alone is not: "no name" still
    // has Anna. Dates and room matter only once the guest has arrived, so the same panel without
    // them passes while arrivato is off. 31/02/2025 does not exist and counts as no date. Leaving
    // on 01/08 after arriving on 1/8 is refused too, because the stay would have no night.
    const Caso casi[] = {
        {"no name", [](auto &p) { p.ragSociale.clear(), p.cognome.clear(); }, "Attenzione selezionare un cliente!", F::RagSociale},
        {"company only", [](auto &p) { p.cognome.clear(); }, "", F::Nessuno},
        {"no sex", [](auto &p) { p.femmina = false; }, "Attenzione selezionare il sesso del cliente!", F::Nessuno},
        {"no board", [](auto &p) { p.tipoTrattamento.clear(); }, "Attenzione selezionare il tipo di trattamento!", F::TipoTrattamento},
        {"no role", [](auto &p) { p.tipoDiAlloggiato.clear(); }, "Attenzione selezionare il tipo di alloggiato!", F::TipoDiAlloggiato},
        {"not arrived, no stay", [](auto &p) { p.dataArrivo.clear(), p.dataPartenza = QStringLiteral("x"), p.nroCameraCliente.clear(); }, "", F::Nessuno},
        {"arrived without room", [](auto &p) { p.arrivato = true, p.nroCameraCliente.clear(); },
         "Attenzione inserire correttamente le date ed il n° di camera del cliente", F::NroCameraCliente},
        {"arrived, departure no date", [](auto &p) { p.arrivato = true, p.dataPartenza = QStringLiteral("31/02/2025"); },
         "Attenzione inserire correttamente le date ed il n° di camera del cliente", F::NroCameraCliente},
        {"arrived, departing on arrival", [](auto &p) { p.arrivato = true, p.dataPartenza = QStringLiteral("01/08/2025"); },
         "Attenzione inserire correttamente le date", F::DataArrivo},
        {"arrived", [](auto &p) { p.arrivato = true; }, "", F::Nessuno},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        RigaOspite::Pannello p = rossiAnna();
        c.cambia(p);
        // Holds a refusal, or nothing when the panel is accepted; the comparison below turns
        // nothing into the empty message.
        const auto rifiuto = RigaOspite::controlla(p);
        EXPECT_EQ(rifiuto ? rifiuto->messaggio : QString(), QString::fromUtf8(c.messaggio));
        if (rifiuto) {
            EXPECT_EQ(rifiuto->focus, c.focus);
        }
    }
}

TEST(RigaOspite, AGuestIsWrittenIntoANewLineOrInPlaceOfItsOwn)
{
    RigheAnagrafiche righe;
    RigaOspite::Pannello p = rossiAnna();
    p.nroArrivo = QStringLiteral(" 012");
    p.email = QStringLiteral("anna@example.com");
    p.nascitaItalia = false;
    p.nascitaEstero = true;
    p.clienteIntestatario = true;
    // A line of -1 adds a new one, and the result is the line written. The last two arguments are
    // the total and the role's code, found again in their cells below.
    EXPECT_EQ(RigaOspite::scrivi(righe, -1, p, QStringLiteral("60"), QStringLiteral("16")), 0);
    // Reads the list by reference, so it also shows what the later writes change.
    const auto cella = [&](int r, int c) { return righe.cella(r, c); };
    EXPECT_EQ(cella(0, M::DataArrivo), QStringLiteral("01/08/2025"));
    // The typed " 012" loses its space and its leading zero.
    EXPECT_EQ(cella(0, M::NroArrivo), QStringLiteral("12"));
    EXPECT_EQ(cella(0, M::Arrivato), QStringLiteral("1")); // a number makes the guest arrived
    EXPECT_EQ(cella(0, M::RagSociale), QStringLiteral("Rossi Anna"));
    // The cell holds the plain number: "20,00" becomes 20.
    EXPECT_EQ(cella(0, M::PrezzoTrattamento), QStringLiteral("20"));
    EXPECT_EQ(cella(0, M::TotalePrezzoTrattamento), QStringLiteral("60"));
    EXPECT_EQ(cella(0, M::MaschioFemmina), QStringLiteral("Femmina"));
    EXPECT_EQ(cella(0, M::CodiceTipoDiAlloggiato), QStringLiteral("16"));
    EXPECT_EQ(cella(0, M::CapoGruppoFamiglia), QStringLiteral("Rossi Anna")); // a single guest is their own head
    EXPECT_EQ(cella(0, M::OrdinamentoTipoAlloggiato), QStringLiteral("1"));
    EXPECT_EQ(cella(0, M::CamereOccupate), QStringLiteral("1"));
    EXPECT_EQ(cella(0, M::ClienteIntestatario), QStringLiteral("1"));
    EXPECT_EQ(cella(0, M::Email), QStringLiteral("anna@example.com"));
    EXPECT_FALSE(shared::TestoVero(cella(0, M::NascitaItalia)));
    EXPECT_TRUE(shared::TestoVero(cella(0, M::NascitaEstero)));
    // Nothing here sets the residence flag, so this is the panel's default.
    EXPECT_TRUE(shared::TestoVero(cella(0, M::ResidenzaItaliana)));

    // A member: the head chosen, sorted after it, no rooms of its own; the holder moves to it.
    RigaOspite::Pannello figlio = rossiAnna();
    // The rest is copied from the same good panel, including camereOccupate at 1, which must not
    // reach this line.
    figlio.ragSociale = QStringLiteral("Rossi Luca");
    figlio.tipoDiAlloggiato = QStringLiteral("FAMILIARE");
    figlio.capoGruppoFamiglia = QString();
    figlio.camereOccupateMostrate = false;
    figlio.clienteIntestatario = true;
    // Zero counts as no arrival number: the cell stays empty and the guest is not arrived.
    figlio.nroArrivo = QStringLiteral("0");
    // Not a date, so the cell is left empty and the guest is still written.
    figlio.dataDocumento = QStringLiteral("ieri");
    EXPECT_EQ(RigaOspite::scrivi(righe, -1, figlio, QStringLiteral("60"), QString()), 1);
    EXPECT_EQ(cella(1, M::CapoGruppoFamiglia), QString());
    EXPECT_EQ(cella(1, M::OrdinamentoTipoAlloggiato), QStringLiteral("2"));
    EXPECT_EQ(cella(1, M::CamereOccupate), QString());
    EXPECT_EQ(cella(1, M::NroArrivo), QString());
    EXPECT_EQ(cella(1, M::Arrivato), QStringLiteral("0"));
    EXPECT_EQ(cella(1, M::DataDocumento), QString());
    EXPECT_EQ(cella(1, M::CodiceTipoDiAlloggiato), QString());
    EXPECT_EQ(cella(0, M::ClienteIntestatario), QString());
    EXPECT_EQ(cella(1, M::ClienteIntestatario), QStringLiteral("1"));

    // Changed in place: the key, booking, position and mark stay.
    righe.righe().setCella(0, M::Indice, QStringLiteral("41"));
    righe.righe().setCella(0, M::IndiceRiga, QStringLiteral("1"));
    righe.righe().setCella(0, M::Segno, QStringLiteral("X"));
    p.telefono = QStringLiteral("0612345");
    p.clienteIntestatario = false;
    // A line of 0 or more is overwritten, so the count below stays at 2.
    EXPECT_EQ(RigaOspite::scrivi(righe, 0, p, QStringLiteral("60"), QStringLiteral("16")), 0);
    EXPECT_EQ(righe.conteggio(), 2);
    EXPECT_EQ(cella(0, M::Telefono), QStringLiteral("0612345"));
    EXPECT_EQ(cella(0, M::Indice), QStringLiteral("41"));
    EXPECT_EQ(cella(0, M::IndiceRiga), QStringLiteral("1"));
    EXPECT_EQ(cella(0, M::Segno), QStringLiteral("X"));
    EXPECT_EQ(cella(1, M::ClienteIntestatario), QStringLiteral("1")); // untouched without the box ticked
}

} // namespace

} // namespace vm::bookings::test

// An arrival number handed to a guest before the save (proposed, or typed) is checked again inside
// the save's write: one that another workstation stored meanwhile for another guest of the year (of
// the booking's company in multi-company mode) refuses the save, naming the number and the guest,
// and nothing is written. A number the save does not give anew (the guest's own, as loaded) is not
// asked about again.
#include "bookings/BookingsTestArchive.h"

#include "bookings/LetturaPrenotazione.h"
#include "bookings/MappaAnagrafiche.h"
#include "bookings/RegistrazionePrenotazione.h"

namespace vm::bookings::test {

namespace {

using EsitoArrivo = RegistrazionePrenotazione::Esito;

class NumeriArrivoInScritturaTest : public BookingsLoadSaveTest
{
protected:
    // A booking of room 101 for August, not stored yet, with the guests given (name, arrival number).
    static SchedaPrenotazione nuovaConOspiti(std::initializer_list<std::pair<const char *, const char *>> ospiti)
    {
        SchedaPrenotazione s;
        s.testata.numeroPrenotazione = QStringLiteral("20");
        s.testata.dataPrenotazione = QStringLiteral("15/07/2025");
        s.testata.codiceAzienda = QStringLiteral("A1");
        s.camere.inserisci(0, {QString(), QStringLiteral("101"), QStringLiteral("DBL"), QStringLiteral("01/08/2025"),
                               QStringLiteral("05/08/2025"), QStringLiteral("400"), QStringLiteral("10")});
        for (const auto &[nome, numero] : ospiti)
            aggiungiOspite(s, nome, numero);
        return s;
    }
    static void aggiungiOspite(SchedaPrenotazione &s, const char *nome, const char *numero)
    {
        s.anagrafiche.aggiungiVuota();
        const int g = s.anagrafiche.conteggio() - 1;
        s.anagrafiche.righe().setCella(g, MappaAnagrafiche::RagSociale, QString::fromUtf8(nome));
        s.anagrafiche.righe().setCella(g, MappaAnagrafiche::DataArrivo, QStringLiteral("01/08/2025"));
        s.anagrafiche.righe().setCella(g, MappaAnagrafiche::NroArrivo, QString::fromLatin1(numero));
    }

    // Another workstation checks a guest in: a row of another booking, stored on its own connection.
    void altroveArrivo(int numero, const vm::DateTime &arrivo, const QString &azienda = QStringLiteral("A1"), std::int32_t prenotazione = 0)
    {
        if (prenotazione == 0)
            prenotazione = archivio.prenotazione(++m_altre, giorno(1, 7, 2025));
        const db::Database altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        ArchivioPrenotazioni::riga(altra, QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                                   {{"IndicePrenotazioneAssociata", prenotazione},
                                    {"RagSociale", QStringLiteral("Verdi Carla")},
                                    {"NroArrivo", numero},
                                    {"DataArrivo", arrivo},
                                    {"CodiceAzienda", azienda},
                                    {"IndiceRiga", 1}});
    }

    RegistrazionePrenotazione::Risultato salva(const SchedaPrenotazione &s, bool multiAzienda = false)
    {
        return RegistrazionePrenotazione(archivio.stato, errori, sky).registra(s, multiAzienda);
    }

    QStringList ospiti() const
    {
        return archivio.righe(QStringLiteral("SELECT RagSociale, NroArrivo FROM TabellaAnagraficheAssociatePrenotazioni ORDER BY Indice"));
    }

    int m_altre = 100;
};

// A new booking whose guests were given numbers before another workstation stored one of them.
TEST_F(NumeriArrivoInScritturaTest, ANumberStoredElsewhereSinceItWasHandedOutRefusesTheSave)
{
    struct Caso {
        const char *cosa;
        int numero;          // stored elsewhere meanwhile
        vm::DateTime arrivo; // its guest's arrival
        const char *azienda;
        bool multiAzienda;
        int preso;           // the number the refusal names; 0: the booking is stored
        const char *ospite;
    };
    const Caso casi[] = {
        {"the second guest's number, in the year", 11, giorno(3, 7, 2025), "A1", false, 11, "Bianchi Luca"},
        {"the first guest's, arriving later in the year", 10, giorno(30, 12, 2025), "A1", false, 10, "Rossi Anna"},
        {"of another company, in one archive", 10, giorno(3, 7, 2025), "B2", false, 10, "Rossi Anna"},
        {"of another company, in multi-company mode", 10, giorno(3, 7, 2025), "B2", true, 0, ""},
        {"of the company, in multi-company mode", 11, giorno(3, 7, 2025), "A1", true, 11, "Bianchi Luca"},
        {"in another year", 10, giorno(20, 12, 2024), "A1", false, 0, ""},
        {"a number nobody was given", 12, giorno(3, 7, 2025), "A1", false, 0, ""},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.cosa);
        for (const char *tabella : {"TabellaMovimenti", "TabellaPrenotazioni", "TabellaAnagraficheAssociatePrenotazioni"})
            archivio.db().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabella)));
        const SchedaPrenotazione s = nuovaConOspiti({{"Rossi Anna", "10"}, {"Bianchi Luca", "11"}});
        altroveArrivo(c.numero, c.arrivo, QString::fromLatin1(c.azienda));
        const QStringList prima = ospiti();

        const RegistrazionePrenotazione::Risultato esito = salva(s, c.multiAzienda);
        if (c.preso == 0) {
            EXPECT_EQ(esito.esito, EsitoArrivo::Registrata);
            EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaAnagraficheAssociatePrenotazioni")), 3);
            continue;
        }
        EXPECT_EQ(esito.esito, EsitoArrivo::NumeroUsato);
        EXPECT_EQ(esito.numeroArrivo, c.preso);
        EXPECT_EQ(esito.ospite, QString::fromUtf8(c.ospite));
        EXPECT_EQ(RegistrazionePrenotazione::messaggioNumeroUsato(esito),
                  QStringLiteral("Attenzione, il numero di arrivo %1 del cliente %2 è già utilizzato: utilizzarne uno libero")
                      .arg(c.preso)
                      .arg(QString::fromUtf8(c.ospite)));
        EXPECT_EQ(ospiti(), prima) << "nothing written";
        EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni")), 1) << "only the other booking";
    }
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

// A loaded booking: what its save gives anew is checked, what it keeps as loaded is not.
TEST_F(NumeriArrivoInScritturaTest, OnlyTheNumbersTheSaveGivesAnewAreCheckedAgain)
{
    const RegistrazionePrenotazione::Risultato primo = salva(nuovaConOspiti({{"Rossi Anna", "10"}, {"Bianchi Luca", "11"}}));
    ASSERT_EQ(primo.esito, EsitoArrivo::Registrata);
    const std::int32_t p = primo.indice;

    // Another guest holding 10 already (an older archive's double): a save that keeps Rossi Anna's
    // 10 as loaded goes through.
    SchedaPrenotazione s = lettura().carica(p);
    altroveArrivo(10, giorno(2, 7, 2025));
    s.anagrafiche.righe().setCella(1, MappaAnagrafiche::Telefono, QStringLiteral("0612345"));
    ASSERT_EQ(registra(s), EsitoArrivo::Registrata);

    // Bianchi Luca given 12, which another workstation stored meanwhile: refused.
    s = lettura().carica(p);
    s.anagrafiche.righe().setCella(1, MappaAnagrafiche::NroArrivo, QStringLiteral("12"));
    altroveArrivo(12, giorno(2, 7, 2025));
    const RegistrazionePrenotazione::Risultato rifiutato = salva(s);
    EXPECT_EQ(rifiutato.esito, EsitoArrivo::NumeroUsato);
    EXPECT_EQ(rifiutato.numeroArrivo, 12);
    EXPECT_EQ(rifiutato.ospite, QStringLiteral("Bianchi Luca"));

    // Numbers swapped within the booking: its own rows give them up in the same save.
    s = lettura().carica(p);
    s.anagrafiche.righe().setCella(0, MappaAnagrafiche::NroArrivo, QStringLiteral("11"));
    s.anagrafiche.righe().setCella(1, MappaAnagrafiche::NroArrivo, QStringLiteral("13"));
    ASSERT_EQ(registra(s), EsitoArrivo::Registrata);

    // A guest added to this booking elsewhere since the load, given 14: a new guest given 14 here is refused.
    s = lettura().carica(p);
    altroveArrivo(14, giorno(2, 8, 2025), QStringLiteral("A1"), p);
    aggiungiOspite(s, "Neri Ada", "14");
    const RegistrazionePrenotazione::Risultato doppio = salva(s);
    EXPECT_EQ(doppio.esito, EsitoArrivo::NumeroUsato);
    EXPECT_EQ(doppio.ospite, QStringLiteral("Neri Ada"));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale, NroArrivo FROM TabellaAnagraficheAssociatePrenotazioni"
                                            " WHERE IndicePrenotazioneAssociata = %1 ORDER BY Indice")
                                 .arg(p)),
              (QStringList{QStringLiteral("Rossi Anna|11"), QStringLiteral("Bianchi Luca|13"), QStringLiteral("Verdi Carla|14")}));
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

} // namespace

} // namespace vm::bookings::test

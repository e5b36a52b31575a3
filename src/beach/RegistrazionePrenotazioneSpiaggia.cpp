#include "beach/RegistrazionePrenotazioneSpiaggia.h"

#include "beach/AddebitoPrenotazioneSpiaggia.h"

#include "beach/ClientiPrenotazioneSpiaggia.h"
#include "beach/LetturaPrenotazioneSpiaggia.h"
#include "beach/PianoPrenotazioneSpiaggia.h"

#include "bookings/CampiScheda.h"
#include "bookings/NumerazionePrenotazioni.h"
#include "bookings/TestataDaRegistrare.h"
#include "core/Clock.h"
#include "db/Database.h"
#include "shared/Availability.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

namespace vm::beach {

namespace {

using bookings::CampiScheda;

bookings::NumerazionePrenotazioni numerazioneSpiaggia(const vm::db::Database &db)
{
    return bookings::NumerazionePrenotazioni(db, bookings::NumerazionePrenotazioni::Spiaggia);
}

} // namespace

QString RegistrazionePrenotazioneSpiaggia::messaggioNumeroUsato()
{
    return QStringLiteral("Il numero di prenotazione è già utilizzato: utilizzarne uno libero");
}

QString RegistrazionePrenotazioneSpiaggia::messaggioPostoImpegnato(const PostoPrenotazioneSpiaggia &p)
{
    return QStringLiteral("ATTENZIONE L'ARTICOLO SELEZIONATO E' GIA' IMPEGNATO PER IL PERIODO SCELTO") + QStringLiteral("\n(")
           + p.codice + QStringLiteral(") ") + p.descrizione + QStringLiteral(" N°") + p.numero + QStringLiteral("  (") + p.dal
           + QStringLiteral(" - ") + p.al + QStringLiteral(")\nLa prenotazione non è stata salvata.");
}

RegistrazionePrenotazioneSpiaggia::RegistrazionePrenotazioneSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

bool RegistrazionePrenotazioneSpiaggia::numeroLibero(const TestataPrenotazioneSpiaggia &t) const
{
    const auto data = CampiScheda::data(t.dataPrenotazione);
    if (!data)
        return true; // the save refuses a booking date that is no date right after
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return true;
    return m_errori.value(
        [&] { return numerazioneSpiaggia(*db).libero(CampiScheda::numero(t.indice), CampiScheda::numero(t.numeroPrenotazione), *data); },
        true);
}

bool RegistrazionePrenotazioneSpiaggia::esiste(std::int32_t indice) const
{
    if (indice <= 0)
        return false;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] {
        return db->scalar(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSpiaggia WHERE Indice = ?"), {indice}).toLong() > 0;
    });
}

std::optional<PostoPrenotazioneSpiaggia> RegistrazionePrenotazioneSpiaggia::postoImpegnato(std::int32_t indice,
                                                                             const QList<PostoPrenotazioneSpiaggia> &posti) const
{
    const shared::Availability disponibilita(m_stato, m_errori);
    for (const PostoPrenotazioneSpiaggia &p : posti) {
        const auto dal = CampiScheda::data(p.dal), al = CampiScheda::data(p.al);
        if (!dal || !al || disponibilita.ArticoloSpiaggiaOccupato(indice, p.codice, p.numero, *dal, *al))
            return p;
    }
    return std::nullopt;
}

RegistrazionePrenotazioneSpiaggia::Risultato RegistrazionePrenotazioneSpiaggia::registra(const PrenotazioneSpiaggia &p,
                                                                                        const PrenotazioneSpiaggiaCaricata &caricata,
                                                                                        const vm::DateTime &oggi)
{
    const TestataPrenotazioneSpiaggia &t = p.testata;
    const std::int32_t chiave = CampiScheda::numero(t.indice);
    const auto stagione = PostiPrenotazioneSpiaggia::Stagione::di(m_stato.configurazione.StagionaleDal,
                                                                 m_stato.configurazione.StagionaleAl, oggi.year());
    Risultato esito;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, la prenotazione non è stata salvata."),
        [&](const vm::db::Database &db) {
            esito = {};
            PrenotazioneSpiaggiaCaricata letta;
            if (chiave != 0 && !caricata.testata.letta()) {
                const LetturaPrenotazioneSpiaggia lettura(db);
                letta = lettura.caricate(chiave);
                letta.valori = lettura.leggi(chiave).value_or(PrenotazioneSpiaggia());
            }
            const PianoPrenotazioneSpiaggia piano =
                PianoPrenotazioneSpiaggia::di(db, chiave, p, letta.testata.letta() ? letta : caricata);
            if (piano.conflitto) {
                esito.esito = Esito::AltraPostazione;
                esito.indice = chiave;
                esito.conflitto = *piano.conflitto;
                return;
            }
            const auto data = CampiScheda::data(t.dataPrenotazione);
            if (data && !numerazioneSpiaggia(db).libero(chiave, CampiScheda::numero(t.numeroPrenotazione), *data)) {
                esito.esito = Esito::NumeroUsato;
                return;
            }
            if (const auto preso = postoImpegnato(chiave, p.posti)) {
                esito = {Esito::PostoImpegnato, chiave, *preso, {}};
                return;
            }
            // A booking charged to a room keeps its charge line named as it is, whatever number or date it takes.
            const QString lineaPrima = chiave != 0 ? AddebitoPrenotazioneSpiaggia::lineaAddebito(db, chiave) : QString();
            const std::int32_t indice = scriviTestata(db, chiave, t, piano.tenuteDaScrivere);
            if (!lineaPrima.isEmpty())
                AddebitoPrenotazioneSpiaggia::rinominaLinea(db, indice, lineaPrima);
            scriviPosti(db, indice, p.posti, stagione, piano);
            scriviRighe(db, indice, p.righe, piano);
            scriviClienti(db, indice, p.clienti, piano);
            // The totals other windows keep, from the rows stored now: the lines less the discount,
            // and the deposits.
            const double righe = db.scalar(QStringLiteral("SELECT COALESCE(SUM(Avere), 0) FROM TabellaMovimentiSpiaggia"
                                                          " WHERE IndicePrenotazioneAssociata = ? AND Tipo = ?"),
                                           {indice, PrenotazioneSpiaggia::TipoRiga})
                                     .toDouble();
            using bookings::TestataDaRegistrare;
            db.execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET Totale = ?, TotaleAcconto = ? WHERE Indice = ?"),
                       {TestataDaRegistrare::alCentesimo(righe - CampiScheda::importo(t.abbuono)),
                        TestataDaRegistrare::totaleAcconti(db, TestataDaRegistrare::Tabella::Spiaggia, indice), indice});
            esito = {Esito::Registrata, indice, {}, {}};
        });
    return scritto ? esito : Risultato{};
}

bool RegistrazionePrenotazioneSpiaggia::elimina(std::int32_t indice)
{
    return m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, la prenotazione non è stata cancellata."),
                          [&](const vm::db::Database &db) {
                              db.execute(QStringLiteral("DELETE FROM TabellaPrenotazioniSpiaggia WHERE Indice = ?"), {indice});
                              db.execute(QStringLiteral("DELETE FROM TabellaMovimentiSpiaggia WHERE IndicePrenotazioneAssociata = ?"),
                                         {indice});
                              db.execute(QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioniSpiaggia"
                                                        " WHERE IndicePrenotazioneAssociata = ?"),
                                         {indice});
                          });
}

std::int32_t RegistrazionePrenotazioneSpiaggia::scriviTestata(const vm::db::Database &db, std::int32_t chiave,
                                                              const TestataPrenotazioneSpiaggia &t, const QStringList &tenute) const
{
    vm::db::Recordset h = bookings::TestataDaRegistrare::apri(db, bookings::TestataDaRegistrare::Tabella::Spiaggia, chiave);
    const auto indice = std::int32_t(h.value(QStringLiteral("Indice")).toLong());
    h.setValue(QStringLiteral("NumeroPrenotazione"), CampiScheda::numero(t.numeroPrenotazione));
    h.setValue(QStringLiteral("DataPrenotazione"), CampiScheda::dataONull(t.dataPrenotazione));
    h.setValue(QStringLiteral("Stato"), t.stato.left(50));
    h.setValue(QStringLiteral("Abbuono"), CampiScheda::importo(t.abbuono));
    h.setValue(QStringLiteral("NotePrenotazione"), t.notePrenotazione);
    for (const QString &colonna : tenute)
        h.setValue(colonna, PianoPrenotazioneSpiaggia::valoreTenuto(t, colonna));
    h.update();
    return indice;
}

void RegistrazionePrenotazioneSpiaggia::scriviPosti(const vm::db::Database &db, std::int32_t indice,
                                                    const QList<PostoPrenotazioneSpiaggia> &posti,
                                                    const PostiPrenotazioneSpiaggia::Stagione &stagione,
                                                    const PianoPrenotazioneSpiaggia &piano) const
{
    shared::RigheDaRegistrare::esegui(
        db, QStringLiteral("TabellaMovimentiSpiaggia"), piano.posti, piano.postiCaricati,
        [&](vm::db::Recordset &m, int k, const shared::RigheDaRegistrare::Riga *) {
            const PostoPrenotazioneSpiaggia &p = posti[k];
            const auto dal = CampiScheda::data(p.dal), al = CampiScheda::data(p.al);
            const auto flag = dal && al ? PostiPrenotazioneSpiaggia::flag(*dal, *al, stagione) : PostiPrenotazioneSpiaggia::Flag{};
            m.setValue(QStringLiteral("IndicePrenotazioneAssociata"), indice);
            m.setValue(QStringLiteral("Tipo"), PrenotazioneSpiaggia::TipoPosto);
            m.setValue(QStringLiteral("IndiceRiga"), k + 1);
            m.setValue(QStringLiteral("CodiceArticolo"), p.codice.left(50));
            m.setValue(QStringLiteral("Descrizione"), p.descrizione);
            m.setValue(QStringLiteral("Numero"), p.numero.left(50));
            m.setValue(QStringLiteral("Dal"), CampiScheda::dataONull(p.dal));
            m.setValue(QStringLiteral("Al"), CampiScheda::dataONull(p.al));
            m.setValue(QStringLiteral("Giornaliero"), flag.giornaliero);
            m.setValue(QStringLiteral("Periodo"), flag.periodo);
            m.setValue(QStringLiteral("Stagionale"), flag.stagionale);
        });
}

void RegistrazionePrenotazioneSpiaggia::scriviRighe(const vm::db::Database &db, std::int32_t indice, const QList<RigaSpiaggia> &righe,
                                                    const PianoPrenotazioneSpiaggia &piano) const
{
    shared::RigheDaRegistrare::esegui(
        db, QStringLiteral("TabellaMovimentiSpiaggia"), piano.righe, piano.righeCaricate,
        [&](vm::db::Recordset &m, int r, const shared::RigheDaRegistrare::Riga *) {
            using R = RigaSpiaggia;
            const RigaSpiaggia &riga = righe[r];
            m.setValue(QStringLiteral("IndicePrenotazioneAssociata"), indice);
            m.setValue(QStringLiteral("IndiceRiga"), r + 1);
            m.setValue(QStringLiteral("Tipo"), PrenotazioneSpiaggia::TipoRiga);
            m.setValue(QStringLiteral("Dal"), CampiScheda::dataONull(riga[R::Dal]));
            m.setValue(QStringLiteral("Al"), CampiScheda::dataONull(riga[R::Al]));
            m.setValue(QStringLiteral("Listino"), riga[R::Listino].left(50));
            m.setValue(QStringLiteral("CodiceArticolo"), riga[R::CodiceArticolo].left(50));
            m.setValue(QStringLiteral("Descrizione"), riga[R::Descrizione]);
            m.setValue(QStringLiteral("Settore"), riga[R::Settore].left(50));
            m.setValue(QStringLiteral("Qta"), CampiScheda::importo(riga[R::Qta]));
            m.setValue(QStringLiteral("PrezzoUnitario"), CampiScheda::importo(riga[R::PrezzoUnitario]));
            m.setValue(QStringLiteral("Avere"), CampiScheda::importo(riga[R::Avere]));
            m.setValue(QStringLiteral("Iva"), CampiScheda::importo(riga[R::Iva]));
            m.setValue(QStringLiteral("CodiceArticoloRiferimento"), riga[R::CodiceArticoloRiferimento].left(50));
            m.setValue(QStringLiteral("NumeroArticoloRiferimento"), riga[R::NumeroArticoloRiferimento].left(50));
            m.setValue(QStringLiteral("DalRiferimento"), CampiScheda::dataONull(riga[R::DalRiferimento]));
            m.setValue(QStringLiteral("AlRiferimento"), CampiScheda::dataONull(riga[R::AlRiferimento]));
            m.setValue(QStringLiteral("IndiceTab"), CampiScheda::numero(riga[R::IndiceTab]));
        });
}

void RegistrazionePrenotazioneSpiaggia::scriviClienti(const vm::db::Database &db, std::int32_t indice, const QList<ClienteSpiaggia> &clienti,
                                                      const PianoPrenotazioneSpiaggia &piano) const
{
    static const char *const testi[] = {"CodiceAnagrafica", "RagSociale", "Nome",          "Cognome",   "Indirizzo",
                                        "Cap",              "Comune",     "Provincia",     "Piva",      "CodiceFiscale",
                                        "Cellulare",        "Telefono",   "Fax",           "NoteCliente"};
    bookings::ClientiDaRegistrare::registra(
        db, bookings::ClientiDaRegistrare::Tabella::Spiaggia, indice, piano.clienti, piano.clientiCaricati,
        [&](vm::db::Recordset &m, int r, const shared::RigheDaRegistrare::Riga *) {
            const ClienteSpiaggia &c = clienti[r];
            for (int i = 0; i < 14; ++i)
                m.setValue(QString::fromLatin1(testi[i]), c[ClienteSpiaggia::CodiceAnagrafica + i]);
            m.setValue(QStringLiteral("IndiceCliente"), CampiScheda::numero(c[ClienteSpiaggia::IndiceCliente]));
            m.setValue(QStringLiteral("ClienteIntestatario"), CampiScheda::numero(c[ClienteSpiaggia::ClienteIntestatario]));
            m.setValue(QStringLiteral("IndiceRiga"), r + 1);
            m.setValue(QStringLiteral("MaschioFemmina"), c[ClienteSpiaggia::MaschioFemmina]);
        });
}

} // namespace vm::beach

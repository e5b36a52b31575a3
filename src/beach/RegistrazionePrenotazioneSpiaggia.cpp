#include "beach/RegistrazionePrenotazioneSpiaggia.h"

#include "beach/ClientiPrenotazioneSpiaggia.h"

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
            const auto data = CampiScheda::data(t.dataPrenotazione);
            if (data && !numerazioneSpiaggia(db).libero(chiave, CampiScheda::numero(t.numeroPrenotazione), *data)) {
                esito.esito = Esito::NumeroUsato;
                return;
            }
            if (const auto preso = postoImpegnato(chiave, p.posti)) {
                esito = {Esito::PostoImpegnato, chiave, *preso};
                return;
            }
            const std::int32_t indice = scriviTestata(db, chiave, t);
            scriviPosti(db, indice, p.posti, stagione);
            scriviRighe(db, indice, p.righe);
            scriviClienti(db, indice, p.clienti);
            esito = {Esito::Registrata, indice, {}};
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
                                                              const TestataPrenotazioneSpiaggia &t) const
{
    vm::db::Recordset h = bookings::TestataDaRegistrare::apri(db, bookings::TestataDaRegistrare::Tabella::Spiaggia, chiave);
    const auto indice = std::int32_t(h.value(QStringLiteral("Indice")).toLong());
    h.setValue(QStringLiteral("NumeroPrenotazione"), CampiScheda::numero(t.numeroPrenotazione));
    h.setValue(QStringLiteral("DataPrenotazione"), CampiScheda::dataONull(t.dataPrenotazione));
    h.setValue(QStringLiteral("Stato"), t.stato.left(50));
    h.setValue(QStringLiteral("TotaleAcconto"), CampiScheda::importo(t.totaleAcconto));
    h.setValue(QStringLiteral("Totale"), CampiScheda::importo(t.totale));
    h.setValue(QStringLiteral("Abbuono"), CampiScheda::importo(t.abbuono));
    h.setValue(QStringLiteral("Saldato"), t.saldato ? 1 : 0);
    h.setValue(QStringLiteral("NotePrenotazione"), t.notePrenotazione);
    h.setValue(QStringLiteral("Riferimento"), t.riferimento.left(250));
    h.update();
    return indice;
}

void RegistrazionePrenotazioneSpiaggia::scriviPosti(const vm::db::Database &db, std::int32_t indice,
                                                    const QList<PostoPrenotazioneSpiaggia> &posti,
                                                    const PostiPrenotazioneSpiaggia::Stagione &stagione) const
{
    db.execute(QStringLiteral("DELETE FROM TabellaMovimentiSpiaggia WHERE IndicePrenotazioneAssociata = ? AND Tipo = ?"),
               {indice, PrenotazioneSpiaggia::TipoPosto});
    vm::db::Recordset m = db.openRecordset(QStringLiteral("SELECT * FROM TabellaMovimentiSpiaggia WHERE Indice = -1"));
    int k = 0;
    for (const PostoPrenotazioneSpiaggia &p : posti) {
        const auto dal = CampiScheda::data(p.dal), al = CampiScheda::data(p.al);
        const auto flag = dal && al ? PostiPrenotazioneSpiaggia::flag(*dal, *al, stagione) : PostiPrenotazioneSpiaggia::Flag{};
        m.addNew();
        m.setValue(QStringLiteral("IndicePrenotazioneAssociata"), indice);
        m.setValue(QStringLiteral("Tipo"), PrenotazioneSpiaggia::TipoPosto);
        m.setValue(QStringLiteral("IndiceRiga"), ++k);
        m.setValue(QStringLiteral("CodiceArticolo"), p.codice.left(50));
        m.setValue(QStringLiteral("Descrizione"), p.descrizione);
        m.setValue(QStringLiteral("Numero"), p.numero.left(50));
        m.setValue(QStringLiteral("Dal"), CampiScheda::dataONull(p.dal));
        m.setValue(QStringLiteral("Al"), CampiScheda::dataONull(p.al));
        m.setValue(QStringLiteral("Giornaliero"), flag.giornaliero);
        m.setValue(QStringLiteral("Periodo"), flag.periodo);
        m.setValue(QStringLiteral("Stagionale"), flag.stagionale);
        m.update();
    }
}

void RegistrazionePrenotazioneSpiaggia::scriviRighe(const vm::db::Database &db, std::int32_t indice,
                                                    const QList<RigaSpiaggia> &righe) const
{
    db.execute(QStringLiteral("DELETE FROM TabellaMovimentiSpiaggia WHERE IndicePrenotazioneAssociata = ? AND Tipo = ?"),
               {indice, PrenotazioneSpiaggia::TipoRiga});
    vm::db::Recordset m = db.openRecordset(QStringLiteral("SELECT * FROM TabellaMovimentiSpiaggia WHERE Indice = -1"));
    int r = 0;
    for (const RigaSpiaggia &riga : righe) {
        using R = RigaSpiaggia;
        m.addNew();
        m.setValue(QStringLiteral("IndicePrenotazioneAssociata"), indice);
        m.setValue(QStringLiteral("IndiceRiga"), ++r);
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
        m.update();
    }
}

void RegistrazionePrenotazioneSpiaggia::scriviClienti(const vm::db::Database &db, std::int32_t indice,
                                                      const QList<ClienteSpiaggia> &clienti) const
{
    static const char *const testi[] = {"CodiceAnagrafica", "RagSociale", "Nome",          "Cognome",   "Indirizzo",
                                        "Cap",              "Comune",     "Provincia",     "Piva",      "CodiceFiscale",
                                        "Cellulare",        "Telefono",   "Fax",           "NoteCliente"};
    bookings::ClientiDaRegistrare::registra(
        db, bookings::ClientiDaRegistrare::Tabella::Spiaggia, indice, ClientiPrenotazioneSpiaggia::righe(clienti),
        [&](vm::db::Recordset &m, int r) {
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

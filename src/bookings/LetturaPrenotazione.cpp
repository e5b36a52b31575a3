#include "bookings/LetturaPrenotazione.h"

#include "bookings/ClientiDaRegistrare.h"
#include "bookings/RegistrazionePrenotazione.h"
#include "bookings/TestataDaRegistrare.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::bookings {

namespace {

using vm::db::Value;

QString testo(const Value &v)
{
    return MappaAnagrafiche::testo(v);
}

// The booking's lines of one kind, as stored.
shared::RigheCaricate righeDelTipo(const vm::db::Database &db, std::int32_t indice, const char *kind)
{
    return shared::RigheCaricate::leggi(db, {QStringLiteral("TabellaMovimenti"), QStringLiteral("IndicePrenotazioneAssociata = ? AND Tipo = ?"),
                                             {indice, QString::fromLatin1(kind)}});
}

} // namespace

LetturaPrenotazione::LetturaPrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

LetturaPrenotazione::Testata LetturaPrenotazione::testata(std::int32_t indice, shared::RigheCaricate *caricata) const
{
    Testata esito;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return esito;
    m_errori.step([&] {
        esito = {};
        if (caricata)
            *caricata = TestataDaRegistrare::leggi(*db, TestataDaRegistrare::Tabella::Camere, indice);
        vm::db::Recordset h =
            db->openRecordset(QStringLiteral("SELECT * FROM TabellaPrenotazioni WHERE Indice = ?"), {indice});
        if (h.eof())
            return;
        esito.trovata = true;
        TestataPrenotazione &t = esito.campi;
        const auto campo = [&](const char *nome) { return h.value(QString::fromLatin1(nome)); };
        t.indice = QString::number(indice);
        t.dataPrenotazione = testo(campo("DataPrenotazione"));
        t.numeroPrenotazione = testo(campo("NumeroPrenotazione"));
        t.notePrenotazione = testo(campo("NotePrenotazione"));
        t.abbuono = campo("Abbuono").isNull() ? QString() : shared::FormattaValuta(campo("Abbuono").toDouble());
        t.stato = testo(campo("Stato"));
        t.saldato = campo("Saldato").toDouble() != 0;
        t.riferimentoData = testo(campo("RiferimentoData"));
        t.riferimentoNumero = testo(campo("RiferimentoNumero"));
        t.riferimentoDoc = testo(campo("RiferimentoDoc"));
        t.codiceTourOperator = testo(campo("CodiceTourOperator"));
        t.tourOperator = testo(campo("TourOperator"));
        // Per person when its flag is set; otherwise, whatever the other says, per room.
        t.prezziAPersona = campo("PrezziAPersona").toDouble() != 0;
        t.prezziACamera = !t.prezziAPersona;
        t.prenotazioneChiusa = campo("PrenotazioneChiusa").toDouble() != 0;
        t.codiceAzienda = testo(campo("CodiceAzienda"));
    });
    return esito;
}

RigheCamere LetturaPrenotazione::camere(std::int32_t indice, shared::RigheCaricate *caricate) const
{
    RigheTesto righe(RigheCamere::Colonne);
    if (const auto db = m_errori.open(m_stato.programma.PercorsoArchivio)) {
        m_errori.step([&] {
            righe.svuota();
            if (caricate)
                *caricate = righeDelTipo(*db, indice, RegistrazionePrenotazione::TipoCamera);
            vm::db::Recordset m = db->openRecordset(
                QStringLiteral("SELECT IndiceRiga, NroCamera, CodiceTipologiaCamera, Dal, Al, Avere, Iva, Indice FROM TabellaMovimenti"
                               " WHERE IndicePrenotazioneAssociata = ? AND Tipo = ? ORDER BY IndiceRiga, Indice"),
                {indice, RegistrazionePrenotazione::TipoCamera});
            for (; !m.eof(); m.moveNext()) {
                QStringList riga;
                for (int c = 0; c < RigheCamere::Colonne; ++c)
                    riga << testo(m.value(c));
                righe.aggiungi(riga);
            }
        });
    }
    RigheCamere camere;
    camere.carica(righe);
    camere.formatta();
    return camere;
}

RigheAccessori LetturaPrenotazione::accessori(std::int32_t indice, const QString &tipo, shared::RigheCaricate *caricate) const
{
    RigheAccessori esito;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return esito;
    QString sql = QStringLiteral("SELECT Indice, IndiceRiga, IndicePrenotazioneAssociata, IndiceAccessorio, Data,"
                                 " TipoAccessorio, Descrizione, Qta, Avere, Iva, NroCamera FROM TabellaMovimenti"
                                 " WHERE Tipo = ? AND IndicePrenotazioneAssociata = ?");
    vm::db::Params params{RegistrazionePrenotazione::TipoAccessori, indice};
    if (!tipo.isEmpty()) {
        sql += QStringLiteral(" AND TipoAccessorio = ?");
        params.push_back(tipo);
    }
    sql += QStringLiteral(" ORDER BY IndiceRiga, Indice");
    m_errori.step([&] {
        esito = {};
        if (caricate)
            *caricate = righeDelTipo(*db, indice, RegistrazionePrenotazione::TipoAccessori);
        vm::db::Recordset m = db->openRecordset(sql, params);
        for (; !m.eof(); m.moveNext()) {
            QStringList riga;
            for (int c = 0; c < RigheAccessori::Colonne; ++c)
                riga << testo(m.value(c));
            esito.righe().aggiungi(riga);
            esito.caricati() << std::int32_t(m.value(0).toLong());
        }
    });
    esito.formatta();
    return esito;
}

RigheAnagrafiche LetturaPrenotazione::anagrafiche(std::int32_t indice, shared::RigheCaricate *caricate) const
{
    RigheAnagrafiche esito;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return esito;
    m_errori.step([&] {
        esito = {};
        if (caricate)
            *caricate = ClientiDaRegistrare::leggi(*db, ClientiDaRegistrare::Tabella::Camere, indice);
        vm::db::Recordset g = db->openRecordset(QStringLiteral("SELECT ") + MappaAnagrafiche::elencoCampi()
                                                    + QStringLiteral(" FROM TabellaAnagraficheAssociatePrenotazioni"
                                                                     " WHERE IndicePrenotazioneAssociata = ?"
                                                                     " ORDER BY IndiceRiga, Indice"),
                                                {indice});
        for (; !g.eof(); g.moveNext()) {
            QStringList riga;
            for (int c = 0; c < g.fieldCount(); ++c)
                riga << testo(g.value(c));
            esito.righe().aggiungi(riga);
        }
    });
    return esito;
}

SchedaPrenotazione LetturaPrenotazione::carica(std::int32_t indice) const
{
    SchedaPrenotazione s;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    std::optional<vm::db::ReadSnapshot> momento;
    if (db)
        momento.emplace(*db);
    PrenotazioneCaricata &c = s.caricata;
    s.testata = testata(indice, &c.testata).campi;
    s.camere = camere(indice, &c.camere);
    s.accessori = accessori(indice, QString(), &c.accessori);
    s.anagrafiche = anagrafiche(indice, &c.anagrafiche);
    c.campiTestata = s.testata;
    c.righeCamere = s.camere;
    c.righeAccessori = s.accessori;
    c.righeAnagrafiche = s.anagrafiche;
    return s;
}

std::optional<std::int32_t> LetturaPrenotazione::passo(std::int32_t indice, bool avanti) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    QString sql;
    vm::db::Params params;
    if (indice == 0) {
        sql = QStringLiteral("SELECT max(Indice) FROM TabellaPrenotazioni WHERE Indice > 0");
    } else if (avanti) {
        sql = QStringLiteral("SELECT min(Indice) FROM TabellaPrenotazioni WHERE Indice > ?");
        params = {indice};
    } else {
        sql = QStringLiteral("SELECT max(Indice) FROM TabellaPrenotazioni WHERE Indice > 0 AND Indice < ?");
        params = {indice};
    }
    const Value trovato = m_errori.value([&] { return db->scalar(sql, params); }, Value());
    if (trovato.isNull())
        return std::nullopt;
    return std::int32_t(trovato.toLong());
}

} // namespace vm::bookings

#include "bookings/LetturaPrenotazione.h"

#include "bookings/RegistrazionePrenotazione.h"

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

} // namespace

LetturaPrenotazione::LetturaPrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

LetturaPrenotazione::Testata LetturaPrenotazione::testata(std::int32_t indice) const
{
    Testata esito;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return esito;
    m_errori.step([&] {
        esito = {};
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

RigheCamere LetturaPrenotazione::camere(std::int32_t indice) const
{
    RigheTesto righe(RigheCamere::Colonne);
    if (const auto db = m_errori.open(m_stato.programma.PercorsoArchivio)) {
        m_errori.step([&] {
            righe.svuota();
            vm::db::Recordset m = db->openRecordset(
                QStringLiteral("SELECT IndiceRiga, NroCamera, CodiceTipologiaCamera, Dal, Al, Avere, Iva FROM TabellaMovimenti"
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

RigheAccessori LetturaPrenotazione::accessori(std::int32_t indice, const QString &tipo) const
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

RigheAnagrafiche LetturaPrenotazione::anagrafiche(std::int32_t indice) const
{
    RigheAnagrafiche esito;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return esito;
    m_errori.step([&] {
        esito = {};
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

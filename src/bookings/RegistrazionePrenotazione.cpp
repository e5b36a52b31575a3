#include "bookings/RegistrazionePrenotazione.h"

#include "bookings/CampiScheda.h"
#include "bookings/ClientiDaRegistrare.h"
#include "bookings/NumerazionePrenotazioni.h"
#include "bookings/ServiziSky.h"
#include "bookings/TestataDaRegistrare.h"

#include "shared/Availability.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "core/Clock.h"
#include "db/Database.h"

#include <QSet>

namespace vm::bookings {

namespace {

// The room lines whose room gets a pay-TV check-in, and the rooms to queue, each once: a line
// qualifies when a guest with an arrival number stays in its room and the room has pay-TV.
struct CheckInSky {
    QList<int> righe;
    QStringList camere;
};

CheckInSky checkIn(const SchedaPrenotazione &scheda, bool abilitato, const ServiziSky &sky)
{
    CheckInSky esito;
    const RigheAnagrafiche &ospiti = scheda.anagrafiche;
    if (!abilitato || ospiti.conteggio() == 0)
        return esito;
    for (int r = 0; r < scheda.camere.conteggio(); ++r) {
        const QString camera = scheda.camere.cella(r, RigheCamere::NroCamera);
        for (int g = 0; g < ospiti.conteggio(); ++g) {
            if (CampiScheda::numero(ospiti.cella(g, MappaAnagrafiche::NroArrivo)) == 0
                || ospiti.cella(g, MappaAnagrafiche::NroCameraCliente) != camera || !sky.CameraConSky(camera))
                continue;
            if (!esito.righe.contains(r))
                esito.righe << r;
            if (!esito.camere.contains(camera))
                esito.camere << camera;
        }
    }
    return esito;
}

} // namespace

RegistrazionePrenotazione::RegistrazionePrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                                                     ServiziSky &sky)
    : m_stato(stato), m_errori(errori), m_sky(sky)
{
}

QString RegistrazionePrenotazione::messaggioNumeroUsato()
{
    return QStringLiteral("Il numero di prenotazione è già utilizzato: utilizzarne uno libero");
}

QString RegistrazionePrenotazione::messaggioCameraImpegnata(const QString &camera)
{
    return QStringLiteral("Attenzione la camera ") + camera + QStringLiteral(" è già impegnata nel periodo selezionato");
}

QString RegistrazionePrenotazione::messaggioDateNonValide(const QString &camera)
{
    return QStringLiteral("Attenzione le date della camera ") + camera + QStringLiteral(" non sono corrette");
}

bool RegistrazionePrenotazione::numeroLibero(const TestataPrenotazione &testata) const
{
    const auto data = CampiScheda::data(testata.dataPrenotazione).value_or(vm::core::Clock::today());
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return true;
    return m_errori.value(
        [&] {
            return NumerazionePrenotazioni(*db).libero(CampiScheda::numero(testata.indice),
                                                       CampiScheda::numero(testata.numeroPrenotazione), data);
        },
        true);
}

RegistrazionePrenotazione::Risultato RegistrazionePrenotazione::cameraImpegnata(std::int32_t indice,
                                                                              const RigheCamere &camere) const
{
    return controllaCamere(indice, camere);
}

RegistrazionePrenotazione::Risultato RegistrazionePrenotazione::controllaCamere(std::int32_t indice,
                                                                              const RigheCamere &camere) const
{
    const shared::Availability disponibilita(m_stato, m_errori);
    for (int r = 0; r < camere.conteggio(); ++r) {
        if (!camere.soggiorno(r))
            continue;
        const QString camera = camere.cella(r, RigheCamere::NroCamera);
        const auto dal = CampiScheda::data(camere.cella(r, RigheCamere::DataArrivo));
        const auto al = CampiScheda::data(camere.cella(r, RigheCamere::DataPartenza));
        if (!dal || !al || *al <= *dal)
            return {Esito::DateNonValide, indice, camera};
        if (disponibilita.CameraOccupata(indice, camera, *dal, *al))
            return {Esito::CameraImpegnata, indice, camera};
    }
    return {Esito::Registrata, indice, QString()};
}

bool RegistrazionePrenotazione::esiste(std::int32_t indice) const
{
    if (indice == 0)
        return false;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] {
        return db->scalar(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni WHERE Indice = ?"), {indice}).toLong() > 0;
    });
}

RegistrazionePrenotazione::Risultato RegistrazionePrenotazione::registra(const SchedaPrenotazione &scheda, bool multiAzienda)
{
    const TestataPrenotazione &t = scheda.testata;
    const std::int32_t chiave = CampiScheda::numero(t.indice);
    // The pay-TV rooms are another archive's: asked before the operation, queued after it.
    const CheckInSky sky = checkIn(scheda, m_stato.configurazione.SkyAbilitato, m_sky);

    Risultato esito;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, la prenotazione non è stata salvata."),
        [&](const vm::db::Database &db) {
            esito = {};
            const auto data = CampiScheda::data(t.dataPrenotazione).value_or(vm::core::Clock::today());
            if (!NumerazionePrenotazioni(db).libero(chiave, CampiScheda::numero(t.numeroPrenotazione), data)) {
                esito.esito = Esito::NumeroUsato;
                return;
            }
            const Risultato camere = controllaCamere(chiave, scheda.camere);
            if (camere.esito != Esito::Registrata) {
                esito = camere;
                return;
            }
            const std::int32_t indice = scriviTestata(db, chiave, t);
            scriviCamere(db, indice, scheda, sky.righe);
            scriviAccessori(db, indice, scheda.accessori);
            scriviAnagrafiche(db, indice, scheda, multiAzienda);
            esito = {Esito::Registrata, indice, QString()};
        });
    if (!scritto)
        return {};
    if (esito.esito == Esito::Registrata)
        for (const QString &camera : sky.camere)
            m_sky.AccodaCheckInSky(camera);
    return esito;
}

std::int32_t RegistrazionePrenotazione::scriviTestata(const vm::db::Database &db, std::int32_t chiave,
                                                      const TestataPrenotazione &t) const
{
    vm::db::Recordset h = TestataDaRegistrare::apri(db, TestataDaRegistrare::Tabella::Camere, chiave);
    const auto indice = std::int32_t(h.value(QStringLiteral("Indice")).toLong());
    h.setValue(QStringLiteral("NumeroPrenotazione"), CampiScheda::numero(t.numeroPrenotazione));
    h.setValue(QStringLiteral("DataPrenotazione"), CampiScheda::dataONull(t.dataPrenotazione));
    h.setValue(QStringLiteral("NotePrenotazione"), t.notePrenotazione);
    h.setValue(QStringLiteral("ListinoCamere"), t.listinoCamere.left(50));
    h.setValue(QStringLiteral("TotaleAcconto"), CampiScheda::importo(t.totaleAcconto));
    h.setValue(QStringLiteral("Totale"), CampiScheda::importo(t.totale));
    h.setValue(QStringLiteral("Abbuono"), CampiScheda::importo(t.abbuono));
    h.setValue(QStringLiteral("Stato"), t.stato.left(50));
    h.setValue(QStringLiteral("Saldato"), t.saldato ? 1 : 0);
    h.setValue(QStringLiteral("RiferimentoDoc"), t.riferimentoDoc.left(250));
    h.setValue(QStringLiteral("RiferimentoData"), CampiScheda::dataONull(t.riferimentoData));
    h.setValue(QStringLiteral("RiferimentoNumero"), t.riferimentoNumero.left(250));
    h.setValue(QStringLiteral("CodiceTourOperator"), t.codiceTourOperator.left(50));
    h.setValue(QStringLiteral("TourOperator"), t.tourOperator.left(250));
    h.setValue(QStringLiteral("PrezziACamera"), t.prezziACamera);
    h.setValue(QStringLiteral("PrezziAPersona"), t.prezziAPersona);
    h.setValue(QStringLiteral("PrenotazioneChiusa"), t.prenotazioneChiusa ? 1 : 0);
    h.setValue(QStringLiteral("CodiceAzienda"), t.codiceAzienda.left(50));
    h.update();
    return indice;
}

void RegistrazionePrenotazione::scriviCamere(const vm::db::Database &db, std::int32_t indice,
                                             const SchedaPrenotazione &scheda, const QList<int> &righeSky) const
{
    db.execute(QStringLiteral("DELETE FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ? AND Tipo = ?"),
               {indice, TipoCamera});
    const RigheCamere &camere = scheda.camere;
    vm::db::Recordset m = db.openRecordset(QStringLiteral("SELECT * FROM TabellaMovimenti WHERE Indice = -1"));
    for (int r = 0; r < camere.conteggio(); ++r) {
        if (!camere.soggiorno(r))
            continue; // the empty line the grid can keep is no stay
        m.addNew();
        m.setValue(QStringLiteral("IndicePrenotazioneAssociata"), indice);
        m.setValue(QStringLiteral("Tipo"), TipoCamera);
        m.setValue(QStringLiteral("IndiceRiga"), CampiScheda::numero(camere.cella(r, RigheCamere::IndiceRiga)));
        m.setValue(QStringLiteral("NroCamera"), camere.cella(r, RigheCamere::NroCamera).left(50));
        m.setValue(QStringLiteral("CodiceTipologiaCamera"), camere.cella(r, RigheCamere::CodiceTipologia).left(50));
        m.setValue(QStringLiteral("Dal"), CampiScheda::dataONull(camere.cella(r, RigheCamere::DataArrivo)));
        m.setValue(QStringLiteral("Al"), CampiScheda::dataONull(camere.cella(r, RigheCamere::DataPartenza)));
        m.setValue(QStringLiteral("Avere"), CampiScheda::importo(camere.cella(r, RigheCamere::Prezzo)));
        m.setValue(QStringLiteral("Iva"), CampiScheda::importo(camere.cella(r, RigheCamere::Iva)));
        m.setValue(QStringLiteral("Listino"), scheda.testata.listinoCamere.left(50));
        m.setValue(QStringLiteral("PrenotazioneChiusa"), scheda.testata.prenotazioneChiusa ? 1 : 0);
        if (righeSky.contains(r)) {
            m.setValue(QStringLiteral("CheckInSky"), 1);
            m.setValue(QStringLiteral("CheckOutSky"), 0);
        }
        m.update();
    }
}

void RegistrazionePrenotazione::scriviAccessori(const vm::db::Database &db, std::int32_t indice,
                                                const RigheAccessori &accessori) const
{
    const QSet<std::int32_t> caricati(accessori.caricati().cbegin(), accessori.caricati().cend());
    QSet<std::int32_t> mostrati;
    for (int r = 0; r < accessori.conteggio(); ++r)
        mostrati.insert(accessori.indiceMovimento(r));
    // The lines loaded and no longer in the grid were taken out: they go.
    for (const std::int32_t tolto : caricati)
        if (!mostrati.contains(tolto))
            db.execute(QStringLiteral("DELETE FROM TabellaMovimenti WHERE Indice = ? AND IndicePrenotazioneAssociata = ?"
                                      " AND Tipo = ?"),
                       {tolto, indice, TipoAccessori});
    const QString riga = QStringLiteral("SELECT * FROM TabellaMovimenti WHERE Indice = ? AND IndicePrenotazioneAssociata = ?"
                                        " AND Tipo = ?");
    // Each line shown is stored once: a second line that names the same stored row is a new one.
    QSet<std::int32_t> scritti;
    for (int r = 0; r < accessori.conteggio(); ++r) {
        const std::int32_t proprio = accessori.indiceMovimento(r);
        const bool suo = caricati.contains(proprio) && !scritti.contains(proprio);
        scritti.insert(proprio);
        vm::db::Recordset m = db.openRecordset(riga, {suo ? proprio : -1, indice, TipoAccessori});
        if (m.eof())
            m.addNew();
        else
            m.edit();
        const auto testo = [&](RigheAccessori::Colonna c) { return accessori.cella(r, c); };
        m.setValue(QStringLiteral("IndicePrenotazioneAssociata"), indice);
        m.setValue(QStringLiteral("Tipo"), TipoAccessori);
        m.setValue(QStringLiteral("IndiceRiga"), CampiScheda::numero(testo(RigheAccessori::IndiceRiga)));
        m.setValue(QStringLiteral("IndiceAccessorio"), CampiScheda::numero(testo(RigheAccessori::IndiceAccessorio)));
        m.setValue(QStringLiteral("Data"), CampiScheda::dataONull(testo(RigheAccessori::Data)));
        m.setValue(QStringLiteral("TipoAccessorio"), testo(RigheAccessori::Tipo).left(250));
        m.setValue(QStringLiteral("Descrizione"), testo(RigheAccessori::Descrizione).left(250));
        m.setValue(QStringLiteral("Qta"), CampiScheda::importo(testo(RigheAccessori::Qta)));
        m.setValue(QStringLiteral("Avere"), CampiScheda::importo(testo(RigheAccessori::Prezzo)));
        m.setValue(QStringLiteral("Iva"), CampiScheda::importo(testo(RigheAccessori::Iva)));
        m.setValue(QStringLiteral("NroCamera"), testo(RigheAccessori::NroCamera).left(50));
        m.update();
    }
}

void RegistrazionePrenotazione::scriviAnagrafiche(const vm::db::Database &db, std::int32_t indice,
                                                  const SchedaPrenotazione &scheda, bool multiAzienda) const
{
    const auto &campi = MappaAnagrafiche::campi();
    const RigheAnagrafiche &ospiti = scheda.anagrafiche;
    ClientiDaRegistrare::registra(db, ClientiDaRegistrare::Tabella::Camere, indice, ospiti.righe(), [&](vm::db::Recordset &g, int r) {
        for (int c = 0; c < MappaAnagrafiche::Colonne; ++c)
            if (campi[size_t(c)].tipo != MappaAnagrafiche::Tipo::NonScritto)
                g.setValue(QString::fromLatin1(campi[size_t(c)].nome), MappaAnagrafiche::valore(c, ospiti.cella(r, c), r + 1));
        if (multiAzienda)
            g.setValue(QStringLiteral("CodiceAzienda"), scheda.testata.codiceAzienda.left(50));
    });
}

} // namespace vm::bookings

#include "bookings/RegistrazionePrenotazione.h"

#include "bookings/AddebitoCamera.h"
#include "bookings/CampiScheda.h"
#include "bookings/ClientiDaRegistrare.h"
#include "bookings/LetturaPrenotazione.h"
#include "bookings/NumerazionePrenotazioni.h"
#include "bookings/PianoPrenotazione.h"
#include "bookings/ServiziSky.h"
#include "bookings/TestataDaRegistrare.h"

#include "shared/Availability.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "core/Clock.h"
#include "db/Database.h"

#include <QHash>
#include <QSet>

namespace vm::bookings {

namespace {

// The room lines (grid lines) whose room gets a pay-TV check-in: a line qualifies when a guest
// with an arrival number stays in its room and the room has pay-TV.
QList<int> checkIn(const SchedaPrenotazione &scheda, bool abilitato, const ServiziSky &sky)
{
    QList<int> righe;
    const RigheAnagrafiche &ospiti = scheda.anagrafiche;
    if (!abilitato || ospiti.conteggio() == 0)
        return righe;
    for (int r = 0; r < scheda.camere.conteggio(); ++r) {
        const QString camera = scheda.camere.cella(r, RigheCamere::NroCamera);
        for (int g = 0; g < ospiti.conteggio() && !righe.contains(r); ++g)
            if (CampiScheda::numero(ospiti.cella(g, MappaAnagrafiche::NroArrivo)) != 0
                && ospiti.cella(g, MappaAnagrafiche::NroCameraCliente) == camera && sky.CameraConSky(camera))
                righe << r;
    }
    return righe;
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
            return {Esito::DateNonValide, indice, camera, {}};
        if (disponibilita.CameraOccupata(indice, camera, *dal, *al))
            return {Esito::CameraImpegnata, indice, camera, {}};
    }
    return {Esito::Registrata, indice, QString(), {}};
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

std::optional<shared::AltraPostazione::Conflitto> RegistrazionePrenotazione::confronto(const SchedaPrenotazione &scheda) const
{
    const std::int32_t chiave = CampiScheda::numero(scheda.testata.indice);
    if (chiave == 0 || !scheda.caricata.testata.letta())
        return std::nullopt;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    m_errori.step([&] {
        const vm::db::ReadSnapshot momento(*db);
        conflitto = PianoPrenotazione::di(*db, chiave, scheda, scheda.caricata).conflitto;
    });
    return conflitto;
}

RegistrazionePrenotazione::Risultato RegistrazionePrenotazione::registra(const SchedaPrenotazione &scheda, bool multiAzienda)
{
    const TestataPrenotazione &t = scheda.testata;
    const std::int32_t chiave = CampiScheda::numero(t.indice);
    // The pay-TV rooms are another archive's: asked before the operation, queued after it.
    const QList<int> righeSky = checkIn(scheda, m_stato.configurazione.SkyAbilitato, m_sky);

    Risultato esito;
    QStringList daAccodare;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, la prenotazione non è stata salvata."),
        [&](const vm::db::Database &db) {
            esito = {};
            const PrenotazioneCaricata caricata =
                chiave != 0 && !scheda.caricata.testata.letta() ? caricataOra(chiave, scheda.accessori.caricati()) : scheda.caricata;
            const PianoPrenotazione piano = PianoPrenotazione::di(db, chiave, scheda, caricata);
            if (piano.conflitto) {
                esito.esito = Esito::AltraPostazione;
                esito.indice = chiave;
                esito.conflitto = *piano.conflitto;
                return;
            }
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
            const std::int32_t indice = scriviTestata(db, chiave, t, piano.tenuteDaScrivere);
            daAccodare = scriviCamere(db, indice, scheda, piano, righeSky);
            scriviAccessori(db, indice, scheda.accessori, piano);
            scriviAnagrafiche(db, indice, scheda, piano, multiAzienda);
            // The totals other windows keep, from the rows stored now.
            AddebitoCamera::allineaTotale(db, indice);
            const double totale = db.scalar(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni WHERE Indice = ?"), {indice}).toDouble();
            db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = ?, TotaleAcconto = ? WHERE Indice = ?"),
                       {TestataDaRegistrare::alCentesimo(totale),
                        TestataDaRegistrare::totaleAcconti(db, TestataDaRegistrare::Tabella::Camere, indice), indice});
            esito = {Esito::Registrata, indice, QString(), {}};
        });
    if (!scritto)
        return {};
    if (esito.esito == Esito::Registrata)
        for (const QString &camera : daAccodare)
            m_sky.AccodaCheckInSky(camera);
    return esito;
}

PrenotazioneCaricata RegistrazionePrenotazione::caricataOra(std::int32_t chiave, const QList<std::int32_t> &accessoriCaricati) const
{
    PrenotazioneCaricata caricata = LetturaPrenotazione(m_stato, m_errori).carica(chiave).caricata;
    // Of the extras, those the caller loaded: it never showed the others.
    const QSet<std::int32_t> mostrati(accessoriCaricati.cbegin(), accessoriCaricati.cend());
    RigheAccessori &accessori = caricata.righeAccessori;
    for (int r = accessori.conteggio() - 1; r >= 0; --r)
        if (!mostrati.contains(accessori.indiceMovimento(r)))
            accessori.righe().rimuovi(r);
    return caricata;
}

std::int32_t RegistrazionePrenotazione::scriviTestata(const vm::db::Database &db, std::int32_t chiave, const TestataPrenotazione &t,
                                                      const QStringList &tenute) const
{
    vm::db::Recordset h = TestataDaRegistrare::apri(db, TestataDaRegistrare::Tabella::Camere, chiave);
    const auto indice = std::int32_t(h.value(QStringLiteral("Indice")).toLong());
    h.setValue(QStringLiteral("NumeroPrenotazione"), CampiScheda::numero(t.numeroPrenotazione));
    h.setValue(QStringLiteral("DataPrenotazione"), CampiScheda::dataONull(t.dataPrenotazione));
    h.setValue(QStringLiteral("NotePrenotazione"), t.notePrenotazione);
    h.setValue(QStringLiteral("ListinoCamere"), t.listinoCamere.left(50));
    h.setValue(QStringLiteral("Abbuono"), CampiScheda::importo(t.abbuono));
    h.setValue(QStringLiteral("Stato"), t.stato.left(50));
    h.setValue(QStringLiteral("CodiceTourOperator"), t.codiceTourOperator.left(50));
    h.setValue(QStringLiteral("TourOperator"), t.tourOperator.left(250));
    h.setValue(QStringLiteral("PrezziACamera"), t.prezziACamera);
    h.setValue(QStringLiteral("PrezziAPersona"), t.prezziAPersona);
    h.setValue(QStringLiteral("CodiceAzienda"), t.codiceAzienda.left(50));
    for (const QString &colonna : tenute)
        h.setValue(colonna, PianoPrenotazione::valoreTenuto(t, colonna));
    h.update();
    return indice;
}

QStringList RegistrazionePrenotazione::scriviCamere(const vm::db::Database &db, std::int32_t indice, const SchedaPrenotazione &scheda,
                                                    const PianoPrenotazione &piano, const QList<int> &righeSky) const
{
    const RigheCamere &camere = scheda.camere;
    // What every room line repeats of the header, and the pay-TV flags the guests shown give it (a
    // line for which no guest qualifies has none).
    const QString listino = scheda.testata.listinoCamere.left(50);
    const int chiusa = piano.chiusa ? 1 : 0;
    const auto sky = [&](int r) { return righeSky.contains(r) ? std::pair{vm::db::Value(1), vm::db::Value(0)} : std::pair{vm::db::Value(), vm::db::Value()}; };
    QHash<std::int64_t, int> righe; // the grid line of each stored line the form shows
    for (int i = 0; i < piano.camereAdesso.size(); ++i)
        if (piano.camereAdesso[i].chiave != 0)
            righe.insert(piano.camereAdesso[i].chiave, piano.righeCamere[i]);
    QSet<std::int64_t> scritte;
    QStringList daAccodare;
    const auto accoda = [&](int r) {
        const QString camera = camere.cella(r, RigheCamere::NroCamera);
        if (righeSky.contains(r) && !daAccodare.contains(camera))
            daAccodare << camera;
    };
    shared::RigheDaRegistrare::esegui(
        db, QStringLiteral("TabellaMovimenti"), piano.camere, piano.camereCaricate,
        [&](vm::db::Recordset &m, int i, const shared::RigheDaRegistrare::Riga *) {
            const int r = piano.righeCamere[i];
            m.setValue(QStringLiteral("IndicePrenotazioneAssociata"), indice);
            m.setValue(QStringLiteral("Tipo"), TipoCamera);
            m.setValue(QStringLiteral("IndiceRiga"), CampiScheda::numero(camere.cella(r, RigheCamere::IndiceRiga)));
            m.setValue(QStringLiteral("NroCamera"), camere.cella(r, RigheCamere::NroCamera).left(50));
            m.setValue(QStringLiteral("CodiceTipologiaCamera"), camere.cella(r, RigheCamere::CodiceTipologia).left(50));
            m.setValue(QStringLiteral("Dal"), CampiScheda::dataONull(camere.cella(r, RigheCamere::DataArrivo)));
            m.setValue(QStringLiteral("Al"), CampiScheda::dataONull(camere.cella(r, RigheCamere::DataPartenza)));
            m.setValue(QStringLiteral("Avere"), CampiScheda::importo(camere.cella(r, RigheCamere::Prezzo)));
            m.setValue(QStringLiteral("Iva"), CampiScheda::importo(camere.cella(r, RigheCamere::Iva)));
            m.setValue(QStringLiteral("Listino"), listino);
            m.setValue(QStringLiteral("PrenotazioneChiusa"), chiusa);
            m.setValue(QStringLiteral("CheckInSky"), sky(r).first);
            m.setValue(QStringLiteral("CheckOutSky"), sky(r).second);
            scritte.insert(m.value(QStringLiteral("Indice")).toLong());
            accoda(r);
        });
    // The lines not written keep their rows; what they repeat of the header, and their flags, are
    // written where they differ.
    const shared::RigheCaricate &ora = piano.camereOra;
    for (const std::int64_t chiave : ora.chiavi()) {
        if (scritte.contains(chiave) || piano.camere.cancellate.contains(chiave))
            continue;
        const int r = righe.value(chiave, -1);
        const auto flag = r >= 0 ? sky(r) : std::pair{vm::db::Value(), vm::db::Value()};
        const auto valore = [&](const char *colonna) { return ora.valore(chiave, QString::fromLatin1(colonna)); };
        if (valore("Listino").toString() != listino || valore("PrenotazioneChiusa").toDouble() != chiusa
            || valore("CheckInSky").isNull() != flag.first.isNull() || valore("CheckOutSky").isNull() != flag.second.isNull()
            || valore("CheckOutSky").toDouble() != flag.second.toDouble())
            db.execute(QStringLiteral("UPDATE TabellaMovimenti SET Listino = ?, PrenotazioneChiusa = ?, CheckInSky = ?, CheckOutSky = ?"
                                      " WHERE Indice = ?"),
                       {listino, chiusa, flag.first, flag.second, chiave});
        if (r >= 0)
            accoda(r);
    }
    return daAccodare;
}

void RegistrazionePrenotazione::scriviAccessori(const vm::db::Database &db, std::int32_t indice, const RigheAccessori &accessori,
                                                const PianoPrenotazione &piano) const
{
    shared::RigheDaRegistrare::esegui(
        db, QStringLiteral("TabellaMovimenti"), piano.accessori, piano.accessoriCaricati,
        [&](vm::db::Recordset &m, int r, const shared::RigheDaRegistrare::Riga *) {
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
        });
}

void RegistrazionePrenotazione::scriviAnagrafiche(const vm::db::Database &db, std::int32_t indice, const SchedaPrenotazione &scheda,
                                                  const PianoPrenotazione &piano, bool multiAzienda) const
{
    const auto &campi = MappaAnagrafiche::campi();
    const RigheAnagrafiche &ospiti = scheda.anagrafiche;
    ClientiDaRegistrare::registra(
        db, ClientiDaRegistrare::Tabella::Camere, indice, piano.anagrafiche, piano.anagraficheCaricate,
        [&](vm::db::Recordset &g, int r, const shared::RigheDaRegistrare::Riga *caricata) {
            for (int c = 0; c < MappaAnagrafiche::Colonne; ++c) {
                if (campi[size_t(c)].tipo == MappaAnagrafiche::Tipo::NonScritto
                    || (c == MappaAnagrafiche::StatoInvioTelematico && caricata
                        && piano.timbri.value(caricata->chiave) == ospiti.cella(r, c)))
                    continue;
                g.setValue(QString::fromLatin1(campi[size_t(c)].nome), MappaAnagrafiche::valore(c, ospiti.cella(r, c), r + 1));
            }
            if (multiAzienda)
                g.setValue(QStringLiteral("CodiceAzienda"), scheda.testata.codiceAzienda.left(50));
        });
}

} // namespace vm::bookings

#include "bookings/RegistrazionePrenotazione.h"

#include "bookings/CamereOccupate.h"
#include "bookings/CancellazionePrenotazione.h"
#include "bookings/CampiScheda.h"
#include "bookings/NumerazionePrenotazioni.h"
#include "bookings/NumeriArrivo.h"
#include "bookings/RecordPrenotazione.h"
#include "bookings/ServiziSky.h"
#include "bookings/TestataDaRegistrare.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "core/Clock.h"
#include "db/Database.h"

#include <QHash>
#include <QSet>

#include <array>
#include <optional>
#include <utility>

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

// The room lines stored now that the form does not hold (nor takes out) whose repeat of the
// header or pay-TV flags differ from what the save gives the lines: read from the stored values,
// each as its declared kind.
QList<std::int64_t> righeDaRiallineare(const shared::PianoRecord &piano, const QSet<std::int64_t> &mostrate, const QString &listino,
                                       int chiusa)
{
    using R = RecordPrenotazione;
    const shared::TabellaRecord &t = R::dichiarato().parti()[R::Camere];
    const QStringList nomi{QStringLiteral("Listino"), QStringLiteral("PrenotazioneChiusa"), QStringLiteral("CheckInSky"),
                           QStringLiteral("CheckOutSky")};
    std::vector<shared::TipoValore> tipi;
    for (const QString &n : nomi)
        tipi.push_back(t.colonne()[size_t(t.colonna(n))].tipo);
    const shared::RigheCaricate &lette = piano.ora.righeTabella(R::dichiarato().tabellaDi(R::Camere));
    const std::vector<int> dove = lette.posizioni(nomi);
    const auto valore = [&](std::span<const vm::db::Value> riga, size_t i) {
        return dove[i] < 0 ? vm::db::Value() : shared::TabellaRecord::comeTipo(tipi[i], riga[size_t(dove[i])]);
    };
    QList<std::int64_t> fuori;
    for (const std::int64_t k : piano.ora.chiavi(R::Camere)) {
        if (mostrate.contains(k) || piano.parti[R::Camere].cancellate.contains(k))
            continue;
        const shared::RigheCaricate::Valori riga = lette.valoriRiga(k);
        if (riga && (valore(*riga, 0).toString() != listino || valore(*riga, 1).toDouble() != chiusa || !valore(*riga, 2).isNull()
            || !valore(*riga, 3).isNull()))
            fuori << k;
    }
    return fuori;
}

// The totals of a booking whose save writes none of its lines and guests, from the rows stored
// now that the plan holds and the discount its header is left with; nothing where the archive
// must tell.
std::optional<TestataDaRegistrare::TotaliCamera> totaliSenzaRigheScritte(const shared::PianoRecord &piano, const shared::RecordDelForm &form,
                                                                         std::int32_t chiave)
{
    using R = RecordPrenotazione;
    if (piano.nuovo || chiave == 0 || !piano.ora.righeTestata().contiene(chiave))
        return std::nullopt;
    for (const shared::PianoRecord::Parte &parte : piano.parti)
        if (!parte.scritte.isEmpty() || !parte.cancellate.isEmpty())
            return std::nullopt;
    const QString abbuono = QStringLiteral("Abbuono");
    const vm::db::Value sconto =
        form.escluse.contains(abbuono, Qt::CaseInsensitive) ? piano.ora.righeTestata().valore(chiave, abbuono) : form.testata[abbuono];
    return TestataDaRegistrare::totaliCamera(piano.ora.righeTabella(R::dichiarato().tabellaDi(R::Camere)),
                                             piano.ora.righeTabella(R::dichiarato().tabellaDi(R::Anagrafiche)), sconto);
}

// What the save gives each room line of the form: what it repeats of the header, and the pay-TV
// flags its guests give it (a line for which no guest qualifies has none). A line left as loaded
// holds no value (nothing of it is the operator's): it takes a row that holds only these, made
// once for either flags and shared by all such lines, which is what setting them on it gives.
class ValoriCamere
{
public:
    ValoriCamere(const QString &listino, int chiusa)
        : m_tabella(RecordPrenotazione::dichiarato().parti()[RecordPrenotazione::Camere]), m_listino(listino), m_chiusa(chiusa),
          m_colonne{m_tabella.colonna(QStringLiteral("Listino")), m_tabella.colonna(QStringLiteral("CheckInSky")),
                    m_tabella.colonna(QStringLiteral("CheckOutSky")), m_tabella.colonna(QStringLiteral("PrenotazioneChiusa"))}
    {
    }

    void imposta(shared::RigaRecord &riga, bool sky)
    {
        bool vuota = riga.tabella() == &m_tabella;
        for (int c = 0; c < int(m_tabella.colonne().size()) && vuota; ++c)
            vuota = !riga.impostata(c);
        if (!vuota) {
            valori(riga, sky);
            return;
        }
        std::optional<shared::RigaRecord> &comune = m_comuni[sky ? 1 : 0];
        if (!comune)
            valori(comune.emplace(m_tabella), sky);
        shared::RigaRecord r = *comune;
        r.setChiave(riga.chiave());
        riga = std::move(r);
    }

private:
    void valori(shared::RigaRecord &riga, bool sky) const
    {
        riga.imposta(m_colonne[0], m_listino)
            .imposta(m_colonne[1], sky ? vm::db::Value(1) : vm::db::Value())
            .imposta(m_colonne[2], sky ? vm::db::Value(0) : vm::db::Value())
            .imposta(m_colonne[3], m_chiusa);
    }

    const shared::TabellaRecord &m_tabella;
    QString m_listino;
    int m_chiusa;
    std::array<int, 4> m_colonne;
    std::array<std::optional<shared::RigaRecord>, 2> m_comuni;
};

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

QString RegistrazionePrenotazione::messaggioNumeroUsato(const Risultato &esito)
{
    if (esito.numeroArrivo == 0)
        return messaggioNumeroUsato();
    return QStringLiteral("Attenzione, il numero di arrivo ") + QString::number(esito.numeroArrivo) + QStringLiteral(" del cliente ")
           + esito.ospite + QStringLiteral(" è già utilizzato: utilizzarne uno libero");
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

RegistrazionePrenotazione::Risultato RegistrazionePrenotazione::controllaCamere(std::int32_t indice, const RigheCamere &camere,
                                                                              const vm::db::Database *inScrittura) const
{
    // The lines in order up to the first whose dates are wrong; the rooms of those before it asked
    // together.
    QList<int> righe;
    std::vector<CamereOccupate::Richiesta> richieste;
    int sbagliata = -1;
    for (int r = 0; r < camere.conteggio() && sbagliata < 0; ++r) {
        if (!camere.soggiorno(r))
            continue;
        const auto dal = CampiScheda::data(camere.righe(), r, RigheCamere::DataArrivo);
        const auto al = CampiScheda::data(camere.righe(), r, RigheCamere::DataPartenza);
        if (!dal || !al || *al <= *dal) {
            sbagliata = r;
            break;
        }
        righe << r;
        richieste.push_back({camere.cella(r, RigheCamere::NroCamera), *dal, *al});
    }
    // When the archive cannot tell, every room counts as taken.
    std::vector<bool> prese(richieste.size(), true);
    if (!richieste.empty()) {
        std::optional<vm::db::Database> aperto;
        if (!inScrittura && (aperto = m_errori.open(m_stato.programma.PercorsoArchivio)))
            inScrittura = &*aperto;
        if (inScrittura)
            prese = m_errori.value([&] { return CamereOccupate::occupate(*inScrittura, indice, richieste); }, prese);
    }
    for (qsizetype i = 0; i < righe.size(); ++i)
        if (prese[size_t(i)])
            return {Esito::CameraImpegnata, indice, richieste[size_t(i)].camera, {}};
    if (sbagliata >= 0)
        return {Esito::DateNonValide, indice, camere.cella(sbagliata, RigheCamere::NroCamera), {}};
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
    using R = RecordPrenotazione;
    const std::int32_t chiave = CampiScheda::numero(scheda.testata.indice);
    const PrenotazioneCaricata &caricata = scheda.caricata;
    if (chiave == 0 || !caricata.letto.letto())
        return std::nullopt;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    m_errori.step([&] {
        const vm::db::ReadSnapshot momento(*db);
        const shared::PianoRecord piano = shared::RegistrazioneRecord::pianifica(*db, R::dichiarato(), caricata.letto,
                                                                                 R::delForm(scheda, caricata), shared::Politica::Rifiuta);
        if (piano.scontro)
            conflitto = shared::AltraPostazione::Conflitto{
                {QStringLiteral("la prenotazione N° ") + caricata.campiTestata.numeroPrenotazione}, *piano.scontro};
    });
    return conflitto;
}

std::optional<FatturatoPrenotazione::Documento> RegistrazionePrenotazione::fatturatoCambiato(const SchedaPrenotazione &scheda) const
{
    if (CampiScheda::numero(scheda.testata.indice) == 0)
        return std::nullopt;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    return m_errori.value([&] { return FatturatoPrenotazione::daChiedere(*db, scheda); },
                          std::optional<FatturatoPrenotazione::Documento>());
}

RegistrazionePrenotazione::Risultato RegistrazionePrenotazione::registra(const SchedaPrenotazione &scheda, bool multiAzienda)
{
    return scrivi(scheda, multiAzienda, nullptr);
}

RegistrazionePrenotazione::Risultato RegistrazionePrenotazione::registra(const SchedaPrenotazione &scheda, bool multiAzienda,
                                                                        const std::optional<FatturatoPrenotazione::Documento> &accettato)
{
    return scrivi(scheda, multiAzienda, &accettato);
}

RegistrazionePrenotazione::Risultato RegistrazionePrenotazione::scrivi(const SchedaPrenotazione &scheda, bool multiAzienda,
                                                                     const std::optional<FatturatoPrenotazione::Documento> *accettato)
{
    using R = RecordPrenotazione;
    const TestataPrenotazione &t = scheda.testata;
    const std::int32_t chiave = CampiScheda::numero(t.indice);
    // The pay-TV rooms are another archive's: asked before the operation, queued after it.
    const QList<int> righeSky = checkIn(scheda, m_stato.configurazione.SkyAbilitato, m_sky);
    QStringList daAccodare;
    for (const int r : righeSky)
        if (!daAccodare.contains(scheda.camere.cella(r, RigheCamere::NroCamera)))
            daAccodare << scheda.camere.cella(r, RigheCamere::NroCamera);

    Risultato esito;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, la prenotazione non è stata salvata."),
        [&](const vm::db::Database &db) {
            esito = {};
            std::optional<PrenotazioneCaricata> lettaOra;
            if (chiave != 0 && !scheda.caricata.letto.letto())
                lettaOra = caricataOra(db, chiave, scheda.accessori.caricati());
            const PrenotazioneCaricata &caricata = lettaOra ? *lettaOra : scheda.caricata;
            // Named by its number as loaded (as the form shows it, when it found no header to load).
            const QString numero = caricata.testata.contiene(chiave) ? caricata.campiTestata.numeroPrenotazione : t.numeroPrenotazione;
            const shared::AltraPostazione::Record record{QStringLiteral("la prenotazione N° ") + numero};

            // The booking as typed values.
            shared::RecordDelForm form = R::delForm(scheda, caricata);
            const QList<int> righe = R::righeCamere(scheda.camere);
            const QString listino = t.listinoCamere.left(50);
            QList<std::int64_t> fuori; // room lines stored now that the form does not hold
            int chiusa = 0;
            // The totals from the rows stored, where the save writes none of them.
            std::optional<TestataDaRegistrare::TotaliCamera> totaliLetti;
            bool nonSaldata = false; // a closing document changed as the operator agreed: to be billed again

            shared::RegistrazioneRecord::Opzioni opzioni;
            opzioni.controlli = [&](const vm::db::Database &, const shared::PianoRecord &piano, shared::RecordDelForm &f) {
                // What a closing document billed is changed only where the operator knew of the
                // document and agreed; a deposit document bills nothing the save writes.
                nonSaldata = false;
                const std::optional<FatturatoPrenotazione::Documento> chiusura =
                    piano.nuovo ? std::nullopt : FatturatoPrenotazione::chiusura(db, piano.ora.testata());
                if (chiusura && FatturatoPrenotazione::cambia(f)) {
                    if (FatturatoPrenotazione::fattoAltrove(piano, f) || (accettato && *accettato != chiusura)) {
                        esito = {Esito::AltraPostazione, chiave, QString(), {record, shared::AltraPostazione::Stato::Modificata}};
                        return false;
                    }
                    nonSaldata = accettato != nullptr;
                }
                // The number as stored now: from the header the plan read inside this write.
                const auto giorno = CampiScheda::data(t.dataPrenotazione);
                const shared::RigheCaricate &testate = piano.ora.righeTestata();
                const vm::db::Value salvato =
                    chiave != 0 && testate.contiene(chiave) ? testate.valore(chiave, QStringLiteral("NumeroPrenotazione")) : vm::db::Value();
                if (!NumerazionePrenotazioni(db).liberoComeSalvato(salvato, CampiScheda::numero(t.numeroPrenotazione),
                                                                   giorno ? *giorno : vm::core::Clock::today())) {
                    esito.esito = Esito::NumeroUsato;
                    return false;
                }
                const Risultato occupate = controllaCamere(chiave, scheda.camere, &db);
                if (occupate.esito != Esito::Registrata) {
                    esito = occupate;
                    return false;
                }
                // The arrival numbers handed out before the save: one stored since for another guest stops it.
                if (const shared::ParteDelForm &ospiti = f.parti[R::Anagrafiche]; ospiti.registrata) {
                    const std::optional<QString> azienda = multiAzienda ? std::optional<QString>(t.codiceAzienda.left(50)) : std::nullopt;
                    if (const auto preso = NumeriArrivo::preso(db, ospiti.caricate, ospiti.adesso, azienda)) {
                        esito = {Esito::NumeroUsato, chiave, QString(), {}, preso->numero, preso->ospite};
                        return false;
                    }
                }
                // The closed flag the booking keeps: the form's when changed there, else as stored.
                const int colonna = R::dichiarato().testata().colonna(QStringLiteral("PrenotazioneChiusa"));
                chiusa = piano.nuovo || piano.tenuteTestata.contains(colonna)
                             ? (t.prenotazioneChiusa ? 1 : 0)
                             : (piano.ora.testata()[QStringLiteral("PrenotazioneChiusa")].toDouble() != 0 ? 1 : 0);
                QSet<std::int64_t> mostrate;
                QList<shared::RigaRecord> &camere = f.parti[R::Camere].adesso;
                ValoriCamere valori(listino, chiusa);
                for (int i = 0; i < camere.size(); ++i) {
                    valori.imposta(camere[i], righeSky.contains(righe[i]));
                    mostrate.insert(camere[i].chiave());
                }
                fuori = righeDaRiallineare(piano, mostrate, listino, chiusa);
                totaliLetti = totaliSenzaRigheScritte(piano, f, chiave);
                // A charge line the operator deleted leaves its meal, beach booking or call not charged.
                CancellazionePrenotazione::sciogliAddebitiDelleRighe(db, piano.parti[R::Accessori].cancellate);
                return true;
            };
            opzioni.campi = [&](vm::db::Recordset &riga, int parte, const shared::RigaRecord &) {
                if (parte == R::Anagrafiche && multiAzienda)
                    riga.setValue(QStringLiteral("CodiceAzienda"), t.codiceAzienda.left(50));
            };
            opzioni.dopo = [&](const vm::db::Database &, std::int64_t indice) {
                if (nonSaldata)
                    db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 0 WHERE Indice = ?"), {indice});
                // The lines the form did not hold repeat the header too, and have no pay-TV flags.
                for (const std::int64_t k : fuori)
                    db.execute(QStringLiteral("UPDATE TabellaMovimenti SET Listino = ?, PrenotazioneChiusa = ?, CheckInSky = NULL,"
                                              " CheckOutSky = NULL WHERE Indice = ?"),
                               {listino, chiusa, k});
                // The totals other windows keep, from the rows stored now; written where they differ
                // from what the header holds (both columns hold real numbers or NULL, so a header
                // that already holds them is left exactly as it would be written).
                const auto [totale, acconti] = totaliLetti ? *totaliLetti : TestataDaRegistrare::totaliCamera(db, std::int32_t(indice));
                db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = ?, TotaleAcconto = ? WHERE Indice = ?"
                                          " AND (Totale IS NOT ? OR TotaleAcconto IS NOT ?)"),
                           {totale, acconti, indice, totale, acconti});
            };
            const shared::RegistrazioneRecord::Esito e =
                shared::RegistrazioneRecord::registra(db, R::dichiarato(), caricata.letto, std::move(form), opzioni);
            if (e.scontro) {
                esito = {Esito::AltraPostazione, chiave, QString(), {record, *e.scontro}};
                return;
            }
            if (e.registrato)
                esito = {Esito::Registrata, std::int32_t(e.chiave), QString(), {}};
        });
    if (!scritto)
        return {};
    if (esito.esito == Esito::Registrata)
        for (const QString &camera : daAccodare)
            m_sky.AccodaCheckInSky(camera);
    return esito;
}

PrenotazioneCaricata RegistrazionePrenotazione::caricataOra(const vm::db::Database &db, std::int32_t chiave,
                                                            const QList<std::int32_t> &accessoriCaricati)
{
    PrenotazioneCaricata caricata = RecordPrenotazione::scheda(shared::RecordLetto::leggi(db, RecordPrenotazione::dichiarato(), chiave)).caricata;
    // Of the extras, those the caller loaded: it never showed the others.
    const QSet<std::int32_t> mostrati(accessoriCaricati.cbegin(), accessoriCaricati.cend());
    RigheAccessori &accessori = caricata.righeAccessori;
    for (int r = accessori.conteggio() - 1; r >= 0; --r)
        if (!mostrati.contains(accessori.indiceMovimento(r)))
            accessori.righe().rimuovi(r);
    return caricata;
}

} // namespace vm::bookings

// The booking form's record as typed values for its save: the header, and each grid's lines as
// loaded and as the form holds them now.

#include "bookings/RecordPrenotazione.h"

#include "bookings/CampiScheda.h"

#include <QHash>

#include <optional>

namespace vm::bookings {

namespace {

using shared::RigaRecord;
using vm::db::Value;

Value numero(const QString &testo)
{
    return static_cast<long long>(CampiScheda::numero(testo));
}

// The typed rows of a grid's lines (`lineeCaricate` of `caricata`, `lineeAdesso` of `adesso`), as
// loaded and as the form holds them now. A row is read from the texts of its line and its place
// alone (`riga`), its key from its line (`chiave`). A line left as loaded (the same texts in the
// same place) whose stored row was read at the load (`memorizzate`, the keys of the set) is one
// row in both: nothing of it is the operator's to write, so the save only looks for it, and it
// holds no value (`lasciata`, a row of the set's table with no column set). Without a header read
// at the load (`lasciata` has no table) such a line is the stored row as read (`lette()`), which a
// save that stores the record again writes whole.
template <typename Griglia, typename Riga, typename Chiave, typename Lette>
shared::ParteDelForm dueVolte(const Griglia &caricata, const QList<int> &lineeCaricate, const Griglia &adesso,
                              const QList<int> &lineeAdesso, const Riga &riga, const Chiave &chiave,
                              const QList<std::int64_t> &memorizzate, const RigaRecord &lasciata, const Lette &lette)
{
    shared::ParteDelForm parte;
    parte.registrata = true;
    // Where key k is among the keys of the set (each once): the lines loaded stand in the order of
    // those keys, so the place of the line among those loaded is looked at first.
    std::optional<QHash<std::int64_t, qsizetype>> dovela;
    const auto trova = [&](std::int64_t k, qsizetype posto) -> std::optional<qsizetype> {
        if (posto < memorizzate.size() && memorizzate[posto] == k)
            return posto;
        if (!dovela) {
            dovela.emplace();
            for (qsizetype i = 0; i < memorizzate.size(); ++i)
                dovela->insert(memorizzate[i], i);
        }
        const auto dove = dovela->constFind(k);
        return dove != dovela->cend() ? std::optional<qsizetype>(*dove) : std::nullopt;
    };
    std::optional<QList<RigaRecord>> comeLette;
    const auto memorizzata = [&](std::int64_t k, qsizetype i) {
        if (lasciata.tabella()) {
            RigaRecord r = lasciata;
            r.setChiave(k);
            return r;
        }
        if (!comeLette)
            comeLette = lette();
        return (*comeLette)[i];
    };
    const auto comeCaricata = [&](int r) { return r < adesso.conteggio() && caricata.righe().stessaRiga(r, adesso.righe(), r); };
    std::vector<qsizetype> dove(size_t(caricata.conteggio()), -1); // a line's row among those loaded
    std::vector<bool> invariata(size_t(caricata.conteggio()), false);
    parte.caricate.reserve(lineeCaricate.size());
    parte.adesso.reserve(lineeAdesso.size());
    for (const int r : lineeCaricate) {
        dove[size_t(r)] = parte.caricate.size();
        invariata[size_t(r)] = comeCaricata(r);
        const std::int64_t k = invariata[size_t(r)] ? std::int64_t(chiave(caricata, r)) : 0;
        const std::optional<qsizetype> letta = invariata[size_t(r)] ? trova(k, parte.caricate.size()) : std::nullopt;
        parte.caricate << (letta ? memorizzata(k, *letta) : riga(caricata, r));
    }
    for (const int r : lineeAdesso) {
        const bool stessa = r < caricata.conteggio() && dove[size_t(r)] >= 0 && invariata[size_t(r)];
        parte.adesso << (stessa ? parte.caricate[dove[size_t(r)]] : riga(adesso, r));
    }
    return parte;
}

} // namespace

RigaRecord RecordPrenotazione::testata(const TestataPrenotazione &t)
{
    RigaRecord r(dichiarato().testata(), CampiScheda::numero(t.indice));
    r.imposta(QStringLiteral("NumeroPrenotazione"), numero(t.numeroPrenotazione))
        .imposta(QStringLiteral("DataPrenotazione"), CampiScheda::dataONull(t.dataPrenotazione))
        .imposta(QStringLiteral("NotePrenotazione"), t.notePrenotazione)
        .imposta(QStringLiteral("ListinoCamere"), t.listinoCamere.left(50))
        .imposta(QStringLiteral("Abbuono"), CampiScheda::importo(t.abbuono))
        .imposta(QStringLiteral("Stato"), t.stato.left(50))
        .imposta(QStringLiteral("CodiceTourOperator"), t.codiceTourOperator.left(50))
        .imposta(QStringLiteral("TourOperator"), t.tourOperator.left(250))
        .imposta(QStringLiteral("PrezziACamera"), t.prezziACamera)
        .imposta(QStringLiteral("PrezziAPersona"), t.prezziAPersona)
        .imposta(QStringLiteral("CodiceAzienda"), t.codiceAzienda.left(50))
        .imposta(QStringLiteral("Saldato"), t.saldato ? 1 : 0)
        .imposta(QStringLiteral("RiferimentoDoc"), t.riferimentoDoc.left(250))
        .imposta(QStringLiteral("RiferimentoData"), CampiScheda::dataONull(t.riferimentoData))
        .imposta(QStringLiteral("RiferimentoNumero"), t.riferimentoNumero.left(250))
        .imposta(QStringLiteral("PrenotazioneChiusa"), t.prenotazioneChiusa ? 1 : 0);
    return r;
}

bool RecordPrenotazione::cambiata(const SchedaPrenotazione &scheda, const PrenotazioneCaricata &caricata)
{
    const shared::RecordDelForm f = delForm(scheda, caricata);
    const auto stesse = [](const RigaRecord &a, const RigaRecord &b) {
        if (a.chiave() != b.chiave() || a.tabella() != b.tabella())
            return false;
        for (int c = 0; a.tabella() && c < int(a.tabella()->colonne().size()); ++c)
            if (!a.stessa(b, c))
                return false;
        return true;
    };
    if (!stesse(f.testata, f.testataCaricata))
        return true;
    for (const shared::ParteDelForm &parte : f.parti) {
        if (parte.caricate.size() != parte.adesso.size())
            return true;
        for (qsizetype i = 0; i < parte.adesso.size(); ++i)
            if (!stesse(parte.caricate[i], parte.adesso[i]))
                return true;
    }
    return false;
}

QList<int> RecordPrenotazione::righeCamere(const RigheCamere &camere)
{
    QList<int> righe;
    righe.reserve(camere.conteggio());
    for (int r = 0; r < camere.conteggio(); ++r)
        if (camere.soggiorno(r))
            righe << r;
    return righe;
}

shared::RecordDelForm RecordPrenotazione::delForm(const SchedaPrenotazione &scheda, const PrenotazioneCaricata &caricata)
{
    const auto &parti = dichiarato().parti();
    const auto chiaveCamera = [](const RigheCamere &camere, int r) { return CampiScheda::chiave(camere.righe(), r, RigheCamere::Indice); };
    const auto perCamera = [&](const RigheCamere &camere, int r) {
        RigaRecord riga(parti[Camere], chiaveCamera(camere, r));
        riga.imposta(QStringLiteral("IndiceRiga"), numero(camere.cella(r, RigheCamere::IndiceRiga)))
            .imposta(QStringLiteral("NroCamera"), camere.cella(r, RigheCamere::NroCamera).left(50))
            .imposta(QStringLiteral("CodiceTipologiaCamera"), camere.cella(r, RigheCamere::CodiceTipologia).left(50))
            .imposta(QStringLiteral("Dal"), CampiScheda::dataONull(camere.cella(r, RigheCamere::DataArrivo)))
            .imposta(QStringLiteral("Al"), CampiScheda::dataONull(camere.cella(r, RigheCamere::DataPartenza)))
            .imposta(QStringLiteral("Avere"), CampiScheda::importo(camere.cella(r, RigheCamere::Prezzo)))
            .imposta(QStringLiteral("Iva"), CampiScheda::importo(camere.cella(r, RigheCamere::Iva)));
        return riga;
    };
    const auto chiaveAccessorio = [](const RigheAccessori &accessori, int r) { return accessori.indiceMovimento(r); };
    const auto perAccessorio = [&](const RigheAccessori &accessori, int r) {
        const auto testo = [&](RigheAccessori::Colonna c) { return accessori.cella(r, c); };
        RigaRecord riga(parti[Accessori], chiaveAccessorio(accessori, r));
        riga.imposta(QStringLiteral("IndiceRiga"), numero(testo(RigheAccessori::IndiceRiga)))
            .imposta(QStringLiteral("IndiceAccessorio"), numero(testo(RigheAccessori::IndiceAccessorio)))
            .imposta(QStringLiteral("Data"), CampiScheda::dataONull(testo(RigheAccessori::Data)))
            .imposta(QStringLiteral("TipoAccessorio"), testo(RigheAccessori::Tipo).left(250))
            .imposta(QStringLiteral("Descrizione"), testo(RigheAccessori::Descrizione).left(250))
            .imposta(QStringLiteral("NroCamera"), testo(RigheAccessori::NroCamera).left(50))
            .imposta(QStringLiteral("Qta"), CampiScheda::importo(testo(RigheAccessori::Qta)))
            .imposta(QStringLiteral("Avere"), CampiScheda::importo(testo(RigheAccessori::Prezzo)))
            .imposta(QStringLiteral("Iva"), CampiScheda::importo(testo(RigheAccessori::Iva)));
        return riga;
    };
    const auto &campi = MappaAnagrafiche::campi();
    const auto chiaveOspite = [](const RigheAnagrafiche &ospiti, int r) -> std::int64_t {
        // A line still as read is its row's, whose key its key column shows.
        if (const std::int64_t letta = ospiti.righe().chiaveLetta(r))
            return letta;
        return ospiti.cella(r, MappaAnagrafiche::Indice).trimmed().toLongLong();
    };
    const auto perOspite = [&](const RigheAnagrafiche &ospiti, int r) {
        const QStringList celle = ospiti.righe().riga(r); // every column of the grid
        RigaRecord riga(parti[Anagrafiche], chiaveOspite(ospiti, r));
        // The guests' columns are declared in the grid's order, those not written left out.
        int dichiarata = 0;
        for (int c = 0; c < MappaAnagrafiche::Colonne; ++c)
            if (campi[size_t(c)].tipo != MappaAnagrafiche::Tipo::NonScritto)
                riga.imposta(dichiarata++, MappaAnagrafiche::valore(c, celle.at(c), r + 1));
        return riga;
    };
    const auto tutte = [](int righe) {
        QList<int> linee;
        linee.reserve(righe);
        for (int r = 0; r < righe; ++r)
            linee << r;
        return linee;
    };
    shared::RecordDelForm f;
    f.testata = testata(scheda.testata);
    // A header left as loaded is read once: the same values for both.
    f.testataCaricata = scheda.testata == caricata.campiTestata ? f.testata : testata(caricata.campiTestata);
    f.parti.resize(parti.size());
    const shared::RecordLetto &letto = caricata.letto;
    // Lines left as loaded hold no value where the save finds the header it loaded (it then writes
    // nothing of them); otherwise they are the rows as read.
    const bool testataLetta = f.testata.chiave() != 0 && letto.letto() && letto.trovato() && letto.chiave() == f.testata.chiave();
    const auto lasciata = [&](int parte) { return testataLetta ? RigaRecord(parti[size_t(parte)]) : RigaRecord(); };
    const auto lette = [&](int parte) { return [&letto, parte] { return letto.righe(parte); }; };
    const auto chiavi = [&](int parte) { return letto.letto() ? letto.chiavi(parte) : QList<std::int64_t>(); };
    f.parti[Camere] = dueVolte(caricata.righeCamere, righeCamere(caricata.righeCamere), scheda.camere, righeCamere(scheda.camere), perCamera,
                               chiaveCamera, chiavi(Camere), lasciata(Camere), lette(Camere));
    f.parti[Accessori] = dueVolte(caricata.righeAccessori, tutte(caricata.righeAccessori.conteggio()), scheda.accessori,
                                  tutte(scheda.accessori.conteggio()), perAccessorio, chiaveAccessorio, chiavi(Accessori),
                                  lasciata(Accessori), lette(Accessori));
    f.parti[Anagrafiche] = dueVolte(caricata.righeAnagrafiche, tutte(caricata.righeAnagrafiche.conteggio()), scheda.anagrafiche,
                                    tutte(scheda.anagrafiche.conteggio()), perOspite, chiaveOspite, chiavi(Anagrafiche),
                                    lasciata(Anagrafiche), lette(Anagrafiche));
    return f;
}

} // namespace vm::bookings

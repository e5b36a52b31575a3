/*
 * Turns a document into the typed record that the save compares and writes. One static declaration
 * lists the columns of Testate and Righe, and the other functions look up columns, keys and links
 * in it. In a save, delForm sets the form's values beside the stored ones in `base`, pairing lines
 * by position; its result is then planned and executed, and campi supplies extra columns during
 * the execution. Nothing here writes to the archive. Column positions are cached, because the same
 * lists of names come back at each save.
 */
#include "documents/RecordDocumento.h"

#include "documents/RigheRicordate.h"

#include "db/Database.h"

#include <array>
#include <vector>

namespace vm::documents {

namespace {

using shared::RuoloColonna;
using shared::TabellaRecord;
using shared::TipoValore;

// Where each of the header's fields (`campi`, in the order given) is declared in `t`: worked out
// once for each list of names the header's fields come in (the program's own texts, kept here so
// that their characters name no other text).
std::vector<int> postiTestata(const TabellaRecord &t, const ArchivioDocumento::Campi &campi)
{
    struct Posti {
        const TabellaRecord *tabella;
        QStringList nomi;
        std::vector<int> dove;
    };
    // One cache per thread, so it needs no lock. An entry holds for one declaration, recognised by
    // its address, and one exact list of names in order.
    thread_local std::vector<Posti> noti; // with and without the company (the declaration lives as long as the program)
    const auto stessi = [&campi, &t](const TabellaRecord *tabella, const QStringList &nomi) {
        if (tabella != &t || nomi.size() != qsizetype(campi.size()))
            return false;
        // Names are matched by the address and length of their characters, not by their text.
        // Equal text stored elsewhere is only a miss: the positions are worked out again with the
        // same result.
        for (std::size_t i = 0; i < campi.size(); ++i)
            if (nomi[qsizetype(i)].constData() != campi[i].first.constData() || nomi[qsizetype(i)].size() != campi[i].first.size())
                return false;
        return true;
    };
    for (const Posti &posti : noti)
        if (stessi(posti.tabella, posti.nomi))
            return posti.dove;
    Posti posti{&t, {}, {}};
    for (const auto &[nome, valore] : campi) {
        posti.nomi << nome;
        posti.dove.push_back(t.colonna(nome));
    }
    constexpr std::size_t kListe = 4;
    // At most four lists are kept: a fifth drops the one added first, however recently it was
    // used.
    if (noti.size() >= kListe)
        noti.erase(noti.begin());
    noti.push_back(posti);
    return posti.dove;
}

bool ugualeInOgniColonna(const TabellaRecord &t, const shared::RigaRecord &a, const shared::RigaRecord &b)
{
    for (int c = 0; c < int(t.colonne().size()); ++c)
        if (!a.stessa(b, c))
            return false;
    return true;
}

} // namespace

const shared::RecordDichiarato &RecordDocumento::dichiarato()
{
    // Built at the first call and never destroyed before the program ends. This matters because
    // postiTestata keeps the address of the header's table and delForm keeps line positions in a
    // static array. Righe is part 0, the number used wherever lines are asked for.
    static const shared::RecordDichiarato record(
        TabellaRecord(QStringLiteral("Testate"))
            .proprie(TipoValore::Data, {"DataDoc"})
            .proprie(TipoValore::Intero, {"NroDoc", "IndiceDocumentoCollegato", "CodCliFor", "NroDecEuro", "PrezziIvaInclusa"})
            .proprie(TipoValore::Testo,
                     {"TipoDoc", "CodiceAzienda", "CodiceCliente", "Titolo", "RagSociale", "Nome", "Cognome", "Indirizzo", "Cap", "Citta",
                      "Provincia", "Piva", "CliForVar1", "CodFis", "Pagamento", "Banca", "Agenzia", "Cab", "Abi", "Cin", "NroCC", "Iban",
                      "Annotazioni", "RifTipoDoc", "RifDataDoc", "RifNroDoc", "BoTrasportoaMezzo", "BoDataTrasporto", "BoOraTrasporto",
                      "BoCausale", "BoDestRagSociale", "BoDestIndirizzo", "BoDestCap", "BoDestCitta", "BoDestPr", "BoVettRagSociale",
                      "BoVettIndirizzo", "BoVettCap", "BoVettCitta", "BoVettPr", "BoAspetto", "BoNrColli", "BoPeso", "BoPorto",
                      "ScontoMerceDes"})
            .proprie(TipoValore::Numero, {"Imponibile", "Totale", "TotalePagato", "TotaleNonPagato", "Iva0", "Iva1", "Iva2", "Iva3", "Iva4",
                                          "Iva5", "Iva6", "Iva7", "Iva8", "Imp0", "Imp1", "Imp2", "Imp3", "Imp4", "Imp5", "Imp6", "Imp7",
                                          "Imp8", "ScontoMerceVal", "ScontoPerc", "ScontoPerc2", "ScontoVal", "ScontoValIvato"})
            .proprie(TipoValore::SiNo,
                     {"NonStamparePrezziDoc", "StampaTotaleSuDDT", "StampaPrezziSuDDT", "NonStampareQuantitaDoc", "StampaTotaleQta"}),
        {TabellaRecord(QStringLiteral("Righe"), QStringLiteral("IndiceRiga"))
             .legataDa({"TipoDoc", "DataDoc", "NroDoc"})
             .intera()
             .posizione(QStringLiteral("RigaDoc"))
             .proprie(TipoValore::Data, {"DataDoc"})
             .proprie(TipoValore::Intero, {"NroDoc"})
             .proprie(TipoValore::Testo, {"TipoDoc", "CodProdotto", "CodArt", "Descrizione", "Matricola", "ChiMovimenta", "Gruppo", "Reparto"})
             .proprie(TipoValore::Numero, {"Qta", "Prezzo", "PrezzoIvaInclusa", "Iva", "ScontoArt", "Totale", "TotaleIvato", "NroStampe"})});
    return record;
}

std::int64_t RecordDocumento::indice(const vm::db::Database &db, const ChiaveDocumento &chiave)
{
    return db.scalar(QStringLiteral("SELECT Indice FROM Testate WHERE ") + ChiaveDocumento::condizione(), chiave.parametri()).toLong();
}

shared::RecordLetto RecordDocumento::leggi(const vm::db::Database &db, const ChiaveDocumento &chiave)
{
    // The key lookup and the reading that follows must see the same state of the archive;
    // otherwise a write between them could pair a key with rows changed since.
    const vm::db::ReadSnapshot momento(db);
    return shared::RecordLetto::leggi(db, dichiarato(), indice(db, chiave));
}

void RecordDocumento::campi(const QStringList &colonne, int parte, const shared::RigaRecord &, QStringList &nomi,
                            std::vector<vm::db::Value> &valori)
{
    if (parte < 0)
        return; // the header keeps what other windows set on it
    const TabellaRecord &t = dichiarato().parti()[size_t(parte)];
    // Picks the table's columns that are neither declared, nor the row's key, nor link columns,
    // and pairs each with a null value. The two lists grow together, so that a name and its value
    // share an index.
    for (const QString &nome : colonne)
        if (t.indice(nome) < 0 && nome.compare(t.chiave(), Qt::CaseInsensitive) != 0 && !t.legami().contains(nome, Qt::CaseInsensitive)) {
            nomi << nome;
            valori.emplace_back();
        }
}

shared::RecordDelForm RecordDocumento::delForm(const ModelloDocumento &doc, const ChiaveDocumento &chiave, bool multiAzienda,
                                               std::int32_t indiceCollegato, const shared::RecordLetto &base,
                                               RigheRicordate *ricordate)
{
    const shared::RecordDichiarato &record = dichiarato();
    shared::RecordDelForm form;
    // Key 0 marks a header with no stored row to compare with.
    const std::int64_t k = base.trovato() ? base.chiave() : 0;
    form.testata = shared::RigaRecord(record.testata(), k);
    ArchivioDocumento::Campi campi = ArchivioDocumento::campiTestata(doc, chiave, multiAzienda, indiceCollegato);
    const std::vector<int> posti = postiTestata(record.testata(), campi);
    // `posti` runs parallel to `campi`, so entry i of one belongs to entry i of the other. Only
    // the values are moved out; the names stay intact.
    for (std::size_t i = 0; i < campi.size(); ++i)
        form.testata.imposta(posti[i], std::move(campi[i].second));
    if (!multiAzienda)
        form.escluse << QStringLiteral("CodiceAzienda");
    if (base.trovato())
        form.testataCaricata = base.testata();

    shared::ParteDelForm righe;
    righe.registrata = true;
    // The lines as loaded, typed: those the lines remembered keep, where they are the lines of
    // the reading; made once otherwise, and kept by them for the next save.
    const auto lette = [&]() -> const shared::RigheCaricate & { return base.righeTabella(record.tabellaDi(0)); };
    const auto tipizza = [&base](std::int64_t chiaveRiga) { return base.riga(0, chiaveRiga); };
    // The order of the tests matters: the remembered lines are consulted only when they were
    // passed in and `base` was really read. On success the call has filled `righe.caricate`; on
    // failure the lines are typed from `base` and handed over for next time.
    if (!ricordate || !base.letto() || !ricordate->righeTipizzate(base.chiavi(0), lette(), tipizza, righe.caricate)) {
        righe.caricate = base.righe(0);
        if (ricordate && base.letto())
            ricordate->tipizzate(righe.caricate, lette());
    }
    const TabellaRecord &t = record.parti().front();
    // Where each field of a line is declared, worked out once.
    static const std::array<int, ArchivioDocumento::CampiRiga> colonne = [&t] {
        std::array<int, ArchivioDocumento::CampiRiga> c{};
        for (std::size_t i = 0; i < c.size(); ++i)
            c[i] = t.colonna(ArchivioDocumento::nomiCampiRiga()[i]);
        return c;
    }();
    const ArchivioDocumento::ChiaveRiga chiaveRiga(chiave);
    righe.adesso.reserve(qsizetype(doc.RigheFatt.size()));
    for (std::size_t r = 0; r < doc.RigheFatt.size(); ++r) {
        const qsizetype i = qsizetype(r);
        // Pairing is by place. With stored keys 11, 12 and 13 and the second line deleted in the
        // grid, the old third line is now compared with key 12, and 13 is left without a
        // counterpart. A line past the stored ones gets null here and key 0 below.
        const shared::RigaRecord *caricata = i < righe.caricate.size() ? &righe.caricate.at(i) : nullptr;
        // A line the grid holds as the load made it of this stored line.
        RigheRicordate::Riga *ricordata = ricordate && caricata ? ricordate->intatta(doc.RigheFatt, r) : nullptr;
        // An untouched line may have moved to another place. Its remembered result concerns its
        // own stored row, so it must not be used against the row now paired with it.
        if (ricordata && ricordata->chiave != caricata->chiave())
            ricordata = nullptr;
        if (ricordata && ricordata->salvata == RigheRicordate::Esito::Si) {
            righe.adesso << *caricata; // what it would be typed into is what is stored
            continue;
        }
        shared::RigaRecord riga(t, caricata ? caricata->chiave() : 0);
        const ArchivioDocumento::ValoriRiga valori = ArchivioDocumento::valoriRiga(doc.RigheFatt[r], int(r) + 1, chiaveRiga);
        for (std::size_t c = 0; c < valori.size(); ++c)
            riga.imposta(colonne[c], valori[c]);
        // Only an untouched line is compared here. When equal, the result is remembered, so the
        // next save skips the conversion; when different, nothing is noted and the typed line goes
        // on as a change.
        if (ricordata && ugualeInOgniColonna(t, riga, *caricata)) {
            ricordata->salvata = RigheRicordate::Esito::Si;
            righe.adesso << *caricata;
            continue;
        }
        righe.adesso << std::move(riga);
    }
    // The parts follow the order of the declaration, which has just this one.
    form.parti = {righe};
    return form;
}

} // namespace vm::documents

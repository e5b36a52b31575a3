/*
 * Declares which tables and columns make up a booking, and turns one reading of them into the
 * header and grids the form shows. dichiarato gives the shape of the record, and the other
 * functions take a reading and pick its parts by key. The grids are not filled cell by cell: each
 * gets a RigheLette that shares the reading's rows and makes a text when it is asked for. scheda
 * puts the parts together and keeps a second set as the loaded state with which a save compares.
 */
#include "bookings/RecordPrenotazione.h"

#include "bookings/CampiScheda.h"
#include "bookings/RegistrazionePrenotazione.h"

#include "shared/Conversioni.h"

#include <memory>
#include <optional>
#include <utility>

namespace vm::bookings {

namespace {

using shared::RigaRecord;
using shared::RuoloColonna;
using shared::TabellaRecord;
using shared::TipoValore;
using vm::db::Value;

// Translates the kind a guest column has in MappaAnagrafiche into the kind the record declares.
// CamereOccupate is the one number column declared as Numero instead of Intero. NonScritto would
// come out as text, but ospiti leaves such columns out before asking.
TipoValore tipoOspite(int colonna)
{
    using T = MappaAnagrafiche::Tipo;
    switch (MappaAnagrafiche::campi()[size_t(colonna)].tipo) {
    case T::Data: return TipoValore::Data;
    case T::Numero: return colonna == MappaAnagrafiche::CamereOccupate ? TipoValore::Numero : TipoValore::Intero;
    case T::Importo: return TipoValore::Numero;
    case T::Flag: return TipoValore::SiNo;
    case T::PosizioneRiga: return TipoValore::Intero;
    case T::NonScritto:
    case T::Testo: break;
    }
    return TipoValore::Testo;
}

// Takes the guest columns from MappaAnagrafiche instead of listing them again, so a column added
// to the map is declared here as well. Each goes in under one role only: position, form's own or
// plain.
TabellaRecord ospiti()
{
    TabellaRecord t(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"));
    t.legata(QStringLiteral("IndicePrenotazioneAssociata"));
    for (int c = 0; c < MappaAnagrafiche::Colonne; ++c) {
        const MappaAnagrafiche::Campo &campo = MappaAnagrafiche::campi()[size_t(c)];
        if (campo.tipo == MappaAnagrafiche::Tipo::NonScritto)
            continue;
        if (campo.tipo == MappaAnagrafiche::Tipo::PosizioneRiga)
            t.posizione(QString::fromLatin1(campo.nome));
        else
            // The police export's stamp is the export's, written only where changed on the form.
            t.colonne(c == MappaAnagrafiche::StatoInvioTelematico ? RuoloColonna::DalForm : RuoloColonna::Propria, tipoOspite(c),
                      {campo.nome});
    }
    return t;
}

// The lines of a set as a reading holds their rows (those of `chiavi`): a line's texts, the
// stored values of `colonne` as texts, worked out when the grid asks for them. The amount column
// (`importo`, when one is named) shows an amount where its text reads as a number, as the grid
// formats it at the load.
struct RigheLette final : RigheTesto::Fonte {
    // Turns the column names into positions once, so that each cell asked for later costs a lookup
    // by number. The place of a name in colonne is the grid column it serves.
    RigheLette(const shared::RecordLetto &letto, int parte, const QStringList &colonne, QList<std::int64_t> chiaviLette, int importo = -1)
        : lette(letto.righeTabella(letto.record()->tabellaDi(parte))), chiavi(std::move(chiaviLette)), dove(lette.posizioni(colonne)),
          colonnaImporto(importo)
    {
    }
    // A column past the end of the list, or one with a negative position in the reading, gives an
    // empty text. The row is used without testing for its absence, so the keys handed over must be
    // keys of the same reading.
    QString cella(int linea, int colonna) const override
    {
        const int c = size_t(colonna) < dove.size() ? dove[size_t(colonna)] : -1;
        if (c < 0)
            return QString();
        QString testo = MappaAnagrafiche::testo((*lette.valoriRiga(chiavi[linea]))[size_t(c)]);
        // A text that is not a number is shown as it stands instead of being turned into an
        // amount.
        if (colonna == colonnaImporto && CampiScheda::numerico(testo))
            return shared::FormattaValuta(CampiScheda::importo(testo));
        return testo;
    }
    std::int64_t chiave(int linea) const override { return chiavi[linea]; }
    // Gives the stored value itself, without the text conversion and amount format of cella. No
    // value at all means the reading has no such column, which differs from a column that is
    // stored as null.
    std::optional<Value> valore(int linea, int colonna) const override
    {
        const int c = size_t(colonna) < dove.size() ? dove[size_t(colonna)] : -1;
        if (c < 0)
            return std::nullopt;
        return (*lette.valoriRiga(chiavi[linea]))[size_t(c)];
    }

    const shared::RigheCaricate lette; // shares the reading's rows
    const QList<std::int64_t> chiavi;
    // Has to stay declared after lette: members are initialised in the order of their declaration,
    // and this one is worked out from lette.
    const std::vector<int> dove;
    const int colonnaImporto;
};

} // namespace

const shared::RecordDichiarato &RecordPrenotazione::dichiarato()
{
    // Built on the first call and shared from then on. Three of the four dependent sets are rows
    // of TabellaMovimenti and only the value of Tipo tells them apart, so each needs its own
    // condition. The role given to a column says who supplies it: the form as plain data, the form
    // only where the operator changed it, or the save by calculation.
    static const shared::RecordDichiarato record(
        TabellaRecord(QStringLiteral("TabellaPrenotazioni"))
            .proprie(TipoValore::Intero, {"NumeroPrenotazione"})
            .proprie(TipoValore::Data, {"DataPrenotazione"})
            .proprie(TipoValore::Testo, {"NotePrenotazione", "ListinoCamere", "Stato", "CodiceTourOperator", "TourOperator", "CodiceAzienda"})
            .proprie(TipoValore::Numero, {"Abbuono"})
            .proprie(TipoValore::SiNo, {"PrezziACamera", "PrezziAPersona"})
            // What a document made from the booking, and the closing of it, leave on it.
            .colonne(RuoloColonna::DalForm, TipoValore::Intero, {"Saldato", "PrenotazioneChiusa"})
            .colonne(RuoloColonna::DalForm, TipoValore::Testo, {"RiferimentoDoc", "RiferimentoNumero"})
            .colonne(RuoloColonna::DalForm, TipoValore::Data, {"RiferimentoData"})
            .colonne(RuoloColonna::Calcolata, TipoValore::Numero, {"TotaleAcconto", "Totale"}),
        {TabellaRecord(QStringLiteral("TabellaMovimenti"))
             .legata(QStringLiteral("IndicePrenotazioneAssociata"))
             .dove(QStringLiteral("Tipo"), QString::fromLatin1(RegistrazionePrenotazione::TipoCamera))
             .posizione(QStringLiteral("IndiceRiga"))
             .proprie(TipoValore::Testo, {"NroCamera", "CodiceTipologiaCamera"})
             .proprie(TipoValore::Data, {"Dal", "Al"})
             .proprie(TipoValore::Numero, {"Avere", "Iva"})
             // What the line repeats of the header, and the pay-TV flags its guests give it.
             .colonne(RuoloColonna::Calcolata, TipoValore::Testo, {"Listino"})
             .colonne(RuoloColonna::Calcolata, TipoValore::Intero, {"PrenotazioneChiusa", "CheckInSky", "CheckOutSky"}),
         TabellaRecord(QStringLiteral("TabellaMovimenti"))
             .legata(QStringLiteral("IndicePrenotazioneAssociata"))
             .dove(QStringLiteral("Tipo"), QString::fromLatin1(RegistrazionePrenotazione::TipoAccessori))
             .posizione(QStringLiteral("IndiceRiga"))
             .proprie(TipoValore::Intero, {"IndiceAccessorio"})
             .proprie(TipoValore::Data, {"Data"})
             .proprie(TipoValore::Testo, {"TipoAccessorio", "Descrizione", "NroCamera"})
             .proprie(TipoValore::Numero, {"Qta", "Avere", "Iva"}),
         ospiti(),
         // The deposits window's: never written by the save, part of what a delete compares.
         TabellaRecord(QStringLiteral("TabellaMovimenti"))
             .legata(QStringLiteral("IndicePrenotazioneAssociata"))
             .dove(QStringLiteral("Tipo"), QString::fromLatin1(RegistrazionePrenotazione::TipoAcconto))});
    return record;
}

// Returns false and leaves t as it was when the reading found no booking. Otherwise it fills the
// fields from the header row, which is looked up by the reading's key.
bool RecordPrenotazione::testata(const shared::RecordLetto &letto, TestataPrenotazione &t)
{
    if (!letto.trovato())
        return false;
    const shared::RigheCaricate &h = letto.righeTestata();
    const std::int64_t k = letto.chiave();
    const auto campo = [&](const char *nome) { return h.valore(k, QString::fromLatin1(nome)); };
    const auto testo = [&](const char *nome) { return MappaAnagrafiche::testo(campo(nome)); };
    t.indice = QString::number(k);
    t.dataPrenotazione = testo("DataPrenotazione");
    t.numeroPrenotazione = testo("NumeroPrenotazione");
    t.notePrenotazione = testo("NotePrenotazione");
    // A null discount stays an empty box, while a stored 0 is shown as an amount.
    t.abbuono = campo("Abbuono").isNull() ? QString() : shared::FormattaValuta(campo("Abbuono").toDouble());
    t.stato = testo("Stato");
    // Flags are stored as numbers and any value but 0 counts as set, so 1 and -1 read the same.
    t.saldato = campo("Saldato").toDouble() != 0;
    t.riferimentoData = testo("RiferimentoData");
    t.riferimentoNumero = testo("RiferimentoNumero");
    t.riferimentoDoc = testo("RiferimentoDoc");
    t.codiceTourOperator = testo("CodiceTourOperator");
    t.tourOperator = testo("TourOperator");
    // Per person when its flag is set; otherwise, whatever the other says, per room.
    t.prezziAPersona = campo("PrezziAPersona").toDouble() != 0;
    t.prezziACamera = !t.prezziAPersona;
    t.prenotazioneChiusa = campo("PrenotazioneChiusa").toDouble() != 0;
    t.codiceAzienda = testo("CodiceAzienda");
    return true;
}

// Gives an empty grid when nothing was read. Otherwise it holds one line for each room key of the
// reading, in the order in which the reading lists them.
RigheCamere RecordPrenotazione::camere(const shared::RecordLetto &letto)
{
    RigheTesto righe(RigheCamere::Colonne);
    if (letto.letto()) {
        // The names stand in the order of the grid's columns, since a cell is found by its place
        // in this list. Moving a name would show its values under another heading.
        auto fonte = std::make_shared<RigheLette>(
            letto, Camere,
            QStringList{QStringLiteral("IndiceRiga"), QStringLiteral("NroCamera"), QStringLiteral("CodiceTipologiaCamera"),
                        QStringLiteral("Dal"), QStringLiteral("Al"), QStringLiteral("Avere"), QStringLiteral("Iva"), QStringLiteral("Indice")},
            letto.chiavi(Camere), RigheCamere::Prezzo);
        // Counted before the call, because std::move may empty fonte before the other argument is
        // worked out.
        const int quante = int(fonte->chiavi.size());
        righe.aggiungiDa(std::move(fonte), quante);
    }
    RigheCamere camere;
    camere.carica(righe);
    return camere;
}

RigheAccessori RecordPrenotazione::accessori(const shared::RecordLetto &letto, const QString &tipo)
{
    RigheAccessori esito;
    if (!letto.letto())
        return esito;
    const shared::RigheCaricate &lette = letto.righeTabella(letto.record()->tabellaDi(Accessori));
    QList<std::int64_t> chiavi;
    // The type is compared by stessoValore, the record's own rule for equal values, and not as
    // plain text.
    for (const std::int64_t k : letto.chiavi(Accessori))
        if (tipo.isEmpty() || TabellaRecord::stessoValore(lette.valore(k, QStringLiteral("TipoAccessorio")), tipo)) {
            chiavi << k;
            esito.caricati() << std::int32_t(k);
        }
    auto fonte = std::make_shared<RigheLette>(
        letto, Accessori,
        QStringList{QStringLiteral("Indice"), QStringLiteral("IndiceRiga"), QStringLiteral("IndicePrenotazioneAssociata"),
                    QStringLiteral("IndiceAccessorio"), QStringLiteral("Data"), QStringLiteral("TipoAccessorio"), QStringLiteral("Descrizione"),
                    QStringLiteral("Qta"), QStringLiteral("Avere"), QStringLiteral("Iva"), QStringLiteral("NroCamera")},
        std::move(chiavi), RigheAccessori::Prezzo);
    // The keys were moved into the source above, so the count comes from there and not from
    // chiavi, and again before fonte itself is moved.
    const int quante = int(fonte->chiavi.size());
    esito.righe().aggiungiDa(std::move(fonte), quante);
    return esito;
}

RigheAnagrafiche RecordPrenotazione::anagrafiche(const shared::RecordLetto &letto)
{
    RigheAnagrafiche esito;
    if (!letto.letto())
        return esito;
    // Columns without a name have nothing stored to read and are left out. As cells are found by
    // their place in this list, a nameless column ahead of a named one would shift those that
    // follow.
    static const QStringList colonne = [] {
        QStringList nomi;
        for (const MappaAnagrafiche::Campo &c : MappaAnagrafiche::campi())
            if (c.nome[0])
                nomi << QString::fromLatin1(c.nome);
        return nomi;
    }();
    // No amount column is named, so the guests' cells keep the plain text of what is stored.
    auto fonte = std::make_shared<RigheLette>(letto, Anagrafiche, colonne, letto.chiavi(Anagrafiche));
    const int quante = int(fonte->chiavi.size());
    esito.righe().aggiungiDa(std::move(fonte), quante);
    return esito;
}

// Builds the form's values first and then copies them into caricata, so that right after the load
// the two sides are equal and the operator has changed nothing.
SchedaPrenotazione RecordPrenotazione::scheda(const shared::RecordLetto &letto)
{
    SchedaPrenotazione s;
    // The result is not needed: when no booking was found the header keeps its initial values.
    testata(letto, s.testata);
    s.camere = camere(letto);
    s.accessori = accessori(letto, QString());
    s.anagrafiche = anagrafiche(letto);
    // A reference into s, so what is set through it goes out with the returned form. Later edits
    // belong in the form's own fields, as a change made here would hide them from the save's
    // comparison.
    PrenotazioneCaricata &c = s.caricata;
    c.letto = letto;
    c.testata = letto.righeTestata();
    c.campiTestata = s.testata;
    c.righeCamere = s.camere;
    c.righeAccessori = s.accessori;
    c.righeAnagrafiche = s.anagrafiche;
    return s;
}

} // namespace vm::bookings

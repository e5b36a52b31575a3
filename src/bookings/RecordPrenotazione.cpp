#include "bookings/RecordPrenotazione.h"

#include "bookings/CampiScheda.h"
#include "bookings/RegistrazionePrenotazione.h"

#include "shared/Conversioni.h"

#include <optional>

namespace vm::bookings {

namespace {

using shared::RigaRecord;
using shared::RuoloColonna;
using shared::TabellaRecord;
using shared::TipoValore;
using vm::db::Value;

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

// The raw values of the rows a reading picked for a set, in the order of `colonne`, as lines of a
// grid of `larghezza` columns (those after `colonne` empty).
QList<QStringList> testi(const shared::RecordLetto &letto, int parte, const QStringList &colonne, int larghezza)
{
    QList<QStringList> righe;
    const shared::RigheCaricate &lette = letto.righeTabella(letto.record()->tabellaDi(parte));
    const std::vector<int> dove = lette.posizioni(colonne);
    const QList<std::int64_t> chiavi = letto.chiavi(parte);
    righe.reserve(chiavi.size());
    for (const std::int64_t k : chiavi) {
        const std::span<const Value> valori = *lette.valoriRiga(k);
        QStringList riga;
        riga.reserve(larghezza);
        for (const int c : dove)
            riga << (c < 0 ? QString() : MappaAnagrafiche::testo(valori[size_t(c)]));
        while (riga.size() < larghezza)
            riga << QString();
        righe << std::move(riga);
    }
    return righe;
}

// The guests' lines as a reading holds their rows: a line's texts, those of `testi`, worked out
// when the grid asks for them.
struct OspitiLetti final : RigheTesto::Fonte {
    OspitiLetti(const shared::RecordLetto &letto, const QStringList &colonne)
        : lette(letto.righeTabella(letto.record()->tabellaDi(RecordPrenotazione::Anagrafiche))),
          chiavi(letto.chiavi(RecordPrenotazione::Anagrafiche)), dove(lette.posizioni(colonne))
    {
    }
    QString cella(int linea, int colonna) const override
    {
        const int c = size_t(colonna) < dove.size() ? dove[size_t(colonna)] : -1;
        return c < 0 ? QString() : MappaAnagrafiche::testo((*lette.valoriRiga(chiavi[linea]))[size_t(c)]);
    }
    std::int64_t chiave(int linea) const override { return chiavi[linea]; }

    const shared::RigheCaricate lette; // shares the reading's rows
    const QList<std::int64_t> chiavi;
    const std::vector<int> dove;
};

} // namespace

const shared::RecordDichiarato &RecordPrenotazione::dichiarato()
{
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
    t.abbuono = campo("Abbuono").isNull() ? QString() : shared::FormattaValuta(campo("Abbuono").toDouble());
    t.stato = testo("Stato");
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

RigheCamere RecordPrenotazione::camere(const shared::RecordLetto &letto)
{
    RigheTesto righe(RigheCamere::Colonne);
    if (letto.letto())
        for (QStringList &r : testi(letto, Camere,
                                    {QStringLiteral("IndiceRiga"), QStringLiteral("NroCamera"), QStringLiteral("CodiceTipologiaCamera"),
                                     QStringLiteral("Dal"), QStringLiteral("Al"), QStringLiteral("Avere"), QStringLiteral("Iva"),
                                     QStringLiteral("Indice")},
                                    RigheCamere::Colonne))
            righe.aggiungi(std::move(r));
    RigheCamere camere;
    camere.carica(righe);
    camere.formattaPrezzi();
    return camere;
}

RigheAccessori RecordPrenotazione::accessori(const shared::RecordLetto &letto, const QString &tipo)
{
    RigheAccessori esito;
    if (!letto.letto())
        return esito;
    const QList<std::int64_t> chiavi = letto.chiavi(Accessori);
    const QList<QStringList> righe =
        testi(letto, Accessori,
              {QStringLiteral("Indice"), QStringLiteral("IndiceRiga"), QStringLiteral("IndicePrenotazioneAssociata"),
               QStringLiteral("IndiceAccessorio"), QStringLiteral("Data"), QStringLiteral("TipoAccessorio"), QStringLiteral("Descrizione"),
               QStringLiteral("Qta"), QStringLiteral("Avere"), QStringLiteral("Iva"), QStringLiteral("NroCamera")},
              RigheAccessori::Colonne);
    const shared::RigheCaricate &lette = letto.righeTabella(letto.record()->tabellaDi(Accessori));
    for (qsizetype i = 0; i < righe.size(); ++i) {
        if (!tipo.isEmpty() && !TabellaRecord::stessoValore(lette.valore(chiavi[i], QStringLiteral("TipoAccessorio")), tipo))
            continue;
        esito.righe().aggiungi(righe[i]);
        esito.caricati() << std::int32_t(chiavi[i]);
    }
    esito.formattaPrezzi();
    return esito;
}

RigheAnagrafiche RecordPrenotazione::anagrafiche(const shared::RecordLetto &letto)
{
    RigheAnagrafiche esito;
    if (!letto.letto())
        return esito;
    QStringList colonne;
    for (const MappaAnagrafiche::Campo &c : MappaAnagrafiche::campi())
        if (c.nome[0])
            colonne << QString::fromLatin1(c.nome);
    auto fonte = std::make_shared<OspitiLetti>(letto, colonne);
    const int quante = int(fonte->chiavi.size());
    esito.righe().aggiungiDa(std::move(fonte), quante);
    return esito;
}

SchedaPrenotazione RecordPrenotazione::scheda(const shared::RecordLetto &letto)
{
    SchedaPrenotazione s;
    testata(letto, s.testata);
    s.camere = camere(letto);
    s.accessori = accessori(letto, QString());
    s.anagrafiche = anagrafiche(letto);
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

// Restaurant bookings, hall types, hall price lists and hall bookings.
#include "archive/CatalogueTables.h"
#include "archive/LayoutBuilder.h"

namespace vm::archive::tables {

using Kind = LayoutBuilder::IndexKind;

// Arrivato and NroArrivo belong together: a row whose Arrivato is null gets it from NroArrivo in
// NullFieldFiller, so 12 gives 1, while 0 or null gives 0. Data and Ora are separate Date columns,
// and only Data is part of the PastoAutomatico key, so a second row for the same guest, room
// booking and Tipo on that Data is refused even at another Ora.
TableLayout tabellaPrenotazioniRistorante()
{
    return LayoutBuilder(QStringLiteral("TabellaPrenotazioniRistorante"),
                         LayoutBuilder::checkLine(QStringLiteral("Prenotazioni Ristorante")))
        .counter(QStringLiteral("Indice"))
        .dates({"Data"})
        .longs({"IndiceCliente"})
        .texts(250, {"RagSociale"})
        .doubles({"NroPersone"})
        .dates({"Ora"})
        .texts(250, {"Tipo", "Stato", "TipoPrenotazione"})
        .doubles({"Prezzo"})
        .longs({"NroPrenotazione"})
        .texts(250, {"CodiceAnagrafica"})
        .texts(50, {"NroCameraDaAddebitare"})
        .longs({"IndicePrenotazioneDaAddebitare", "IndiceMovimentoCreato", "IndiceClientePrenotazione"})
        .texts(50, {"NroCamera"})
        .longs({"IndicePrenotazioneCamera", "NroArrivo"})
        .texts(250, {"TipoTrattamento"})
        .longs({"Arrivato"})
        .primaryKey()
        // One automatic meal per guest, room booking, meal and day, whichever workstation makes it.
        .index(QStringLiteral("PastoAutomatico"), QStringLiteral("IndiceClientePrenotazione;IndicePrenotazioneCamera;Tipo;Data"),
               Kind::Unique)
        .build();
}

// The unique key is the pair of number and date, so NumeroPrenotazione 5 can occur again under
// another DataPrenotazione but not twice under the same one. Code that looks a booking up by
// number alone may therefore meet several rows.
TableLayout tabellaPrenotazioniSale()
{
    return LayoutBuilder(QStringLiteral("TabellaPrenotazioniSale"), LayoutBuilder::checkLine(QStringLiteral("Prenotazioni Sale")))
        .counter(QStringLiteral("Indice"))
        .longs({"NumeroPrenotazione"})
        .dates({"DataPrenotazione"})
        .memos({"NotePrenotazione"})
        .doubles({"TotaleAcconto", "Totale", "Abbuono"})
        .texts(50, {"Stato"})
        .longs({"IndiceCliente"})
        .texts(250, {"CodiceAnagrafica", "RagSociale", "Nome", "Cognome", "Indirizzo", "Cap", "Comune", "Provincia", "Piva",
                     "CodiceFiscale"})
        .memos({"NoteCliente"})
        .texts(50, {"CodiceAzienda"})
        .primaryKey()
        .index(QStringLiteral("IndicePrenotazione"), QStringLiteral("NumeroPrenotazione;DataPrenotazione"), Kind::Unique)
        .build();
}

// The index on IndicePrenotazioneAssociata is plain because several rows may carry the same value;
// making it unique would allow one movement for each. Dal and Al are Date columns here but texts
// in tabellaListinoSale, so the two cannot be compared without a conversion.
TableLayout tabellaMovimentiSale()
{
    return LayoutBuilder(QStringLiteral("TabellaMovimentiSale"), LayoutBuilder::checkLine(QStringLiteral("Movimenti Sale")))
        .counter(QStringLiteral("Indice"))
        .longs({"IndicePrenotazioneAssociata"})
        .texts(250, {"Tipo"})
        .texts(50, {"Listino"})
        .longs({"NroPersoneSala"})
        .texts(250, {"Evento", "Descrizione"})
        .texts(50, {"CodiceTipologia"})
        .dates({"Dal", "Al", "DaOra", "AOra"})
        .doubles({"Qta", "Iva", "Dare", "Avere"})
        .dates({"Data"})
        .longs({"IndiceAccessorio"})
        .texts(250, {"TipoAccessorio"})
        .longs({"IndiceRiga", "NroPersonePrenotazioneSala"})
        .doubles({"Colazioni", "PrezzoColazione", "Pranzi", "PrezzoPranzo", "Cene", "PrezzoCena"})
        .booleans({"EffettuataFatturaRicevuta"})
        .primaryKey()
        .index(QStringLiteral("SecondaryKey"), QStringLiteral("IndicePrenotazioneAssociata"), Kind::Plain)
        .build();
}

// CodiceTipologia is unique by itself. CodiceAzienda is not in the key, so the same code under two
// values of CodiceAzienda is refused.
TableLayout tabellaTipologieSale()
{
    return LayoutBuilder(QStringLiteral("TabellaTipologieSale"), LayoutBuilder::checkLine(QStringLiteral("Tipologie Sale")))
        .counter(QStringLiteral("Indice"))
        .texts(250, {"NomeTipologia"})
        .longs({"NroPersone"})
        .memos({"Note"})
        .doubles({"Colore"})
        .texts(50, {"CodiceTipologia", "CodiceAzienda"})
        .primaryKey()
        .index(QStringLiteral("SecondaryKey"), QStringLiteral("CodiceTipologia"), Kind::Unique)
        .build();
}

// Only the counter is unique, so the table accepts two rows with the same Listino,
// CodiceTipologia, Evento and Giorno. NullFieldFiller turns a null or empty Giorno into "<Tutti>",
// which makes that text a stored value that readers of Giorno have to expect.
TableLayout tabellaListinoSale()
{
    return LayoutBuilder(QStringLiteral("TabellaListinoSale"), LayoutBuilder::checkLine(QStringLiteral("Listino Sale")))
        .counter(QStringLiteral("Indice"))
        .texts(50, {"Listino", "CodiceTipologia"})
        .texts(250, {"Evento", "Giorno"})
        .texts(50, {"Dal", "Al"})
        .doubles({"Prezzo", "Iva"})
        .primaryKey()
        .build();
}

// Nothing but the primary key is indexed, so neither IndicePrenotazioneAssociata nor its pair with
// IndiceRiga is kept unique by the table.
TableLayout tabellaRiferimentiPrenotazioneSale()
{
    return LayoutBuilder(QStringLiteral("TabellaRiferimentiPrenotazioneSale"),
                         LayoutBuilder::checkLine(QStringLiteral("Riferimenti Prenotazione Sale")))
        .counter(QStringLiteral("Indice"))
        .longs({"IndicePrenotazioneAssociata", "IndiceRiga"})
        .texts(250, {"Contatto", "Telefono"})
        .primaryKey()
        .build();
}

// Listino and Evento have the same sizes as in tabellaListinoSale, 50 and 250, so a value that
// fits one table fits the other. Change them together. The pair is not unique here.
TableLayout tabellaPastiSale()
{
    return LayoutBuilder(QStringLiteral("TabellaPastiSale"), LayoutBuilder::checkLine(QStringLiteral("Pasti Sale")))
        .counter(QStringLiteral("Indice"))
        .texts(50, {"Listino"})
        .texts(250, {"Evento"})
        .doubles({"Colazione", "Pranzo", "Cena"})
        .primaryKey()
        .build();
}

} // namespace vm::archive::tables

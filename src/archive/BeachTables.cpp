// The beach: catalogue, layout grid, price list and bookings.
#include "archive/CatalogueTables.h"
#include "archive/LayoutBuilder.h"

namespace vm::archive::tables {

using Kind = LayoutBuilder::IndexKind;

// No index is named besides the primary key, so the layout accepts several rows with the same
// Listino and Codice, for instance one price for each Dal and Al period.
TableLayout tabellaListinoSpiaggia()
{
    return LayoutBuilder(QStringLiteral("TabellaListinoSpiaggia"), LayoutBuilder::checkLine(QStringLiteral("Listino Spiaggia")))
        .counter(QStringLiteral("Indice"))
        .texts(50, {"Listino", "Codice"})
        .texts(250, {"Descrizione"})
        .dates({"Dal", "Al"})
        .doubles({"Prezzo", "Iva"})
        .texts(50, {"Giorni", "Settore"})
        .texts(250, {"Tipo"})
        .primaryKey()
        .build();
}

// CodiceAttrezzatura is the code that tells rows apart: its unique index refuses a second row with
// the same one, while Attrezzatura may repeat. Qta is a double, so fractions can be stored.
TableLayout tabellaTipologieAttrezzatureSpiaggia()
{
    return LayoutBuilder(QStringLiteral("TabellaTipologieAttrezzatureSpiaggia"),
                         LayoutBuilder::checkLine(QStringLiteral("Tipologie Attrezzature Spiaggia")))
        .counter(QStringLiteral("Indice"))
        .texts(250, {"Attrezzatura"})
        .memos({"Note"})
        .texts(50, {"CodiceAttrezzatura"})
        .doubles({"Qta"})
        .primaryKey()
        .index(QStringLiteral("SecondaryKey"), QStringLiteral("CodiceAttrezzatura"), Kind::Unique)
        .build();
}

// CodiceSettore is unique here and has the same type and size, text of 50, as in
// TabellaStrutturaSpiaggia. Keep the two alike, or a code that fits one table may not fit the
// other.
TableLayout tabellaSettoriSpiaggia()
{
    return LayoutBuilder(QStringLiteral("TabellaSettoriSpiaggia"), LayoutBuilder::checkLine(QStringLiteral("Settori Spiaggia")))
        .counter(QStringLiteral("Indice"))
        .texts(250, {"Settore"})
        .memos({"Note"})
        .doubles({"Colore"})
        .texts(50, {"CodiceSettore"})
        .primaryKey()
        .index(QStringLiteral("SecondaryKey"), QStringLiteral("CodiceSettore"), Kind::Unique)
        .build();
}

// Stores ColoreArticolo and ColoreSettore beside the codes, so a colour changed in the article or
// sector table does not by itself reach the rows here. X and Y carry no unique index: the layout
// does not stop two rows from holding the same pair.
TableLayout tabellaStrutturaSpiaggia()
{
    return LayoutBuilder(QStringLiteral("TabellaStrutturaSpiaggia"), LayoutBuilder::checkLine(QStringLiteral("Struttura Spiaggia")))
        .counter(QStringLiteral("Indice"))
        .texts(50, {"Numero", "CodiceArticolo"})
        .doubles({"ColoreArticolo"})
        .longs({"X", "Y"})
        .texts(50, {"CodiceSettore"})
        .doubles({"ColoreSettore"})
        .primaryKey()
        .build();
}

// DefaultBeachArticles::seed writes all these columns except the counter by name, so a column
// renamed here must be renamed there too. The unique index on CodiceArticolo holds for the seeded
// rows because their codes all differ. The four measures are doubles since the seed stores
// fractions such as 0.9 and 1.8.
TableLayout tabellaTipologieArticoliSpiaggia()
{
    return LayoutBuilder(QStringLiteral("TabellaTipologieArticoliSpiaggia"),
                         LayoutBuilder::checkLine(QStringLiteral("Tipologie Articoli Spiaggia")))
        .counter(QStringLiteral("Indice"))
        .texts(250, {"Articolo"})
        .doubles({"Colore"})
        .texts(50, {"CodiceArticolo"})
        .texts(250, {"PercorsoImmagineArticoloLibero", "PercorsoImmagineArticoloOccupato"})
        .doubles({"AltezzaArticoloLibero", "LarghezzaArticoloLibero", "AltezzaArticoloOccupato", "LarghezzaArticoloOccupato"})
        .texts(250, {"Tipo"})
        .primaryKey()
        .index(QStringLiteral("SecondaryKey"), QStringLiteral("CodiceArticolo"), Kind::Unique)
        .build();
}

// One row for a package: the unique index keeps CodicePacchetto from being used twice, which lets
// other rows refer to a package by its code alone.
TableLayout tabellaTipologiePacchettiSpiaggia()
{
    return LayoutBuilder(QStringLiteral("TabellaTipologiePacchettiSpiaggia"),
                         LayoutBuilder::checkLine(QStringLiteral("Tipologie Pacchetti Spiaggia")))
        .counter(QStringLiteral("Indice"))
        .texts(50, {"CodicePacchetto"})
        .texts(250, {"Pacchetto"})
        .primaryKey()
        .index(QStringLiteral("SecondaryKey"), QStringLiteral("CodicePacchetto"), Kind::Unique)
        .build();
}

// Here CodicePacchetto may repeat, unlike in TabellaTipologiePacchettiSpiaggia, so a package with
// three articles can take three rows. The column has no index in this layout, and a search by it
// is not helped by one.
TableLayout tabellaAssociataTipologiePacchettiSpiaggia()
{
    return LayoutBuilder(QStringLiteral("TabellaAssociataTipologiePacchettiSpiaggia"),
                         LayoutBuilder::checkLine(QStringLiteral("Associata Tipologie Pacchetti Spiaggia")))
        .counter(QStringLiteral("Indice"))
        .longs({"IndiceRiga", "IndiceAssociato"})
        .texts(50, {"CodicePacchetto", "Codice"})
        .texts(250, {"Descrizione"})
        .doubles({"Qta"})
        .texts(250, {"Tipo"})
        .primaryKey()
        .build();
}

// The unique index covers the number and the date together: booking 7 may come again on another
// date, but a second booking 7 on the same date is refused. Saldato is a long here, not a boolean,
// so code that reads it has to treat it as a number.
TableLayout tabellaPrenotazioniSpiaggia()
{
    return LayoutBuilder(QStringLiteral("TabellaPrenotazioniSpiaggia"),
                         LayoutBuilder::checkLine(QStringLiteral("Prenotazioni Spiaggia")))
        .counter(QStringLiteral("Indice"))
        .longs({"NumeroPrenotazione"})
        .dates({"DataPrenotazione"})
        .memos({"NotePrenotazione"})
        .texts(50, {"ListinoArticoli"})
        .doubles({"TotaleAcconto", "Totale", "Abbuono"})
        .texts(50, {"Stato"})
        .longs({"Saldato"})
        .texts(250, {"Riferimento"})
        .primaryKey()
        .index(QStringLiteral("IndicePrenotazione"), QStringLiteral("NumeroPrenotazione;DataPrenotazione"), Kind::Unique)
        .build();
}

// SecondaryKey is a plain index here, although the same name stands for a unique one in the type
// tables above, because several movements share one IndicePrenotazioneAssociata. Making it unique
// would limit a booking to one movement. Giornaliero, Periodo and Stagionale are separate
// booleans, and the layout does not make them exclude one another.
TableLayout tabellaMovimentiSpiaggia()
{
    return LayoutBuilder(QStringLiteral("TabellaMovimentiSpiaggia"), LayoutBuilder::checkLine(QStringLiteral("Movimenti Spiaggia")))
        .counter(QStringLiteral("Indice"))
        .longs({"IndicePrenotazioneAssociata"})
        .texts(250, {"Tipo", "Descrizione"})
        .texts(50, {"Numero"})
        .dates({"Dal", "Al"})
        .doubles({"Qta", "Iva", "Dare", "Avere"})
        .dates({"Data"})
        .texts(50, {"CodiceArticolo", "Listino"})
        .longs({"IndiceRiga"})
        .booleans({"Giornaliero", "Periodo", "Stagionale"})
        .doubles({"PrezzoUnitario"})
        .texts(50, {"CodiceArticoloRiferimento", "NumeroArticoloRiferimento"})
        .dates({"DalRiferimento", "AlRiferimento"})
        .longs({"IndiceTab"})
        .texts(250, {"Settore"})
        .booleans({"EffettuataFatturaRicevuta"})
        .primaryKey()
        .index(QStringLiteral("SecondaryKey"), QStringLiteral("IndicePrenotazioneAssociata"), Kind::Plain)
        .build();
}

// Several people can belong to one booking, so the index on IndicePrenotazioneAssociata has to
// stay plain. The personal data is stored in the row itself beside IndiceCliente, so a change to
// the guest record does not by itself alter it. ClienteIntestatario is a long, not a boolean.
TableLayout tabellaAnagraficheAssociatePrenotazioniSpiaggia()
{
    return LayoutBuilder(QStringLiteral("TabellaAnagraficheAssociatePrenotazioniSpiaggia"),
                         LayoutBuilder::checkLine(QStringLiteral("Anagrafiche Associate Prenotazioni Spiaggia")))
        .counter(QStringLiteral("Indice"))
        .longs({"IndicePrenotazioneAssociata"})
        .texts(250, {"CodiceAnagrafica", "RagSociale", "Nome", "Cognome", "Indirizzo", "Cap", "Comune", "Provincia", "Piva",
                     "CodiceFiscale", "Cellulare", "Telefono", "Fax"})
        .memos({"NoteCliente"})
        .longs({"IndiceCliente", "ClienteIntestatario", "IndiceRiga"})
        .texts(50, {"MaschioFemmina"})
        .primaryKey()
        .index(QStringLiteral("SecondaryKey"), QStringLiteral("IndicePrenotazioneAssociata"), Kind::Plain)
        // A guest's beach bookings on the guest record.
        .index(QStringLiteral("Cliente_ind"), QStringLiteral("IndiceCliente"), Kind::Plain)
        .build();
}

} // namespace vm::archive::tables

// The guests' registry, the tour operators and the guests of room bookings.
#include "archive/CatalogueTables.h"
#include "archive/LayoutBuilder.h"

namespace vm::archive::tables {

using Kind = LayoutBuilder::IndexKind;

TableLayout tabellaAnagrafiche()
{
    return LayoutBuilder(QStringLiteral("TabellaAnagrafiche"), LayoutBuilder::checkLine(QStringLiteral("Anagrafiche")))
        .counter(QStringLiteral("Indice"))
        .texts(250, {"CodiceAnagrafica", "RagSociale", "Nome", "Cognome", "Indirizzo", "Cap", "Comune", "Provincia", "Piva",
                     "CodiceFiscale", "Cellulare", "Telefono", "Fax", "Email", "Web"})
        .memos({"Note"})
        .texts(250, {"TipoDocumento", "NroDocumento"})
        .dates({"DataDocumento", "DataNascita"})
        .texts(250, {"LuogoNascita", "Cittadinanza", "Nazione", "StatoDiNascita", "LuogoDocumento", "ProvinciaDiNascita"})
        .texts(50, {"MaschioFemmina"})
        .booleans({"ResidenzaItaliana", "ResidenzaEstera", "NascitaItalia", "NascitaEstero", "DocumentoItalia", "DocumentoEstero"})
        .texts(250, {"ResidenzaIstat"})
        .primaryKey()
        .index(QStringLiteral("SecondaryKey"), QStringLiteral("CodiceAnagrafica"), Kind::Unique)
        // The name boxes of the guest record propose the guests from the typed text on, at each key.
        .index(QStringLiteral("RagSociale_ind"), QStringLiteral("RagSociale"), Kind::Plain)
        .index(QStringLiteral("Cognome_ind"), QStringLiteral("Cognome"), Kind::Plain)
        .index(QStringLiteral("Nome_ind"), QStringLiteral("Nome"), Kind::Plain)
        // The guest list's towns and provinces, one step of the index a value; the next guest
        // code from the highest number in use.
        .index(QStringLiteral("Comune_ind"), QStringLiteral("Comune"), Kind::Plain)
        .index(QStringLiteral("Provincia_ind"), QStringLiteral("Provincia"), Kind::Plain)
        .numberIndex(QStringLiteral("CodiceAnagrafica"))
        .build();
}

TableLayout tabellaTourOperator()
{
    return LayoutBuilder(QStringLiteral("TabellaTourOperator"), LayoutBuilder::checkLine(QStringLiteral("Tour Operator")))
        .counter(QStringLiteral("Indice"))
        .texts(50, {"Codice"})
        .texts(250, {"RagSociale", "Indirizzo", "Cap", "Citta", "Provincia", "Piva", "CodiceFiscale", "Telefono", "Fax", "Web", "Email"})
        .memos({"Note"})
        .primaryKey()
        .index(QStringLiteral("SecondaryKey"), QStringLiteral("Codice"), Kind::Unique)
        .build();
}

TableLayout tabellaAnagraficheAssociatePrenotazioni()
{
    return LayoutBuilder(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                         LayoutBuilder::checkLine(QStringLiteral("Anagrafiche Associate Prenotazioni")))
        .counter(QStringLiteral("Indice"))
        .longs({"IndicePrenotazioneAssociata", "NroArrivo"})
        .dates({"DataArrivo"})
        .texts(250, {"CodiceAnagrafica", "RagSociale", "Nome", "Cognome", "Indirizzo", "Cap", "Comune", "Provincia", "Piva",
                     "CodiceFiscale", "Cellulare", "Telefono", "Fax"})
        .memos({"NoteCliente"})
        .texts(250, {"TipoDocumento", "NroDocumento"})
        .dates({"DataDocumento"})
        .longs({"IndiceCliente"})
        .texts(50, {"NroCameraCliente"})
        .dates({"DataNascita"})
        .texts(250, {"LuogoNascita", "Cittadinanza"})
        .dates({"DataPartenza"})
        .longs({"ClienteIntestatario"})
        .texts(250, {"TipoTrattamento", "Nazione"})
        .doubles({"PrezzoTrattamento", "TotalePrezzoTrattamento"})
        .longs({"IndiceRiga"})
        .texts(250, {"TipoDiAlloggiato", "StatoDiNascita", "LuogoDocumento", "ProvinciaDiNascita"})
        .texts(50, {"MaschioFemmina"})
        .longs({"Arrivato"})
        .texts(250, {"StatoInvioTelematico"})
        .booleans({"ResidenzaItaliana", "ResidenzaEstera", "NascitaItalia", "NascitaEstero", "DocumentoItalia", "DocumentoEstero"})
        .texts(250, {"CodiceTipoDiAlloggiato", "CapoGruppoFamiglia"})
        .longs({"OrdinamentoTipoAlloggiato"})
        .memos({"PersoneAssociate"})
        .texts(250, {"ResidenzaIstat"})
        .texts(50, {"CodiceAzienda"})
        .texts(250, {"Email", "Web"})
        .doubles({"CamereOccupate"})
        .texts(100, {"TipoTurismo", "MezzoDiTrasporto"})
        .primaryKey()
        .index(QStringLiteral("SecondaryKey"), QStringLiteral("IndicePrenotazioneAssociata"), Kind::Plain)
        .index(QStringLiteral("TerzaKey"), QStringLiteral("NroCameraCliente"), Kind::Plain)
        // The counters of persons present read the arrived guests around a period.
        .index(QStringLiteral("ArrivatoPartenza_ind"), QStringLiteral("Arrivato;DataPartenza"), Kind::Plain)
        .index(QStringLiteral("ArrivatoArrivo_ind"), QStringLiteral("Arrivato;DataArrivo"), Kind::Plain)
        // A guest's stays, newest first, on the guest record (and the check before a guest is
        // deleted), whatever the years of bookings stored.
        .index(QStringLiteral("ClienteArrivo_ind"), QStringLiteral("IndiceCliente;DataArrivo"), Kind::Plain)
        // The year's arrival numbers (the next one, and whether one is taken) from the year's
        // arrivals alone.
        .index(QStringLiteral("ArrivoNumero_ind"), QStringLiteral("DataArrivo;NroArrivo;IndicePrenotazioneAssociata"), Kind::Plain)
        // The rooms of the given bookings with an arrived guest (the occupancy chart's markers), read
        // from this index alone.
        .index(QStringLiteral("PrenotazioneArrivatoCamera_ind"), QStringLiteral("IndicePrenotazioneAssociata;Arrivato;NroCameraCliente"),
               Kind::Plain)
        // The arrivals form's town and province boxes, one step of the index a value, whatever the
        // years of guests stored.
        .index(QStringLiteral("Comune_ind"), QStringLiteral("Comune"), Kind::Plain)
        .index(QStringLiteral("Provincia_ind"), QStringLiteral("Provincia"), Kind::Plain)
        // The arrived guests whose stay meets a period, over the whole hotel.
        .interval({QStringLiteral("PeriodoSoggiorno_iv"), QStringLiteral("DataArrivo"), QStringLiteral("DataPartenza"),
                   {{QStringLiteral("Arrivato"), 1}},
                   QStringLiteral("NroCameraCliente")})
        .build();
}

} // namespace vm::archive::tables

// Rooms, room types, room service, price lists and room bookings.
#include "archive/CatalogueTables.h"
#include "archive/LayoutBuilder.h"

namespace vm::archive::tables {

using Kind = LayoutBuilder::IndexKind;

TableLayout tabellaStrutturaCamere()
{
    return LayoutBuilder(QStringLiteral("TabellaStrutturaCamere"), LayoutBuilder::checkLine(QStringLiteral("Struttura Camere")))
        .counter(QStringLiteral("Indice"))
        .texts(50, {"NroCamera"})
        .longs({"X", "Y", "NroPiano"})
        .texts(50, {"CodiceTipologia", "CodiceAzienda"})
        .primaryKey()
        .index(QStringLiteral("SecondaryKey"), QStringLiteral("NroCamera"), Kind::Plain)
        .build();
}

TableLayout tabellaTipologieCamere()
{
    return LayoutBuilder(QStringLiteral("TabellaTipologieCamere"), LayoutBuilder::checkLine(QStringLiteral("Tipologie Camere")))
        .counter(QStringLiteral("Indice"))
        .texts(250, {"NomeTipologia"})
        .longs({"NroPersone"})
        .memos({"Note"})
        .doubles({"Colore"})
        .texts(50, {"CodiceTipologia"})
        .primaryKey()
        .index(QStringLiteral("SecondaryKey"), QStringLiteral("CodiceTipologia"), Kind::Unique)
        .build();
}

TableLayout tabellaGestioneCamere()
{
    return LayoutBuilder(QStringLiteral("TabellaGestioneCamere"), LayoutBuilder::checkLine(QStringLiteral("Gestione Camere")))
        .counter(QStringLiteral("Indice"))
        .texts(50, {"NroCamera"})
        .longs({"NroPiano"})
        .texts(50, {"CodiceTipologia"})
        .texts(250, {"Gruppo"})
        .longs({"Attivo"})
        .primaryKey()
        .build();
}

TableLayout tabellaListinoCamere()
{
    return LayoutBuilder(QStringLiteral("TabellaListinoCamere"), LayoutBuilder::checkLine(QStringLiteral("Listino Camere")))
        .counter(QStringLiteral("Indice"))
        .texts(50, {"Listino", "CodiceTipologia", "Dal", "Al"})
        .doubles({"Prezzo", "Iva"})
        .longs({"Giorni"})
        .primaryKey()
        .build();
}

TableLayout tabellaListinoCamereAPersona()
{
    return LayoutBuilder(QStringLiteral("TabellaListinoCamereAPersona"),
                         LayoutBuilder::checkLine(QStringLiteral("Listino Camere a Persona")))
        .counter(QStringLiteral("Indice"))
        .texts(50, {"Listino"})
        .texts(250, {"Trattamento"})
        .texts(50, {"Dal", "Al"})
        .doubles({"Prezzo", "Iva"})
        .longs({"Giorni"})
        .primaryKey()
        .build();
}

TableLayout tabellaListinoAccessori()
{
    return LayoutBuilder(QStringLiteral("TabellaListinoAccessori"), LayoutBuilder::checkLine(QStringLiteral("Listino Accessori")))
        .counter(QStringLiteral("Indice"))
        .texts(250, {"Tipo", "Descrizione"})
        .doubles({"Prezzo", "Iva"})
        .primaryKey()
        .build();
}

TableLayout tabellaPrenotazioni()
{
    return LayoutBuilder(QStringLiteral("TabellaPrenotazioni"), LayoutBuilder::checkLine(QStringLiteral("Prenotazioni")))
        .counter(QStringLiteral("Indice"))
        .longs({"NumeroPrenotazione"})
        .dates({"DataPrenotazione"})
        .memos({"NotePrenotazione"})
        .texts(50, {"ListinoCamere"})
        .doubles({"TotaleAcconto", "Totale", "Abbuono"})
        .texts(50, {"Stato"})
        .longs({"Saldato"})
        .texts(250, {"RiferimentoDoc"})
        .dates({"RiferimentoData"})
        .texts(250, {"RiferimentoNumero"})
        .texts(50, {"CodiceTourOperator"})
        .texts(250, {"TourOperator"})
        .booleans({"PrezziACamera", "PrezziAPersona"})
        .longs({"PrenotazioneChiusa"})
        .texts(50, {"CodiceAzienda"})
        .primaryKey()
        .index(QStringLiteral("IndicePrenotazione"), QStringLiteral("NumeroPrenotazione;DataPrenotazione"), Kind::Unique)
        // The booking form's list of the states in use, one step of the index a state; the next
        // number from the bookings of the year alone.
        .index(QStringLiteral("Stato_ind"), QStringLiteral("Stato"), Kind::Plain)
        .index(QStringLiteral("DataNumero_ind"), QStringLiteral("DataPrenotazione;NumeroPrenotazione"), Kind::Plain)
        .build();
}

TableLayout tabellaMovimenti()
{
    return LayoutBuilder(QStringLiteral("TabellaMovimenti"), LayoutBuilder::checkLine(QStringLiteral("Movimenti")))
        .counter(QStringLiteral("Indice"))
        .longs({"IndicePrenotazioneAssociata"})
        .texts(250, {"Tipo", "Descrizione"})
        .texts(50, {"NroCamera"})
        .dates({"Dal", "Al"})
        .doubles({"Qta", "Iva", "Dare", "Avere"})
        .dates({"Data"})
        .texts(50, {"CodiceTipologiaCamera"})
        .longs({"IndiceAccessorio"})
        .texts(250, {"TipoAccessorio"})
        .texts(50, {"Listino"})
        .longs({"IndiceRiga", "CheckInSky", "CheckOutSky", "PrenotazioneChiusa"})
        .booleans({"EffettuataFatturaRicevuta"})
        .primaryKey()
        .index(QStringLiteral("SecondaryKey"), QStringLiteral("IndicePrenotazioneAssociata"), Kind::Plain)
        .index(QStringLiteral("TerzaKey"), QStringLiteral("NroCamera"), Kind::Plain)
        // The room board and the availability tests read a room's lines around a period: these
        // two let the engine go straight to them on an archive of years of bookings.
        .index(QStringLiteral("CameraAl_ind"), QStringLiteral("NroCamera;Al"), Kind::Plain)
        .index(QStringLiteral("CameraDal_ind"), QStringLiteral("NroCamera;Dal"), Kind::Plain)
        // The board and its counters ask which open room lines meet a period, over the whole
        // hotel: an interval index answers near the period whatever the years stored.
        .interval({QStringLiteral("PeriodoCamera_iv"), QStringLiteral("Dal"), QStringLiteral("Al"),
                   {{QStringLiteral("Tipo"), QStringLiteral("PrenotazioneCamera")}, {QStringLiteral("PrenotazioneChiusa"), 0}},
                   QStringLiteral("NroCamera")})
        // The types of the extras charged to the bookings, one step of the index a type.
        .index(QStringLiteral("TipoAccessorio_ind"), QStringLiteral("Tipo;TipoAccessorio"), Kind::Plain)
        // The occupancy chart counts the open room lines of every room before its period, kept
        // counted by room and day. The index that counted them before drew a room's queries on
        // its later nights (Al) over every night it was ever booked.
        .dropped(QStringLiteral("ApertaCameraDal_ind"))
        .count({QStringLiteral("ApertaCamera_ci"), QStringLiteral("NroCamera"), QStringLiteral("Dal"),
                {{QStringLiteral("Tipo"), QStringLiteral("PrenotazioneCamera")}, {QStringLiteral("PrenotazioneChiusa"), 0}}})
        .build();
}

} // namespace vm::archive::tables

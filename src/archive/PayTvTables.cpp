// The tables of the pay-TV archive, through which the pay-TV client program is met.
#include "archive/CatalogueTables.h"
#include "archive/LayoutBuilder.h"

namespace vm::archive::tables {

// Each function returns the layout of one table by value, written as a chain on a LayoutBuilder:
// the table's name and log line, the fields in their order, then the primary key.
// TableCatalogue::payTvArchive collects them, and TableProcedure creates or completes the stored
// tables from that list. Indice has to stay the first field, since a new table is created with it
// and an existing table never receives it later.
TableLayout tabellaRigheSky()
{
    return LayoutBuilder(QStringLiteral("TabellaRigheSky"), LayoutBuilder::checkLine(QStringLiteral("Righe Sky")))
        .counter(QStringLiteral("Indice"))
        .texts(250, {"descrizione_evento", "data_acquisto"})
        .dates({"data", "ora"})
        .texts(250, {"tipo_evento", "costo", "descr_camera", "stato"})
        .primaryKey()
        .build();
}

TableLayout tabellaCheckOutSky()
{
    return LayoutBuilder(QStringLiteral("TabellaCheckOutSky"), LayoutBuilder::checkLine(QStringLiteral("CheckOut Sky")))
        .counter(QStringLiteral("Indice"))
        .texts(250, {"camera"})
        .dates({"data"})
        .texts(250, {"esito"})
        .dates({"ora"})
        .primaryKey()
        .build();
}

// The fields and their order match tabellaCheckOutSky, but the two are written apart: a field
// added to one does not reach the other.
TableLayout tabellaCheckInSky()
{
    return LayoutBuilder(QStringLiteral("TabellaCheckInSky"), LayoutBuilder::checkLine(QStringLiteral("CheckIn Sky")))
        .counter(QStringLiteral("Indice"))
        .texts(250, {"camera"})
        .dates({"data"})
        .texts(250, {"esito"})
        .dates({"ora"})
        .primaryKey()
        .build();
}

// CodiceUtente, CodiceHotel, IDChiaveHotel and DNS also stand in Configurazioni of the main
// archive, there too as texts of 250, so a change of size concerns both layouts.
TableLayout tabellaConfigurazioniSky()
{
    return LayoutBuilder(QStringLiteral("TabellaConfigurazioniSky"), LayoutBuilder::checkLine(QStringLiteral("Configurazioni Sky")))
        .counter(QStringLiteral("Indice"))
        .texts(250, {"CodiceUtente", "CodiceHotel", "IDChiaveHotel", "operazione"})
        .dates({"checkin", "checkout"})
        .texts(250, {"StatoApplicazione"})
        .dates({"Ora"})
        .texts(250, {"DNS"})
        .primaryKey()
        .build();
}

TableLayout tabellaStatoCamereSky()
{
    // The text for the log line is "Stato Camere", without the "Sky" that the other tables here
    // carry.
    return LayoutBuilder(QStringLiteral("TabellaStatoCamereSky"), LayoutBuilder::checkLine(QStringLiteral("Stato Camere")))
        .counter(QStringLiteral("Indice"))
        .texts(250, {"camera"})
        .dates({"data", "ora"})
        .texts(250, {"Stato"})
        .primaryKey()
        .build();
}

TableLayout tabellaCamereSky()
{
    return LayoutBuilder(QStringLiteral("TabellaCamereSky"), LayoutBuilder::checkLine(QStringLiteral("Camere Sky")))
        .counter(QStringLiteral("Indice"))
        .texts(250, {"camera"})
        .memos({"NoteCamera"})
        .primaryKey()
        .build();
}

} // namespace vm::archive::tables

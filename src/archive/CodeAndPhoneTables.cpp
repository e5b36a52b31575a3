// Police code tables, ISTAT numbering, wake-up calls and the switchboard tables.
#include "archive/CatalogueTables.h"
#include "archive/LayoutBuilder.h"

namespace vm::archive::tables {

// Codice is text, so a code such as 012 keeps its leading zero, which a numeric column would lose.
// It has no unique index, so the layout accepts a repeated code.
TableLayout tabellaCodiciComuni()
{
    return LayoutBuilder(QStringLiteral("TabellaCodiciComuni"), LayoutBuilder::checkLine(QStringLiteral("Codici Comuni")))
        .counter(QStringLiteral("Indice"))
        .texts(250, {"Codice", "Comune", "Provincia", "Cap"})
        .texts(50, {"PrefissoTelefonico"})
        .primaryKey()
        .build();
}

// Both columns allow 250 characters and neither is indexed; a lookup by Codice or by Documento
// gets no help from this layout.
TableLayout tabellaCodiciDocumenti()
{
    return LayoutBuilder(QStringLiteral("TabellaCodiciDocumenti"), LayoutBuilder::checkLine(QStringLiteral("Codici Documenti")))
        .counter(QStringLiteral("Indice"))
        .texts(250, {"Codice", "Documento"})
        .primaryKey()
        .build();
}

// The filling of empty fields looks lodging-type codes up, so this table has to be both created
// and given its rows before NullFieldFiller runs.
TableLayout tabellaCodiciTipoAlloggiato()
{
    return LayoutBuilder(QStringLiteral("TabellaCodiciTipoAlloggiato"),
                         LayoutBuilder::checkLine(QStringLiteral("Codici Tipo Alloggiato")))
        .counter(QStringLiteral("Indice"))
        .texts(250, {"Codice", "TipoAlloggiato"})
        .primaryKey()
        .build();
}

// Like the other code tables it is created by the table check, which therefore has to come before
// importCodeTables in the run.
TableLayout tabellaCodiciStati()
{
    return LayoutBuilder(QStringLiteral("TabellaCodiciStati"), LayoutBuilder::checkLine(QStringLiteral("Codici Stati")))
        .counter(QStringLiteral("Indice"))
        .texts(250, {"Codice", "Stato", "Provincia"})
        .primaryKey()
        .build();
}

// Numero is text of 50, so it sorts as text: 10 comes before 9 unless the reader converts it.
TableLayout tabellaNumerazioneIstat()
{
    return LayoutBuilder(QStringLiteral("TabellaNumerazioneIstat"), LayoutBuilder::checkLine(QStringLiteral("Numerazione Istat")))
        .counter(QStringLiteral("Indice"))
        .texts(50, {"Numero"})
        .dates({"Data"})
        .texts(50, {"CodiceAzienda"})
        .primaryKey()
        .build();
}

// Ora is a date field like Dal and Al, so the time of the call is stored as a date value and not
// as text.
TableLayout tabellaSveglie()
{
    return LayoutBuilder(QStringLiteral("TabellaSveglie"), LayoutBuilder::checkLine(QStringLiteral("Sveglie")))
        .counter(QStringLiteral("Indice"))
        .texts(50, {"NumeroCamera"})
        .dates({"Dal", "Al", "Ora"})
        .memos({"Note"})
        .primaryKey()
        .build();
}

// AddebitatoA and IndiceMovimentoCentralino are 250 wide as well but are not in
// switchboardFields(), so the later widening step does not touch them. For the five that are, the
// size here should match SwitchboardFieldSize; with 250 in both, a newly created table passes that
// step unchanged.
TableLayout tabellaMovimentiCentralino()
{
    // Tipo, Linea, NumeroTelefono, Centralino and Stato at their widened size of 250: older
    // archives that hold them narrower are widened by a later step of the run.
    return LayoutBuilder(QStringLiteral("TabellaMovimentiCentralino"), LayoutBuilder::checkLine(QStringLiteral("Movimenti Centralino")))
        .counter(QStringLiteral("Indice"))
        .texts(50, {"NroCamera"})
        .texts(250, {"Tipo", "Linea", "NumeroTelefono"})
        .dates({"Data", "Ora", "Durata"})
        .doubles({"Scatti"})
        .texts(250, {"AddebitatoA", "Centralino", "Stato", "IndiceMovimentoCentralino"})
        .doubles({"Importo"})
        .longs({"IndicePrenotazioneAssociata"})
        .primaryKey()
        .build();
}

// NroCamera has the type and size it has in TabellaMovimentiCentralino. Neither column is unique,
// so the layout accepts a room with two switchboard entries.
TableLayout tabellaCorrispondenzaCamereCentralino()
{
    return LayoutBuilder(QStringLiteral("TabellaCorrispondenzaCamereCentralino"),
                         LayoutBuilder::checkLine(QStringLiteral("Corrispondenza Camere Centralino")))
        .counter(QStringLiteral("Indice"))
        .texts(50, {"NroCamera", "CorrispondenzaCentralino"})
        .primaryKey()
        .build();
}

} // namespace vm::archive::tables

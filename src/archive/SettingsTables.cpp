// The program's own tables: settings, version, remembered options, users and companies.
#include "archive/CatalogueTables.h"
#include "archive/LayoutBuilder.h"

namespace vm::archive::tables {

using Kind = LayoutBuilder::IndexKind;

// Lays out the tables the program keeps for itself, one function a table, each returning a
// finished TableLayout by value. TableCatalogue::mainArchive gathers them, and TableProcedure
// applies them to the archive, adding what is missing. A field that exists already is passed over
// there, so a new size or kind written here takes effect only in tables or fields created
// afterwards. A new field, in contrast, also reaches existing archives at the next run. The first
// field of each layout is the exception: it comes only with a new table.
TableLayout configurazioni()
{
    // The calls alternate because each one adds neighbouring fields of a single kind, and the
    // sequence of the calls gives the order of the fields. Choose the kind by the call and not by
    // the name: VisualizzaLogo and Sky are longs, while MultiAzienda and UsaImposta are booleans.
    return LayoutBuilder(QStringLiteral("Configurazioni"), LayoutBuilder::checkLine(QStringLiteral("Configurazioni")))
        .counter(QStringLiteral("Indice"))
        .texts(200, {"RagSociale", "Indirizzo", "Cap", "Comune", "Provincia", "Piva", "Tel", "Fax", "Percorso",
                     "PercorsoBackup", "prnDocs", "Password"})
        .longs({"VisualizzaIntestazione", "VisualizzaLogo", "SalvataggioAutomatico", "NascondiSitoFornitore"})
        .memos({"MessaggioFineDoc"})
        .longs({"MostraMessaggioFineDoc"})
        .texts(250, {"Banca", "Cab", "Abi", "Cin", "CC", "Iban", "Agenzia", "PercorsoRicerca"})
        .binaries({"Logo"})
        .longs({"Righe", "Colonne", "NroPiani"})
        .texts(200, {"CodFis"})
        .longs({"AbilitaDiagnosticaErrori"})
        .doubles({"IvaPrenotazioni"})
        .longs({"NumeroBackupDaMantenere"})
        .doubles({"IvaAbbuono"})
        .texts(250, {"NomeServer"})
        .longs({"NascondiDataEdOraDiStampa"})
        .doubles({"IvaRistorante"})
        .dates({"OraPropostaColazione", "OraPropostaPranzo", "OraPropostaCena"})
        .doubles({"IvaPrenotazioniSale", "PrezzoAggiuntivoPernottamento", "PrezzoAggiuntivoPernottamentoeColazione",
                  "PrezzoAggiuntivoMezzaPensione", "PrezzoAggiuntivoPensioneCompleta"})
        .texts(250, {"IntervalloSale"})
        .memos({"MessaggioModuloArrivo"})
        .longs({"MostraMessaggioModuloArrivo", "StampaModuloArrivoInDupliceCopia"})
        .texts(250, {"PercorsoBackupAutomatico", "NomePersonalizzazione"})
        .longs({"Sky"})
        .texts(250, {"CodiceUtente", "CodiceHotel", "IDChiaveHotel"})
        .dates({"CheckIn", "CheckOut"})
        .doubles({"IvaSky"})
        .booleans({"ProceduraManualeSky", "ProceduraAutomaticaSky"})
        .longs({"IntervalloAggiornamentoAutomaticoSky"})
        .texts(250, {"prnPdf", "DNS", "TipoEsercizio", "Stelle"})
        .doubles({"IvaSpiaggia"})
        .texts(50, {"StagionaleDal", "StagionaleAl"})
        .longs({"RigheSpiaggia", "ColonneSpiaggia"})
        .texts(250, {"PercorsoSalvataggioImmaginiSpiaggia"})
        .doubles({"IvaAbbuonoSpiaggia"})
        .longs({"DisabilitaControlloAggiornamenti", "NascondiIntestazioneInStampaDocumenti", "NascondiLogoInStampaDocumenti"})
        .dates({"CheckInDalleOre", "CheckOutEntroLeOre"})
        .longs({"AbilitaGestioneCentralinoTelefonico"})
        .texts(250, {"Centralino"})
        .doubles({"CostoAScattoCentralino", "IvaCentralino", "SecondiAggiornamentoCentralino", "CostoAlMinutoCentralino"})
        .longs({"UtilizzaTabelladiCorrispondenzaCamere"})
        .texts(250, {"prnDocumenti"})
        .longs({"NascondiFirmeSchedaDiNotifica"})
        .doubles({"ValIva0", "ValIva1", "ValIva2", "ValIva3", "ValIva4", "ValIva5", "ValIva6", "ValIva7", "ValIva8"})
        .longs({"NascondiFirmeSchedaDiNotificaDichiarante"})
        .booleans({"MultiAzienda", "UsaImposta"})
        .primaryKey()
        .build();
}

// The version is kept as text. Indice is the only key, so the layout itself does not hold the
// table to a single row.
TableLayout tabellaVersione()
{
    return LayoutBuilder(QStringLiteral("TabellaVersione"), LayoutBuilder::checkLine(QStringLiteral("Versione")))
        .counter(QStringLiteral("Indice"))
        .texts(200, {"Versione"})
        .primaryKey()
        .build();
}

// NomeVar comes first, so it is the field a new table is created with, and the primary index on it
// allows one row for each option name. The three value fields let an option be stored as text,
// boolean or number in the same table. The log line is passed whole instead of through checkLine.
TableLayout variabili()
{
    // Keyed by the option's name, which may not be empty; no Indice.
    return LayoutBuilder(QStringLiteral("Variabili"), QStringLiteral("Controllo Variabili Effettuato"))
        .requiredText(QStringLiteral("NomeVar"), 50)
        .texts(200, {"ValoreStringa"})
        .booleans({"ValoreBoolean"})
        .doubles({"ValoreNumerico"})
        .index(QStringLiteral("NomeVarInd"), QStringLiteral("NomeVar"), Kind::Primary)
        .build();
}

// Each program area has a long of its own, so a new area means a new field here, which existing
// archives receive at the next run while their stored rows are left as they are. Every field
// ending in SoloLettura goes with one of the same name without that ending: AnagraficheSoloLettura
// with Anagrafiche, SaleSoloLettura with Sale. Areas such as Planning or Centralino have no such
// partner.
TableLayout tabellaUtenti()
{
    return LayoutBuilder(QStringLiteral("TabellaUtenti"), LayoutBuilder::checkLine(QStringLiteral("Utenti")))
        .counter(QStringLiteral("Indice"))
        .texts(250, {"Utente", "Password"})
        .longs({"Anagrafiche", "ArriviEPartenze", "Planning", "Prenotazioni", "Spiaggia", "Sale", "GestioneCamere",
                "PrenotazioniRistorante", "Documenti", "CreditiDebiti", "Listini", "InvioTelematico", "PlanningSale",
                "AnagraficheSoloLettura", "PrenotazioniSoloLettura", "SpiaggiaSoloLettura", "CreditiDebitiSoloLettura",
                "ListiniSoloLettura", "DocumentiSoloLettura", "SaleSoloLettura", "StoricoPrenotazioni", "StampaIstat",
                "StampaSituazione", "Statistiche", "NonAttivo", "Sveglie", "Centralino", "StampaTotFattRic"})
        .primaryKey()
        .build();
}

// The letterhead, bank and logo fields repeat those of Configurazioni with the same names, kinds
// and sizes, here once for each CodiceAzienda. The unique index keeps two rows from sharing a
// code; where stored rows already do, TableProcedure reports that index as a failure and goes on
// with the other steps.
TableLayout configurazioneMultiAzienda()
{
    // Its log line is cut short after "Configurazione ", as the program has always written it.
    return LayoutBuilder(QStringLiteral("ConfigurazioneMultiAzienda"), QStringLiteral("Controllo Tabella Configurazione "))
        .counter(QStringLiteral("Indice"))
        .texts(50, {"CodiceAzienda"})
        .texts(200, {"RagSociale", "Indirizzo", "Cap", "Comune", "Provincia", "Piva", "CodFis", "Tel", "Fax"})
        .longs({"VisualizzaIntestazione", "VisualizzaLogo", "NascondiIntestazioneInStampaDocumenti", "NascondiLogoInStampaDocumenti"})
        .texts(250, {"Banca", "Cab", "Abi", "Cin", "CC", "Iban", "Agenzia"})
        .binaries({"Logo"})
        .booleans({"Attivo"})
        .primaryKey()
        .index(QStringLiteral("SecondaryKey"), QStringLiteral("CodiceAzienda"), Kind::Unique)
        .build();
}

} // namespace vm::archive::tables

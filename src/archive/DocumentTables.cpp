// Documents: headers, lines, payment terms, instalments and numbering groups.
#include "archive/CatalogueTables.h"
#include "archive/LayoutBuilder.h"

namespace vm::archive::tables {

using Kind = LayoutBuilder::IndexKind;

// The primary key is DataDoc, NroDoc and TipoDoc together: number 15 may be used on one date by
// two document types, but not twice by the same type. CodiceAzienda is outside the key, so two
// headers that differ only there collide. Indice is numbered but has just a plain index. NroDoc
// needs its own index because the key begins with DataDoc and does not serve a search by number
// alone. The calls set the column order, which is not that of the names: iva5 stands before iva4,
// and iva6 to iva8 come near the end.
TableLayout testate()
{
    // Created with DataDoc; Indice comes 118th and is numbered by the database.
    return LayoutBuilder(QStringLiteral("Testate"), LayoutBuilder::checkLine(QStringLiteral("Testate")))
        .dates({"DataDoc"})
        .longs({"NroDoc"})
        .texts(50, {"TipoDoc"})
        .texts(255, {"RagSociale"})
        .texts(50, {"Nome", "Cognome", "Indirizzo", "Cap", "Citta", "Provincia", "Piva", "CodFis", "Pagamento", "banca",
                    "cab", "abi", "agenzia"})
        .doubles({"imponibile", "totale", "iva0", "iva1", "iva2", "iva3", "iva5"})
        .texts(200, {"Annotazioni"})
        .texts(50, {"RifDataDoc", "RifTipoDoc", "RifNroDoc", "NroCC"})
        .doubles({"iva4"})
        .texts(10, {"BoTrasporto"})
        .texts(50, {"BoDataTrasporto", "BoOraTrasporto", "BoCausale", "BoDestIndirizzo", "BoDestCap", "BoDestCitta",
                    "BoDestPr", "BoVettRagSociale", "BoVettIndirizzo", "BoVettCap", "BoVettCitta", "BoVettPr",
                    "BoAspetto", "BoNrColli", "BoPeso", "BoPorto", "BoFatturata"})
        .booleans({"NonStamparePrezziDoc"})
        .texts(50, {"BoTrasportoAMezzo"})
        .doubles({"Imp0", "Imp1", "Imp2", "Imp3", "Imp4", "Imp5"})
        .memos({"RiOggetto", "RiNota"})
        .doubles({"RiCompenso", "RiRivalsa", "RiIva", "RiTotale", "RiRitenuta", "RiNetto"})
        .booleans({"RiPrivato"})
        .doubles({"RiContributo", "SpeseTrasporto"})
        .texts(50, {"Cin"})
        .doubles({"ScontoPerc", "ScontoVal", "SpeseVarie"})
        .texts(50, {"InfoTel", "InfoCell", "InfoFax", "InfoEmail", "InfoWeb"})
        .memos({"InfoNote"})
        .integers({"NroDecEuro"})
        .doubles({"ScontoPerc2"})
        .texts(50, {"Agente"})
        .texts(200, {"DescrizioneAgente"})
        .doubles({"PercentualeProvvigione"})
        .texts(50, {"var1", "var2", "var3", "var4", "Documento", "LocalitaNascita", "ProvincaNasciata", "Sesso"})
        .dates({"DataNascita"})
        .texts(50, {"TipoCliFor", "Codice"})
        .longs({"CodCliFor"})
        .texts(50, {"Iban"})
        .booleans({"NonStampareQuantitaDoc", "StampaTotaleSuDDT"})
        .texts(200, {"CliForVar1", "Targa", "Modello", "Mezzo", "Proprietario", "ScontoMerceDes"})
        .doubles({"ScontoMerceVal"})
        .texts(255, {"RagSocialeXXL", "BoDestRagSociale"})
        .doubles({"RiProvvigioni"})
        .booleans({"RiEnasarcoSN"})
        .doubles({"RiEnasarco", "RiDaPagare", "RiPercIva", "RiPercEna", "RiPercRit", "RiMaxEnasarco"})
        .booleans({"RiEsenteIva"})
        .texts(200, {"RiAnnoDiRiferimento"})
        .booleans({"RiBaStampata"})
        .counter(QStringLiteral("Indice"))
        .dates({"RiDataDiRiferimento"})
        .longs({"CalcolaRitenuta"})
        .doubles({"PercentualeRitenuta", "ValoreRitenuta", "ScontoValIvato", "SpeseTrasportoIvato"})
        .longs({"PrezziIvaInclusa"})
        .booleans({"StampaPrezziSuDDT"})
        .texts(200, {"CodiceCliente"})
        .texts(50, {"Listino"})
        .longs({"Evaso"})
        .booleans({"StampaTotaleQta"})
        .longs({"IndiceDocumentoCollegato"})
        .texts(20, {"Titolo"})
        .doubles({"iva6", "iva7", "iva8", "Imp6", "Imp7", "Imp8", "TotalePagato", "TotaleNonPagato"})
        .texts(50, {"CodiceAzienda"})
        .index(QStringLiteral("NroDocind"), QStringLiteral("NroDoc"), Kind::Plain)
        .index(QStringLiteral("Primario"), QStringLiteral("DataDoc;NroDoc;TipoDoc"), Kind::Primary)
        .index(QStringLiteral("VettoreInd"), QStringLiteral("BoVettRagSociale"), Kind::Plain)
        .index(QStringLiteral("RagSociale_ind"), QStringLiteral("RagSociale"), Kind::Plain)
        .index(QStringLiteral("RifDataDoc_ind"), QStringLiteral("RifDataDoc"), Kind::Plain)
        .index(QStringLiteral("RifTipoDoc_ind"), QStringLiteral("RifTipoDoc"), Kind::Plain)
        .index(QStringLiteral("RifNroDoc_ind"), QStringLiteral("RifNroDoc"), Kind::Plain)
        .index(QStringLiteral("IndiceDocumentoCollegato_ind"), QStringLiteral("IndiceDocumentoCollegato"), Kind::Plain)
        // The next number of a new header, and the lists of the types and titles in use, read
        // through an index whatever the years of documents stored.
        .index(QStringLiteral("Indice_ind"), QStringLiteral("Indice"), Kind::Plain)
        .index(QStringLiteral("TipoDoc_ind"), QStringLiteral("TipoDoc"), Kind::Plain)
        .index(QStringLiteral("Titolo_ind"), QStringLiteral("Titolo"), Kind::Plain)
        .build();
}

TableLayout righe()
{
    // Created with NroDoc; here Indice is a plain long and IndiceRiga is the numbered field.
    return LayoutBuilder(QStringLiteral("Righe"), LayoutBuilder::checkLine(QStringLiteral("Righe")))
        .longs({"NroDoc"})
        .dates({"DataDoc"})
        .texts(50, {"TipoDoc"})
        .longs({"RigaDoc"})
        .doubles({"Qta"})
        .texts(200, {"Descrizione"})
        .doubles({"Prezzo", "Iva", "Totale"})
        .texts(50, {"um", "CodProdotto", "Matricola", "ChiMovimenta"})
        .doubles({"ScontoArt"})
        .longs({"Indice"})
        .texts(50, {"CodArt", "Reparto", "Gruppo"})
        .doubles({"PrezzoIvaInclusa", "NroStampe"})
        .texts(1, {"Vuoto"})
        .counter(QStringLiteral("IndiceRiga"))
        .texts(20, {"Stato"})
        .doubles({"TotaleIvato"})
        .longs({"Evaso"})
        .texts(200, {"TeC1", "TeC2", "TeC3"})
        .index(QStringLiteral("Descrizione_ind"), QStringLiteral("Descrizione"), Kind::Plain)
        .index(QStringLiteral("Primario"), QStringLiteral("DataDoc;NroDoc;TipoDoc;RigaDoc"), Kind::Primary)
        // The next number of a new line without reading every line stored.
        .index(QStringLiteral("IndiceRiga_ind"), QStringLiteral("IndiceRiga"), Kind::Plain)
        .build();
}

// There is no counter: the primary key is the index Descrizione_ind on the name itself, so two
// terms cannot share a name. Pagamenti holds a DescrizionePagamento of the same type and size,
// text of 50, and renaming a term here does not by itself change the rows there. The intervals are
// kept as separate day and month columns, GiorniTraRate beside MesiTraRate, and nothing in the
// layout stops both from being filled. SegnaPagato and InStampaRiba are longs, not booleans.
TableLayout tabellaPagamenti()
{
    // Payment terms, keyed by their name, which may not be empty.
    return LayoutBuilder(QStringLiteral("TabellaPagamenti"), LayoutBuilder::checkLine(QStringLiteral("Pagamenti")))
        .requiredText(QStringLiteral("DescrizionePagamento"), 50)
        .texts(200, {"Nota"})
        .longs({"NumeroDiRate", "GiorniTraRate"})
        .texts(50, {"DecorrenzaRate"})
        .longs({"MesiTraRate", "GiorniDaPrimaRata", "MesiDaPrimaRata"})
        .texts(50, {"RipartizioneIva"})
        .longs({"SegnaPagato", "InStampaRiba"})
        .index(QStringLiteral("Descrizione_ind"), QStringLiteral("DescrizionePagamento"), Kind::Primary)
        .build();
}

// Indice closes the primary key because one document can have several instalments: three rows for
// document 15 share DataDoc, NroDoc and TipoDoc and differ in the counter alone. Without it the
// second instalment would be refused. Since Indice is the last column of the key, a search by it
// alone needs the separate Indice_ind. Saldato is text of 50 here but a long in
// TabellaPrenotazioniSpiaggia, so a condition written for one table does not suit the other.
// CodCliente is text too, while CodCliFor in Testate is a long.
TableLayout pagamenti()
{
    // Instalments and settlements; the log line has no "Tabella", unlike its neighbours.
    return LayoutBuilder(QStringLiteral("Pagamenti"), QStringLiteral("Controllo Pagamenti Effettuato"))
        .counter(QStringLiteral("Indice"))
        .texts(50, {"TipoDiPagamento", "TipoDoc"})
        .dates({"DataDoc"})
        .longs({"NroDoc"})
        .texts(50, {"CodCliente"})
        .texts(200, {"DesCliente"})
        .doubles({"ImportoFattura"})
        .dates({"DataSaldo"})
        .doubles({"ImportoSaldo"})
        .texts(50, {"Saldato"})
        .texts(200, {"Note"})
        .texts(50, {"DescrizionePagamento"})
        .dates({"DataScadenzaRata"})
        .texts(50, {"Agente"})
        .doubles({"PercentualeProvvigione", "ValoreProvvigione", "ValoreSaldatoProvvigione"})
        .texts(50, {"StatoProvvigione"})
        .texts(1, {"Vuoto"})
        .texts(50, {"TipoCliFor"})
        .index(QStringLiteral("Primario"), QStringLiteral("DataDoc;NroDoc;TipoDoc;Indice"), Kind::Primary)
        .index(QStringLiteral("DesCliente_ind"), QStringLiteral("DesCliente"), Kind::Plain)
        // The next number of a new instalment without reading every one stored.
        .index(QStringLiteral("Indice_ind"), QStringLiteral("Indice"), Kind::Plain)
        .build();
}

// The primary key is spelled out through index() under the name IndiceInd, where other layouts
// call primaryKey(). TipoDoc, IndiceGruppo and Gruppo have no index, so the layout lets several
// types share a group and does not keep a type from being listed twice. The group's name is stored
// in each row beside its number, which means that renaming a group has to update all the rows that
// carry it.
TableLayout tabellaDocumenti()
{
    return LayoutBuilder(QStringLiteral("TabellaDocumenti"), LayoutBuilder::checkLine(QStringLiteral("Documenti")))
        .counter(QStringLiteral("Indice"))
        .texts(200, {"TipoDoc"})
        .longs({"IndiceGruppo"})
        .texts(200, {"Gruppo"})
        .index(QStringLiteral("IndiceInd"), QStringLiteral("Indice"), Kind::Primary)
        .build();
}

} // namespace vm::archive::tables

/*
 * Declares the functions that describe the tables of both archives as TableLayout values. They
 * take no archive and are handed none, so calling one changes nothing on disk; ArchiveBuilder
 * passes the layouts to TableProcedure, which applies them. The run reads the lists of
 * TableCatalogue, so a function declared here but absent from them adds no table.
 */
#pragma once

#include "archive/TableLayout.h"

// One function per table layout, grouped in files by area; TableCatalogue puts them in the
// order of the creation run.
namespace vm::archive::tables {

// SettingsTables.cpp
TableLayout configurazioni();
TableLayout tabellaVersione();
TableLayout variabili();
TableLayout tabellaUtenti();
TableLayout configurazioneMultiAzienda();

// PrintTables.cpp
TableLayout stampa();
TableLayout stampa2();
TableLayout stampaIstatC59G();

// DocumentTables.cpp
TableLayout testate();
TableLayout righe();
TableLayout tabellaPagamenti();
// Describes the table Pagamenti, the instalments, and must not be mixed up with tabellaPagamenti,
// which describes the payment terms.
TableLayout pagamenti();
TableLayout tabellaDocumenti();

// GuestTables.cpp
TableLayout tabellaAnagrafiche();
TableLayout tabellaTourOperator();
TableLayout tabellaAnagraficheAssociatePrenotazioni();

// RoomTables.cpp
TableLayout tabellaStrutturaCamere();
TableLayout tabellaTipologieCamere();
TableLayout tabellaGestioneCamere();
TableLayout tabellaListinoCamere();
TableLayout tabellaListinoCamereAPersona();
TableLayout tabellaListinoAccessori();
TableLayout tabellaPrenotazioni();
TableLayout tabellaMovimenti();

// HallAndRestaurantTables.cpp
TableLayout tabellaPrenotazioniRistorante();
TableLayout tabellaPrenotazioniSale();
TableLayout tabellaMovimentiSale();
TableLayout tabellaTipologieSale();
TableLayout tabellaListinoSale();
TableLayout tabellaRiferimentiPrenotazioneSale();
TableLayout tabellaPastiSale();

// BeachTables.cpp
TableLayout tabellaListinoSpiaggia();
TableLayout tabellaTipologieAttrezzatureSpiaggia();
TableLayout tabellaSettoriSpiaggia();
TableLayout tabellaStrutturaSpiaggia();
// Its table has to exist before the beach articles are seeded, which is why the seeding follows
// the table check.
TableLayout tabellaTipologieArticoliSpiaggia();
TableLayout tabellaTipologiePacchettiSpiaggia();
TableLayout tabellaAssociataTipologiePacchettiSpiaggia();
TableLayout tabellaPrenotazioniSpiaggia();
TableLayout tabellaMovimentiSpiaggia();
TableLayout tabellaAnagraficheAssociatePrenotazioniSpiaggia();

// CodeAndPhoneTables.cpp
TableLayout tabellaCodiciComuni();
TableLayout tabellaCodiciDocumenti();
TableLayout tabellaCodiciTipoAlloggiato();
TableLayout tabellaCodiciStati();
TableLayout tabellaNumerazioneIstat();
TableLayout tabellaSveglie();
// Five of its columns are also listed in ArchiveBuilder::switchboardFields(); rename them in both
// places.
TableLayout tabellaMovimentiCentralino();
TableLayout tabellaCorrispondenzaCamereCentralino();

// PayTvTables.cpp (the pay-TV archive)
TableLayout tabellaRigheSky();
TableLayout tabellaCheckOutSky();
TableLayout tabellaCheckInSky();
TableLayout tabellaConfigurazioniSky();
TableLayout tabellaStatoCamereSky();
TableLayout tabellaCamereSky();

} // namespace vm::archive::tables

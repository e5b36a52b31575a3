/*
 * Holds the table layouts of the two archives as fixed lists, and finds one layout by name across
 * both. Each list is built from the layout functions on the first call and then kept until the
 * program ends, so callers may hold references and pointers into it. A layout function takes
 * effect only once it is called in one of these lists.
 */
#include "archive/TableCatalogue.h"

#include "archive/CatalogueTables.h"

namespace vm::archive {

using namespace tables;

const std::vector<TableLayout> &TableCatalogue::mainArchive()
{
    // The static is initialised once, even when several threads make the first call together. The
    // order of the entries is the order in which the run checks the tables, so a new table goes
    // where its turn should come.
    static const std::vector<TableLayout> layouts = {
        configurazioni(),
        tabellaVersione(),
        stampa(),
        variabili(),
        tabellaAnagrafiche(),
        tabellaStrutturaCamere(),
        tabellaTipologieCamere(),
        tabellaListinoCamere(),
        tabellaListinoAccessori(),
        tabellaPrenotazioni(),
        tabellaMovimenti(),
        tabellaAnagraficheAssociatePrenotazioni(),
        stampa2(),
        testate(),
        righe(),
        tabellaPagamenti(),
        pagamenti(),
        tabellaDocumenti(),
        tabellaPrenotazioniRistorante(),
        tabellaPrenotazioniSale(),
        tabellaMovimentiSale(),
        tabellaTipologieSale(),
        tabellaListinoSale(),
        tabellaRiferimentiPrenotazioneSale(),
        tabellaPastiSale(),
        tabellaNumerazioneIstat(),
        stampaIstatC59G(),
        tabellaListinoSpiaggia(),
        tabellaTipologieAttrezzatureSpiaggia(),
        tabellaSettoriSpiaggia(),
        tabellaStrutturaSpiaggia(),
        tabellaTipologieArticoliSpiaggia(),
        tabellaTipologiePacchettiSpiaggia(),
        tabellaAssociataTipologiePacchettiSpiaggia(),
        tabellaPrenotazioniSpiaggia(),
        tabellaMovimentiSpiaggia(),
        tabellaAnagraficheAssociatePrenotazioniSpiaggia(),
        tabellaCodiciComuni(),
        tabellaCodiciDocumenti(),
        tabellaCodiciTipoAlloggiato(),
        tabellaCodiciStati(),
        tabellaUtenti(),
        tabellaTourOperator(),
        tabellaListinoCamereAPersona(),
        tabellaSveglie(),
        tabellaMovimentiCentralino(),
        tabellaGestioneCamere(),
        tabellaCorrispondenzaCamereCentralino(),
        configurazioneMultiAzienda(),
    };
    return layouts;
}

const std::vector<TableLayout> &TableCatalogue::payTvArchive()
{
    static const std::vector<TableLayout> layouts = {
        tabellaRigheSky(),
        tabellaCheckOutSky(),
        tabellaCheckInSky(),
        tabellaConfigurazioniSky(),
        tabellaStatoCamereSky(),
        tabellaCamereSky(),
    };
    return layouts;
}

const TableLayout *TableCatalogue::find(const QString &table)
{
    // The main archive is searched first, so its layout would win if both archives had a table of
    // the same name. "TESTATE" finds the same layout as "Testate". The loop takes the addresses of
    // the static lists, not copies, which is why the returned pointer stays valid after the call.
    for (const auto *list : {&mainArchive(), &payTvArchive()}) {
        for (const TableLayout &layout : *list) {
            if (layout.name.compare(table, Qt::CaseInsensitive) == 0)
                return &layout;
        }
    }
    return nullptr;
}

} // namespace vm::archive

/*
 * Supplies the fixed lists of names behind a user's permissions: a table pairing each permission
 * with its label and, where there is one, its read-only counterpart, then the names of the areas,
 * of the read-only switches and of the columns of a list. Each list is built on its first use and
 * handed out by constant reference. They are tied together only by the spelling of the names, with
 * nothing in the code checking that they agree, so adding or renaming a permission means changing
 * the table, the columns and either the areas or the read-only switches.
 */
#include "settings/CampiUtente.h"

namespace vm::settings {

// The table has 27 rows: the 20 areas first, then the 7 read-only switches. The third string of an
// area is the first string of a later row, so "Documenti" points to "DocumentiSoloLettura"; it is
// empty for an area without such a switch, such as "Planning".
const QList<CampiUtente::Permesso> &CampiUtente::permessi()
{
    // One label serves all seven read-only rows, so they can be told apart only by their first
    // string, never by the label.
    const QString ro = QStringLiteral("Solo Lettura");
    static const QList<Permesso> list = {
        {QStringLiteral("Anagrafiche"), QStringLiteral("Anagrafiche"), QStringLiteral("AnagraficheSoloLettura")},
        {QStringLiteral("ArriviEPartenze"), QStringLiteral("Arrivi e Partenze"), QString()},
        {QStringLiteral("Planning"), QStringLiteral("Planning"), QString()},
        {QStringLiteral("Prenotazioni"), QStringLiteral("Prenotazioni"), QStringLiteral("PrenotazioniSoloLettura")},
        {QStringLiteral("Spiaggia"), QStringLiteral("Spiaggia"), QStringLiteral("SpiaggiaSoloLettura")},
        {QStringLiteral("Sale"), QStringLiteral("Sale"), QStringLiteral("SaleSoloLettura")},
        {QStringLiteral("PlanningSale"), QStringLiteral("Planning Sale"), QString()},
        {QStringLiteral("GestioneCamere"), QStringLiteral("Gestione Camere"), QString()},
        {QStringLiteral("PrenotazioniRistorante"), QStringLiteral("Prenotazioni Ristorante"), QString()},
        {QStringLiteral("Documenti"), QStringLiteral("Documenti"), QStringLiteral("DocumentiSoloLettura")},
        {QStringLiteral("CreditiDebiti"), QStringLiteral("Crediti / Debiti"), QStringLiteral("CreditiDebitiSoloLettura")},
        {QStringLiteral("Listini"), QStringLiteral("Listini"), QStringLiteral("ListiniSoloLettura")},
        {QStringLiteral("InvioTelematico"), QStringLiteral("Invio Telematico"), QString()},
        {QStringLiteral("StoricoPrenotazioni"), QStringLiteral("Storico Prenotazioni"), QString()},
        {QStringLiteral("StampaIstat"), QStringLiteral("Stampa Istat"), QString()},
        {QStringLiteral("StampaSituazione"), QStringLiteral("Stampa Situazione"), QString()},
        {QStringLiteral("Statistiche"), QStringLiteral("Statistiche"), QString()},
        {QStringLiteral("Sveglie"), QStringLiteral("Sveglie"), QString()},
        {QStringLiteral("Centralino"), QStringLiteral("Centralino"), QString()},
        {QStringLiteral("StampaTotFattRic"), QStringLiteral("Stampa Totale Ric/Fatt per Cliente"), QString()},
        {QStringLiteral("AnagraficheSoloLettura"), ro, QString()},
        {QStringLiteral("PrenotazioniSoloLettura"), ro, QString()},
        {QStringLiteral("SpiaggiaSoloLettura"), ro, QString()},
        {QStringLiteral("SaleSoloLettura"), ro, QString()},
        {QStringLiteral("DocumentiSoloLettura"), ro, QString()},
        {QStringLiteral("CreditiDebitiSoloLettura"), ro, QString()},
        {QStringLiteral("ListiniSoloLettura"), ro, QString()},
    };
    return list;
}

// The same 20 areas as the first rows of permessi(), in an order of their own:
// "StoricoPrenotazioni" follows "Prenotazioni" directly here. A position in one list therefore
// says nothing about the other, and entries are to be matched by name.
const QStringList &CampiUtente::aree()
{
    static const QStringList list = {
        QStringLiteral("Anagrafiche"),     QStringLiteral("ArriviEPartenze"),       QStringLiteral("Planning"),
        QStringLiteral("Prenotazioni"),    QStringLiteral("StoricoPrenotazioni"),   QStringLiteral("Spiaggia"),
        QStringLiteral("Sale"),            QStringLiteral("PlanningSale"),          QStringLiteral("GestioneCamere"),
        QStringLiteral("PrenotazioniRistorante"), QStringLiteral("Documenti"),      QStringLiteral("CreditiDebiti"),
        QStringLiteral("Listini"),         QStringLiteral("InvioTelematico"),       QStringLiteral("StampaIstat"),
        QStringLiteral("StampaSituazione"), QStringLiteral("Statistiche"),          QStringLiteral("Sveglie"),
        QStringLiteral("Centralino"),      QStringLiteral("StampaTotFattRic"),
    };
    return list;
}

// The seven names that permessi() gives as read-only counterparts, again in a different order,
// starting from "DocumentiSoloLettura". A switch added to the table has to be added here as well.
const QStringList &CampiUtente::soloLettura()
{
    static const QStringList list = {
        QStringLiteral("DocumentiSoloLettura"), QStringLiteral("CreditiDebitiSoloLettura"),
        QStringLiteral("ListiniSoloLettura"),   QStringLiteral("SpiaggiaSoloLettura"),
        QStringLiteral("SaleSoloLettura"),      QStringLiteral("AnagraficheSoloLettura"),
        QStringLiteral("PrenotazioniSoloLettura"),
    };
    return list;
}

// Holds the 27 names of permessi() and four more that are no permissions: "Indice", "Utente",
// "Password" and "NonAttivo".
const QStringList &CampiUtente::colonneElenco()
{
    // Code that addresses a column by number depends on this order: counted from 0, "Password" is
    // 2 and "NonAttivo" is 27, with three areas still after it. A name inserted in the middle
    // shifts those that follow.
    static const QStringList list = {
        QStringLiteral("Indice"),
        QStringLiteral("Utente"),
        QStringLiteral("Password"),
        QStringLiteral("Anagrafiche"),
        QStringLiteral("ArriviEPartenze"),
        QStringLiteral("Planning"),
        QStringLiteral("Prenotazioni"),
        QStringLiteral("Spiaggia"),
        QStringLiteral("Sale"),
        QStringLiteral("GestioneCamere"),
        QStringLiteral("PrenotazioniRistorante"),
        QStringLiteral("Documenti"),
        QStringLiteral("CreditiDebiti"),
        QStringLiteral("Listini"),
        QStringLiteral("InvioTelematico"),
        QStringLiteral("PlanningSale"),
        QStringLiteral("AnagraficheSoloLettura"),
        QStringLiteral("PrenotazioniSoloLettura"),
        QStringLiteral("SpiaggiaSoloLettura"),
        QStringLiteral("SaleSoloLettura"),
        QStringLiteral("DocumentiSoloLettura"),
        QStringLiteral("CreditiDebitiSoloLettura"),
        QStringLiteral("ListiniSoloLettura"),
        QStringLiteral("StoricoPrenotazioni"),
        QStringLiteral("StampaIstat"),
        QStringLiteral("StampaSituazione"),
        QStringLiteral("Statistiche"),
        QStringLiteral("NonAttivo"),
        QStringLiteral("Sveglie"),
        QStringLiteral("Centralino"),
        QStringLiteral("StampaTotFattRic"),
    };
    return list;
}

} // namespace vm::settings

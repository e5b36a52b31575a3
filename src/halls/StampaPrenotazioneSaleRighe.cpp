/*
 * Turns a booking's sheet into the list of print records, using just the texts already in it. For
 * each block the values are padded to their column widths, gathered as string lists and handed to
 * the small functions of the unnamed namespace, which make one record per line. The order in which
 * records are appended is the order of the sheet, and each carries the booking's index.
 */
#include "halls/StampaPrenotazioneSaleRighe.h"

#include "bookings/RigheSchedaPrenotazione.h"

namespace vm::halls {

namespace {

using bookings::RigaStampa2;
using S = bookings::RigheSchedaPrenotazione;

RigaStampa2 vuotaSale(std::int32_t indice)
{
    RigaStampa2 r;
    r.indiceRif = indice;
    r.des[0] = QString();
    return r;
}

RigaStampa2 titoloSale(std::int32_t indice, const QString &nome)
{
    RigaStampa2 r;
    r.indiceRif = indice;
    r.grassetto = 0;
    // leftJustified pads and does not cut: "SALE" is followed by 86 dashes to reach 90, while a
    // name longer than 90 would stay whole and make a longer line.
    r.des[0] = nome.leftJustified(StampaPrenotazioneSaleRighe::LarghezzaRiga, u'-');
    return r;
}

RigaStampa2 celleSale(std::int32_t indice, const QStringList &testi, std::int32_t grassetto)
{
    RigaStampa2 r;
    r.indiceRif = indice;
    r.grassetto = grassetto;
    // Stops at whichever ends first: texts beyond the record's Celle cells are dropped instead of
    // written past the array, and cells without a text keep their default.
    for (qsizetype c = 0; c < testi.size() && c < RigaStampa2::Celle; ++c)
        r.des[size_t(c)] = testi[c];
    return r;
}

// A section: its title, a blank line, the headings and the rows; nothing without rows.
void sezioneStampaSale(QList<RigaStampa2> &righe, std::int32_t indice, const QString &titolo, const QStringList &intestazioni,
             const QList<QStringList> &valori)
{
    if (valori.isEmpty())
        return;
    righe << titoloSale(indice, titolo) << vuotaSale(indice) << celleSale(indice, intestazioni, 1);
    for (const QStringList &v : valori)
        righe << celleSale(indice, v, 0);
}

} // namespace

QList<RigaStampa2> StampaPrenotazioneSaleRighe::PreparaStampa(const SchedaPrenotazioneSale &scheda)
{
    const std::int32_t i = scheda.indice;
    QList<RigaStampa2> righe{vuotaSale(i)};

    // The address and the town are cut to their columns; every other value keeps all it has.
    righe << titoloSale(i, QStringLiteral("CLIENTE")) << vuotaSale(i)
          << celleSale(i,
                       {S::sinistra(QStringLiteral("RAG. SOCIALE"), 18), S::sinistra(QStringLiteral("INDIRIZZO"), 30),
                        S::sinistra(QStringLiteral("CAP"), 5), S::sinistra(QStringLiteral("CITTA"), 30), S::sinistra(QStringLiteral("PR"), 2)},
                       1)
          << celleSale(i,
                       {S::sinistra(scheda.ragSociale, 18), S::tagliata(scheda.indirizzo, 30), S::sinistra(scheda.cap, 5),
                        S::tagliata(scheda.citta, 30), S::sinistra(scheda.provincia, 2)},
                       0)
          << vuotaSale(i);

    QList<QStringList> contatti;
    // The widths, 31 and 31 here, are written again in the headings below; change both together or
    // the headings no longer stand over their columns.
    for (const SchedaPrenotazioneSale::Contatto &c : scheda.contatti)
        contatti << QStringList{S::sinistra(c.contatto, 31), S::sinistra(c.telefono, 31)};
    sezioneStampaSale(righe, i, QStringLiteral("RIFERIMENTI"), {S::sinistra(QStringLiteral("CONTATTO"), 31), S::sinistra(QStringLiteral("TELEFONO"), 31)},
            contatti);
    // Added outside the section, so it is there without contacts too. A booking with no contacts,
    // halls or extras therefore ends in four blank lines: the customer's own and these three.
    righe << vuotaSale(i);

    QList<QStringList> sale;
    // The nine widths add up to 81; with a closing bar for each cell the line reaches the 90
    // characters of the title.
    for (const SchedaPrenotazioneSale::Sala &s : scheda.sale)
        sale << QStringList{S::sinistra(s.codice, 11), S::sinistra(s.evento, 18), S::sinistra(s.dal, 10),
                            S::sinistra(s.al, 10),     S::sinistra(s.daOra, 6),   S::sinistra(s.aOra, 6),
                            S::sinistra(s.persone, 6), S::destra(s.avere, 10),    S::destra(s.iva, 4)};
    sezioneStampaSale(righe, i, QStringLiteral("SALE"),
            {S::sinistra(QStringLiteral("SALA"), 11), S::sinistra(QStringLiteral("EVENTO"), 18), S::sinistra(QStringLiteral("DAL"), 10),
             S::sinistra(QStringLiteral("AL"), 10), S::sinistra(QStringLiteral("DA ORA"), 6), S::sinistra(QStringLiteral("A ORA"), 6),
             S::sinistra(QStringLiteral("N.P.P."), 6), S::destra(QStringLiteral("TOTALE"), 10), S::destra(QStringLiteral("IVA"), 4)},
            sale);
    righe << vuotaSale(i);

    QList<QStringList> accessori;
    // Six cells of 84 characters in all, again 90 with their bars; a wider column must take its
    // room from another.
    for (const SchedaPrenotazioneSale::Accessorio &a : scheda.accessori)
        accessori << QStringList{S::sinistra(a.data, 12), S::sinistra(a.tipo, 20), S::sinistra(a.descrizione, 33),
                                 S::destra(a.qta, 5),     S::destra(a.avere, 10), S::destra(a.iva, 4)};
    sezioneStampaSale(righe, i, QStringLiteral("BAR, TRATTAMENTI, VARIE ECC..."),
            {S::sinistra(QStringLiteral("DATA"), 12), S::sinistra(QStringLiteral("TIPO"), 20), S::sinistra(QStringLiteral("DESCRIZIONE"), 33),
             S::sinistra(QStringLiteral("Q.TA'"), 5), S::destra(QStringLiteral("PREZZO"), 10), S::destra(QStringLiteral("IVA"), 4)},
            accessori);
    righe << vuotaSale(i);
    return righe;
}

} // namespace vm::halls

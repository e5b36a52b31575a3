/*
 * Turns a selection and the monthly figures of some years into the texts of the statistics window,
 * without touching a widget. The titles are worked out first, because the unit they name decides
 * whether month cells are written as amounts or plain numbers. The totals are then read back from
 * the finished cells, so each year's column must be complete before it is summed.
 */
#include "statistics/TabellaStatistiche.h"

#include "shared/Conversioni.h"

#include "core/ItalianFormat.h"
#include "db/Value.h"


namespace vm::statistics {

using S = SelezioneGrafico;

// Takings of the rooms have one fixed title and ignore the filters. A type that is neither Sale
// nor Hotel gets empty texts.
TabellaStatistiche::Titoli TabellaStatistiche::SettaTitoli(const SelezioneGrafico &selezione)
{
    if (selezione.tipo == QLatin1String(S::Sale))
        return {QStringLiteral("STATISTICHE INCASSI SALE"), QStringLiteral("Euro"), QStringLiteral("(Euro)")};
    Titoli t;
    if (selezione.tipo != QLatin1String(S::Hotel))
        return t;
    const struct {
        const char *statistica, *titolo, *unita;
    } voci[] = {{S::Incassi, "INCASSI HOTEL", "Euro"},
                {S::Arrivi, "ARRIVI HOTEL", "N° Arrivi"},
                {S::Presenze, "PRESENZE HOTEL", "N° Presenze"},
                {S::CamereAffittate, "CAMERE AFFITTATE HOTEL", "N° Camere"},
                {S::PrenotazioniRicevute, "PRENOTAZIONI RICEVUTE HOTEL", "N° Prenotazioni"}};
    // The unit texts hold the non-ASCII sign "°", so they are decoded as UTF-8; read as Latin-1 it
    // would come out as two characters. The caption is derived from the unit: "N° Arrivi" gives
    // "(N° Arrivi)".
    for (const auto &v : voci)
        if (selezione.tipoStatistiche == QLatin1String(v.statistica)) {
            t.titolo = QString::fromUtf8(v.titolo);
            t.nomeCampo = QString::fromUtf8(v.unita);
            t.legenda = u'(' + t.nomeCampo + u')';
        }
    if (selezione.filtraOspiti()) {
        if (const std::optional<QString> nazione = selezione.nazioneScelta())
            t.titolo += QStringLiteral(" (Stato: ") + *nazione + u')';
        if (const std::optional<QString> regione = selezione.regioneScelta())
            t.titolo += QStringLiteral(" (Regione: ") + *regione + u')';
    }
    // The combo's prompt text stands for no operator chosen, so it must not end up in the title.
    if (selezione.abilitaTourOperator && selezione.tourOperator != QLatin1String(S::SelezionaTourOperator))
        t.titolo += QStringLiteral(" (Tour Operator: ") + selezione.tourOperator + u')';
    return t;
}

QString TabellaStatistiche::numero(double valore)
{
    return vm::db::Value(valore).toString();
}

QList<QStringList> TabellaStatistiche::righe(const QList<Anno> &anni, const SelezioneGrafico &selezione)
{
    const bool importi = SettaTitoli(selezione).nomeCampo == QLatin1String("Euro");
    const bool totaleImporto = selezione.tipoStatistiche == QLatin1String(S::Incassi);
    // All fifteen rows exist from the start, so cells can be appended by row index: 0 for the
    // headings, 1 to 12 for the months, 13 for the rule, 14 for the totals.
    QList<QStringList> righe(Righe);
    righe[0] << QStringLiteral("Mese");
    for (int m = 1; m <= 12; ++m)
        righe[m] << vm::core::ItalianFormat::monthName(m);
    righe[13] << QString();
    righe[14] << QStringLiteral("Totali");
    for (const Anno &anno : anni) {
        righe[0] << anno.etichetta;
        for (int m = 1; m <= 12; ++m) {
            const double figura = anno.figure[std::size_t(m - 1)];
            righe[m] << (importi ? shared::FormattaValuta(figura) : numero(figura));
        }
        righe[13] << QString::fromLatin1(Separatore);
    }
    // Column 0 holds the month names, so year number c of the list sits in column c.
    for (int c = 1; c <= anni.size(); ++c) {
        const double totale = CalcolaTotaleColonna(righe, c);
        righe[14] << (totaleImporto ? shared::FormattaValuta(totale) : numero(totale));
    }
    return righe;
}

// Rows 0, 13 and 14 are not figures and stay out of the sum. A table with fewer rows ends the loop
// early, and a missing column reads as an empty text instead of failing.
double TabellaStatistiche::CalcolaTotaleColonna(const QList<QStringList> &righe, int colonna)
{
    double totale = 0;
    for (int r = 1; r <= 12 && r < righe.size(); ++r)
        totale += shared::ConvertiInNumero(righe[r].value(colonna));
    return totale;
}

} // namespace vm::statistics

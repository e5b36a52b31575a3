// The hall booking form's sequences: the rows they start from, and the checks.
#include "tools/soak/ScenarioPrenotazioneSale.h"

#include "tools/soak/Banco.h"

#include "halls/forms/F_PrenotazioneSale.h"
#include "halls/forms/HallsForms.h"

#include "shared/AvailabilityRules.h"
#include "shared/NumeroDigitato.h"

#include "ui/FlexGrid.h"

#include <QLineEdit>

#include <cmath>

namespace vm::soak {

using halls::F_PrenotazioneSale;
namespace C = halls::ColonneSale;

namespace {

// A June 2025 date as an archive value, so the seeded rows hold real dates rather than text.
vm::db::Value giugno(int giorno)
{
    return vm::DateTime::fromDate(2025, 6, giorno);
}

} // namespace

// Seeds a small archive that already satisfies the checks: two halls, two price list extras, and
// three customers with one booking apiece. A booking has one hall row, one extra and one contact,
// tied to it by the key aggiungiRiga() returns, so the header has to be added before its lines.
void ScenarioPrenotazioneSale::semina(Banco &banco)
{
    const vm::db::Database db = banco.db();
    // The fifth character, '1' or '2', picks the colour, so the two halls get different ones.
    for (const char *sala : {"SALA1", "SALA2"})
        aggiungiRiga(db, QStringLiteral("TabellaTipologieSale"),
                     {{"CodiceTipologia", QString::fromLatin1(sala)}, {"NomeTipologia", QString::fromLatin1(sala)}, {"NroPersone", 50},
                      {"Colore", sala[4] == '1' ? 255.0 : 65280.0}});
    // Testing the first byte is enough, as C and M are plain ASCII. The text itself has to go
    // through fromUtf8 because of the accented letter.
    for (const char *descrizione : {"Caffè", "Massaggio"})
        aggiungiRiga(db, QStringLiteral("TabellaListinoAccessori"),
                     {{"Tipo", descrizione[0] == 'C' ? QStringLiteral("BAR") : QStringLiteral("SPA")},
                      {"Descrizione", QString::fromUtf8(descrizione)}, {"Prezzo", 3.5}, {"Iva", 10.0}});
    for (int n = 1; n <= 3; ++n) {
        const std::int32_t cliente = aggiungiRiga(db, QStringLiteral("TabellaAnagrafiche"),
                                                  {{"CodiceAnagrafica", QString::number(n)}, {"RagSociale", QStringLiteral("Cliente %1").arg(n)}});
        // The stored total agrees with the rows added below: 300 for the hall, 0 for the extra, no
        // discount.
        const std::int32_t p = aggiungiRiga(db, QStringLiteral("TabellaPrenotazioniSale"),
                                            {{"NumeroPrenotazione", n}, {"DataPrenotazione", giugno(n)}, {"IndiceCliente", cliente},
                                             {"CodiceAnagrafica", QString::number(n)}, {"RagSociale", QStringLiteral("Cliente %1").arg(n)},
                                             {"Totale", 300.0}, {"Abbuono", 0.0}});
        // All three bookings take SALA1 but on separate days: 8 to 9, 16 to 17 and 24 to 25 June.
        // The overlap check therefore starts from a clean state, while a small change of dates is
        // enough to bring two bookings together.
        aggiungiRiga(db, QStringLiteral("TabellaMovimentiSale"),
                     {{"IndicePrenotazioneAssociata", p}, {"Tipo", QStringLiteral("PrenotazioneSala")}, {"IndiceRiga", 1},
                      {"CodiceTipologia", QStringLiteral("SALA1")}, {"Dal", giugno(8 * n)}, {"Al", giugno(8 * n + 1)},
                      {"DaOra", vm::DateTime::fromTime(9, 0)}, {"AOra", vm::DateTime::fromTime(13, 0)}, {"Avere", 300.0}, {"Iva", 22.0}});
        // The second booking's extra is of type SPA and the others' BAR, so a type filter has
        // something to hide. The description is the same in all three, which makes the type the
        // only difference. Its amount of 0 leaves the total at 300.
        aggiungiRiga(db, QStringLiteral("TabellaMovimentiSale"),
                     {{"IndicePrenotazioneAssociata", p}, {"Tipo", QStringLiteral("Accessori")}, {"IndiceRiga", 1}, {"Data", giugno(n)},
                      {"TipoAccessorio", n == 2 ? QStringLiteral("SPA") : QStringLiteral("BAR")}, {"Descrizione", QStringLiteral("Caffè")},
                      {"Qta", 1.0}, {"Avere", 0.0}, {"Iva", 10.0}});
        aggiungiRiga(db, QStringLiteral("TabellaRiferimentiPrenotazioneSale"),
                     {{"IndicePrenotazioneAssociata", p}, {"IndiceRiga", 1}, {"Contatto", QStringLiteral("Referente %1").arg(n)}});
    }
}

void ScenarioPrenotazioneSale::apri(Banco &banco, Caso &)
{
    banco.stato.fattura.AliquoteIva[1] = 22; // the halls' rate, which their documents bill
    // Done before the form is shown, so the halls' commands are in place from the first move.
    halls::HallsForms::registerIn(contesto(banco), banco.commands);
    banco.forms.show<F_PrenotazioneSale>();
}

// Gives the open form or shows a new one, so even the const methods that call it can open a form.
// After a move that closed the form, the checks thus read a freshly shown one. The reference is
// good only while that form stays open.
F_PrenotazioneSale &ScenarioPrenotazioneSale::modulo() const
{
    if (auto *f = m_banco->forms.find<F_PrenotazioneSale>())
        return *f;
    return m_banco->forms.show<F_PrenotazioneSale>();
}

// Text of each booking by its key: header first, then movements, then contacts. Two snapshots are
// compared as plain strings, so a difference in any selected column counts as a change and columns
// not selected go unnoticed.
QMap<QString, QString> ScenarioPrenotazioneSale::istantanea() const
{
    QMap<QString, QString> out;
    // Appends to what the key already holds, so the three queries build up one text. The booking's
    // key must stay the first column of each query, as the grouping goes by it. Lines whose header
    // is gone still get an entry.
    const auto aggiungi = [&](const QString &sql) {
        const QMap<QString, QStringList> g = m_banco->gruppi(sql);
        for (auto it = g.cbegin(); it != g.cend(); ++it)
            out[it.key()] += it.value().join(u'\n') + u'\n';
    };
    aggiungi(QStringLiteral("SELECT Indice, NumeroPrenotazione, DataPrenotazione, RagSociale, Abbuono FROM TabellaPrenotazioniSale"));
    // Ordered by key so that unchanged rows give the same text in both snapshots; a different row
    // order would look like a change.
    aggiungi(QStringLiteral("SELECT IndicePrenotazioneAssociata, Tipo, IndiceRiga, CodiceTipologia, Dal, Al, DaOra, AOra, TipoAccessorio,"
                            " Avere FROM TabellaMovimentiSale ORDER BY Indice"));
    aggiungi(QStringLiteral("SELECT IndicePrenotazioneAssociata, IndiceRiga, Contatto FROM TabellaRiferimentiPrenotazioneSale ORDER BY Indice"));
    return out;
}

// One text form for an extra, whether read from the grid or from the archive, so the two can be
// compared directly. Type "bar " with "Caffè" at 3.5 becomes "BAR|Caffè|350"; the amount in whole
// hundredths makes "3,5" and "3,50" equal.
QString ScenarioPrenotazioneSale::accessorio(const QString &tipo, const QString &descrizione, double avere)
{
    // A type as the archive compares it: without regard to case and trailing blanks.
    QString t = tipo.toUpper();
    // Only trailing blanks go; leading ones still make a different type.
    while (t.endsWith(u' '))
        t.chop(1);
    return t + u'|' + descrizione + u'|' + QString::number(std::llround(avere * 100));
}

// Lists a booking's stored extras in the form accessorio() gives. Equal extras stay as separate
// entries, so a line stored twice shows up as one entry too many.
QStringList ScenarioPrenotazioneSale::accessoriMemorizzati(std::int32_t chiave) const
{
    QStringList out;
    // Those another desk added are its checks' (PostazioneConcorrente): they stay, whatever the grid.
    for (const QString &riga : m_banco->righe(QStringLiteral("SELECT TipoAccessorio, Descrizione, Avere FROM TabellaMovimentiSale"
                                                             " WHERE Tipo = 'Accessori' AND IndicePrenotazioneAssociata = ?"
                                                             " AND Descrizione NOT LIKE 'Servizio altrove %'"),
                                              {chiave}))
        out << accessorio(riga.section(u'|', 0, 0), riga.section(u'|', 1, 1), shared::LeggiNumeroDigitato(riga.section(u'|', 2, 2)).value_or(NAN));
    return out;
}

// Records the state before the move, for controlla() to compare with afterwards. It must run
// before each move: values left from an earlier one would blame this move for changes it did not
// make.
void ScenarioPrenotazioneSale::prima()
{
    m_prima = istantanea();
    // Emptied so that a document made by an earlier move is not checked again.
    m_fatturabile.reset();
    // An empty key box reads as 0, which stands for a booking not stored yet; such a booking has
    // no stored extras to look up.
    m_chiavePrima = modulo().Indice->text().toInt();
    m_accessoriPrima = m_chiavePrima == 0 ? QStringList() : accessoriMemorizzati(m_chiavePrima);
    const F_PrenotazioneSale &f = modulo();
    // The grid is copied now because a save may reload it, and the check needs the lines the save
    // was given. Row 0 is skipped, and so are the extras another desk added, as in
    // accessoriMemorizzati().
    m_grigliaPrima.clear();
    for (int r = 1; r < f.RigheArt->rows(); ++r)
        if (!f.RigheArt->textMatrix(r, halls::ColonneAccessori::Descrizione).startsWith(QLatin1String("Servizio altrove ")))
            m_grigliaPrima << accessorio(f.RigheArt->textMatrix(r, halls::ColonneAccessori::Tipo),
                                     f.RigheArt->textMatrix(r, halls::ColonneAccessori::Descrizione),
                                     shared::LeggiNumeroDigitato(f.RigheArt->textMatrix(r, halls::ColonneAccessori::Prezzo)).value_or(NAN));
    m_contattiNuoviPrima.clear();
    // A row whose key reads as 0 is a contact typed on the form and not yet stored. It is kept as
    // the booking's key and the trimmed name, for example "2|Referente 2".
    for (int r = 1; r < f.GrigliaRiferimenti->rows(); ++r)
        if (f.GrigliaRiferimenti->textMatrix(r, halls::ColonneRiferimenti::Indice).toLongLong() == 0)
            m_contattiNuoviPrima << QString::number(m_chiavePrima) + u'|'
                                        + f.GrigliaRiferimenti->textMatrix(r, halls::ColonneRiferimenti::Contatto).trimmed();
}

// Lets a deleted contact reappear when the move saved successfully and the operator had typed that
// very name. `nome` must have the "key|name" form built in prima(), or nothing matches.
bool ScenarioPrenotazioneSale::consenteDiNuovo(const QString &tabella, const QString &nome, const Passo &passo) const
{
    // A contact the operator added on the form, named as one another desk deleted, saved.
    return tabella == QLatin1String("TabellaRiferimentiPrenotazioneSale") && passo.notizia == QLatin1String("Operazione Effettuata!")
           && m_contattiNuoviPrima.contains(nome);
}

// Compares the archive after the move with what prima() recorded and adds a text for each broken
// rule. It goes on after a violation, so one move can report several.
void ScenarioPrenotazioneSale::controlla(const Passo &passo, QStringList &violazioni)
{
    // Taken before the form is asked for, since modulo() may open one.
    const QMap<QString, QString> dopo = istantanea();
    F_PrenotazioneSale &f = modulo();
    // Can differ from m_chiavePrima: the move may have gone to another booking, or a save may have
    // given a new one its key.
    const std::int32_t chiave = f.Indice->text().toInt();
    bool no = false;
    // A single No among the move's questions is enough, whatever the other answers were.
    for (const auto &d : passo.domande)
        no = no || d.risposta == vm::ui::Answer::No;
    const bool riuscita = passo.notizia == QLatin1String("Operazione Effettuata!");
    if (riuscita && (passo.rifiutato() || no))
        violazioni << QStringLiteral("\"Operazione Effettuata!\" dopo un rifiuto o un No");
    if (m_fatturabile)
        m_fatturabile->controlla(m_banco->db(), false, violazioni);

    // Only the form's own booking changes (a new one gets a key of its own).
    QSet<QString> chiavi;
    // Keys from both snapshots are gathered, so deleted and added bookings are looked at too. A
    // missing key gives an empty text, which differs from the text of a stored booking.
    for (auto it = m_prima.cbegin(); it != m_prima.cend(); ++it)
        chiavi << it.key();
    for (auto it = dopo.cbegin(); it != dopo.cend(); ++it)
        chiavi << it.key();
    // Exempt are the booking shown before, the one shown after, and, on success, one that did not
    // exist before. If the form goes from booking 2 to booking 3, a change in 1 is reported while
    // changes in 2 or 3 are not.
    for (const QString &k : chiavi)
        if (m_prima.value(k) != dopo.value(k) && k.toInt() != m_chiavePrima && k.toInt() != chiave
            && !(m_prima.value(k).isEmpty() && riuscita))
            violazioni << QStringLiteral("la prenotazione %1 è cambiata").arg(k);

    // No hall row of a stored booking clashes with one of another.
    const QStringList righe = m_banco->righe(QStringLiteral(
        "SELECT m.IndicePrenotazioneAssociata, m.CodiceTipologia, m.Dal, m.Al, m.DaOra, m.AOra FROM TabellaMovimentiSale m"
        " WHERE m.Tipo = 'PrenotazioneSala'"));
    // Turns a stored time into the text handed to the overlap rule: 09:00 becomes "9.00", with the
    // minutes padded to two digits and the hour not. A value that cannot be read gives an empty
    // text.
    const auto ora = [](const QString &t) {
        const auto d = vm::DateTime::parse(t);
        return d ? QStringLiteral("%1.%2").arg(d->toQTime().hour()).arg(d->toQTime().minute(), 2, 10, QLatin1Char('0')) : QString();
    };
    // Starting j after i compares each pair once and no row with itself.
    for (int i = 0; i < righe.size(); ++i)
        for (int j = i + 1; j < righe.size(); ++j) {
            // The indexes follow the column order of the SELECT above: booking, hall, first day,
            // last day, start, end. Changing one means changing the other.
            const QStringList a = righe[i].split(u'|'), b = righe[j].split(u'|');
            // Rows of the same booking are left out; the rule is about different bookings taking
            // the same hall.
            if (a[0] == b[0])
                continue;
            if (shared::AvailabilityRules::ControllaSovrapposizioneRigaSala(a[1], *vm::DateTime::parse(a[2]), *vm::DateTime::parse(a[3]),
                                                                          ora(a[4]), ora(a[5]), b[1], *vm::DateTime::parse(b[2]),
                                                                          *vm::DateTime::parse(b[3]), ora(b[4]), ora(b[5])))
                violazioni << QStringLiteral("sale sovrapposte: %1 / %2").arg(righe[i], righe[j]);
        }

    // Lines never outlive their header.
    if (!m_banco->righe(QStringLiteral("SELECT Indice FROM TabellaMovimentiSale WHERE IndicePrenotazioneAssociata NOT IN"
                                       " (SELECT Indice FROM TabellaPrenotazioniSale)"))
             .isEmpty())
        violazioni << QStringLiteral("righe senza prenotazione");

    // A save stores the grids as they stand, the extras a type filter hides kept once, and a total
    // that is its lines less the discount.
    if (riuscita && passo.mossa == QLatin1String("Registra")) {
        // The stored extras are the grid's and, of the stored ones before, those of the types a
        // filter kept out of the grid: none lost, none twice.
        const QStringList &griglia = m_grigliaPrima; // as the save found it
        QStringList dopoAccessori = accessoriMemorizzati(chiave);
        // Sorted on both sides, so the order of lines does not matter but their number does: a
        // lost or doubled extra still makes the lists differ.
        dopoAccessori.sort();
        // The filter that loaded the grid: none, a stored type, or a type no stored extra has.
        QStringList filtri{QString(), QStringLiteral("\u0001")};
        // The filter in force is not read from the form, so every possible one is tried. The types
        // come out of accessorio() already in capitals and without trailing blanks, so they can be
        // compared as they are.
        for (const QString &a : std::as_const(m_accessoriPrima))
            filtri << a.section(u'|', 0, 0);
        bool coerenti = false;
        for (const QString &filtro : std::as_const(filtri)) {
            // What a save should leave: the grid's lines plus the earlier stored extras the filter
            // hid. With BAR and SPA stored and the grid loaded for BAR, the SPA extra is added to
            // the expected list. With no filter the grid alone is expected, so an extra taken out
            // of it must be gone.
            QStringList attesi = griglia;
            if (!filtro.isEmpty())
                for (const QString &a : std::as_const(m_accessoriPrima))
                    if (a.section(u'|', 0, 0) != filtro)
                        attesi << a;
            attesi.sort();
            // One filter that explains the stored extras is enough.
            coerenti = coerenti || attesi == dopoAccessori;
        }
        // A new booking, whose key was 0 before the save, is still compared: it had no stored
        // extras, so the grid alone must account for them.
        if (chiave != m_chiavePrima && m_chiavePrima != 0)
            coerenti = true; // another booking than the one read before: nothing to compare
        if (!coerenti)
            violazioni << QStringLiteral("accessori registrati: %1; griglia: %2; prima: %3")
                              .arg(dopoAccessori.join(u','), griglia.join(u','), m_accessoriPrima.join(u','));
    }
    // After a save, or a reload after a refusal, the hall rows and contacts shown are the stored ones.
    const bool ricaricata = passo.ricaricato();
    if ((riuscita && passo.mossa == QLatin1String("Registra")) || ricaricata) {
        const vm::db::Params k{chiave};
        // Compares the number of rows, not their contents; the 1 taken off the grid's count is row
        // 0. The key is the one shown after the move, so a newly saved booking is looked up under
        // the key it was given.
        if (m_banco->righe(QStringLiteral("SELECT Indice FROM TabellaMovimentiSale WHERE IndicePrenotazioneAssociata = ?"
                                          " AND Tipo = 'PrenotazioneSala'"),
                           k)
                .size()
            != f.Griglia->rows() - 1)
            violazioni << QStringLiteral("le sale registrate non sono quelle della griglia");
        if (m_banco->righe(QStringLiteral("SELECT Indice FROM TabellaRiferimentiPrenotazioneSale WHERE IndicePrenotazioneAssociata = ?"), k)
                .size()
            != f.GrigliaRiferimenti->rows() - 1)
            violazioni << QStringLiteral("i riferimenti registrati non sono quelli della griglia");
    }
}

// The writes another desk may make while this form is open, all in the hall area. Extras whose
// description begins with "Servizio altrove" are left out of the comparisons above, so such a
// write is not taken for a fault of the form's save.
QList<PesoScrittura> ScenarioPrenotazioneSale::scrittureAltrove() const
{
    const Area s = Area::Sale;
    return {{Scrittura::Acconto, s, 2}, {Scrittura::AccontoTolto, s, 1}, {Scrittura::Documento, s, 2},
            {Scrittura::Ospite, s, 2},  {Scrittura::OspiteTolto, s, 1},  {Scrittura::Servizio, s, 2},
            {Scrittura::Nota, s, 2},    {Scrittura::Cancellazione, s, 1}};
}

// The key is 0 while the form shows a booking not stored yet.
Scenario::Mostrata ScenarioPrenotazioneSale::prenotazioneMostrata() const
{
    return {Area::Sale, modulo().Indice->text().toInt()};
}

// Lists the stored rows the form has on screen, as table and key, from its three grids.
QList<RigaMostrata> ScenarioPrenotazioneSale::righeMostrate() const
{
    QList<RigaMostrata> out;
    const F_PrenotazioneSale &f = modulo();
    const auto griglia = [&](const vm::ui::FlexGrid &g, const char *tabella, int colonna) {
        // Reading the key as a number makes an empty cell "0", so a row not yet stored is listed
        // under that key instead of an empty one.
        for (int r = 1; r < g.rows(); ++r)
            out.append({QString::fromLatin1(tabella), QString::number(g.textMatrix(r, colonna).toLongLong())});
    };
    // Hall rows and extras are kept in the same table, so both grids give the same table name;
    // they differ in the column that holds the key.
    griglia(*f.Griglia, "TabellaMovimentiSale", C::Indice);
    griglia(*f.RigheArt, "TabellaMovimentiSale", halls::ColonneAccessori::Indice);
    griglia(*f.GrigliaRiferimenti, "TabellaRiferimentiPrenotazioneSale", halls::ColonneRiferimenti::Indice);
    return out;
}

} // namespace vm::soak

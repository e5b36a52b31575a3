/*
 * Keeps in memory what the race's booking should hold and measures the archive against it round by
 * round. The charges and deposits reported by workstations 3 and 4 first go into the expected
 * rows; then the booking, its lines and its guests are read, rows and totals compared, and last
 * the two saves judged. The expected state carries over from one round to the next, so the object
 * has to exist before the first round and see the rounds in order. A discrepancy is printed and
 * counted without stopping the checks, unless the booking itself is gone.
 */
#include "tools/gara/Controllo.h"

#include "tools/gara/Scena.h"

#include "db/Database.h"

#include <cmath>
#include <cstdio>

namespace vm::gara {

namespace {

// Rounds to the nearest cent, since a stored 700.35 may come out of the multiplication a hair
// under 70035 and a plain cast would then lose a cent. A null amount counts as zero.
qint64 centesimiDi(const vm::db::Value &v)
{
    return v.isNull() ? 0 : std::llround(v.toDouble() * 100);
}

QString chiavi(const QList<qint64> &k)
{
    QStringList t;
    for (qint64 c : k)
        t << QString::number(c);
    return t.join(u',');
}

// Past this many, violations are still counted but no longer printed: the 101st only raises the
// figure in riepilogo.
constexpr int MassimoStampate = 100;

} // namespace

// m_nome ends in a space so that booking 1 isn't found in a message about booking 10 or 12. The
// keys of room lines and guests read here stay the reference for the whole race, while the note,
// prices and telephones in m_atteso move on as rounds are checked.
Controllo::Controllo(const QString &archivio, std::int32_t prenotazione)
    : m_archivio(archivio), m_prenotazione(prenotazione), m_nome(QStringLiteral("la prenotazione N° %1 ").arg(Scena::Numero))
{
    const vm::db::Database db = vm::db::Database::open(archivio);
    m_atteso.nota = db.scalar(QStringLiteral("SELECT NotePrenotazione FROM TabellaPrenotazioni WHERE Indice = ?"), {prenotazione}).toString();
    for (vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Indice, Avere FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?"
                                                                " AND Tipo = 'PrenotazioneCamera'"),
                                                 {prenotazione});
         !rs.eof(); rs.moveNext()) {
        m_camere.insert(rs.value(0).toLong());
        m_atteso.prezzi.insert(rs.value(0).toLong(), centesimiDi(rs.value(1)));
    }
    for (vm::db::Recordset rs = db.openRecordset(
             QStringLiteral("SELECT Indice, Telefono FROM TabellaAnagraficheAssociatePrenotazioni WHERE IndicePrenotazioneAssociata = ?"),
             {prenotazione});
         !rs.eof(); rs.moveNext()) {
        m_ospiti.insert(rs.value(0).toLong());
        m_atteso.telefoni.insert(rs.value(0).toLong(), rs.value(1).toString());
    }
}

void Controllo::violazione(int giro, const QString &testo)
{
    if (++m_violazioni <= MassimoStampate)
        std::printf("VIOLAZIONE giro %d: %s\n", giro, qPrintable(testo));
    // Flushed at each call, so that lines already printed aren't left in the buffer if the process
    // ends badly.
    std::fflush(stdout);
}

void Controllo::giro(int giro, const QList<Resoconto> &resoconti)
{
    ++m_giri;
    // The reports go in before the archive is read: a charge written this round would otherwise
    // look like one nobody wrote, and one taken back would look lost. The list counts from 0, so
    // value(2) is workstation 3; a list too short gives an empty report.
    addebito(giro, resoconti.value(2));
    acconto(giro, resoconti.value(3));

    const vm::db::Database db = vm::db::Database::open(m_archivio);
    // Lives to the end of the method, past the last query: the totals are compared with rows read
    // by separate queries, so all of them have to show the same moment.
    const vm::db::ReadSnapshot momento(db);
    vm::db::Recordset h = db.openRecordset(
        QStringLiteral("SELECT NotePrenotazione, Totale, TotaleAcconto, Abbuono, PrenotazioneChiusa FROM TabellaPrenotazioni WHERE Indice = ?"),
        {m_prenotazione});
    // Without the booking there is nothing to compare. m_atteso and the saves' counts stay as they
    // were, though this round's charges and deposits have already been entered.
    if (h.eof()) {
        violazione(giro, QStringLiteral("la prenotazione non c'è più"));
        return;
    }
    if (h.value(4).toLong() != 0)
        violazione(giro, QStringLiteral("la prenotazione è stata chiusa"));

    Posseduto ora;
    ora.nota = h.value(0).toString();
    QMap<qint64, Riga> camere, addebiti, acconti;
    double avere = 0, dare = 0;
    for (vm::db::Recordset m = db.openRecordset(QStringLiteral("SELECT Indice, Tipo, TipoAccessorio, Avere, Dare FROM TabellaMovimenti"
                                                               " WHERE IndicePrenotazioneAssociata = ?"),
                                                {m_prenotazione});
         !m.eof(); m.moveNext()) {
        const qint64 indice = m.value(0).toLong();
        const QString tipo = m.value(1).toString();
        // Added before the kind is looked at, so a line of an unexpected kind is reported below
        // and still weighs in the total. Dare is summed for deposits only.
        avere += m.value(3).toDouble();
        if (tipo == QLatin1String("PrenotazioneCamera")) {
            camere.insert(indice, {QString(), centesimiDi(m.value(3))});
            ora.prezzi.insert(indice, centesimiDi(m.value(3)));
        } else if (tipo == QLatin1String("Accessori")) {
            // confronta holds this TipoAccessorio against the area workstation 3 reported, so the
            // two texts must be identical.
            addebiti.insert(indice, {m.value(2).toString(), centesimiDi(m.value(3))});
        } else if (tipo == QLatin1String("Acconto")) {
            acconti.insert(indice, {tipo, centesimiDi(m.value(4))});
            dare += m.value(4).toDouble();
        } else {
            violazione(giro, QStringLiteral("la riga %1 di tipo «%2» non è di nessuna postazione").arg(indice).arg(tipo));
        }
    }
    double trattamenti = 0;
    for (vm::db::Recordset g = db.openRecordset(QStringLiteral("SELECT Indice, Telefono, TotalePrezzoTrattamento"
                                                               " FROM TabellaAnagraficheAssociatePrenotazioni WHERE IndicePrenotazioneAssociata = ?"),
                                                {m_prenotazione});
         !g.eof(); g.moveNext()) {
        ora.telefoni.insert(g.value(0).toLong(), g.value(1).toString());
        trattamenti += g.value(2).toDouble();
    }

    // The booking's own rows: none doubled, none lost.
    if (QSet<qint64>(camere.keyBegin(), camere.keyEnd()) != m_camere)
        violazione(giro, QStringLiteral("righe delle camere %1 invece di %2").arg(chiavi(camere.keys()), chiavi(m_camere.values())));
    if (QSet<qint64>(ora.telefoni.keyBegin(), ora.telefoni.keyEnd()) != m_ospiti)
        violazione(giro, QStringLiteral("ospiti %1 invece di %2").arg(chiavi(ora.telefoni.keys()), chiavi(m_ospiti.values())));
    confronta(giro, QStringLiteral("addebito"), m_addebiti, addebiti, m_ripresi);
    confronta(giro, QStringLiteral("acconto"), m_acconti, acconti, m_cancellati);

    // The totals other windows keep, equal to the rows stored.
    const qint64 totale = std::llround((avere - h.value(3).toDouble() + trattamenti) * 100);
    if (centesimiDi(h.value(1)) != totale)
        violazione(giro, QStringLiteral("Totale %1 invece di %2 (le righe)").arg(centesimiDi(h.value(1))).arg(totale));
    if (centesimiDi(h.value(2)) != std::llround(dare * 100))
        violazione(giro, QStringLiteral("TotaleAcconto %1 invece di %2 (gli acconti)").arg(centesimiDi(h.value(2))).arg(std::llround(dare * 100)));

    salvataggi(giro, resoconti, ora);
}

// Sorts both outcomes before checking any refusal, since whether a refusal was justified depends
// on what the other workstation's save did.
void Controllo::salvataggi(int giro, const QList<Resoconto> &resoconti, const Posseduto &ora)
{
    const Resoconto uno = resoconti.value(0), due = resoconti.value(1);
    const Resoconto *r[2] = {&uno, &due};
    QList<int> registrate;
    for (int i = 0; i < 2; ++i) {
        const QString esito = r[i]->testo(QStringLiteral("esito"));
        if (esito == QLatin1String("Registrata")) {
            ++m_salvataggi[i].registrate;
            registrate << i;
            // How often the race put another's write inside a save's window: what it is there to try.
            for (int altra : {2, 3})
                if (resoconti.value(altra).numero(QStringLiteral("inizio")) > r[i]->numero(QStringLiteral("letta"))
                    && resoconti.value(altra).numero(QStringLiteral("fine")) < r[i]->numero(QStringLiteral("registra"))) {
                    // A write counts only if it lies wholly inside the window: load at 1000, save
                    // at 61000, write from 20000 to 35000. A report with no inizio reads as 0 and
                    // fails the first test. Leaving the loop at the first hit counts a save once
                    // even when both workstations wrote, so the percentage in riepilogo can't pass
                    // 100.
                    ++m_intrecciati;
                    break;
                }
        } else if (esito == QLatin1String("NonEseguita")) {
            ++m_salvataggi[i].nonEseguite;
        } else if (esito == QLatin1String("AltraPostazione")) {
            ++m_salvataggi[i].rifiutate;
        } else {
            // Any other outcome, the empty one of an absent report included, is counted with the
            // saves not carried out and is a violation too; a NonEseguita is only counted.
            ++m_salvataggi[i].nonEseguite;
            violazione(giro, QStringLiteral("la postazione %1 non ha registrato: %2").arg(i + 1).arg(esito));
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (r[i]->testo(QStringLiteral("esito")) != QLatin1String("AltraPostazione"))
            continue;
        // Said so, naming the booking; and only the other's save changed what this one writes.
        if (!r[i]->testo(QStringLiteral("messaggio")).contains(m_nome))
            violazione(giro, QStringLiteral("il rifiuto della postazione %1 non nomina la prenotazione: «%2»").arg(i + 1).arg(r[i]->testo(QStringLiteral("messaggio"))));
        // i is 0 or 1, so 1 - i is the other saver.
        if (!registrate.contains(1 - i))
            violazione(giro, QStringLiteral("la postazione %1 è stata rifiutata senza che l'altra registrasse").arg(i + 1));
    }
    // A refused save wrote nothing: what is stored is the save that went through (the later of
    // two, which had loaded the other's), or what was stored before.
    QList<Posseduto> ammessi;
    // When both saves went through, both states are admitted: which of them was stored last isn't
    // worked out here.
    for (int i : registrate)
        ammessi << scritto(*r[i]);
    if (ammessi.isEmpty())
        ammessi << m_atteso;
    // The note, prices and telephones are compared as one value, so one save's note stored with
    // the other's price matches neither and is reported.
    if (!ammessi.contains(ora)) {
        QStringList attesi;
        for (const Posseduto &p : std::as_const(ammessi))
            attesi << descrivi(p);
        violazione(giro, QStringLiteral("registrato %1 invece di %2").arg(descrivi(ora), attesi.join(QStringLiteral(" o "))));
    }
    // Takes what is stored even after a violation, so that the same discrepancy isn't reported
    // again in the following rounds and a round with no successful save is measured from the real
    // starting point.
    m_atteso = ora;
}

void Controllo::addebito(int giro, const Resoconto &r)
{
    const QString area = r.testo(QStringLiteral("area"));
    // Handled before the new charge because a failed charge returns early below, and the take-back
    // must be entered all the same. The row moves to m_ripresi rather than being dropped, which
    // lets confronta tell a revived charge from an unknown one.
    if (r.contiene(QStringLiteral("ripresa"))) {
        const qint64 linea = r.numero(QStringLiteral("ripresa"));
        m_ripresi.insert(linea, m_addebiti.take(linea));
        ++m_ripresiContati;
    } else if (r.contiene(QStringLiteral("ripresaNonEseguita"))) {
        violazione(giro, QStringLiteral("l'addebito %1 non è stato cancellato").arg(r.numero(QStringLiteral("ripresaNonEseguita"))));
    }
    const QString esito = r.testo(QStringLiteral("esito"));
    if (esito != QLatin1String("Addebitato")) {
        ++m_nonAddebitati[area];
        // The booking is open all along: only a failure told by the error routine may keep a charge off it.
        if (esito != QLatin1String("NonEseguito"))
            violazione(giro, QStringLiteral("addebito %1 non fatto: %2").arg(area, esito));
        return;
    }
    ++m_addebitati[area];
    // 0 stands for a line not found, as Addebiti::linea returns it; a missing entry reads as 0
    // too.
    const qint64 linea = r.numero(QStringLiteral("riga"));
    if (linea == 0)
        violazione(giro, QStringLiteral("la riga dell'addebito %1 appena fatto non c'è").arg(area));
    else
        m_addebiti.insert(linea, {area, r.numero(QStringLiteral("importo"))});
}

void Controllo::acconto(int giro, const Resoconto &r)
{
    if (r.contiene(QStringLiteral("cancellazione"))) {
        if (r.contiene(QStringLiteral("cancellato"))) {
            const qint64 indice = r.numero(QStringLiteral("cancellato"));
            m_cancellati.insert(indice, m_acconti.take(indice));
            ++m_cancellatiContati;
        } else {
            // Failed deletions and failed additions share this count, so one round can raise it by
            // two.
            ++m_accontiNonEseguiti;
            if (r.testo(QStringLiteral("cancellazione")) != QLatin1String("NonEseguito"))
                violazione(giro, QStringLiteral("acconto non cancellato: %1").arg(r.testo(QStringLiteral("cancellazione"))));
        }
    }
    const QString esito = r.testo(QStringLiteral("esito"));
    if (esito == QLatin1String("Eseguito")) {
        ++m_aggiunti;
        const qint64 indice = r.numero(QStringLiteral("aggiunto"));
        if (indice == 0)
            violazione(giro, QStringLiteral("l'acconto appena registrato non c'è"));
        else
            m_acconti.insert(indice, {QStringLiteral("Acconto"), r.numero(QStringLiteral("importo"))});
    } else {
        ++m_accontiNonEseguiti;
        if (esito != QLatin1String("NonEseguito"))
            violazione(giro, QStringLiteral("acconto non registrato: %1").arg(esito));
    }
    // Only counted here: a TotaleAcconto left out of step with the deposits is caught in giro,
    // which compares it with their sum.
    if (r.testo(QStringLiteral("totale")) != QLatin1String("Eseguito"))
        ++m_totaliNonEseguiti;
}

// Works in two passes: first the expected rows are looked up by key among those found, which shows
// what is lost or altered, then the found rows that aren't expected are classified.
void Controllo::confronta(int giro, const QString &cosa, const QMap<qint64, Riga> &attese, const QMap<qint64, Riga> &trovate,
                          const QMap<qint64, Riga> &tolte)
{
    for (auto it = attese.cbegin(); it != attese.cend(); ++it) {
        const auto trovata = trovate.constFind(it.key());
        if (trovata == trovate.cend())
            violazione(giro, QStringLiteral("%1 %2 %3 perso").arg(cosa).arg(it.key()).arg(it->tipoAccessorio));
        else if (trovata->tipoAccessorio != it->tipoAccessorio || trovata->centesimi != it->centesimi)
            violazione(giro, QStringLiteral("%1 %2 è %3 %4 invece di %5 %6")
                                 .arg(cosa)
                                 .arg(it.key())
                                 .arg(trovata->tipoAccessorio)
                                 .arg(trovata->centesimi)
                                 .arg(it->tipoAccessorio)
                                 .arg(it->centesimi));
    }
    for (auto it = trovate.cbegin(); it != trovate.cend(); ++it) {
        // Passed over before tolte is consulted, so a key once taken back and then used by a new
        // reported row isn't mistaken for a revival.
        if (attese.contains(it.key()))
            continue;
        const QString riga = QStringLiteral("%1 %2 %3 di %4 centesimi").arg(cosa).arg(it.key()).arg(it->tipoAccessorio).arg(it->centesimi);
        // The explanations go from the surest to the weakest. If charge 40 of 1250 cents was taken
        // back and row 57 turns up with the same kind and amount, the second test answers. The
        // second and third match by content alone, hence their question marks.
        if (tolte.contains(it.key()))
            violazione(giro, riga + QStringLiteral(": tolto e tornato"));
        else if (tolte.values().contains(*it))
            violazione(giro, riga + QStringLiteral(": uno tolto, tornato con un'altra chiave?"));
        else if (attese.values().contains(*it))
            violazione(giro, riga + QStringLiteral(": un doppione?"));
        else
            violazione(giro, riga + QStringLiteral(", che nessuno ha scritto"));
    }
}

Controllo::Posseduto Controllo::scritto(const Resoconto &r)
{
    Posseduto p;
    p.nota = r.testo(QStringLiteral("nota"));
    for (const QString &coppia : r.testo(QStringLiteral("prezzi")).split(u';', Qt::SkipEmptyParts))
        p.prezzi.insert(coppia.section(u':', 0, 0).toLongLong(), coppia.section(u':', 1).toLongLong());
    // The telephone is everything after the first colon, so a colon inside it is kept.
    for (const QString &coppia : r.testo(QStringLiteral("telefoni")).split(u';', Qt::SkipEmptyParts))
        p.telefoni.insert(coppia.section(u':', 0, 0).toLongLong(), coppia.section(u':', 1));
    return p;
}

QString Controllo::descrivi(const Posseduto &p)
{
    QStringList parti{QStringLiteral("«") + p.nota + QStringLiteral("»")};
    for (auto it = p.prezzi.cbegin(); it != p.prezzi.cend(); ++it)
        parti << QStringLiteral("camera %1 %2").arg(it.key()).arg(it.value());
    for (auto it = p.telefoni.cbegin(); it != p.telefoni.cend(); ++it)
        parti << QStringLiteral("ospite %1 «%2»").arg(it.key()).arg(it.value());
    return parti.join(QStringLiteral(", "));
}

QString Controllo::riepilogo() const
{
    QString t = QStringLiteral("Giri: %1\n").arg(m_giri);
    for (int i = 0; i < 2; ++i)
        t += QStringLiteral("Postazione %1 (registra la prenotazione): registrate %2, rifiutate %3, non eseguite %4\n")
                 .arg(i + 1)
                 .arg(m_salvataggi[i].registrate)
                 .arg(m_salvataggi[i].rifiutate)
                 .arg(m_salvataggi[i].nonEseguite);
    // Half of this number is added before the integer division below, to round to the nearest: 3
    // out of 7 is (300 + 3) / 7 = 43. With no save gone through the percentage is given as 0,
    // which avoids dividing by zero.
    const int riuscite = m_salvataggi[0].registrate + m_salvataggi[1].registrate;
    t += QStringLiteral("Registrazioni riuscite con un addebito o un acconto scritto tra la lettura e la registrazione: %1 su %2 (%3 %)\n")
             .arg(m_intrecciati)
             .arg(riuscite)
             .arg(riuscite > 0 ? (100 * m_intrecciati + riuscite / 2) / riuscite : 0);
    QStringList aree;
    int nonAddebitati = 0;
    for (auto it = m_addebitati.cbegin(); it != m_addebitati.cend(); ++it)
        aree << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    for (int n : m_nonAddebitati)
        nonAddebitati += n;
    t += QStringLiteral("Postazione 3 (addebita): %1; addebiti ripresi %2, non eseguiti %3\n")
             .arg(aree.join(QStringLiteral(", ")))
             .arg(m_ripresiContati)
             .arg(nonAddebitati);
    t += QStringLiteral("Postazione 4 (acconti): aggiunti %1, cancellati %2, non eseguiti %3, totali non scritti %4\n")
             .arg(m_aggiunti)
             .arg(m_cancellatiContati)
             .arg(m_accontiNonEseguiti)
             .arg(m_totaliNonEseguiti);
    t += QStringLiteral("Violazioni: %1\n").arg(m_violazioni);
    return t;
}

} // namespace vm::gara

/*
 * Reads the followed tables into snapshots and keeps, from one snapshot to the next, a ledger of
 * what another desk wrote and deleted. One static table drives it all: it gives the columns
 * compared, those that name a row, and the booking table a row belongs to. annota turns the
 * difference between the snapshots around a write into ledger entries; controlla holds these
 * against the snapshots around an operator's move and reports what was lost, changed, doubled or
 * brought back. Rows the form loaded must be marked through mostrate before controlla runs, or
 * their change counts as a loss.
 */
#include "tools/soak/RegistroAltraPostazione.h"

#include "db/Database.h"

#include <algorithm>

namespace vm::soak {

namespace {

// A table the checks follow.
struct Seguita {
    QString tabella;
    QString testata; // the booking table its rows belong to (IndicePrenotazioneAssociata first); itself for a header
    QStringList colonne;
    // The naming columns must lead the list, since the name is cut from the front: with 8 a
    // TabellaMovimenti row is named up to NroCamera, and EffettuataFatturaRicevuta, the ninth, can
    // change without renaming it.
    int nome = 0;    // the leading columns that name a row; 0: its rows have no name
    int testo = -1;  // among them, the text without which a row has no name
};

// The order of the columns matters: rows keep their values in it, a booking's dependent rows are
// tied to it by column 0, and nome and testo count positions in it.
const QList<Seguita> &seguite()
{
    static const QList<Seguita> tabelle = [] {
        const QString camere = QStringLiteral("TabellaPrenotazioni"), sale = QStringLiteral("TabellaPrenotazioniSale"),
                      spiaggia = QStringLiteral("TabellaPrenotazioniSpiaggia");
        // Splits at the commas without trimming, so a blank after a comma would become part of a
        // column name.
        const auto c = [](const char *testo) { return QString::fromLatin1(testo).split(u','); };
        return QList<Seguita>{
            {camere, camere, c("NotePrenotazione,PrenotazioneChiusa,Saldato,RiferimentoDoc,RiferimentoData,RiferimentoNumero"), 0, -1},
            {QStringLiteral("TabellaMovimenti"), camere,
             c("IndicePrenotazioneAssociata,Tipo,TipoAccessorio,Descrizione,Data,Avere,Dare,NroCamera,EffettuataFatturaRicevuta"), 8, 3},
            {QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), camere, c("IndicePrenotazioneAssociata,RagSociale"), 2, 1},
            {sale, sale, c("NotePrenotazione"), 0, -1},
            {QStringLiteral("TabellaMovimentiSale"), sale,
             c("IndicePrenotazioneAssociata,Tipo,TipoAccessorio,Descrizione,Data,Avere,Dare,EffettuataFatturaRicevuta"), 7, 3},
            {QStringLiteral("TabellaRiferimentiPrenotazioneSale"), sale, c("IndicePrenotazioneAssociata,Contatto"), 2, 1},
            {spiaggia, spiaggia, c("NotePrenotazione,Riferimento,Saldato"), 0, -1},
            {QStringLiteral("TabellaMovimentiSpiaggia"), spiaggia,
             c("IndicePrenotazioneAssociata,Tipo,Descrizione,Data,Avere,Dare,EffettuataFatturaRicevuta"), 6, 2},
            {QStringLiteral("TabellaAnagraficheAssociatePrenotazioniSpiaggia"), spiaggia, c("IndicePrenotazioneAssociata,RagSociale"), 2, 1},
            {QStringLiteral("TabellaPrenotazioniRistorante"), QString(), c("IndicePrenotazioneDaAddebitare,NroCameraDaAddebitare,IndiceMovimentoCreato"),
             0, -1},
            {QStringLiteral("Testate"), QString(), c("RagSociale,totale"), 0, -1},
        };
    }();
    return tabelle;
}

// The pointer is into the static list, so it stays valid; a table not followed gives nullptr.
const Seguita *seguita(const QString &tabella)
{
    const auto &t = seguite();
    const auto it = std::find_if(t.cbegin(), t.cend(), [&](const Seguita &s) { return s.tabella == tabella; });
    return it == t.cend() ? nullptr : &*it;
}

QString comeTesto(const vm::db::Value &v)
{
    // NULL gets a text of its own, so a change between NULL and an empty text shows as a change.
    return v.isNull() ? QStringLiteral("NULL") : v.toString();
}

// A flag as stored: 0, NULL, empty or false is off.
bool acceso(const QString &valore)
{
    return !(valore.isEmpty() || valore == QLatin1String("0") || valore == QLatin1String("NULL") || valore == QLatin1String("false"));
}

} // namespace

Istantanea Istantanea::leggi(const vm::db::Database &db)
{
    Istantanea out;
    for (const Seguita &s : seguite()) {
        // The operator[] enters the table even when it has no rows; annota walks the tables of the
        // later snapshot, and so still sees that the last row of one was deleted.
        QMap<QString, Riga> &righe = out.tabelle[s.tabella];
        for (vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + s.tabella); !rs.eof(); rs.moveNext()) {
            Riga r;
            for (const QString &c : s.colonne)
                r.valori << comeTesto(rs.value(c));
            QStringList tutti;
            for (int i = 0; i < rs.fieldCount(); ++i)
                tutti << comeTesto(rs.value(i));
            // Every field of the row goes in, followed or not, for diverse to compare; the control
            // character between them keeps the field limits apart from a bar typed in a text.
            r.tutto = tutti.join(u'\x1f');
            // A document by its key as the document form names it.
            const QString chiave = s.tabella == QLatin1String("Testate")
                                       ? rs.value(QStringLiteral("TipoDoc")).toString() + u'|'
                                             + rs.value(QStringLiteral("DataDoc")).toDate().toDateText() + u'|'
                                             + QString::number(rs.value(QStringLiteral("NroDoc")).toLong())
                                       : QString::number(rs.value(QStringLiteral("Indice")).toLong());
            // A second row with the same key would replace the first, so the key has to be unique
            // in its table; a document needs type, date and number together for that.
            righe.insert(chiave, r);
            // The text a charge line carries for this beach booking; rinominata compares it with
            // the line's Descrizione, so the wording and the date format must match exactly.
            if (s.tabella == QLatin1String("TabellaPrenotazioniSpiaggia"))
                out.lineeSpiaggia.insert(chiave, QStringLiteral("Prenotazione N° %1 del %2")
                                                     .arg(rs.value(QStringLiteral("NumeroPrenotazione")).toLong())
                                                     .arg(rs.value(QStringLiteral("DataPrenotazione")).toDate().toDateText()));
        }
    }
    return out;
}

// The pointer is into this snapshot and lasts no longer than it; nullptr means that the table or
// the key is not there.
const Istantanea::Riga *Istantanea::riga(const QString &tabella, const QString &chiave) const
{
    const auto t = tabelle.constFind(tabella);
    if (t == tabelle.cend())
        return nullptr;
    const auto r = t->constFind(chiave);
    return r == t->cend() ? nullptr : &*r;
}

// Two rows with the same name are copies of each other whatever their keys. An empty result means
// that the row cannot be told from others by its content, and callers then skip the count of
// copies.
QString Istantanea::nome(const QString &tabella, const Riga &riga)
{
    const Seguita *s = seguita(tabella);
    if (!s || s->nome == 0)
        return QString();
    const QString testo = riga.valori.value(s->testo).trimmed();
    if (testo.isEmpty() || testo == QLatin1String("NULL"))
        return QString();
    // A customer row of booking 12 with RagSociale ABC is named "12|ABC". The text is trimmed only
    // for the test above; the name keeps it as stored.
    return riga.valori.mid(0, s->nome).join(u'|');
}

int Istantanea::copie(const QString &tabella, const QString &nome) const
{
    int n = 0;
    for (const Riga &r : tabelle.value(tabella))
        n += Istantanea::nome(tabella, r) == nome ? 1 : 0;
    return n;
}

QString Istantanea::valore(const QString &tabella, const Riga &riga, const QString &colonna)
{
    const Seguita *s = seguita(tabella);
    // A column not followed gives -1 from indexOf, and value(-1) an empty text.
    return s ? riga.valori.value(int(s->colonne.indexOf(colonna))) : QString();
}

QStringList Istantanea::diverse(const Istantanea &altra, const QStringList &tranne) const
{
    QStringList out;
    for (auto it = tabelle.cbegin(); it != tabelle.cend(); ++it) {
        if (tranne.contains(it.key()))
            continue;
        const QMap<QString, Riga> other = altra.tabelle.value(it.key());
        // With equal sizes, finding each row of this side unchanged in the other is enough: the
        // other cannot hold an extra one.
        bool uguali = other.size() == it->size();
        for (auto r = it->cbegin(); uguali && r != it->cend(); ++r)
            uguali = other.contains(r.key()) && other[r.key()].tutto == r->tutto;
        if (!uguali)
            out << it.key();
    }
    return out;
}

QString Istantanea::testata(const QString &tabella)
{
    const Seguita *s = seguita(tabella);
    return s ? s->testata : QString();
}

bool Istantanea::intestazione(const QString &tabella)
{
    // testata gives an empty text for an empty table name, which would then equal itself; hence
    // the first test.
    return !tabella.isEmpty() && testata(tabella) == tabella;
}

QString Istantanea::prenotazione(const QString &tabella, const QString &chiave, const Riga &riga)
{
    if (intestazione(tabella))
        return chiave;
    // Passing through a number gives the same form as the keys made in leggi, so the result can
    // look up the header row; "NULL" becomes "0".
    return testata(tabella).isEmpty() ? QString() : QString::number(riga.valori.value(0).toLongLong());
}

bool Istantanea::segnaposto(const QString &tabella, const Riga &riga)
{
    const bool clienti = tabella == QLatin1String("TabellaAnagraficheAssociatePrenotazioni")
                         || tabella == QLatin1String("TabellaAnagraficheAssociatePrenotazioniSpiaggia");
    const QString nome = valore(tabella, riga, QStringLiteral("RagSociale")).trimmed();
    return clienti && (nome.isEmpty() || nome == QLatin1String("NULL"));
}

void RegistroAltraPostazione::azzera()
{
    m_scritte.clear();
    m_tolte.clear();
}

// The two snapshots must enclose the other desk's write alone, or an operator's change would be
// entered as that desk's. A new row gives one entry for the whole row, a changed one an entry per
// column, a missing one a deletion.
void RegistroAltraPostazione::annota(const Istantanea &prima, const Istantanea &dopo)
{
    for (auto t = dopo.tabelle.cbegin(); t != dopo.tabelle.cend(); ++t) {
        const QString &tabella = t.key();
        const QMap<QString, Istantanea::Riga> vecchie = prima.tabelle.value(tabella);
        for (auto r = t->cbegin(); r != t->cend(); ++r) {
            // The line standing in place of no customers is not a customer: nothing of it to keep.
            if (Istantanea::segnaposto(tabella, *r)) {
                m_scritte.erase(std::remove_if(m_scritte.begin(), m_scritte.end(),
                                               [&](const Scritta &s) { return s.tabella == tabella && s.chiave == r.key(); }),
                                m_scritte.end());
                continue;
            }
            const auto scritta = std::find_if(m_scritte.begin(), m_scritte.end(), [&](const Scritta &s) {
                return s.tabella == tabella && s.chiave == r.key() && s.colonna.isEmpty();
            });
            const auto v = vecchie.constFind(r.key());
            if (v == vecchie.cend()) {
                // An empty column marks an entry for the whole row, its value being the followed
                // columns joined by bars; the copies counted now are the most that controlla will
                // accept.
                m_scritte.append({tabella, r.key(), QString(), r->valori.join(u'|'), dopo.copie(tabella, Istantanea::nome(tabella, *r)), false});
                continue;
            }
            if (scritta != m_scritte.end()) {
                // Added before, and changed again now: the row as it stands.
                if (r->valori != v->valori)
                    *scritta = {tabella, r.key(), QString(), r->valori.join(u'|'), dopo.copie(tabella, Istantanea::nome(tabella, *r)), false};
                continue;
            }
            // Only the columns that changed are entered, which leaves the operator free to change
            // the others of the same row.
            for (int c = 0; c < r->valori.size(); ++c) {
                if (r->valori[c] == v->valori.value(c))
                    continue;
                const QString colonna = seguita(tabella)->colonne[c];
                // A column written twice keeps only its last value, or the first would be reported
                // as changed by the operator.
                m_scritte.erase(std::remove_if(m_scritte.begin(), m_scritte.end(),
                                               [&](const Scritta &s) { return s.tabella == tabella && s.chiave == r.key() && s.colonna == colonna; }),
                                m_scritte.end());
                m_scritte.append({tabella, r.key(), colonna, r->valori[c], 1, false});
            }
        }
        for (auto v = vecchie.cbegin(); v != vecchie.cend(); ++v) {
            if (t->contains(v.key()))
                continue;
            // What was written in a row now deleted is no longer expected to be there.
            m_scritte.erase(std::remove_if(m_scritte.begin(), m_scritte.end(),
                                           [&](const Scritta &s) { return s.tabella == tabella && s.chiave == v.key(); }),
                            m_scritte.end());
            const QString nome = Istantanea::nome(tabella, *v);
            // Of two charges with the same name, one deleted leaves 1 here; a later count of 2
            // means that it came back under another key.
            m_tolte.append({tabella, v.key(), nome, nome.isEmpty() ? 0 : dopo.copie(tabella, nome)});
        }
    }
}

void RegistroAltraPostazione::mostrate(const QList<RigaMostrata> &righe)
{
    // Once set, the mark stays. Entries for a single column are left out: loading the row does not
    // entitle the operator to overwrite that value.
    for (Scritta &s : m_scritte)
        for (const RigaMostrata &r : righe)
            s.vista = s.vista || (s.colonna.isEmpty() && r.tabella == s.tabella && r.chiave == s.chiave);
}

// True only for a whole charge line of type Spiaggia in which nothing but Descrizione changed, and
// changed from the old to the new text of one beach booking. A bar inside a text yields too many
// pieces, and the answer is then false.
bool RegistroAltraPostazione::rinominata(const Scritta &s, const QString &adesso, const Istantanea &prima, const Istantanea &dopo)
{
    static const QStringList colonne = seguita(QStringLiteral("TabellaMovimenti"))->colonne;
    const qsizetype descrizione = colonne.indexOf(QStringLiteral("Descrizione"));
    const QStringList era = s.valore.split(u'|'), ora = adesso.split(u'|');
    if (s.tabella != QLatin1String("TabellaMovimenti") || !s.colonna.isEmpty() || era.size() != colonne.size() || ora.size() != era.size()
        || era.value(colonne.indexOf(QStringLiteral("TipoAccessorio"))) != QLatin1String("Spiaggia"))
        return false;
    for (qsizetype c = 0; c < era.size(); ++c)
        if (c != descrizione && era[c] != ora[c])
            return false;
    // The beach booking named by the line before the move names it after, and is charged to its room.
    const QString camera = QStringLiteral("Camera N° ") + era.value(colonne.indexOf(QStringLiteral("NroCamera"))) + QStringLiteral("  Dal");
    // The blanks and "Dal" after the room number make it match whole: room 1 is not found in a
    // reference to room 12.
    for (auto b = prima.lineeSpiaggia.cbegin(); b != prima.lineeSpiaggia.cend(); ++b) {
        const Istantanea::Riga *testata = dopo.riga(QStringLiteral("TabellaPrenotazioniSpiaggia"), b.key());
        if (b.value() == era[descrizione] && testata && dopo.lineeSpiaggia.value(b.key()) == ora[descrizione]
            && Istantanea::valore(QStringLiteral("TabellaPrenotazioniSpiaggia"), *testata, QStringLiteral("Riferimento")).contains(camera))
            return true;
    }
    return false;
}

QString RegistroAltraPostazione::descrivi(const Scritta &s)
{
    return s.tabella + u' ' + s.chiave + (s.colonna.isEmpty() ? QString() : u'.' + s.colonna) + QStringLiteral(" «") + s.valore
           + QStringLiteral("»");
}

void RegistroAltraPostazione::controlla(const Istantanea &prima, const Istantanea &dopo, bool riuscita,
                                        const std::function<bool(const Scritta &)> &consente,
                                        const std::function<bool(const QString &, const QString &)> &diNuovo, QStringList &violazioni)
{
    // Erasing invalidates both the iterator and s, so each erase is followed at once by continue
    // and the step forward is made by hand.
    for (auto it = m_scritte.begin(); it != m_scritte.end();) {
        const Scritta &s = *it;
        const Istantanea::Riga *ora = dopo.riga(s.tabella, s.chiave);
        const Istantanea::Riga *allora = prima.riga(s.tabella, s.chiave);
        // The operator deleted the booking it belongs to, with everything of it.
        const QString testata = Istantanea::testata(s.tabella);
        // The booking is read from the row as it was before the move, because afterwards the row
        // may be gone.
        const QString prenotazione = allora ? Istantanea::prenotazione(s.tabella, s.chiave, *allora) : QString();
        const bool conLaPrenotazione = riuscita && !testata.isEmpty() && !prenotazione.isEmpty() && prima.riga(testata, prenotazione)
                                       && !dopo.riga(testata, prenotazione);
        const bool suoDiritto = (s.colonna.isEmpty() && s.vista) || conLaPrenotazione || consente(s);
        if (!ora) {
            // A row already missing when the move began is not the move's doing; the entry is
            // dropped without a report.
            if (allora && !suoDiritto)
                violazioni << QStringLiteral("scritto dall'altra postazione e perso: ") + descrivi(s);
            it = m_scritte.erase(it);
            continue;
        }
        const QString adesso = s.colonna.isEmpty() ? ora->valori.join(u'|') : Istantanea::valore(s.tabella, *ora, s.colonna);
        // A beach charge line follows its booking's number and date.
        if (adesso != s.valore && rinominata(s, adesso, prima, dopo))
            it->valore = adesso;
        // s is the entry that it points to, so a line just renamed compares equal here and stays
        // followed with its new text.
        if (adesso != s.valore) {
            // A flag set elsewhere is lost only when it goes off; set here, it is the operator's.
            const bool perso = s.colonna == QLatin1String("Saldato") ? acceso(s.valore) && !acceso(adesso) : true;
            if (perso && !suoDiritto)
                violazioni << QStringLiteral("scritto dall'altra postazione e cambiato: %1, ora «%2»").arg(descrivi(s), adesso);
            it = m_scritte.erase(it);
            continue;
        }
        // Reached only when the value still stands: with 1 copy at the time of writing, 2 now mean
        // that the move stored the row again.
        if (s.colonna.isEmpty()) {
            const QString nome = Istantanea::nome(s.tabella, *ora);
            if (!nome.isEmpty() && dopo.copie(s.tabella, nome) > s.copie)
                violazioni << QStringLiteral("scritto dall'altra postazione e raddoppiato: ") + descrivi(s);
        }
        ++it;
    }
    for (Tolta &t : m_tolte) {
        // The same key is checked first; only when it is absent does the name tell whether the row
        // returned under another one.
        if (dopo.riga(t.tabella, t.chiave)) {
            violazioni << QStringLiteral("cancellato dall'altra postazione e tornato: %1 %2").arg(t.tabella, t.chiave);
        } else if (!t.nome.isEmpty() && dopo.copie(t.tabella, t.nome) > t.restanti) {
            // Raising the limit accepts the new copy for later checks too: from 0 to 1 when the
            // operator enters the row again, so that only a second copy would exceed it.
            if (diNuovo(t.tabella, t.nome))
                t.restanti = dopo.copie(t.tabella, t.nome); // stored anew, as the operator asked
            else
                violazioni << QStringLiteral("cancellato dall'altra postazione e tornato con un'altra chiave: %1 %2 «%3»")
                                  .arg(t.tabella, t.chiave, t.nome);
        }
    }
}

// Deletions stay on record until azzera, so this answers for the whole sequence, not just the last
// write.
bool RegistroAltraPostazione::cancellata(const QString &testata, const QString &chiave) const
{
    return std::any_of(m_tolte.cbegin(), m_tolte.cend(), [&](const Tolta &t) { return t.tabella == testata && t.chiave == chiave; });
}

} // namespace vm::soak

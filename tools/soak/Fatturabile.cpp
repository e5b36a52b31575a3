/*
 * Holds the documents and charges that a billing command makes against what the booking stored
 * just before it. leggi must run before the command: it works out the amounts due and lists the
 * documents and beach charge lines already there. controlla runs after it, takes whatever is not
 * on those lists as made by the command, and compares it to the cent. The amounts due are never
 * read again, so a bill made from an older copy of the booking shows as a difference.
 */
#include "tools/soak/Fatturabile.h"

#include "bookings/RigheDocumentoPrenotazione.h"

#include "db/Database.h"

#include <cmath>

namespace vm::soak {

namespace {

// Each amount is rounded before it is added, so sums are exact: 19.99 * 100 comes out just under
// 1999 as a double and is rounded to 1999, where cutting it would give 1998. NULL counts as 0.
std::int64_t inCentesimi(const vm::db::Value &v)
{
    return v.isNull() ? 0 : std::llround(v.toDouble() * 100);
}

// Cents, as money is shown: "1234,56".
QString euro(std::int64_t c)
{
    // The sign is put on apart because the whole part can be 0: -5 cents gives "-0,05", while -5 /
    // 100 alone would lose the minus.
    return QStringLiteral("%1%2,%3").arg(c < 0 ? QStringLiteral("-") : QString()).arg(std::abs(c) / 100).arg(std::abs(c) % 100, 2, 10, QLatin1Char('0'));
}

// The table where the bookings of an area are stored, used in the queries and to name the booking
// in the messages.
QString testataDi(Area area)
{
    switch (area) {
    case Area::Camere: return QStringLiteral("TabellaPrenotazioni");
    case Area::Sale: return QStringLiteral("TabellaPrenotazioniSale");
    case Area::Spiaggia: return QStringLiteral("TabellaPrenotazioniSpiaggia");
    }
    return QString();
}

} // namespace

Fatturabile Fatturabile::leggi(const vm::db::Database &db, Area area, std::int32_t prenotazione)
{
    Fatturabile f;
    f.m_area = area;
    f.m_prenotazione = prenotazione;
    // Kept until the function returns, so that all the reads below are of one moment even with
    // another workstation writing.
    const vm::db::ReadSnapshot momento(db);
    // Listed before the booking is looked for: controlla needs the earlier documents also when the
    // booking does not exist.
    for (const Documento &d : documenti(db))
        f.m_documentiPrima << d.testo;
    f.m_lineePrima = lineeSpiaggia(db);
    const vm::db::Recordset t =
        db.openRecordset(QStringLiteral("SELECT * FROM ") + testataDi(area) + QStringLiteral(" WHERE Indice = ?"), {prenotazione});
    // With no booking the amounts stay 0, and controlla reports every new document by this flag
    // without comparing amounts.
    f.m_trovata = !t.eof();
    if (!f.m_trovata)
        return f;
    const std::int64_t abbuono = inCentesimi(t.value(QStringLiteral("Abbuono")));
    std::int64_t righe = 0;
    switch (area) {
    case Area::Camere: {
        // Per room, with rooms 300,00, boards 80,00, extras 20,00, discount 10,00 and invoiced
        // deposits 100,00, the closing document is 300 + 80 + 20 - 10 - 100 = 290,00.
        std::int64_t camere = 0, accessori = 0, fatturati = 0, daFatturare = 0;
        for (vm::db::Recordset m = db.openRecordset(QStringLiteral("SELECT Tipo, Avere, Dare, EffettuataFatturaRicevuta FROM TabellaMovimenti"
                                                                   " WHERE IndicePrenotazioneAssociata = ?"),
                                                    {prenotazione});
             !m.eof(); m.moveNext()) {
            // Charges stand in Avere and deposits in Dare. A deposit whose invoiced flag is NULL
            // counts as not yet invoiced; lines of other types are left out.
            const QString tipo = m.value(0).toString();
            if (tipo == QLatin1String("PrenotazioneCamera"))
                camere += inCentesimi(m.value(1));
            else if (tipo == QLatin1String("Accessori"))
                accessori += inCentesimi(m.value(1));
            else if (tipo == QLatin1String("Acconto"))
                (!m.value(3).isNull() && m.value(3).toBool() ? fatturati : daFatturare) += inCentesimi(m.value(2));
        }
        std::int64_t trattamenti = 0;
        for (vm::db::Recordset a = db.openRecordset(QStringLiteral("SELECT TotalePrezzoTrattamento FROM TabellaAnagraficheAssociatePrenotazioni"
                                                                   " WHERE IndicePrenotazioneAssociata = ?"),
                                                    {prenotazione});
             !a.eof(); a.moveNext())
            trattamenti += inCentesimi(a.value(0));
        // Per person the room lines are left out of the sum, and the guests' boards remain.
        const bool aPersona = t.value(QStringLiteral("PrezziAPersona")).toBool();
        f.m_chiusura = (aPersona ? 0 : camere) + trattamenti + accessori - abbuono - fatturati;
        f.m_acconti = daFatturare;
        break;
    }
    // Every line but the deposits is billed, and deposits are not taken off as they are for rooms.
    // A line with a NULL Tipo is not counted either, since <> does not match NULL in SQL.
    case Area::Sale:
        for (vm::db::Recordset m = db.openRecordset(QStringLiteral("SELECT Avere FROM TabellaMovimentiSale WHERE IndicePrenotazioneAssociata = ?"
                                                                   " AND Tipo <> 'Acconto'"),
                                                    {prenotazione});
             !m.eof(); m.moveNext())
            righe += inCentesimi(m.value(0));
        f.m_chiusura = righe - abbuono;
        break;
    case Area::Spiaggia:
        for (vm::db::Recordset m = db.openRecordset(QStringLiteral("SELECT Avere FROM TabellaMovimentiSpiaggia WHERE IndicePrenotazioneAssociata = ?"
                                                                   " AND Tipo = 'Attrezzature'"),
                                                    {prenotazione});
             !m.eof(); m.moveNext())
            righe += inCentesimi(m.value(0));
        f.m_chiusura = righe - abbuono;
        // The charge to a room is held against the total stored on the booking, not against the
        // sum of its lines.
        f.m_totale = inCentesimi(t.value(QStringLiteral("Totale")));
        break;
    }
    return f;
}

// All the documents in the archive, whatever they were made of. The text of the key serves both to
// tell old from new and to name the document in a message.
QList<Fatturabile::Documento> Fatturabile::documenti(const vm::db::Database &db)
{
    QList<Documento> out;
    for (vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT TipoDoc, DataDoc, NroDoc FROM Testate")); !rs.eof(); rs.moveNext()) {
        const documents::ChiaveDocumento k{rs.value(0).toString(), rs.value(1).toDate(), std::int32_t(rs.value(2).toLong())};
        out.append({k, k.TipoDoc + u'|' + k.DataDoc.toDateText() + u'|' + QString::number(k.NroDoc)});
    }
    return out;
}

// A beach booking charged to a room leaves its line among the room movements, so the new lines are
// looked for there and not in the beach table.
QList<std::int64_t> Fatturabile::lineeSpiaggia(const vm::db::Database &db)
{
    QList<std::int64_t> out;
    for (vm::db::Recordset rs =
             db.openRecordset(QStringLiteral("SELECT Indice FROM TabellaMovimenti WHERE Tipo = 'Accessori' AND TipoAccessorio = 'Spiaggia'"));
         !rs.eof(); rs.moveNext())
        out << std::int64_t(rs.value(0).toLong());
    return out;
}

// Only a room booking has two kinds of document. Two deposit lines alone must total m_acconti; the
// same two with one room line must total m_chiusura.
std::int64_t Fatturabile::atteso(const vm::db::Database &db, const documents::ChiaveDocumento &d) const
{
    if (m_area != Area::Camere)
        return m_chiusura;
    // A deposits' document bills deposit lines only, known by their texts; a closing one more.
    bool chiusura = false;
    // Stops at the first line that is not a deposit. A document without lines is taken as a
    // deposits' document.
    for (vm::db::Recordset righe =
             db.openRecordset(QStringLiteral("SELECT Descrizione FROM Righe WHERE ") + documents::ChiaveDocumento::condizione(), d.parametri());
         !righe.eof() && !chiusura; righe.moveNext())
        chiusura = !bookings::RigheDocumentoPrenotazione::rigaDiAcconto(righe.value(0).toString());
    return chiusura ? m_chiusura : m_acconti;
}

// Violations are added to the list and nothing is thrown, so one call reports all it finds. The
// archive read here is the one after the command; the amounts due are from before it.
void Fatturabile::controlla(const vm::db::Database &db, bool addebiti, QStringList &violazioni) const
{
    const QString prenotazione = QStringLiteral("della prenotazione %1 (%2)").arg(m_prenotazione).arg(testataDi(m_area));
    for (const Documento &d : documenti(db)) {
        // Documents that were there before the command are not its work.
        if (m_documentiPrima.contains(d.testo))
            continue;
        const vm::db::Recordset t = db.openRecordset(QStringLiteral("SELECT Totale, IndiceDocumentoCollegato FROM Testate WHERE ")
                                                         + documents::ChiaveDocumento::condizione(),
                                                     d.chiave.parametri());
        if (!m_trovata) {
            violazioni << QStringLiteral("il documento %1 è fatto %2, che non era registrata").arg(d.testo, prenotazione);
            continue;
        }
        // The amount is not compared for a document tied to another booking, as the figures held
        // here are not that booking's.
        if (t.value(1).toLong() != m_prenotazione) {
            violazioni << QStringLiteral("il documento %1 è collegato alla prenotazione %2, fatto %3").arg(d.testo).arg(t.value(1).toLong()).arg(prenotazione);
            continue;
        }
        const std::int64_t totale = inCentesimi(t.value(0)), dovuto = atteso(db, d.chiave);
        if (totale != dovuto)
            violazioni << QStringLiteral("il documento %1 %2 fattura %3, la prenotazione registrata %4").arg(d.testo, prenotazione, euro(totale), euro(dovuto));
    }
    // Only a beach booking is charged to a room in this way, and a caller whose operator typed the
    // amount passes false, since the stored total is then no measure.
    if (!addebiti || m_area != Area::Spiaggia)
        return;
    // As with the documents, only the lines that were not there before the command are looked at.
    for (const std::int64_t linea : lineeSpiaggia(db)) {
        if (m_lineePrima.contains(linea))
            continue;
        const std::int64_t importo =
            inCentesimi(db.scalar(QStringLiteral("SELECT Avere FROM TabellaMovimenti WHERE Indice = ?"), {linea}));
        if (!m_trovata)
            violazioni << QStringLiteral("l'addebito %1 alla camera è fatto %2, che non era registrata").arg(QString::number(linea), prenotazione);
        else if (importo != m_totale)
            violazioni << QStringLiteral("l'addebito %1 %2 alla camera è di %3, la prenotazione registrata %4")
                              .arg(QString::number(linea), prenotazione, euro(importo), euro(m_totale));
    }
}

} // namespace vm::soak

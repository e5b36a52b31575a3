/*
 * Lays out a booking as rows of fixed-width text cells for printing: guests, board supplements,
 * rooms, extras and notes. prepara() calls the sections in print order, and each one appends its
 * own title, column headings and rows, or nothing when it has no content. The two public entry
 * points differ only in the price mode, which decides whether prices stand beside the rooms or
 * beside the guests. Columns line up only because headings are typed to the same widths that
 * sinistra(), destra() and tagliata() pad the cells to.
 */
#include "bookings/RigheSchedaPrenotazione.h"

#include "bookings/CampiScheda.h"

#include "shared/Conversioni.h"

namespace vm::bookings {

namespace {

using M = MappaAnagrafiche;
using ColonneCamere = RigheCamere;
using A = RigheAccessori;

// The guest grid's column of the guest's registry code (CodiceAnagrafica).
constexpr int ColonnaCodiceAnagrafica = 5;

const QChar Blank = u' ';
const QString Chiusura = QStringLiteral("|");

} // namespace

RigheSchedaPrenotazione::RigheSchedaPrenotazione(std::int32_t indice, const SchedaPrenotazione &scheda,
                                                 const QString &totalePrezzoTrattamento, bool stampaNote)
    : m_indice(indice), m_scheda(scheda), m_totalePrezzoTrattamento(totalePrezzoTrattamento), m_stampaNote(stampaNote)
{
}

// The width leaves out the closing bar: "12" at width 4 gives "12  |". A longer text is not cut
// here or in destra(), so it pushes the cells after it to the right; tagliata() cuts it instead.
QString RigheSchedaPrenotazione::sinistra(const QString &testo, int larghezza)
{
    return testo.leftJustified(larghezza, Blank) + Chiusura;
}

QString RigheSchedaPrenotazione::destra(const QString &testo, int larghezza)
{
    return testo.rightJustified(larghezza, Blank) + Chiusura;
}

QString RigheSchedaPrenotazione::tagliata(const QString &testo, int larghezza)
{
    return testo.leftJustified(larghezza, Blank, true) + Chiusura;
}

// Collects a word in `parola` up to and including its blank, then moves it to `riga` while both
// fit in a line. A carriage return ends the line, line feeds are dropped, and a return with
// nothing before it adds no row, so empty lines of the notes are not printed.
QStringList RigheSchedaPrenotazione::AvvolgiNote(const QString &note)
{
    QStringList righe;
    QString riga;
    QString parola;
    const qsizetype n = note.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = note.at(i);
        const bool ritorno = c == u'\r';
        if (!ritorno && c != u'\n')
            parola += c;
        // The last character must fall through even when it fits, or the line being built would
        // never be handed over.
        if (!ritorno && riga.size() + parola.size() <= LarghezzaRiga && i < n - 1) {
            if (c == Blank) {
                riga += parola;
                parola.clear();
            }
            continue;
        }
        // At a return or at the end the pending word still fits and joins the line. On overflow it
        // does not: with 85 characters in the line and a word reaching 6, the 85 go out and the
        // word stays to start the next line.
        if (riga.size() + parola.size() <= LarghezzaRiga) {
            riga += parola;
            parola.clear();
        }
        if (!riga.isEmpty()) {
            righe << riga;
            riga.clear();
        } else {
            // A run without blanks longer than a line: it goes on lines of its own, 90 at a time.
            while (parola.size() > LarghezzaRiga) {
                righe << parola.left(LarghezzaRiga);
                parola.remove(0, LarghezzaRiga);
            }
        }
    }
    // What is left when the text ends on an overflow: the word that did not fit, or the tail of a
    // long run.
    if (!parola.isEmpty())
        righe << parola;
    return righe;
}

RigaStampa2 RigheSchedaPrenotazione::vuota() const
{
    RigaStampa2 r;
    r.indiceRif = m_indice;
    r.des[0] = QString(QLatin1String(""));
    return r;
}

RigaStampa2 RigheSchedaPrenotazione::testo(const QString &des1) const
{
    RigaStampa2 r;
    r.indiceRif = m_indice;
    r.grassetto = 0;
    r.des[0] = des1;
    return r;
}

// Dashes fill the line up to its width: "CAMERE PRENOTATE", 16 characters, is followed by 74 of
// them on a line of 90.
RigaStampa2 RigheSchedaPrenotazione::titolo(const QString &parole) const
{
    return testo(parole.leftJustified(LarghezzaRiga, u'-', true));
}

RigaStampa2 RigheSchedaPrenotazione::celle(const QStringList &testi, std::int32_t grassetto) const
{
    RigaStampa2 r;
    r.indiceRif = m_indice;
    r.grassetto = grassetto;
    // Texts beyond the cells a row has are dropped; cells without a text stay as the row starts
    // them.
    for (int c = 0; c < testi.size() && c < RigaStampa2::Celle; ++c)
        r.des[size_t(c)] = testi.at(c);
    return r;
}

QList<RigaStampa2> RigheSchedaPrenotazione::PreparaStampa() const
{
    return prepara(Prezzi::ACamera);
}

QList<RigaStampa2> RigheSchedaPrenotazione::PreparaStampaPrezziAPersona() const
{
    return prepara(Prezzi::APersona);
}

// The empty rows between sections are added here, even around a section that prints nothing. Board
// supplements are left out per person, where each guest's row shows the board price.
QList<RigaStampa2> RigheSchedaPrenotazione::prepara(Prezzi prezzi) const
{
    QList<RigaStampa2> righe;
    righe << vuota();
    ospiti(righe, prezzi);
    righe << vuota();
    if (prezzi == Prezzi::ACamera)
        trattamenti(righe);
    camere(righe, prezzi);
    righe << vuota();
    accessori(righe);
    righe << vuota();
    note(righe);
    return righe;
}

void RigheSchedaPrenotazione::ospiti(QList<RigaStampa2> &righe, Prezzi prezzi) const
{
    // A line without a name is no guest: the save keeps one only for a booking stored without
    // guests.
    const RigheAnagrafiche &ospiti = m_scheda.anagrafiche;
    // Gathered before anything is written, so that a booking without named guests gets no title or
    // headings either.
    QList<int> conNome;
    for (int r = 0; r < ospiti.conteggio(); ++r)
        if (!ospiti.cella(r, M::RagSociale).trimmed().isEmpty())
            conNome << r;
    if (conNome.isEmpty())
        return;
    righe << titolo(QStringLiteral("CLIENTI ASSOCIATI PRENOTAZIONE")) << vuota();
    // An arrival number that reads as 0 is printed as blanks, keeping the width of the column.
    const auto arrivo = [](const QString &numero, int larghezza) {
        return CampiScheda::numero(numero) == 0 ? sinistra(QString(), larghezza) : sinistra(numero, larghezza);
    };
    // Both layouts fill a line of 90: the six widths add up to 84 and the bars make 6. A column
    // can be widened only by taking from another, in the headings and the cells alike.
    if (prezzi == Prezzi::ACamera) {
        righe << celle({QStringLiteral("N° ARRIVO |"), QStringLiteral("N°CAM.     |"), QStringLiteral("COD.  |"),
                        QStringLiteral("RAG.SOCIALE                        |"), QStringLiteral("ARRIVO     |"),
                        QStringLiteral("PARTENZA   |")},
                       1);
        for (int r : conNome)
            righe << celle({arrivo(ospiti.cella(r, M::NroArrivo), 10), tagliata(ospiti.cella(r, M::NroCameraCliente), 11),
                            sinistra(ospiti.cella(r, ColonnaCodiceAnagrafica), 6), tagliata(ospiti.cella(r, M::RagSociale), 35),
                            sinistra(ospiti.cella(r, M::DataArrivo), 11), sinistra(ospiti.cella(r, M::DataPartenza), 11)},
                           0);
        return;
    }
    righe << celle({QStringLiteral("N° ARRIVO |"), QStringLiteral("N°CAM. |"), QStringLiteral("RAG.SOCIALE                        |"),
                    QStringLiteral("ARRIVO    |"), QStringLiteral("PARTENZA  |"), QStringLiteral("      PREZZO|")},
                   1);
    for (int r : conNome) {
        // An empty board price reads as 0,00.
        const double prezzo = CampiScheda::importo(ospiti.cella(r, M::TotalePrezzoTrattamento));
        righe << celle({arrivo(ospiti.cella(r, M::NroArrivo), 10), tagliata(ospiti.cella(r, M::NroCameraCliente), 7),
                        tagliata(ospiti.cella(r, M::RagSociale), 35), sinistra(ospiti.cella(r, M::DataArrivo), 10),
                        sinistra(ospiti.cella(r, M::DataPartenza), 10), destra(shared::FormattaValuta(prezzo), 12)},
                       0);
    }
}

void RigheSchedaPrenotazione::trattamenti(QList<RigaStampa2> &righe) const
{
    const double importo = CampiScheda::importo(m_totalePrezzoTrattamento);
    if (importo == 0)
        return;
    RigaStampa2 riga = vuota();
    riga.des[0] = QStringLiteral("Prezzo Trattamenti aggiuntivi: € ") + shared::FormattaValuta(importo);
    righe << riga << vuota();
}

void RigheSchedaPrenotazione::camere(QList<RigaStampa2> &righe, Prezzi prezzi) const
{
    // The empty line a new booking starts with is no room.
    const RigheCamere &camere = m_scheda.camere;
    if (camere.soggiorni() == 0)
        return;
    righe << titolo(QStringLiteral("CAMERE PRENOTATE")) << vuota();
    QStringList intestazione{QStringLiteral("N°CAM.     |"), QStringLiteral("COD.TIPOL.          |"), QStringLiteral("ARRIVO     |"),
                             QStringLiteral("PARTENZA   |")};
    // The price columns are added to the headings and to each row under the same condition; the
    // two must change together.
    if (prezzi == Prezzi::ACamera)
        intestazione << QStringLiteral("    PREZZO|") << QStringLiteral(" IVA|");
    righe << celle(intestazione, 1);
    for (int r = 0; r < camere.conteggio(); ++r) {
        if (!camere.soggiorno(r))
            continue;
        QStringList riga{tagliata(camere.cella(r, ColonneCamere::NroCamera), 11), sinistra(camere.cella(r, ColonneCamere::CodiceTipologia), 20),
                         sinistra(camere.cella(r, ColonneCamere::DataArrivo), 11), sinistra(camere.cella(r, ColonneCamere::DataPartenza), 11)};
        if (prezzi == Prezzi::ACamera)
            riga << destra(camere.cella(r, ColonneCamere::Prezzo), 10) << destra(camere.cella(r, ColonneCamere::Iva), 4);
        righe << celle(riga, 0);
    }
}

void RigheSchedaPrenotazione::accessori(QList<RigaStampa2> &righe) const
{
    // The lines are printed one by one as the grid holds them, with no grouping and with amounts
    // as their cells show them.
    const RigheAccessori &accessori = m_scheda.accessori;
    if (accessori.conteggio() == 0)
        return;
    righe << titolo(QStringLiteral("SERVIZI AGGIUNTIVI, CONSUMAZIONI ECC...")) << vuota();
    righe << celle({QStringLiteral("DATA        |"), QStringLiteral("TIPO                |"),
                    QStringLiteral("DESCRIZIONE                      |"), QStringLiteral("Q.TA'|"), QStringLiteral("    PREZZO|"),
                    QStringLiteral(" IVA|")},
                   1);
    for (int r = 0; r < accessori.conteggio(); ++r)
        righe << celle({sinistra(accessori.cella(r, A::Data), 12), sinistra(accessori.cella(r, A::Tipo), 20),
                        tagliata(accessori.cella(r, A::Descrizione), 33), destra(accessori.cella(r, A::Qta), 5),
                        destra(accessori.cella(r, A::Prezzo), 10), destra(accessori.cella(r, A::Iva), 4)},
                       0);
}

void RigheSchedaPrenotazione::note(QList<RigaStampa2> &righe) const
{
    // Only blanks count as empty: notes of line breaks alone still give the section.
    const QString &testo = m_scheda.testata.notePrenotazione;
    // The ends are only measured to see whether something other than blanks is left: three blanks
    // bring both to 3 and print nothing. The notes themselves are wrapped untrimmed.
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo.at(inizio) == Blank)
        ++inizio;
    while (fine > inizio && testo.at(fine - 1) == Blank)
        --fine;
    if (!m_stampaNote || inizio == fine)
        return;
    righe << titolo(QStringLiteral("NOTE PRENOTAZIONE")) << vuota();
    // `this->` is needed because the local `testo` hides the method of that name.
    for (const QString &riga : AvvolgiNote(testo))
        righe << this->testo(riga);
    righe << vuota();
}

} // namespace vm::bookings

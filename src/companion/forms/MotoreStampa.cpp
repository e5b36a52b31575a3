/*
 * Turns one stored print layout into laid-out pages, taking field values from DatiStampa and row
 * counts and offsets from PianoPagine. Stampa loads the layout and its fields, then runs the
 * checks that can end the print, and only then counts records and builds pages, so an early return
 * hands no page to the callback. A PaginaInCostruzione collects each page, appending pictures and
 * texts to a ReportPage in drawing order. One DatiStampa and one running record index serve the
 * whole run, which ties the body rows of a page to the pages before it.
 */
#include "companion/forms/MotoreStampa.h"

#include "companion/forms/DatiStampa.h"

#include "companion/Ambiente.h"
#include "companion/CampoStampa.h"
#include "companion/Misure.h"
#include "companion/PianoPagine.h"
#include "companion/UscitaCampo.h"

#include "shared/GestoreErrori.h"

#include "core/Paths.h"
#include "db/Database.h"
#include "reports/ReportError.h"
#include "reports/TextMetrics.h"

#include <algorithm>
#include <array>

namespace vm::companion {

using db::Recordset;

namespace {

// One field row of the layout, as the print reads it.
struct CampoLayout {
    QString tipo, formato, font, parametri, nomeCampo, archivio, tabella, colonna;
    // For a text, y is the level its box is raised from by altezza; for a picture, x and y are the
    // top left corner and dx, dy the size.
    double x = 0, y = 0, dx = 0, dy = 0, dimensione = 0, lunghezza = 0, altezza = 0;
    bool grassetto = false;
    std::int32_t allineamento = 0, decimali = 0;
};

// Copies the current row into plain values, so the fields no longer depend on the recordset once
// it moves on.
CampoLayout campoDa(const Recordset &rs, const QString &prefisso)
{
    const auto testo = [&](const char *c) { return rs.value(QString::fromLatin1(c)).toString(); };
    const auto numero = [&](const char *c) { return rs.value(QString::fromLatin1(c)).toDouble(); };
    CampoLayout f;
    f.tipo = testo("Tipo");
    f.formato = testo("Formato");
    f.font = testo("Font");
    f.parametri = testo("Parametri");
    f.nomeCampo = testo("NomeCampo");
    const QString stampa = testo("PercorsoInStampaDB");
    // An empty path must stay empty: Stampa takes it as "no source" and leaves the field out of
    // its checks and its count. Joined to the prefix it would become the bare folder and be opened
    // as an archive.
    f.archivio = prefisso.isEmpty() || stampa.isEmpty() ? stampa : core::Paths::join(prefisso, stampa);
    f.tabella = testo("NomeTabellaDB");
    f.colonna = testo("NomeCampoDB");
    f.x = numero("x");
    f.y = numero("y");
    f.dx = numero("Dx");
    f.dy = numero("Dy");
    f.dimensione = numero("FontDim");
    f.lunghezza = numero("Lunghezza");
    f.altezza = numero("Altezza");
    f.grassetto = rs.value(QStringLiteral("Grassetto")).toBool();
    f.allineamento = std::int32_t(rs.value(QStringLiteral("Allineamento")).toLong());
    f.decimali = std::int32_t(rs.value(QStringLiteral("Decimali")).toLong());
    return f;
}

// Draws the fields of one page into its items.
class PaginaInCostruzione
{
public:
    PaginaInCostruzione(DatiStampa &dati, const reports::TextMetrics &misure, std::int32_t numero, std::int32_t totale)
        : m_dati(dati), m_misure(misure), m_numero(numero), m_totale(totale)
    {
    }

    // X and Y arrive with margin corrections and row offsets already added. Header and footer
    // fields ask for record 0, body fields for an index that runs on across the pages.
    void campo(const CampoLayout &f, double X, double Y, std::int64_t record)
    {
        // Types other than CampoDB get their text from the field and the page numbers alone, and
        // never touch the data; no text means no item.
        if (f.tipo != TipiCampo::CampoDB) {
            if (const auto testo = UscitaCampo::testoSpeciale(f.tipo, f.nomeCampo, m_numero, m_totale))
                scrivi(f, *testo, X, Y);
            return;
        }
        // A source that cannot be read (a missing archive, table or column, a condition it
        // refuses) leaves the field empty.
        try {
            const auto v = m_dati.valore(f.archivio, f.tabella, record, f.colonna);
            if (!v)
                return;
            // A picture bypasses scrivi, so Y is its top edge here and no text alignment applies.
            if (f.formato == u"Immagine") {
                immagine(v->toBytes(), X, Y, f.dx, f.dy);
                return;
            }
            // The document number is formatted together with the date of the same record. A date
            // without a value is passed as an empty Value, and the number still goes to testoDato.
            db::Value dataDoc;
            if (f.colonna == u"NroDoc")
                dataDoc = m_dati.valore(f.archivio, f.tabella, record, QStringLiteral("DataDoc")).value_or(db::Value());
            if (const auto testo = UscitaCampo::testoDato(f.formato, f.colonna, *v, dataDoc, f.decimali, f.parametri))
                scrivi(f, *testo, X, Y);
        } catch (...) {
        }
    }

    void immagine(const QByteArray &byte, double X, double Y, double L, double H)
    {
        // An empty picture adds no item, so callers need not test for a missing image.
        if (byte.isEmpty())
            return;
        reports::PageItem item;
        item.kind = reports::PageItem::Kind::Picture;
        item.rect = QRectF(X, Y, L, H);
        item.picture = byte;
        item.stretch = true;
        m_pagina.items.push_back(std::move(item));
    }

    const reports::ReportPage &pagina() const { return m_pagina; }

private:
    // Measures the text first, because the left edge depends on its width; when
    // UscitaCampo::sinistra gives no edge, the text is left out.
    void scrivi(const CampoLayout &f, const QString &testo, double X, double Y)
    {
        reports::FontSpec font;
        font.family = f.font.trimmed().isEmpty() ? QStringLiteral("Arial") : f.font;
        // A size of zero or less keeps the FontSpec default; a larger one is capped at
        // PuntiMassimi.
        if (f.dimensione > 0)
            font.size = std::min(f.dimensione, PuntiMassimi);
        font.bold = f.grassetto;
        const double larghezza = m_misure.widthMm(font, testo);
        const auto sinistra = UscitaCampo::sinistra(f.allineamento, X, f.lunghezza, larghezza);
        if (!sinistra)
            return;
        reports::PageItem item;
        item.kind = reports::PageItem::Kind::Text;
        item.text = testo;
        item.font = font;
        // Alignment is already settled in the computed left edge, so the item itself stays left
        // aligned; aligning it again would shift it. With Y 50, altezza 5 and size 10, the box
        // starts at 45 and is max(5, 6) = 6 high.
        item.align = Qt::AlignLeft | Qt::AlignTop;
        // The whole text is drawn from its left edge: room is left for it, nothing is cut.
        item.rect = QRectF(*sinistra, Y - f.altezza, larghezza + 2, std::max(f.altezza, font.size * 0.6));
        m_pagina.items.push_back(std::move(item));
    }

    DatiStampa &m_dati;
    const reports::TextMetrics &m_misure;
    std::int32_t m_numero;
    std::int32_t m_totale;
    reports::ReportPage m_pagina;
};

// Writes up to 15 significant digits with a decimal comma, so 2.5 reads "2,5" in the messages.
QString numeroMm(double mm)
{
    return QString::number(mm, 'g', 15).replace(u'.', u',');
}

} // namespace

// Both arguments are kept as references and must outlive the engine.
MotoreStampa::MotoreStampa(const Ambiente &ambiente, shared::GestoreErrori &errori) : m_ambiente(ambiente), m_errori(errori) {}

// trovata alone does not tell that pages were drawn: a refused condition or unreadable data
// returns with it set, totalePagine still 0 and the reason in rifiuto or errore. Callers have to
// look at those texts as well.
MotoreStampa::Esito MotoreStampa::Stampa(const Richiesta &richiesta, const Pagina &disegna)
{
    Esito esito;
    const auto db = m_errori.open(m_ambiente.PercorsoDBStampe);
    if (!db)
        return esito;
    Recordset layout;
    // A false result from step and a key without a row end alike, before trovata is set; eof is
    // asked only after step has succeeded.
    if (!m_errori.step([&] {
            layout = db->openRecordset(QStringLiteral("SELECT * FROM TabellaConfigurazioneStampa WHERE Indice = ?"), {richiesta.chiave});
        })
        || layout.eof())
        return esito;
    esito.trovata = true;

    const auto numero = [&](const char *c) { return layout.value(QString::fromLatin1(c)).toDouble(); };
    // Only the value 1 counts as ticked; a flag stored as -1 reads as off.
    const auto spunta = [&](const char *c) { return layout.value(QString::fromLatin1(c)).toLong() == 1; };
    const QString prefisso = spunta("DataBaseLocale") ? m_ambiente.CartellaDBStampe : QString();
    const double dx = numero("Dx");
    const double dy = numero("Dy");
    PianoPagine::Sezioni sezioni;
    sezioni.intestazione = numero("H_IntestazioneST");
    sezioni.riga = numero("H_CorpoST");
    sezioni.corpo = numero("H_CorpoTotST");
    sezioni.piePagina = numero("H_PiePaginaST");
    sezioni.intestazioneOgniPagina = spunta("IntestazioneOgniPagina");
    sezioni.piePaginaOgniPagina = spunta("PiePaginaOgniPagina");
    sezioni.corpoInizioPagina = spunta("CorpoInizioPagina");
    sezioni.corpoFinePagina = spunta("CorpoFinePagina");
    // A height of zero or less turns off the drawing of a section, but its fields are still
    // loaded, checked and, for the body, counted.
    const bool conIntestazione = sezioni.intestazione > 0;
    const bool conCorpo = sezioni.riga > 0;
    const bool conPiePagina = sezioni.piePagina > 0;
    const bool conImmagine = spunta("Immagine_Visibile");
    // The margin corrections move the picture without changing its size.
    const QRectF posizioneImmagine(numero("Immagine_Left") + dx, numero("Immagine_Top") + dy, numero("Immagine_Width"),
                                   numero("Immagine_Height"));
    const QByteArray immagine = layout.value(QStringLiteral("ImmagineST")).toBytes();

    // The fields of the three sections, read once for the print.
    std::array<std::vector<CampoLayout>, 3> campi;
    // The order of these names fixes the indexes used below: campi[0] is the header, campi[1] the
    // body, campi[2] the footer. Change them together.
    const std::array<QString, 3> nomi = {Sezioni::Intestazione, Sezioni::Corpo, Sezioni::PiePagina};
    m_errori.step([&] {
        for (auto &c : campi)
            c.clear();
        // The order by Indice is also the drawing order within a section, as items are appended
        // field by field.
        Recordset rs = db->openRecordset(
            QStringLiteral("SELECT * FROM TabellaAssociataConfigurazioneStampa WHERE IndiceAssociato = ? ORDER BY Indice"),
            {richiesta.chiave});
        for (; !rs.eof(); rs.moveNext()) {
            const QString sezione = rs.value(QStringLiteral("SezioneST")).toString();
            for (size_t i = 0; i < nomi.size(); ++i) {
                // A row whose section matches none of the three names enters no list and is not
                // printed.
                if (sezione == nomi[i])
                    campi[i].push_back(campoDa(rs, prefisso));
            }
        }
    });

    // A body row lower than any printer draws lays out rows without end: the layout is refused.
    if (sezioni.riga > 0 && sezioni.riga < PianoPagine::RigaMinima) {
        esito.errore = QStringLiteral("Attenzione, l'altezza delle righe del corpo (") + numeroMm(sezioni.riga)
                       + QStringLiteral(" mm) è minore di quella che una stampante può disegnare (") + numeroMm(PianoPagine::RigaMinima)
                       + QStringLiteral(" mm): correggere la configurazione di stampa.");
        return esito;
    }

    // A condition that cannot be read is refused whole, and nothing is drawn.
    DatiStampa dati(richiesta.condizione, richiesta.codiceAzienda);
    try {
        dati.verificaCondizione();
    } catch (const reports::ReportError &e) {
        // Only ReportError becomes a refusal text; an exception of another type leaves Stampa and
        // reaches the caller.
        esito.rifiuto = e.description();
        return esito;
    }
    // Every data field's source is read before anything is laid out: one that cannot be read (an
    // archive moved, or named by the path of another workstation, a table gone) stops the print,
    // told with its archive, rather than print the fixed texts alone.
    for (const auto &sezione : campi) {
        for (const CampoLayout &f : sezione) {
            // Fields without a table or archive have nothing to open. The column is not looked at
            // here; the count below deals with it.
            if (f.tipo != TipiCampo::CampoDB || f.tabella.isEmpty() || f.archivio.isEmpty())
                continue;
            try {
                dati.leggibile(f.archivio, f.tabella);
            } catch (const db::DbError &e) {
                // The first unreadable source ends the print, so the message names one archive
                // even if several fail.
                esito.errore = QStringLiteral("Attenzione, i dati della stampa non possono essere letti dall'archivio: ") + f.archivio
                               + QStringLiteral("\n\n") + QString::number(e.number()) + u' ' + e.description();
                return esito;
            } catch (const reports::ReportError &) {
                // a table the condition does not fit: its fields print nothing, as designed
            }
        }
    }
    // The pages hold the body's own lines: as many rows as the most records any data field of the
    // body selects, so that a field of another table dropped into the body (the header's, one
    // record) never cuts the lines short. A field whose column the table lacks is refused by name.
    std::int64_t record = 0;
    try {
        // Body fields that select 12, 12 and 1 records give 12. Without any data field the count
        // stays 0, and PianoPagine decides the pages from that.
        for (const CampoLayout &f : campi[1]) {
            if (f.tipo == TipiCampo::CampoDB && !f.colonna.isEmpty() && !f.tabella.isEmpty() && !f.archivio.isEmpty())
                record = std::max(record, dati.conta(f.archivio, f.tabella, f.colonna));
        }
    } catch (const reports::ReportError &e) {
        esito.rifiuto = e.description();
        return esito;
    }

    const PianoPagine piano(sezioni);
    // The total is needed before the first page, since special fields and the last-page footer use
    // it.
    esito.totalePagine = piano.totalePagine(record);
    const reports::TextMetrics misure;
    std::int64_t progressivo = 0;
    for (std::int32_t numeroPagina = 1; numeroPagina <= esito.totalePagine; ++numeroPagina) {
        // A preview still walks the pages before the requested one, undrawn, to move the record
        // index on. A requested page beyond the total draws nothing, yet the total is returned.
        const bool disegnata = !richiesta.anteprima || richiesta.paginaAnteprima == numeroPagina;
        const PianoPagine::Corpo corpo = piano.corpo(numeroPagina, esito.totalePagine);
        PaginaInCostruzione pagina(dati, misure, numeroPagina, esito.totalePagine);
        if (conIntestazione && disegnata) {
            // The picture is added before any field, and on every drawn page, even where the
            // header fields appear on page 1 only.
            if (conImmagine)
                pagina.immagine(immagine, posizioneImmagine.x(), posizioneImmagine.y(), posizioneImmagine.width(),
                                posizioneImmagine.height());
            if (sezioni.intestazioneOgniPagina || numeroPagina == 1) {
                for (const CampoLayout &f : campi[0])
                    pagina.campo(f, f.x + dx, f.y + dy, 0);
            }
        }
        if (conCorpo) {
            // progressivo advances in the loop header, so the skip below cannot hold it back: if
            // pages 1 and 2 take 10 rows each, page 3 starts at record 20 even in a preview.
            for (std::int32_t riga = 0; riga < corpo.righe; ++riga, ++progressivo) {
                if (!disegnata)
                    continue;
                const double scostamento = piano.scostamentoRiga(riga, corpo);
                for (const CampoLayout &f : campi[1])
                    pagina.campo(f, f.x + dx, f.y + dy + scostamento, progressivo);
            }
        }
        if (conPiePagina && disegnata && (sezioni.piePaginaOgniPagina || numeroPagina == esito.totalePagine)) {
            for (const CampoLayout &f : campi[2])
                pagina.campo(f, f.x + dx, f.y + dy + piano.scostamentoPiePagina(), 0);
        }
        // The page lives only until this iteration ends; a callback that wants to keep it must
        // copy it.
        if (disegnata)
            disegna(numeroPagina, pagina.pagina());
        if (richiesta.anteprima && richiesta.paginaAnteprima == numeroPagina)
            break;
    }
    return esito;
}

} // namespace vm::companion

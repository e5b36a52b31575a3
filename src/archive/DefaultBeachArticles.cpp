/*
 * Holds the starting article types as a constant table and writes them row by row within a
 * transaction, provided the archive has none yet.
 */
#include "archive/DefaultBeachArticles.h"

namespace vm::archive {

namespace {

struct Article {
    const char *code;
    const char *name;
    // For example 33023 is 255 + 128 * 256, that is red 255, green 128 and blue 0.
    double colour; // Windows RGB: red in the lowest byte
    const char *freePicture;
    const char *takenPicture;
    const char *kind;
    // Height comes before width: Stab, with 2, 4, 2, 4, is 2 high and 4 wide in both states.
    double freeHeight, freeWidth, takenHeight, takenWidth;
};

constexpr Article kArticles[] = {
    {"01", "Ombrellone", 12615680, "01libero.gif", "01occupato.gif", "Prenotabile", 1, 1, 0.9, 0.9},
    {"02", "Ombrellone Hawaiano", 65535, "02libero.gif", "02occupato.gif", "Prenotabile", 2, 2, 1.8, 1.8},
    {"03", "Cabina", 33023, "03libero.jpg", "03occupato.jpg", "Prenotabile", 1, 1, 1, 1},
    {"Pass", "Passerella", 8421504, "Passlibero.gif", "Passoccupato.gif", "Non Prenotabile", 1, 1, 1, 1},
    {"Stab", "Stabilimento", 16384, "Stablibero.gif", "Staboccupato.gif", "Non Prenotabile", 2, 4, 2, 4},
};

} // namespace

int DefaultBeachArticles::seed(const db::Database &archive)
{
    // The emptiness test sits inside the write, so two workstations cannot both seed.
    db::Transaction transaction(archive);
    db::Recordset rows = archive.openRecordset(QStringLiteral("SELECT * FROM TabellaTipologieArticoliSpiaggia WHERE Indice > 0"));
    // Leaves before anything is written or committed. A single row with Indice above 0 is enough,
    // so an archive with just one article type of its own gets none of these.
    if (!rows.eof())
        return 0;
    for (const Article &a : kArticles) {
        rows.addNew();
        rows.setValue(QStringLiteral("CodiceArticolo"), a.code);
        rows.setValue(QStringLiteral("Articolo"), a.name);
        rows.setValue(QStringLiteral("Colore"), a.colour);
        rows.setValue(QStringLiteral("PercorsoImmagineArticoloLibero"), a.freePicture);
        rows.setValue(QStringLiteral("PercorsoImmagineArticoloOccupato"), a.takenPicture);
        rows.setValue(QStringLiteral("Tipo"), a.kind);
        rows.setValue(QStringLiteral("AltezzaArticoloLibero"), a.freeHeight);
        rows.setValue(QStringLiteral("LarghezzaArticoloLibero"), a.freeWidth);
        rows.setValue(QStringLiteral("AltezzaArticoloOccupato"), a.takenHeight);
        rows.setValue(QStringLiteral("LarghezzaArticoloOccupato"), a.takenWidth);
        rows.update();
    }
    // Reached after the last row, so an error on the third article leaves the first two
    // uncommitted.
    transaction.commit();
    return int(std::size(kArticles));
}

} // namespace vm::archive

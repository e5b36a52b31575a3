/*
 * Collects a hall booking from the controls of its open window into one SchedaPrenotazioneSale.
 * Controls are found by name and type among the window's children, so renaming one in the window
 * empties its value here without an error. Single boxes go through testo, grids through
 * righeGriglia, whose rows are then mapped to fields by column number.
 */
#include "halls/forms/DocumentoPrenotazioneSaleLettura.h"

#include "db/TextRules.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QLineEdit>

#include <utility>

namespace vm::halls {

namespace {

// The rows of a grid below its title, each as its cells' texts.
QList<QStringList> righeGriglia(const QWidget &finestra, const char *nome)
{
    QList<QStringList> out;
    const auto *g = finestra.findChild<const vm::ui::FlexGrid *>(QString::fromLatin1(nome));
    if (!g)
        return out;
    // Starts at 1 because row 0 holds the titles.
    for (int r = 1; r < g->rows(); ++r) {
        QStringList celle;
        bool vuota = true;
        for (int c = 0; c < g->cols(); ++c) {
            celle << g->textMatrix(r, c);
            // One cell with text is enough to keep the row; cells holding just spaces count as
            // empty.
            vuota = vuota && celle.last().trimmed().isEmpty();
        }
        if (!vuota)
            out << celle;
    }
    return out;
}

} // namespace

QString DocumentoPrenotazioneSaleLettura::testo(const QWidget &finestra, const char *nome)
{
    const QString n = QString::fromLatin1(nome);
    // The line edit is tried first, then the combo box, whose current text is what the operator
    // sees, typed or chosen.
    if (const auto *box = finestra.findChild<const QLineEdit *>(n))
        return box->text();
    if (const auto *combo = finestra.findChild<const QComboBox *>(n))
        return combo->currentText();
    return QString();
}

SchedaPrenotazioneSale DocumentoPrenotazioneSaleLettura::leggi(const QWidget &finestra)
{
    SchedaPrenotazioneSale s;
    s.indice = std::int32_t(vm::db::TextRules::val(testo(finestra, "Indice")));
    using S = SchedaPrenotazioneSale;
    // The boxes, by the names the window gives them.
    static constexpr std::pair<QString S::*, const char *> caselle[] = {
        {&S::numeroPrenotazione, "NumeroPrenotazione"}, {&S::ragSociale, "RagSociale"}, {&S::indirizzo, "Indirizzo"}, {&S::cap, "Cap"},
        {&S::citta, "Citta"}, {&S::provincia, "Provincia"}, {&S::piva, "Piva"},
        {&S::codiceFiscale, "CodiceFiscale"}, {&S::abbuono, "Abbuono"}, {&S::codiceAzienda, "CodiceAzienda"},
    };
    for (const auto &[campo, nome] : caselle)
        s.*campo = testo(finestra, nome);
    // The values fill the fields of the row by position, so their order must follow the struct's.
    // value gives an empty string for a column the grid does not have, where at would not allow
    // it.
    for (const QStringList &c : righeGriglia(finestra, "Griglia"))
        s.sale.append({c.value(4), c.value(6), c.value(7), c.value(8), c.value(9), c.value(10), c.value(11), c.value(18), c.value(19)});
    for (const QStringList &c : righeGriglia(finestra, "RigheArt"))
        s.accessori.append({c.value(4), c.value(5), c.value(6), c.value(7), c.value(8), c.value(9)});
    for (const QStringList &c : righeGriglia(finestra, "GrigliaRiferimenti"))
        s.contatti.append({c.value(3), c.value(4)});
    return s;
}

} // namespace vm::halls

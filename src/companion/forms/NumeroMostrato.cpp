/*
 * Keeps the number a box was filled with beside the text shown for it, as two dynamic properties
 * on the QLineEdit. Readers return that number while the text is unchanged and the rule accepts
 * it, and otherwise parse the text, so typing needs no signal to retire it.
 */
#include "companion/forms/NumeroMostrato.h"

#include "companion/Letture.h"

#include "shared/forms/DialoghiCondivisi.h"

#include <QLineEdit>
#include <QVariant>

#include <cmath>

namespace vm::companion {

namespace {

constexpr const char *kValoreMostrato = "valoreMostrato";
constexpr const char *kTestoMostrato = "testoMostrato";

// The number written in the box by the program, while the box still shows its text.
std::optional<double> valoreScritto(const QLineEdit *box)
{
    const QVariant testo = box->property(kTestoMostrato);
    if (!testo.isValid() || testo.toString() != box->text())
        return std::nullopt;
    return box->property(kValoreMostrato).toDouble();
}

// A stored number the box's rule does not take is read from its text, and refused as typed.
bool regolaAccetta(double v, const shared::RegolaNumero &r)
{
    // The negated comparisons make a NaN count as below the minimum. With minimo 0 and
    // minimoEscluso set, 0 is refused.
    const bool sotto = r.minimoEscluso ? !(v > r.minimo) : !(v >= r.minimo);
    return !sotto && v <= r.massimo && !(r.intero && v != std::floor(v));
}

} // namespace

void mostraNumero(QLineEdit *box, double valore)
{
    const QString testo = TestoDiNumero(valore);
    // Both properties are set before the text, so a textChanged handler already reads the new
    // number.
    box->setProperty(kValoreMostrato, valore);
    box->setProperty(kTestoMostrato, testo);
    box->setText(testo);
}

void copiaNumero(const QLineEdit *da, QLineEdit *a)
{
    // A source edited since it was filled hands on its text alone.
    if (const auto valore = valoreScritto(da)) {
        a->setProperty(kValoreMostrato, *valore);
        a->setProperty(kTestoMostrato, da->text());
    }
    a->setText(da->text());
}

std::optional<double> numeroDelBox(const QLineEdit *box, const shared::RegolaNumero &regola)
{
    if (const auto valore = valoreScritto(box); valore && regolaAccetta(*valore, regola))
        return valore;
    // The quiet reading: no dialog, and only the value of the result is kept.
    return shared::LeggiNumeroCampo(box->text(), QString(), regola).valore;
}

std::optional<double> leggiNumeroDelBox(QLineEdit *box, const QString &campo, const shared::RegolaNumero &regola,
                                        ui::Dialogs &dialogs)
{
    if (const auto valore = valoreScritto(box); valore && regolaAccetta(*valore, regola))
        return valore;
    return shared::LeggiNumeroBox(box, campo, regola, dialogs);
}

} // namespace vm::companion

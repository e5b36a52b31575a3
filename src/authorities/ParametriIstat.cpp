/*
 * Fills the ten parameter fields of the ISTAT print templates, where the position in the list
 * matters as much as the name inside each text. The two daily forms start from giornoIstat, which
 * sets fields 0 to 3, and add their own after it; the monthly one sets its fields itself.
 */
#include "authorities/ParametriIstat.h"

namespace vm::authorities {

namespace {

QStringList giornoIstat(const vm::DateTime &giorno, const QString &progressivo)
{
    // Creates ten empty texts at once, so that each index from 0 to 9 can be assigned and those
    // not assigned stay empty.
    QStringList campi(ParametriIstat::Campi);
    campi[0] = ParametriIstat::campo(QStringLiteral("Anno"), QString::number(giorno.year()));
    campi[1] = ParametriIstat::campo(QStringLiteral("Mese"), QString::number(giorno.month()));
    campi[2] = ParametriIstat::campo(QStringLiteral("Giorno"), QString::number(giorno.day()));
    campi[3] = ParametriIstat::campo(QStringLiteral("Progressivo"), progressivo);
    return campi;
}

} // namespace

QString ParametriIstat::campo(const QString &nome, const QString &valore)
{
    // For example "Mese" and "3" give "Mese;3;TRUE".
    return nome + u';' + valore + QStringLiteral(";TRUE");
}

QStringList ParametriIstat::C59(const vm::DateTime &giorno, const QString &progressivo, const PresenzeC59 &p)
{
    QStringList campi = giornoIstat(giorno, progressivo);
    // Field 4, the rooms in C59G, stays empty here: the counts take 5 to 9.
    campi[5] = campo(QStringLiteral("PresentiNottePrecedente"), QString::number(p.PresentiNottePrecedente));
    campi[6] = campo(QStringLiteral("Arrivati"), QString::number(p.Arrivati));
    campi[7] = campo(QStringLiteral("Totale"), QString::number(p.Totale));
    campi[8] = campo(QStringLiteral("Partiti"), QString::number(p.Partiti));
    campi[9] = campo(QStringLiteral("PresentiNellaNotte"), QString::number(p.PresentiNellaNotte));
    return campi;
}

QStringList ParametriIstat::C59G(const vm::DateTime &giorno, const QString &progressivo, std::int32_t camereOccupate,
                                 const QString &referente, const QString &telefono, const QString &messaggio)
{
    QStringList campi = giornoIstat(giorno, progressivo);
    // Continues right after the four fields of the day; 8 and 9 stay empty.
    campi[4] = campo(QStringLiteral("NumeroCamereOccupate"), QString::number(camereOccupate));
    campi[5] = campo(QStringLiteral("Referente"), referente);
    campi[6] = campo(QStringLiteral("Telefono"), telefono);
    campi[7] = campo(QStringLiteral("MessaggioSuModulo"), messaggio);
    return campi;
}

QStringList ParametriIstat::mese(const QString &anno, const QString &nomeMese)
{
    QStringList campi(Campi);
    campi[0] = campo(QStringLiteral("Anno"), anno);
    // The month goes in by name, while giornoIstat writes its number under the same field name.
    campi[1] = campo(QStringLiteral("Mese"), nomeMese);
    return campi;
}

} // namespace vm::authorities

#pragma once

// What a "Prenota" button shows the operator: which of the two pictures of the program folder it
// carries ("riposo" for Prenotazione.bmp, "armato" for Prenotazione2.bmp, "nessuna"), its back
// colour and whether it can be pressed, as one text ("armato #ffff80 abilitato"); and its picture
// saved among the tests' pictures.

#include "support/TestPictures.h"

#include "ui/PulsanteGrafico.h"
#include "ui/PulsantePrenota.h"

#include "core/Paths.h"

#include <QFile>
#include <QImage>
#include <QString>

namespace vm::test {

inline QString aspettoPrenota(const ui::PulsanteGrafico &pulsante, const QString &cartellaProgramma)
{
    const QImage mostrata = pulsante.immagine().toImage();
    const auto da = [&](const char *nome) {
        const QImage file =
            ui::PulsantePrenota::immagine(core::Paths::join(cartellaProgramma, QString::fromLatin1(nome))).toImage();
        return !file.isNull() && file == mostrata;
    };
    QString immagine = QStringLiteral("nessuna");
    if (!mostrata.isNull())
        immagine = da(ui::PulsantePrenota::ImmagineArmato)   ? QStringLiteral("armato")
                   : da(ui::PulsantePrenota::ImmagineRiposo) ? QStringLiteral("riposo")
                                                             : QStringLiteral("altra");
    return immagine + u' ' + pulsante.palette().color(QPalette::Button).name() + u' '
           + (pulsante.isEnabled() ? QStringLiteral("abilitato") : QStringLiteral("disabilitato"));
}

// The two pictures into a program folder, as the first start copies them there from the
// installed resources; false when one is missing.
inline bool copiaImmaginiPrenota(const QString &cartellaProgramma)
{
    for (const char *nome : {ui::PulsantePrenota::ImmagineRiposo, ui::PulsantePrenota::ImmagineArmato}) {
        const QString file = QString::fromLatin1(nome);
        const QString installata = core::Paths::join(QStringLiteral(VM_RESOURCES_DIR), file);
        const QString copia = core::Paths::join(cartellaProgramma, file);
        QFile::remove(copia);
        if (!QFile::copy(installata, copia))
            return false;
    }
    return true;
}

} // namespace vm::test

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vm::settings {

// The fields of a user's row in TabellaUtenti beside the name and password: the 27 permission
// flags with the captions of their check boxes, and the inactive flag. The check boxes are named
// after their fields.
class CampiUtente
{
public:
    struct Permesso {
        QString campo;
        QString didascalia;
        QString soloLettura; // an area's "Solo Lettura" box, "" when the area has none
    };

    // The 27 flags in the order a save writes them: the twenty areas, then the seven read-only
    // variants.
    static const QList<Permesso> &permessi();
    // The twenty area boxes, in the order "SELEZIONA TUTTI" ticks them.
    static const QStringList &aree();
    // The seven "Solo Lettura" boxes, in the order "DESELEZIONA TUTTI" clears them.
    static const QStringList &soloLettura();
    // The columns of the users' list, in order: Indice, Utente, Password, then the flags and NonAttivo.
    static const QStringList &colonneElenco();

    static QString nonAttivo() { return QStringLiteral("NonAttivo"); }
};

} // namespace vm::settings

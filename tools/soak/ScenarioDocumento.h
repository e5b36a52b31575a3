#pragma once

#include "tools/soak/ScenarioModulo.h"

#include "documents/RighePagamenti.h"
#include "documents/forms/DocumentsContext.h"

#include <QMap>
#include <QSet>

#include <memory>

namespace vm::documents {
class DocumentoNew_E;
}

namespace vm::soak {

// The document form DocumentoNew_E as the back office uses it: documents loaded by number,
// stepped through, started new, their customer picked from the registry or typed, lines typed into
// the grid (some with a VAT code that does not exist), saved (some saves refused by a failing
// archive), converted into another type, deleted, handed over by another form, closed and opened
// again.
//
// After every move: a stored document changed only if it is the one the form had loaded (a silent
// save writes nothing else) or the operator agreed to change it in the move (the update, replace
// and delete questions); a move with "Operazione Effettuata!" followed no refusal or No, and stored
// the document as the form shows it; every stored total is its lines' total.
//
// Another desk makes documents from a room, a hall and a beach booking, taking the next numbers
// of their types, and adds deposits to bill (PostazioneConcorrente).
class ScenarioDocumento : public ScenarioModulo<documents::DocumentsContext>
{
public:
    QString nome() const override { return QStringLiteral("DocumentoNew_E"); }
    void semina(Banco &banco) override;
    void apri(Banco &banco, Caso &caso) override;
    QList<Mossa> mosse() override;
    void prima() override;
    void controlla(const Passo &passo, QStringList &violazioni) override;
    void chiudi() override;

    QList<PesoScrittura> scrittureAltrove() const override;
    QList<RigaMostrata> righeMostrate() const override;
    bool consente(const QString &tabella, const QString &chiave, const QString &colonna, const QString &valore,
                  const Passo &passo) const override;
    bool salvataggio(const QString &mossa) const override { return mossa == QLatin1String("registra"); }

private:
    documents::DocumentoNew_E *modulo() const;
    documents::DocumentoNew_E &mostra();
    // "Tipo|dd/mm/yyyy|n" of what the form shows; "" when it shows no valid key.
    QString chiaveMostrata() const;
    QString chiaveDelModello() const; // of the engine's model, while a question is up
    // Whether the header shown is the one stored under the key shown (empty for none stored).
    bool comeRegistrato() const;
    QMap<QString, QString> istantanea() const;
    void controllaMostrato(QStringList &violazioni) const;
    void controllaTotali(const QMap<QString, QString> &dopo, QStringList &violazioni) const;
    void riga(documents::DocumentoNew_E &f, Caso &caso, bool ivaErrata);
    // A room, a hall and a beach booking, for another desk to bill.
    static void prenotazioniDaFatturare(const vm::db::Database &db);

    QString m_proprietario;      // the stored document whose content the form holds
    bool m_caricamento = false;  // the move loaded a document (or started a new one)
    bool m_daAnagrafica = false; // the header was filled from the registry since the last load
    QStringList m_violazioniMossa; // what a move saw itself
    QSet<QString> m_consentiti;  // the documents the operator agreed to change in this move
    QSet<QString> m_accontiTolti; // the deposits whose mark a deleted deposits' document took
};

} // namespace vm::soak

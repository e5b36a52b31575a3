#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>

class QComboBox;

namespace vm::ui {

class FlexGrid;

// The record a form shows, read from the controls that hold it (boxes, lists, switches, date
// boxes, grids) as the operator sees them, against what they held when the record was last
// loaded, saved or emptied: whether leaving the record now would drop the operator's typing.
// Totals and other figures the form works out itself are not the record and are not listed.
class RecordMostrato
{
public:
    RecordMostrato() = default;
    ~RecordMostrato();
    RecordMostrato(const RecordMostrato &) = delete;
    RecordMostrato &operator=(const RecordMostrato &) = delete;

    void aggiungi(std::initializer_list<QWidget *> campi);
    // A part of the record the form keeps beside its controls (a list of places, a picture).
    void aggiungi(std::function<QString()> valore);

    // What is shown now is the record as it stands: just loaded, saved or emptied.
    void fissa();
    // The controls hold something else than at the last fissa() (nothing before the first); the
    // key boxes left out.
    bool modificato() const;
    // The same, the controls named left out too: a box the operator types into to find another record.
    bool modificatoOltre(std::initializer_list<const QWidget *> tranne) const;

    // The boxes that name the record and load another one when typed into (a code, a floor): typing
    // there alone is no change of a record loaded from the archive. While the form asks about
    // leaving the record (and the save its "Sì" runs), they show the name the record was loaded
    // under, so that the record saved is the one shown, never one named by the typing. A record not
    // loaded (`caricato` false: a new one) has the name typed for its own. Added to the controls
    // when they are not yet.
    void chiave(std::initializer_list<QWidget *> caselle, std::function<bool()> caricato);

    // The one way a command replaces the record shown (another record loaded, the boxes emptied,
    // the table or the kind switched, a hand-over taken): `domanda`, the form's question whose "Sì"
    // saves, is asked when the record has changes besides `digitati`, the boxes the command's own
    // typing changed (a name typed to find another record). Meanwhile those boxes and the key boxes
    // show the record as it was shown before the typing (where they held something: a new record's
    // keep what the form shows); they hold the typing again when the command may go on (true), and
    // show the record when it may not. Changes in `tenuti`, the boxes the command leaves as they are
    // (a list name kept for the next row), are no reason to ask.
    bool lascia(std::initializer_list<QWidget *> digitati, const std::function<bool()> &domanda,
                std::initializer_list<const QWidget *> tenuti = {}) const;

    // While it lives, the key boxes and `digitati` show the record as shown before the typing, as
    // lascia() tells; tieni() keeps them so when it ends (the record stays), otherwise they take the
    // typing back.
    class Mostrato
    {
    public:
        explicit Mostrato(const RecordMostrato &record, std::initializer_list<QWidget *> digitati = {});
        ~Mostrato();
        Mostrato(const Mostrato &) = delete;
        Mostrato &operator=(const Mostrato &) = delete;
        void tieni() { m_tieni = true; }

    private:
        QList<std::pair<QPointer<QWidget>, QString>> m_digitato;
        bool m_tieni = false;
    };

    // The box that names the record and picks another one from its list (a company's code, a
    // payment's description); one of the controls added.
    void nome(QComboBox *box);
    // Another record picked from the name box's list: when anything else was changed, `domanda` is
    // asked with the box showing what it held before the pick; true when the form may load the
    // record picked, the box showing it again.
    bool sceltaDalNome(const std::function<bool()> &domanda);
    // The name shown before a pick from a name box now showing `mostrato`: the pick of the entry
    // shown already left the text as it was; otherwise the name the record was loaded under, or
    // for a new record the one typed (`digitato`).
    static QString nomePrima(const QString &mostrato, const QString &scelto, const QString &caricato, const QString &digitato);

    // A control's value as the operator sees it: a box's text, a list's text, a switch's state, a
    // grid's cells.
    static QString valore(const QWidget *campo);
    // The value put back into a control as valore() reads it; no handler of the control runs.
    static void imposta(QWidget *campo, const QString &valore);
    // A grid painted as a plan (rooms, beach places): each cell's text and colour.
    static QString pianta(const FlexGrid &griglia);

private:
    QStringList leggi() const;
    bool escluso(const QWidget *campo) const;
    // What the control held at the last fissa(); nothing when it is not one of the controls.
    std::optional<QString> fissato(const QWidget *campo) const;

    QList<QPointer<QWidget>> m_campi;
    QList<std::function<QString()>> m_valori;
    QList<QPointer<QWidget>> m_chiavi;
    std::function<bool()> m_caricato;
    std::optional<QStringList> m_fissato;
    QPointer<QComboBox> m_nome;
    QString m_nomePrima, m_nomeOra; // the name box's text before its last change, and now
    QMetaObject::Connection m_cambioNome;
};

} // namespace vm::ui

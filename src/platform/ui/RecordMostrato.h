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
    // The controls hold something else than at the last fissa() (nothing before the first).
    bool modificato() const;
    // The same, the controls named left out: a box the operator types into to find another record.
    bool modificatoOltre(std::initializer_list<const QWidget *> tranne) const;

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
    // A grid painted as a plan (rooms, beach places): each cell's text and colour.
    static QString pianta(const FlexGrid &griglia);

private:
    QStringList leggi() const;

    QList<QPointer<QWidget>> m_campi;
    QList<std::function<QString()>> m_valori;
    std::optional<QStringList> m_fissato;
    QPointer<QComboBox> m_nome;
    QString m_nomePrima, m_nomeOra; // the name box's text before its last change, and now
    QMetaObject::Connection m_cambioNome;
};

} // namespace vm::ui

#pragma once

#include "rooms/Rifiuto.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <tuple>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vm::ui {
class FlexGrid;
}

namespace vm::shared {
struct ContestoForm;
}

namespace vm::rooms {

class TastiCampi;

// What the price list windows (rooms, extras, halls, beach) do alike with their entry row and
// their grid: the grid's set-up, filling and columns, the row clicked shown in the entry row, the
// refusal of a row, the questions before an overwrite and a deletion, the notice after, and the
// print of the rows shown. Each window keeps its own controls, columns and handlers and calls
// these with them; the texts here are the ones every price list shows.
class ComandiListino
{
public:
    explicit ComandiListino(shared::ContestoForm &ctx) : m_ctx(ctx) {}

    // The PDF frame of the commands: the group "StampaPdf" (hidden until the PDF printer is found),
    // its "Picture1" and "AbilitaStampaPdf".
    static std::tuple<QGroupBox *, QLabel *, QCheckBox *> costruisciStampaPdf(QWidget *parent, int left, int top, int width);
    // A box of the entry row or the search, typed into or chosen from its list; what is typed is
    // never added to the list.
    static QComboBox *costruisciElenco(QWidget *parent, const char *nome, int left, int top, int width, int height = 315);
    // The hidden box that holds the key of the row shown.
    static QLineEdit *costruisciIndice(QWidget *finestra, const char *nome);
    // A list of one title row, chosen by whole rows, never highlighted by the grid itself.
    static void impostaGriglia(vm::ui::FlexGrid &griglia);

    // Enter in each box moves the focus to the next one.
    static void invioAlSuccessivo(TastiCampi &tasti, std::initializer_list<QWidget *> campi);
    // Enter in the price moves to the rate, proposing the settings' `aliquota` (read then) in an
    // empty rate box.
    static void invioConAliquota(TastiCampi &tasti, QLineEdit *prezzo, QLineEdit *iva, const double &aliquota);

    // The grid refilled with `righe` below its title row, `colonne` cells a row.
    static void riempiGriglia(vm::ui::FlexGrid &griglia, const QList<QStringList> &righe, int colonne);
    // The titles of the columns, and each column as wide as the entry field over it and 20 twips
    // more; a column with no field (the key) is hidden.
    static void dimensionaColonne(vm::ui::FlexGrid &griglia, std::span<const QWidget *const> campi, std::span<const QString> titoli);

    // The texts of a row, `colonne` cells from column 0.
    static QStringList celleRiga(const vm::ui::FlexGrid &griglia, int riga, int colonne);
    // A row's texts in the entry row: its key (cell 0) in `indice`, the cells from 1 on in `campi`
    // in order (a box's edit text, a line's text).
    static void mostraCelle(const QStringList &celle, QLineEdit &indice, std::initializer_list<QWidget *> campi);
    // The row clicked highlighted and shown in the entry row.
    void scegliRiga(vm::ui::FlexGrid &griglia, int riga, QLineEdit &indice, std::initializer_list<QWidget *> campi) const;

    // Whether the logged-in user may write the price lists (their right, not read-only); one who
    // may not is told, and nothing is to be written. Every save and deletion asks it first.
    bool scritturaConsentita() const;
    // A row refused: the message told, the field it names given the focus.
    void rifiuta(QWidget &finestra, const Rifiuto &rifiuto) const;
    // The question before a row already stored is overwritten: true to go on.
    bool confermaAggiornamento() const;
    // The delete question: the key in `indice`, or 0 when no row is selected or the operator
    // answers No.
    std::int32_t rigaDaCancellare(const QLineEdit &indice) const;
    void operazioneEffettuata() const;

    // The printer of the prints named on the print command, when it was found.
    void mostraStampante(QPushButton &stampa) const;
    // The PDF frame shown when a PDF printer is found.
    void mostraStampaPdf(QGroupBox &stampaPdf) const;
    // Whether the print goes to the PDF printer: the frame shown and its box ticked.
    static bool suPdf(const QGroupBox &stampaPdf, const QCheckBox &abilita);
    void stampa(const QStringList &righe, bool suPdf, QWidget *finestra) const;
    void selezionaStampante() const;

private:
    shared::ContestoForm &m_ctx;
};

} // namespace vm::rooms

// velmora_soak: the forms driven through random operator sequences on real archives, every move
// checked against what is stored. See tools/soak/README.md.
#include "tools/soak/AltraPostazione.h"
#include "tools/soak/Banco.h"
#include "tools/soak/Scenario.h"
#include "tools/soak/SecondaPostazione.h"
#include "tools/soak/ScenarioDocumento.h"
#include "tools/soak/ScenarioPrenotazione.h"
#include "tools/soak/ScenarioRistorante.h"
#include "tools/soak/ScenarioPrenotazioneSpiaggia.h"
#include "tools/soak/ScenarioPrenotazioneSale.h"
#include "tools/soak/Verbale.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <memory>
#include <vector>

using namespace vm::soak;

namespace {

// The forms the run knows; a new one is one line here and a Scenario of its own.
const std::vector<std::pair<QString, std::function<std::unique_ptr<Scenario>()>>> &catalogo()
{
    // Order matters: main fills its models in this order and picks one by seed modulo their
    // number. With all five, seed 7 gives 7 % 5 = 2, F_PrenotazioniRistorante; a line added or
    // moved here makes old seeds play other forms.
    static const std::vector<std::pair<QString, std::function<std::unique_ptr<Scenario>()>>> voci = {
        {QStringLiteral("F_Prenotazione"), [] { return std::make_unique<ScenarioPrenotazione>(); }},
        {QStringLiteral("DocumentoNew_E"), [] { return std::make_unique<ScenarioDocumento>(); }},
        {QStringLiteral("F_PrenotazioniRistorante"), [] { return std::make_unique<ScenarioRistorante>(); }},
        {QStringLiteral("F_PrenotazioneSpiaggia"), [] { return std::make_unique<ScenarioPrenotazioneSpiaggia>(); }},
        {QStringLiteral("F_PrenotazioneSale"), [] { return std::make_unique<ScenarioPrenotazioneSale>(); }},
    };
    return voci;
}

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

// One form's scenario with its model archive, seeded once for the run.
struct Modello {
    std::unique_ptr<Scenario> scenario;
    // Removed from disk when the Modello is destroyed, so `archivio`, a path inside it, is good
    // only as long as this object lives.
    QTemporaryDir cartella;
    QString archivio;
};

} // namespace

// Exit code: 0 when no check failed, 1 when at least one sequence broke a rule, 2 when no known
// form was named or a record could not be written.
int main(int argc, char *argv[])
{
    // The second workstation of the sequences: the same program, another process.
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--seconda-postazione") {
            // Handled before the parser, which does not know this option and would end the process
            // with an error.
            QCoreApplication app(argc, argv);
            return SecondaPostazione::corri();
        }
    // Has to be set before QApplication is constructed, since the platform plugin is chosen there;
    // the forms then run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Random operator sequences over the forms, checked against the archive."));
    p.addHelpOption();
    const QCommandLineOption forms(QStringLiteral("form"), QStringLiteral("A form to drive (repeatable; default: all)."), QStringLiteral("nome"));
    const QCommandLineOption sequenze(QStringLiteral("sequences"), QStringLiteral("Sequences to run (default 100)."), QStringLiteral("n"), QStringLiteral("100"));
    const QCommandLineOption passi(QStringLiteral("steps"), QStringLiteral("Moves per sequence (default 40)."), QStringLiteral("n"), QStringLiteral("40"));
    const QCommandLineOption seme(QStringLiteral("seed"), QStringLiteral("Seed of the first sequence (default 1)."), QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption verboso(QStringLiteral("verbose"), QStringLiteral("Print every move."));
    const QCommandLineOption altrove(QStringLiteral("altra-postazione"),
                                     QStringLiteral("Moves in a hundred after which a second workstation writes (default 25; 0: none)."),
                                     QStringLiteral("n"), QStringLiteral("25"));
    const QCommandLineOption registra(QStringLiteral("registra"),
                                      QStringLiteral("Write each sequence's moves and final archive into files named by form and seed."),
                                      QStringLiteral("cartella"));
    p.addOptions({forms, sequenze, passi, seme, verboso, altrove, registra});
    p.process(app);
    // Without --registra the value is empty, and acceso() stays false for the whole run.
    const Verbale verbale(p.value(registra));

    std::vector<std::unique_ptr<Modello>> modelli;
    for (const auto &[nome, fabbrica] : catalogo()) {
        if (!p.values(forms).isEmpty() && !p.values(forms).contains(nome))
            continue;
        auto m = std::make_unique<Modello>();
        m->scenario = fabbrica();
        m->archivio = m->cartella.filePath(QStringLiteral("Modello.mdb"));
        // A fixed seed, so the model archive does not depend on --seed.
        Caso caso(0);
        Banco banco(archivioDiBase(), caso);
        m->scenario->semina(banco);
        // The forms go before the file is copied; the copy lands in the model's own folder because
        // this banco ends with the iteration.
        banco.forms.unloadAll();
        QFile::copy(banco.archivio, m->archivio);
        modelli.push_back(std::move(m));
    }
    // Also keeps the modulo by modelli.size() below from dividing by zero.
    if (modelli.empty()) {
        out() << "Unknown form; known:";
        for (const auto &voce : catalogo())
            out() << ' ' << voce.first;
        out() << Qt::endl;
        return 2;
    }

    const int n = p.value(sequenze).toInt();
    const int quanti = p.value(passi).toInt();
    const quint64 primo = p.value(seme).toULongLong();
    int violazioni = 0;
    int eseguiti = 0;
    int rifiutati = 0;
    // One object for the whole run: inizia() hands it each sequence's banco and scenario, and its
    // counts are read once at the end.
    AltraPostazione altra(p.value(altrove).toInt());
    QElapsedTimer tempo;
    tempo.start();
    for (int s = 0; s < n; ++s) {
        // --seed 500 --sequences 3 plays 500, 501 and 502. To replay one alone, keep the same
        // --form, --steps and --altra-postazione, since the forms chosen change the modulo.
        const quint64 semeSequenza = primo + quint64(s);
        // The seed alone chooses the form and the moves: a sequence reported plays again from it.
        Modello &m = *modelli[size_t(semeSequenza % modelli.size())];
        // One generator serves the opening, the choice of moves, the other workstation and the
        // moves themselves: a draw added anywhere shifts all that follow it.
        Caso caso(semeSequenza);
        QStringList registro;
        {
            // Lives only inside this block, so the record, which reads its archive and folder, has
            // to be written before the block closes.
            Banco banco(m.archivio, caso);
            Scenario &sc = *m.scenario;
            sc.apri(banco, caso);
            altra.inizia(banco, sc);
            const QList<Scenario::Mossa> mosse = sc.mosse();
            int pesi = 0;
            for (const auto &mossa : mosse)
                pesi += mossa.peso;
            for (int k = 1; k <= quanti; ++k) {
                // Weighted choice: with weights 5, 3, 2 a draw of 6 fails 6 < 5, becomes 1, and 1
                // < 3 takes the second move. A move of weight 0 is passed over.
                int scelta = caso.intero(pesi);
                const Scenario::Mossa *mossa = &mosse.front();
                for (const auto &candidata : mosse) {
                    if (scelta < candidata.peso) {
                        mossa = &candidata;
                        break;
                    }
                    scelta -= candidata.peso;
                }
                // The outside write comes before both prima() calls, so what they note for the
                // checks already includes it. An empty text means nothing to report.
                const QString scritta = altra.forse(caso, sc);
                if (!scritta.isEmpty()) {
                    sc.scrittoAltrove();
                    registro << scritta;
                    if (p.isSet(verboso))
                        out() << scritta << Qt::endl;
                }
                sc.prima();
                altra.prima(sc);
                // Drops questions and notices left by the opening, the outside write or the
                // previous step, so that Passo holds only what this move raised.
                banco.dialogs.domande.clear();
                banco.prendiNotizia();
                mossa->esegui(caso);
                Passo passo{mossa->nome, banco.dialogs.domande, banco.prendiNotizia()};
                QString riga = QStringLiteral("  %1. %2").arg(k).arg(mossa->nome);
                // Both texts go into a single arg() call, so a "%2" inside a question is not taken
                // for a placeholder.
                for (const auto &d : std::as_const(passo.domande))
                    riga += QStringLiteral("\n       ? %1 -> %2").arg(QString(d.testo).replace(u'\n', u' '), vm::ui::Dialogs::caption(d.risposta));
                if (!passo.notizia.isEmpty())
                    riga += QStringLiteral("\n       ! ") + passo.notizia;
                registro << riga;
                if (p.isSet(verboso))
                    out() << riga << Qt::endl;
                ++eseguiti;
                if (passo.rifiutato())
                    ++rifiutati;
                QStringList trovate;
                sc.controlla(passo, trovate);
                altra.controlla(passo, sc, trovate);
                if (!trovate.isEmpty()) {
                    // Counted once however many faults the two checks found; with the break below,
                    // the total is the number of sequences that failed.
                    ++violazioni;
                    // The faults are filled in last, so that a percent sign in their text cannot
                    // catch a later arg().
                    const QString violazione = QStringLiteral("VIOLAZIONE %1 seme %2 passo %3: %4")
                                                   .arg(sc.nome())
                                                   .arg(semeSequenza)
                                                   .arg(k)
                                                   .arg(trovate.join(QStringLiteral("; ")));
                    out() << violazione << Qt::endl;
                    if (!p.isSet(verboso))
                        out() << registro.join(u'\n') << Qt::endl;
                    // Added after the printing above, so that the violation does not appear twice
                    // on screen but still reaches the recorded file.
                    registro << violazione;
                    break; // the rest of the sequence starts from a state already wrong
                }
            }
            // Reached after a violation too, and before the archive is recorded, so the record
            // shows it as the closed form left it.
            sc.chiudi();
            if (verbale.acceso() && !verbale.scrivi(sc.nome(), semeSequenza, registro, banco.archivio, banco.cartella.path())) {
                out() << "The sequence's files could not be written into " << p.value(registra) << Qt::endl;
                return 2;
            }
        }
        if ((s + 1) % 100 == 0)
            out() << (s + 1) << " sequenze, " << eseguiti << " passi, " << violazioni << " violazioni (" << tempo.elapsed() / 1000
                  << " s)" << Qt::endl;
    }
    // Steps executed can fall short of the product: 100 sequences of 40 with one stopped at step
    // 10 give 3970.
    out() << "Sequenze: " << n << ", passi per sequenza: " << quanti << ", passi eseguiti: " << eseguiti
          << ", mosse rifiutate: " << rifiutati << ", violazioni: " << violazioni << " (" << tempo.elapsed() / 1000 << " s)" << Qt::endl;
    if (altra.accesa()) {
        const AltraPostazione::Conti &c = altra.conti();
        out() << "Altra postazione: scritture " << c.scritture << ", rifiutate dalle regole " << c.rifiutate << ", nulla da fare "
              << c.nulla << ", non riuscite " << c.fallite << "; mosse rifiutate per l'altra postazione: " << c.rifiutiVisti << Qt::endl;
    }
    return violazioni == 0 ? 0 : 1;
}

#pragma once
#include <QDate>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <cstdint>
#include <functional>

// Creates the application object, runs its event loop and returns its exit code.
int runQuelvine(int argc, char** argv);

// What start-up reads of the desktop: the real screen and fonts, or a fake
// in tests.
struct EnvironnementDemarrage {
    QSize ecranDisponible;                            // available area of the main screen
    QStringList polices;                              // installed families, in the system's order
    std::function<QString(const QString&)> substitut; // family the system draws for a name
    std::uint64_t graine = 0;                         // seed of the shared random source
    // The desktop's values, with a seed from the clock.
    static EnvironnementDemarrage systeme();
};

// The application object: start-up (Open), documents opened from the desktop
// or the command line (OpenDocument) and shut-down (Close).
class Quelvine3 : public QObject {
    Q_OBJECT
public:
    explicit Quelvine3(QObject* parent = nullptr);
    ~Quelvine3() override;

    // The single application object (nullptr when none exists).
    static Quelvine3* App();

    static constexpr int kVersionMajeure = 3;
    static constexpr int kVersionMineure = 3;
    static constexpr int kVersionCorrective = 1;
    // The date the program was built.
    static QDate BuildDate();

    // Start-up, in order: start-up flag; new page setup; colours, options and
    // grid sizes; the shared window rectangle; version text and number; the
    // seeded random source; the default fonts; the preference files; the
    // start window; flag cleared. Documents received meanwhile are opened
    // afterwards, each as its own event.
    void Open(const EnvironnementDemarrage& env);
    void Open() { Open(EnvironnementDemarrage::systeme()); }
    bool estOuvert() const { return ouvert_; }

    // A document opened from the desktop or named on the command line. Before
    // start-up has ended it waits for it.
    void recevoirDocument(const QString& chemin);
    // Closes the start window when the preferences ask for it, routes the file
    // ("Kv" names to the importer, every other name to the reader), decides
    // the play start-up, then closes the start window when another window
    // shows the document.
    void OpenDocument(const QString& chemin);

    // Shut-down: writes both preference files (once per run).
    void Close();

    // Receives the desktop's file-open events and runs Close() before the
    // application quits.
    void installer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ouvrirDocumentsEnAttente();
    // Tells the user of the copies that in-place saves which never ended
    // left in his folder (platform::copiesInterrompues).
    void signalerCopiesInterrompues();
    bool ouvert_ = false;
    bool ferme_ = false;
    QStringList enAttente_;
};

namespace Services {
// The version text and number of a version: "3.3.1" and 331.
QString texteVersion(int majeure, int mineure, int corrective);
int numeroVersion(int majeure, int mineure, int corrective);

// Play start-up: a Quelvine document opened from the desktop goes straight
// into the play window (start-up choice 12). Tests may replace it.
void lancerJeuAuDemarrage();
void setLancerJeuAuDemarrage(std::function<void()> routine);
}

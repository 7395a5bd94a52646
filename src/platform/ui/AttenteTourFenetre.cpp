#include "platform/ui/AttenteTourFenetre.h"
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace Dialogs {

namespace {

// The dialog of one wait. It is application-modal: while it shows, no key,
// click or menu reaches the program's other windows, so that no second save,
// no close and no quit starts in the middle of this one; they still repaint.
// « Annuler », Escape and the window manager's close give the wait up.
class DialogueAttente : public QDialog {
public:
    DialogueAttente(const QString& nomFichier, QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    {
        setObjectName(kNomDialogueAttente);
        setWindowTitle(QStringLiteral("Enregistrement en attente"));
        setWindowModality(Qt::ApplicationModal);
        auto* texte = new QLabel(texteAttenteTour(nomFichier), this);
        texte->setTextFormat(Qt::PlainText);
        texte->setWordWrap(true);
        texte->setMinimumWidth(420);
        auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
        annuler->setObjectName(QStringLiteral("Annuler"));
        annuler->setDefault(true);
        connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
        auto* boutons = new QHBoxLayout;
        boutons->addStretch();
        boutons->addWidget(annuler);
        auto* mise = new QVBoxLayout(this);
        // As large as its text, no larger: nothing to enlarge or shrink.
        mise->setSizeConstraint(QLayout::SetFixedSize);
        mise->addWidget(texte);
        mise->addLayout(boutons);
        annuler->setFocus();
    }
};

class AttenteFenetre : public platform::AttenteTour {
public:
    explicit AttenteFenetre(const QString& chemin) : nomFichier_(QFileInfo(chemin).fileName()) { depuis_.start(); }
    ~AttenteFenetre() override { delete dialogue_.data(); }

    bool patienter(int millisecondes) override
    {
        if (!dialogue_ && !annule_ && depuis_.elapsed() >= kDelaiDialogueAttente)
            montrer();
        // Until the dialog shows, keys and clicks wait for the end of the
        // save (nothing else may start meanwhile), but the windows repaint
        // and the window manager gets its answers. Once it shows, it holds
        // the user's input back from the other windows itself.
        const QEventLoop::ProcessEventsFlags genre =
            dialogue_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
        QElapsedTimer pause;
        pause.start();
        QTimer reveil;
        reveil.setSingleShot(true);
        reveil.start(millisecondes);
        // Not a QEventLoop: this also runs while the program quits (its
        // preferences are written then), when a new event loop would
        // return at once.
        while (!annule_ && pause.elapsed() < millisecondes)
            QCoreApplication::processEvents(genre | QEventLoop::WaitForMoreEvents);
        return !annule_;
    }

private:
    void montrer()
    {
        QWidget* fenetre = QApplication::activeWindow();
        dialogue_ = new DialogueAttente(nomFichier_, fenetre);
        QObject::connect(dialogue_.data(), &QDialog::rejected, [this] { annule_ = true; });
        dialogue_->show();
        dialogue_->raise();
        dialogue_->activateWindow();
    }

    QString nomFichier_;
    QElapsedTimer depuis_;
    QPointer<QDialog> dialogue_;
    bool annule_ = false;
};

} // namespace

QString texteAttenteTour(const QString& nomFichier)
{
    return QStringLiteral("Un autre programme tient « %1 » ouvert et verrouillé. Enregistrement en attente…")
        .arg(nomFichier);
}

std::unique_ptr<platform::AttenteTour> attenteTourFenetre(const QString& chemin)
{
    return std::make_unique<AttenteFenetre>(chemin);
}

void installerAttenteTour()
{
    platform::setAttenteTour(&attenteTourFenetre);
}

} // namespace Dialogs

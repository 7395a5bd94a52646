/*
 * Links the puzzle windows and their print-options dialogs through installed routines, so that
 * neither side calls the other directly. A window's request refreshes and shows the dialog; the
 * dialog's print button comes back through an imprimer function to the installed routine.
 * terminerImpression finishes a print job and reports a failed write or a page range that held
 * nothing.
 */
#include "printing/ui/ImpressionRappels.h"
#include <QApplication>
#include <QFileInfo>
#include <QWidget>
#include "app/ui/CentrerFenetre.h"
#include "documents/EcritureDocument.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printing.h"
#include "printing/ui/FntrPrepImpressionMCr.h"
#include "printing/ui/FntrPrepImpressionMoMy.h"

namespace ImpressionRappels {

namespace {
// Returned by reference so that the setter and the caller share one object, created at first use.
std::function<void()>& impressionMotsCroises()
{
    static std::function<void()> f;
    return f;
}
std::function<void()>& impressionMotMystere()
{
    static std::function<void()> f;
    return f;
}
std::function<bool()>& lecturePremieresLettres()
{
    static std::function<bool()> f;
    return f;
}

void oterFocusClavier()
{
    if (QWidget* w = QApplication::focusWidget())
        w->clearFocus();
}

void montrer(QWidget* dialogue) { Services::MontrerDialogue(dialogue); }
} // namespace

QString MessagePlageSansPage(const QPageRanges& plage, int pages)
{
    const QString choisie = plage.firstPage() == plage.lastPage()
                                ? QStringLiteral("la page %1").arg(plage.firstPage())
                                : QStringLiteral("les pages de %1 à %2").arg(plage.firstPage()).arg(plage.lastPage());
    const QString compte = pages <= 1 ? QStringLiteral("qu'une page") : QStringLiteral("que %1 pages").arg(pages);
    // Pages 5 to 7 chosen in a print of 3 give "les pages de 5 à 7" and "que 3 pages"; page 5
    // alone gives "la page 5".
    return QStringLiteral("Rien n'a été imprimé : vous avez choisi %1, mais l'impression ne compte %2.")
        .arg(choisie, compte);
}

void terminerImpression(PrintJob& job, QWidget* fenetre)
{
    const platform::ResultatEcritureFichier r = job.finish();
    // The range is looked at only after a successful finish; a failed write gets its own message
    // below.
    if (r.ok() && job.plageSansPage()) {
        Dialogs::avertissement(MessagePlageSansPage(job.plageChoisie(), job.pagesDessinees()), fenetre);
        return;
    }
    // Given up by the user while another program held the file: nothing to say.
    if (r.ok() || r.echec == platform::EchecEcriture::Annule)
        return;
    Dialogs::avertissement(Documents::MessageEchecEcriture(r, QFileInfo(job.fichier()).fileName(),
                                                           Documents::ObjetEcrit::Fichier),
                           fenetre);
}

void definirImpressionMotsCroises(std::function<void()> imprimer) { impressionMotsCroises() = std::move(imprimer); }

void definirImpressionMotMystere(std::function<void()> imprimer) { impressionMotMystere() = std::move(imprimer); }

void definirPremieresLettresMotMystere(std::function<bool()> premieresLettres)
{
    lecturePremieresLettres() = std::move(premieresLettres);
}

void imprimerMotsCroises()
{
    // Calling an empty std::function throws, hence the test.
    if (impressionMotsCroises())
        impressionMotsCroises()();
}

void imprimerMotMystere()
{
    if (impressionMotMystere())
        impressionMotMystere()();
}

bool premieresLettresMotMystere() { return lecturePremieresLettres() ? lecturePremieresLettres()() : false; }

void afficherImpressionMotsCroises()
{
    // Comes first so that the control losing the focus handles that before the dialog reads the
    // shared texts.
    oterFocusClavier();
    FntrPrepImpressionMCr* d = FntrPrepImpressionMCr::instance();
    // On first use instance() has already filled and shown the dialog, and this call finds the
    // texts unchanged.
    d->actualiser();
    montrer(d);
}

void afficherImpressionMotMystere()
{
    oterFocusClavier();
    FntrPrepImpressionMoMy* d = FntrPrepImpressionMoMy::instance();
    // The title of the document open now, and the invisible first-letter box
    // as the window's letter mode is, at every showing.
    d->actualiser();
    montrer(d);
}

}

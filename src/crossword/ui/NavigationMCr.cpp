#include "crossword/ui/NavigationMCr.h"
#include <QColorDialog>
#include <QFileInfo>
#include <QPushButton>
#include "app/Services.h"
#include "app/Textes.h"
#include "crossword/GrilleMCr.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "platform/ui/Dialogs.h"

namespace NavigationMCr {

namespace {
void noter(const QString& appel) { journal() << appel; }

QString& modeCourant()
{
    static QString mode;
    return mode;
}

ReponseCouleur& reponseCouleur()
{
    static ReponseCouleur r;
    return r;
}
} // namespace

QStringList& journal()
{
    static QStringList j;
    return j;
}

void montrerEntreeMots() { noter(QStringLiteral("montrerEntreeMots")); }
void nouveauFichierEntree() { noter(QStringLiteral("nouveauFichierEntree")); }
void montrerQuelvine() { noter(QStringLiteral("montrerQuelvine")); }
void montrerMotMystere() { noter(QStringLiteral("montrerMotMystere")); }
void montrerAccueil() { noter(QStringLiteral("montrerAccueil")); }
void montrerAPropos() { noter(QStringLiteral("montrerAPropos")); }
void montrerPreferences() { noter(QStringLiteral("montrerPreferences")); }
void montrerJeu() { noter(QStringLiteral("montrerJeu")); }
void verifierMiseAJour() { noter(QStringLiteral("verifierMiseAJour")); }

void definirFenetreParent(const QString& mode) { modeCourant() = mode; }
QString fenetreParent() { return modeCourant(); }

void preparerListes()
{
    noter(QStringLiteral("preparerListes"));
    if (!FntrPlacementMotCroise::exists())
        return;
    FntrPlacementMotCroise* w = FntrPlacementMotCroise::instance();
    w->BtnImprimer->setEnabled(true);
    w->BtnImprimer->setDefault(true);
}

void montrerListes() { noter(QStringLiteral("montrerListes")); }
void fermerListes() { noter(QStringLiteral("fermerListes")); }

int ligneTableMot(bool horizontal, int numero)
{
    const int n = horizontal ? Services::NbMotsHoriz : Services::NbMotsVert;
    if (numero < 1 || numero > n || numero > MotsCroises::kMaxMotsDirection)
        return -1;
    const int ligne = Services::MotRetenuIndex(horizontal ? MotsCroises::indexHoriz(numero) : MotsCroises::indexVert(numero));
    return ligne >= 0 && ligne < Services::ListeMots().rows() ? ligne : -1;
}

void montrerOptionsImpression()
{
    noter(QStringLiteral("montrerOptionsImpression"));
    static bool premiereOuverture = true;
    if (premiereOuverture) {
        premiereOuverture = false;
        Services::ImpressionReponses = true;
        Services::ImpressionNB = false;
    }
    if (Services::TitreMoCr.isEmpty())
        Services::TitreMoCr = Services::NomFichierOuvert;
    if (FntrPlacementMotCroise::exists())
        FntrPlacementMotCroise::instance()->ImprimerPageMCr();
}

bool sauverAvantChangement(QWidget* fenetre, const QString& typeDocument)
{
    Services::NePasQuitter = false;
    switch (Dialogs::questionOuiNonAnnuler(Services::MsgEnregistrer(), false, fenetre)) {
    case Dialogs::Reponse::Oui:
        // A save that does not happen counts as "Annuler": nothing is lost.
        if (enregistrerDocument(typeDocument, true))
            return true;
        Services::NePasQuitter = true;
        return false;
    case Dialogs::Reponse::Non:
        return true;
    case Dialogs::Reponse::Annuler:
        break;
    }
    Services::NePasQuitter = true;
    return false;
}

bool enregistrerDocument(const QString& typeDocument, bool avecDialogue)
{
    noter(QStringLiteral("enregistrerDocument:%1:%2").arg(typeDocument).arg(avecDialogue ? 1 : 0));
    return false;
}

QString choisirFichierAOuvrir(QWidget* parent)
{
    const QList<Dialogs::TypeFichier> types = {
        {QStringLiteral("Texte"), {QStringLiteral("txt"), QStringLiteral("text")}},
        {QStringLiteral("Entree"), {QStringLiteral("Kz1"), QStringLiteral("Kv1")}},
        {QStringLiteral("Quelvine"), {QStringLiteral("Kz2"), QStringLiteral("Kv2")}},
        {QStringLiteral("MotCroise"), {QStringLiteral("Kz3"), QStringLiteral("Kv3")}},
        {QStringLiteral("MotMystere"), {QStringLiteral("Kz4"), QStringLiteral("Kv4")}},
    };
    return Dialogs::ouvrirFichier(Services::NomFenetre2(), types, parent);
}

void ouvrirDocument(const QString& chemin) { noter(QStringLiteral("ouvrirDocument:") + chemin); }
void importerAncienFichier(const QString& chemin) { noter(QStringLiteral("importerAncienFichier:") + chemin); }
void ecrirePreferences() { noter(QStringLiteral("ecrirePreferences")); }

QImage image(const QString& nom)
{
    static QHash<QString, QImage> chargees;
    auto it = chargees.find(nom);
    if (it != chargees.end() && !it->isNull())
        return *it;
    QImage img(QStringLiteral(":/pictures/%1.png").arg(nom));
    chargees.insert(nom, img);
    return img;
}

std::optional<QColor> choisirCouleur(const QColor& couleur, const QString& invite, QWidget* parent)
{
    if (reponseCouleur())
        return reponseCouleur()(couleur, invite);
    const QColor c = QColorDialog::getColor(couleur, parent, invite);
    if (!c.isValid())
        return std::nullopt;
    return QColor(c.red(), c.green(), c.blue());
}

void setReponseCouleur(ReponseCouleur r) { reponseCouleur() = std::move(r); }

} // namespace NavigationMCr

/*
 * Runs the update check from start to end in one blocking call. VerifierMiseAJour first asks
 * enLigne, then has telecharger fetch the version file inside a local event loop, passes the reply
 * to juger and shows one message for the verdict. Only a newer version leads on to a question and
 * perhaps to the browser. The time limit and the online test live in function-local statics that
 * the setters overwrite, so a change holds for later checks too.
 */
#include "auxiliary/ui/VerificationMiseAJour.h"
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include "app/Services.h"
#include "app/ui/FenetrePrincipale.h"
#include "auxiliary/ui/NavigationAux.h"
#include "platform/ui/Dialogs.h"

namespace MiseAJour {

namespace {

std::chrono::milliseconds& delaiCourant()
{
    static std::chrono::milliseconds d{10000};
    return d;
}

std::function<bool()>& testEnLigne()
{
    static std::function<bool()> t;
    return t;
}

} // namespace

QString nomCommande() { return QStringLiteral("Quelvine2QuelvMiseàjour"); }

void enregistrerCommande(FenetrePrincipale* fenetre)
{
    if (!fenetre)
        return;
    fenetre->AddMenuHandler(nomCommande(), [] {
        Services::VerifierMiseAJour();
        return false;
    });
}

std::chrono::milliseconds delai() { return delaiCourant(); }
void setDelai(std::chrono::milliseconds d) { delaiCourant() = d; }

bool enLigne()
{
    if (testEnLigne())
        return testEnLigne()();
    // The backend is loaded on the first call that finds none. If none can be loaded, the instance
    // stays null and the computer counts as online.
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* info = QNetworkInformation::instance();
    // An unknown or merely local reachability also counts as online; the request itself then shows
    // whether the site answers.
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void setEnLigne(std::function<bool()> test) { testEnLigne() = std::move(test); }

ReponseServeur telecharger(const QUrl& url, std::chrono::milliseconds limite)
{
    ReponseServeur resultat;
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return resultat;

    QNetworkAccessManager client;
    QNetworkRequest demande(url);
    demande.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    demande.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Quelvine/") + Services::NomVersion);
    QNetworkReply* reponse = client.get(demande);

    // Set before each abort, because an aborted reply also emits finished and ends the loop just
    // as a complete one does.
    bool interrompue = false;
    QEventLoop boucle;
    QTimer minuterie;
    minuterie.setSingleShot(true);
    QObject::connect(reponse, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    QObject::connect(&minuterie, &QTimer::timeout, reponse, [&] {
        interrompue = true;
        reponse->abort();
    });
    QObject::connect(reponse, &QNetworkReply::downloadProgress, reponse, [&](qint64 recu, qint64 total) {
        // The announced total is -1 when the server gives no length, so the bytes received must be
        // tested as well.
        if (recu > kTailleMaxReponse || total > kTailleMaxReponse) {
            interrompue = true;
            reponse->abort();
        }
    });
    minuterie.start(limite);
    // A quit sent before exec has no effect, so the loop must not start for a reply that has
    // already finished.
    if (!reponse->isFinished())
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    minuterie.stop();

    const QVariant statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!interrompue && statut.isValid()) {
        // Qt reports an error for a status such as 404, yet that is a full answer from the server;
        // the error therefore matters only for 200.
        resultat.statut = statut.toInt();
        // A 200 whose transfer failed half-way is no reply.
        resultat.recue = resultat.statut != 200 || reponse->error() == QNetworkReply::NoError;
        // One byte beyond the limit at most is read, so an oversized body still shows as longer
        // than kTailleMaxReponse.
        if (resultat.recue)
            resultat.corps = reponse->read(kTailleMaxReponse + 1);
    }
    reponse->deleteLater();
    return resultat;
}

} // namespace MiseAJour

namespace Services {

void VerifierMiseAJour()
{
    using namespace MiseAJour;
    if (!enLigne()) {
        Dialogs::message(messageSiteInaccessible());
        return;
    }
    // No server configured: nothing is asked, and the site cannot be reached.
    const QString serveur = adresseServeur();
    const QUrl fichier = adresseFichierVersion(serveur);
    const ReponseServeur reponse = fichier.isValid() ? telecharger(fichier, delai()) : ReponseServeur{};
    const Resultat r = juger(reponse, NumeroVersion);
    switch (r.verdict) {
    case Verdict::SiteInaccessible:
        Dialogs::message(messageSiteInaccessible());
        return;
    case Verdict::AJour:
        Dialogs::message(messageAJour());
        return;
    case Verdict::NouvelleVersion:
        break;
    }
    const int bouton = Dialogs::question(messageDisponible(r.version), {boutonAllerSurLeSite(), boutonPlusTard()},
                                         nullptr, Dialogs::Icone::Arret);
    // Only answer 0, the first button of the list, goes on to the download page.
    if (bouton != 0)
        return;
    const QUrl page = adressePageTelechargement(serveur);
    if (page.isValid())
        Auxiliaire::ouvrirUrl(page);
}

}

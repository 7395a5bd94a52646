/*
 * Checks the search for a newer version against a small HTTP server on the loopback interface. One
 * group of tests calls the blocking download directly and looks at the reply; another runs the
 * whole check and looks at the dialogs and the page opened. The fixture redirects the server
 * address, the online test, the dialogs and the opening of addresses, all of them global settings
 * that it puts back afterwards. Server and client share one thread, so the server can answer only
 * because the download keeps events running while it waits.
 */
#include <gtest/gtest.h>
#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include "app/Services.h"
#include "app/ui/FenetrePrincipale.h"
#include "auxiliary/ui/NavigationAux.h"
#include "auxiliary/ui/VerificationMiseAJour.h"
#include "platform/ui/Dialogs.h"
#include "support/TestSupport.h"

using namespace std::chrono_literals;
using namespace MiseAJour;

namespace {

// A tiny HTTP server on the loopback interface only: it answers every request
// with the reply it is given, or with nothing at all (muet) to run the client
// into its time limit.
class ServeurLocal {
public:
    ServeurLocal()
    {
        // Port 0 lets the system pick a free one, so parallel runs do not collide; adresse()
        // reports which it was.
        ecoute_ = serveur_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&serveur_, &QTcpServer::newConnection, &serveur_, [this] {
            // One signal may stand for several waiting connections, so all of them are taken here.
            while (QTcpSocket* s = serveur_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A request may arrive in several pieces, so each socket has its own buffer in
                    // which they add up.
                    QByteArray& recu = tampons_[s];
                    recu += s->readAll();
                    // The blank line ends the request's headers; before it nothing is answered.
                    // The "servi" mark keeps data that arrives later from triggering a second
                    // reply.
                    if (!recu.contains("\r\n\r\n") || s->property("servi").toBool())
                        return;
                    s->setProperty("servi", true);
                    requetes << recu;
                    // The request is recorded but the connection stays open and silent, so the
                    // client must give up by itself.
                    if (muet)
                        return;
                    s->write(reponse);
                    // Bytes still waiting are sent before the connection closes, so the reply is
                    // not cut off.
                    s->disconnectFromHost();
                });
            }
        });
    }
    bool ecoute() const { return ecoute_; }
    QString adresse() const { return QStringLiteral("http://127.0.0.1:%1").arg(serveur_.serverPort()); }

    // Builds a complete reply. Without longueur there is no Content-Length, and the client learns
    // the end of the body only from the closing of the connection.
    static QByteArray http(int statut, const QByteArray& corps, bool longueur = true)
    {
        QByteArray r = "HTTP/1.1 " + QByteArray::number(statut) + (statut == 200 ? " OK" : " Erreur") + "\r\n";
        r += "Content-Type: text/plain; charset=utf-8\r\nConnection: close\r\n";
        if (longueur)
            r += "Content-Length: " + QByteArray::number(corps.size()) + "\r\n";
        return r + "\r\n" + corps;
    }

    // Sent as raw bytes, so a test can also serve something that is not HTTP.
    QByteArray reponse;
    bool muet = false;
    // The raw text of each completed request, in order of arrival, including those left
    // unanswered.
    QList<QByteArray> requetes;

private:
    QTcpServer serveur_;
    QHash<QTcpSocket*, QByteArray> tampons_;
    bool ecoute_ = false;
};

class VerificationMiseAJour : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetSharedState();
        // The installed version that replies are compared with: 332 counts as newer, 331 and 330
        // do not.
        Services::NumeroVersion = 331;
        Services::NomVersion = QStringLiteral("3.3.1");
        // Without a listening server the test ends here instead of failing later with misleading
        // messages.
        ASSERT_TRUE(serveur.ecoute());
        setAdresseServeur(serveur.adresse());
        setDelai(2000ms);
        // Makes the outcome independent of whether the test machine has a network.
        setEnLigne([] { return true; });
        Auxiliaire::setOuvrirUrl([this](const QUrl& url) { ouvertes << url; });
        // Keeps a copy of each dialog for the checks and answers at once with reponseQuestion, so
        // no dialog waits for a user.
        Dialogs::setResponder([this](const Dialogs::Demande& d) {
            demandes << d;
            return Dialogs::Reponses{reponseQuestion, {}};
        });
    }
    void TearDown() override
    {
        Auxiliaire::setOuvrirUrl({});
        Dialogs::setResponder({});
        setEnLigne({});
        setDelai(10000ms);
        // Forgets the local address, since the port is no longer served once the fixture is gone.
        oublierAdresseServeur();
        testsupport::resetSharedState();
    }

    ServeurLocal serveur;
    QList<QUrl> ouvertes;
    QList<Dialogs::Demande> demandes;
    // Index of the button pressed in a question: 0 is the first, 1 the second.
    int reponseQuestion = 0;
};

} // namespace

TEST_F(VerificationMiseAJour, BlockingGetAgainstALocalServer)
{
    const QUrl url = adresseFichierVersion(serveur.adresse());
    // recue tells whether a readable HTTP reply came in, whatever its status: a 404 counts as
    // received, while garbage, silence and bodies above kTailleMaxReponse do not and leave the
    // status at 0.
    const struct {
        const char* nom;
        QByteArray reponse;
        bool muet;
        bool recue;
        int statut;
        QByteArray corps;
    } cas[] = {
        {"200", ServeurLocal::http(200, "332/3.3.2\n"), false, true, 200, "332/3.3.2\n"},
        {"200 sans longueur", ServeurLocal::http(200, "331/3.3.1", false), false, true, 200, "331/3.3.1"},
        {"404", ServeurLocal::http(404, "<html>introuvable</html>"), false, true, 404, ""},
        {"n'importe quoi", "ceci n'est pas du HTTP\r\n\r\n", false, false, 0, ""},
        {"muet", {}, true, false, 0, ""},
        {"trop long", ServeurLocal::http(200, QByteArray(kTailleMaxReponse + 10, '7')), false, false, 0, ""},
        {"trop long sans longueur", ServeurLocal::http(200, QByteArray(kTailleMaxReponse * 2, '7'), false), false,
         false, 0, ""},
    };
    for (const auto& c : cas) {
        serveur.reponse = c.reponse;
        serveur.muet = c.muet;
        // Emptied so that the first entry below belongs to this case and not to the previous one.
        serveur.requetes.clear();
        // A limit of seconds: a busy machine may pause a while before the
        // local server answers; only the silent server runs into it.
        const ReponseServeur r = telecharger(url, 5000ms);
        EXPECT_EQ(r.recue, c.recue) << c.nom;
        EXPECT_EQ(r.statut, c.statut) << c.nom;
        // The body is compared only for a 200; the text of an error page is left open.
        if (c.statut == 200) {
            EXPECT_EQ(r.corps, c.corps) << c.nom;
        }
        // (The client may try again once after a reply it cannot read.)
        ASSERT_GE(serveur.requetes.size(), 1) << c.nom;
        EXPECT_TRUE(serveur.requetes[0].startsWith("GET /quelvine/NumVers.txt HTTP/1.1\r\n")) << c.nom;
    }
}

TEST_F(VerificationMiseAJour, TimeLimitIsKept)
{
    serveur.muet = true;
    // The server never answers: only the time limit ends the request, which
    // comes back without a reply.
    const ReponseServeur r = telecharger(adresseFichierVersion(serveur.adresse()), 300ms);
    EXPECT_FALSE(r.recue);
    EXPECT_EQ(r.statut, 0);
    // The request did arrive, so it was the waiting that failed and not the connection.
    EXPECT_GE(serveur.requetes.size(), 1);
}

TEST_F(VerificationMiseAJour, NoServerListening)
{
    // Opened and closed again only to learn a port number on which nobody is listening.
    QTcpServer ferme;
    ASSERT_TRUE(ferme.listen(QHostAddress::LocalHost, 0));
    const quint16 port = ferme.serverPort();
    ferme.close();
    const ReponseServeur r =
        telecharger(QUrl(QStringLiteral("http://127.0.0.1:%1/quelvine/NumVers.txt").arg(port)), 2000ms);
    EXPECT_FALSE(r.recue);
    // An empty address and a local file address also come back without a reply, instead of being
    // read or waited for.
    EXPECT_FALSE(telecharger(QUrl(), 100ms).recue);
    EXPECT_FALSE(telecharger(QUrl(QStringLiteral("file:///etc/hostname")), 100ms).recue);
}

TEST_F(VerificationMiseAJour, CheckTellsTheUser)
{
    // The reply has the form number/name. Only the whole part of the number counts, so 331.9 is
    // not newer than 331. The 404 case carries a valid body to show that the status alone decides.
    const struct {
        const char* nom;
        QByteArray reponse;
        bool muet;
        const char* message;   // message box; empty: the dialog of a newer version
    } cas[] = {
        {"egale", ServeurLocal::http(200, "331/3.3.1"), false, "Cette version est à jour."},
        {"plus ancienne", ServeurLocal::http(200, "330/3.3.0"), false, "Cette version est à jour."},
        {"fraction", ServeurLocal::http(200, "331.9/3.3.1"), false, "Cette version est à jour."},
        {"plus recente", ServeurLocal::http(200, "332/3.3.2"), false, ""},
        {"404", ServeurLocal::http(404, "332/3.3.2"), false, "Impossible d'accéder au site!"},
        {"vide", ServeurLocal::http(200, ""), false, "Impossible d'accéder au site!"},
        {"page", ServeurLocal::http(200, "<html>Bienvenue</html>"), false, "Impossible d'accéder au site!"},
        {"n'importe quoi", "n'importe quoi\r\n\r\n", false, "Impossible d'accéder au site!"},
        {"muet", {}, true, "Impossible d'accéder au site!"},
    };
    // A limit of seconds, as above: only the silent server runs into it.
    setDelai(5000ms);
    reponseQuestion = 1;   // "Plus tard"
    for (const auto& c : cas) {
        serveur.reponse = c.reponse;
        serveur.muet = c.muet;
        demandes.clear();
        Services::VerifierMiseAJour();
        // Exactly one dialog per check, whatever the outcome; the assertion also protects
        // demandes[0] below.
        ASSERT_EQ(demandes.size(), 1) << c.nom;
        // An empty string in the table stands for a newer version, which is announced with a
        // question instead of a plain message.
        if (*c.message) {
            EXPECT_EQ(demandes[0].genre, Dialogs::Demande::Genre::Message) << c.nom;
            EXPECT_EQ(demandes[0].texte, QString::fromUtf8(c.message)) << c.nom;
        } else {
            EXPECT_EQ(demandes[0].genre, Dialogs::Demande::Genre::Question) << c.nom;
        }
    }
    // Even the newer version opened no page, because the answer was the second button.
    EXPECT_TRUE(ouvertes.isEmpty());
}

TEST_F(VerificationMiseAJour, NewerVersionOffersTheDownloadPage)
{
    // 340 is above the installed 331, and the line break at the end of the reply does not get in
    // the way.
    serveur.reponse = ServeurLocal::http(200, "340/3.4.0\n");
    reponseQuestion = 0;   // "Aller sur le site"
    Services::VerifierMiseAJour();
    ASSERT_EQ(demandes.size(), 1);
    EXPECT_EQ(demandes[0].genre, Dialogs::Demande::Genre::Question);
    EXPECT_EQ(demandes[0].texte, QStringLiteral("La version 3.4.0\n est disponible."));
    EXPECT_EQ(demandes[0].boutons, QStringList({QStringLiteral("Aller sur le site"), QStringLiteral("Plus tard")}));
    EXPECT_EQ(demandes[0].icone, Dialogs::Icone::Arret);
    ASSERT_EQ(ouvertes.size(), 1);
    // The page is built from the same configured address as the version file, so both follow
    // setAdresseServeur().
    EXPECT_EQ(ouvertes[0], QUrl(serveur.adresse() + QStringLiteral("/quelvine/Telecharger.html")));

    // "Plus tard": nothing more. Each run asks the server again.
    reponseQuestion = 1;
    demandes.clear();
    Services::VerifierMiseAJour();
    EXPECT_EQ(demandes.size(), 1);
    EXPECT_EQ(ouvertes.size(), 1);
    // One request from each of the two runs, so the first answer is not kept for the second.
    EXPECT_EQ(serveur.requetes.size(), 2);
}

TEST_F(VerificationMiseAJour, OfflineOrUnconfiguredAsksNothing)
{
    // A newer version lies ready, so any request that did get through would show up as a question
    // instead of the error message.
    serveur.reponse = ServeurLocal::http(200, "340/3.4.0");
    setEnLigne([] { return false; });
    Services::VerifierMiseAJour();
    ASSERT_EQ(demandes.size(), 1);
    EXPECT_EQ(demandes[0].texte, QStringLiteral("Impossible d'accéder au site!"));

    setEnLigne([] { return true; });
    // An empty address and one that is not HTTP are turned down with the same message as a failed
    // connection.
    for (const char* serveurConfigure : {"", "ftp://maj.example.org"}) {
        demandes.clear();
        setAdresseServeur(QString::fromUtf8(serveurConfigure));
        Services::VerifierMiseAJour();
        ASSERT_EQ(demandes.size(), 1) << serveurConfigure;
        EXPECT_EQ(demandes[0].texte, QStringLiteral("Impossible d'accéder au site!")) << serveurConfigure;
    }
    // The local server saw nothing in any of the three runs, including the offline one, where its
    // address was still configured.
    EXPECT_TRUE(serveur.requetes.isEmpty());
    EXPECT_TRUE(ouvertes.isEmpty());
}

TEST_F(VerificationMiseAJour, CommandIsRegisteredAndAnswersFalse)
{
    EXPECT_EQ(nomCommande(), QStringLiteral("Quelvine2QuelvMiseàjour"));
    FenetrePrincipale fenetre(QSize(300, 200));
    // A stack object again, which must not be deleted by its own close.
    fenetre.setAttribute(Qt::WA_DeleteOnClose, false);
    enregistrerCommande(&fenetre);
    EXPECT_TRUE(fenetre.hasMenuHandler(nomCommande()));
    // The menu bar offers no such item.
    EXPECT_EQ(fenetre.menuItem(nomCommande()), nullptr);
    // The handler is known under this name, yet choosing it gives false and brings up no dialog,
    // whereas a run of the check would have shown one.
    EXPECT_FALSE(fenetre.chooseMenu(nomCommande()));
    EXPECT_TRUE(demandes.isEmpty());
}

// The other tests replace the online test through the fixture; here an empty function brings back
// the system's own answer.
TEST_F(VerificationMiseAJour, SystemOnlineTestAnswersAtOnce)
{
    // Without a network-information backend the answer is "online" (the
    // request then decides); either way the question never blocks.
    setEnLigne({});
    // Asked twice, it answers twice the same (returning at all is the point).
    EXPECT_EQ(enLigne(), enLigne());
}

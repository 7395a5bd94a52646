/*
 * Checks the update check without a network: reading the version file, judging a server reply,
 * wording the messages and deriving two addresses from the server setting. Replies are plain
 * values built in the test, so juger can be given a chosen status and body. The text has the form
 * number/version; the number decides the verdict and the version is passed on for display. The
 * reading, verdict and address tests each walk a table with one case per row.
 */
#include <gtest/gtest.h>
#include <limits>
#include "auxiliary/MiseAJour.h"

using namespace MiseAJour;

TEST(MiseAJour, VersionFile)
{
    // The number is read as a decimal and cut to a whole: 331.9 gives 331 and -0.5 gives 0. A
    // digit must come before the point, so .5 is refused while 332. is accepted. The literal with
    // the byte-order mark is in two pieces because a hexadecimal escape runs on over the digits
    // after it and would swallow 333.
    const struct {
        const char* texte;
        bool valide;
        std::int64_t numero;
        const char* version;
    } cas[] = {
        {"331/3.3.1", true, 331, "3.3.1"},
        {"340/3.4.0\n", true, 340, "3.4.0\n"},          // the line end stays in the version
        {"340/3.4.0\r\n", true, 340, "3.4.0\r\n"},
        {"332/", true, 332, ""},                        // empty displayed version
        {"332/3.3.2/bêta", true, 332, "3.3.2/bêta"},   // split at the first slash
        {" 332 /x", true, 332, "x"},                    // blanks around the number
        {"331.9/x", true, 331, "x"},                    // fraction dropped
        {"332./x", true, 332, "x"},
        {"+332/x", true, 332, "x"},
        {"-5/x", true, -5, "x"},
        {"-0.5/x", true, 0, "x"},                       // toward zero
        {"\xEF\xBB\xBF" "333/3.3.3", true, 333, "3.3.3"}, // byte-order mark
        {"9223372036854775807/max", true, std::numeric_limits<std::int64_t>::max(), "max"},
        {"", false, 0, ""},
        {"331", false, 0, ""},                          // no slash
        {"/3.3.1", false, 0, ""},                       // no number
        {"abc/3.3.1", false, 0, ""},
        {"33a/x", false, 0, ""},
        {"1e3/x", false, 0, ""},
        {"inf/x", false, 0, ""},
        {".5/x", false, 0, ""},
        {"9223372036854775808/x", false, 0, ""},        // beyond 64 bits
        {"99999999999999999999999/x", false, 0, ""},
        {"<html><body>404 Not Found</body></html>", false, 0, ""},
        {"<a href=\"/x\">", false, 0, ""},
    };
    for (const auto& c : cas) {
        const auto f = lireFichierVersion(QString::fromUtf8(c.texte));
        ASSERT_EQ(f.has_value(), c.valide) << c.texte;
        // Refused rows end here, so their numero and version are never compared.
        if (!f)
            continue;
        EXPECT_EQ(f->numero, c.numero) << c.texte;
        EXPECT_EQ(f->version, QString::fromUtf8(c.version)) << c.texte;
    }
}

TEST(MiseAJour, Verdict)
{
    // Builds a reply that did arrive, with status 200 unless the row gives another. When the first
    // field is false neither status nor body counts: false with 200 and a well-formed body is
    // still SiteInaccessible.
    auto ok = [](const char* corps, int statut = 200) {
        return ReponseServeur{true, statut, QByteArray(corps)};
    };
    const struct {
        ReponseServeur reponse;
        // A new version needs a number strictly above this one: against 331, 332 is new, while
        // 331.9 is cut to 331 and counts as current.
        std::int64_t numeroApplication;
        Verdict attendu;
        const char* version;
    } cas[] = {
        {ok("331/3.3.1"), 331, Verdict::AJour, ""},           // equal counts as current
        {ok("330/3.3.0"), 331, Verdict::AJour, ""},
        {ok("331.9/3.3.1"), 331, Verdict::AJour, ""},
        {ok("332/3.3.2"), 331, Verdict::NouvelleVersion, "3.3.2"},
        {ok("332/3.3.2\n"), 331, Verdict::NouvelleVersion, "3.3.2\n"},
        {ok("332/"), 331, Verdict::NouvelleVersion, ""},
        {ok("1000/10.0.0"), 331, Verdict::NouvelleVersion, "10.0.0"},
        {ok("340/3.4.0", 404), 331, Verdict::SiteInaccessible, ""},   // only HTTP 200 answers
        {ok("340/3.4.0", 500), 331, Verdict::SiteInaccessible, ""},
        {ok("340/3.4.0", 204), 331, Verdict::SiteInaccessible, ""},
        {ReponseServeur{false, 0, {}}, 331, Verdict::SiteInaccessible, ""},  // no reply at all
        {ReponseServeur{false, 200, "340/3.4.0"}, 331, Verdict::SiteInaccessible, ""},
        // Replies that the check once took for "up to date".
        {ok(""), 331, Verdict::SiteInaccessible, ""},
        {ok("/3.4.0"), 331, Verdict::SiteInaccessible, ""},
        {ok("<html>Erreur</html>"), 331, Verdict::SiteInaccessible, ""},
        {ok("<html>Page d'attente du point d'accès</html>"), 331, Verdict::SiteInaccessible, ""},
        {ReponseServeur{true, 200, QByteArray(kTailleMaxReponse + 1, '1')}, 331, Verdict::SiteInaccessible, ""},
    };
    for (const auto& c : cas) {
        const Resultat r = juger(c.reponse, c.numeroApplication);
        // Several rows share the body 340/3.4.0 and differ in the status, so a failure prints
        // both.
        EXPECT_EQ(r.verdict, c.attendu) << c.reponse.corps.left(40).constData() << " " << c.reponse.statut;
        EXPECT_EQ(r.version, QString::fromUtf8(c.version)) << c.reponse.corps.constData();
    }
    // The body is UTF-8.
    EXPECT_EQ(juger(ok("400/4.0 «été»"), 331).version, QStringLiteral("4.0 «été»"));
}

// The texts are compared letter for letter, accents and punctuation included. The empty version is
// a case that can occur: the reply 332/ gives NouvelleVersion with nothing to display.
TEST(MiseAJour, Messages)
{
    EXPECT_EQ(messageSiteInaccessible(), QStringLiteral("Impossible d'accéder au site!"));
    EXPECT_EQ(messageAJour(), QStringLiteral("Cette version est à jour."));
    EXPECT_EQ(messageDisponible(QStringLiteral("3.4.0")), QStringLiteral("La version 3.4.0 est disponible."));
    // An empty displayed version leaves two blanks between the words.
    EXPECT_EQ(messageDisponible(QString()), QStringLiteral("La version  est disponible."));
    EXPECT_EQ(boutonAllerSurLeSite(), QStringLiteral("Aller sur le site"));
    EXPECT_EQ(boutonPlusTard(), QStringLiteral("Plus tard"));
}

TEST(MiseAJour, Addresses)
{
    const struct {
        // A bare host gets the http scheme. A given http or https scheme, port and base path are
        // kept, surrounding blanks, query and fragment are dropped, and a missing final slash
        // makes no difference. Other schemes, a missing host or a blank inside the host give no
        // address.
        const char* serveur;
        const char* fichier;   // empty: no address
        const char* page;
    } cas[] = {
        {"maj.example.org", "http://maj.example.org/quelvine/NumVers.txt",
         "http://maj.example.org/quelvine/Telecharger.html"},
        {"http://maj.example.org/", "http://maj.example.org/quelvine/NumVers.txt",
         "http://maj.example.org/quelvine/Telecharger.html"},
        {"https://maj.example.org", "https://maj.example.org/quelvine/NumVers.txt",
         "https://maj.example.org/quelvine/Telecharger.html"},
        {"HTTPS://maj.example.org:8443/base/", "https://maj.example.org:8443/base/quelvine/NumVers.txt",
         "https://maj.example.org:8443/base/quelvine/Telecharger.html"},
        {"  http://127.0.0.1:8080  ", "http://127.0.0.1:8080/quelvine/NumVers.txt",
         "http://127.0.0.1:8080/quelvine/Telecharger.html"},
        {"http://maj.example.org/?x=1#y", "http://maj.example.org/quelvine/NumVers.txt",
         "http://maj.example.org/quelvine/Telecharger.html"},
        {"", "", ""},
        {"   ", "", ""},
        {"ftp://maj.example.org", "", ""},
        {"file:///etc/passwd", "", ""},
        {"http://", "", ""},
        {"http://exa mple.org", "", ""},
    };
    for (const auto& c : cas) {
        const QUrl f = adresseFichierVersion(QString::fromUtf8(c.serveur));
        const QUrl p = adressePageTelechargement(QString::fromUtf8(c.serveur));
        EXPECT_EQ(f.toString(), QString::fromUtf8(c.fichier)) << c.serveur;
        // A refused server has an empty string in its row, whose first character is the
        // terminating zero. The address must then be invalid as well as empty, so isValid alone
        // tells whether there is one.
        EXPECT_EQ(f.isValid(), *c.fichier != 0) << c.serveur;
        EXPECT_EQ(p.toString(), QString::fromUtf8(c.page)) << c.serveur;
    }
}

TEST(MiseAJour, ServerSetting)
{
    setAdresseServeur(QStringLiteral("https://maj.example.org"));
    EXPECT_EQ(adresseServeur(), QStringLiteral("https://maj.example.org"));
    // Setting an empty address replaces the one above. The setting outlasts the calls, so the test
    // ends by forgetting it and leaves no value of its own to later tests.
    setAdresseServeur(QString());
    EXPECT_TRUE(adresseServeur().isEmpty());
    // By default nothing is configured.
    oublierAdresseServeur();
    EXPECT_TRUE(adresseServeur().isEmpty());
}

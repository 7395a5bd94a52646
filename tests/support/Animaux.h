// Sixteen animals, each with a clue of its own: the word lists that the
// tests of the word entry, the lists and the game type or paste.
#pragma once
#include <QString>
#include <iterator>

namespace testsupport {

inline constexpr const char* kAnimaux[][2] = {
    {"chat", "Il miaule sur le toit"},      {"chien", "Il aboie au portail"},
    {"mouton", "Il donne sa laine"},        {"vache", "Elle donne du lait"},
    {"cheval", "On le monte au galop"},     {"cochon", "Il grogne dans la boue"},
    {"lapin", "Longues oreilles blanches"}, {"canard", "Il cancane sur la mare"},
    {"poule", "Elle pond un oeuf"},         {"renard", "Il guette le poulailler"},
    {"loup", "Il hurle dans la nuit"},      {"ours", "Il dort tout l'hiver"},
    {"tigre", "Grand chat aux rayures"},    {"lion", "Le roi des animaux"},
    {"crocodile", "Grande gueule du Nil"},  {"coccinelle", "Points noirs sur rouge"},
};
inline constexpr int kNombreAnimaux = static_cast<int>(std::size(kAnimaux));

// The first `nombre` animals, a line each, « mot --> définition »; the word
// `remplace` written `par`, with the clue `definitionPar` where one is given.
inline QString texteAnimaux(int nombre = kNombreAnimaux, const QString& remplace = {}, const QString& par = {},
                            const QString& definitionPar = {})
{
    QString t;
    for (int i = 0; i < nombre && i < kNombreAnimaux; ++i) {
        QString mot = QString::fromUtf8(kAnimaux[i][0]);
        QString definition = QString::fromUtf8(kAnimaux[i][1]);
        if (!remplace.isEmpty() && mot == remplace) {
            mot = par;
            if (!definitionPar.isEmpty())
                definition = definitionPar;
        }
        t += mot + QStringLiteral(" --> ") + definition + QLatin1Char('\n');
    }
    return t;
}

// The clue of an animal, whatever the case of its word; empty for another word.
inline QString definitionAnimal(const QString& mot)
{
    for (const auto& a : kAnimaux)
        if (mot.compare(QString::fromUtf8(a[0]), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(a[1]);
    return {};
}

} // namespace testsupport

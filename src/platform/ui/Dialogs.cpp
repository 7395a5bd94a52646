#include "platform/ui/Dialogs.h"
#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include "platform/ecriture/LiensFichier.h"

namespace Dialogs {
namespace {
Responder& responder()
{
    static Responder r;
    return r;
}

QMessageBox::Icon iconeQt(Icone icone)
{
    switch (icone) {
    case Icone::Note: return QMessageBox::Information;
    case Icone::Attention: return QMessageBox::Warning;
    case Icone::Arret: return QMessageBox::Critical;
    case Icone::Question: return QMessageBox::Question;
    case Icone::Aucune: break;
    }
    return QMessageBox::NoIcon;
}

// A message box as the program shows them: plain text, the program's name as
// title (the window manager would otherwise show an empty or English one).
void preparer(QMessageBox& box, const QString& texte, Icone icone)
{
    box.setWindowTitle(QGuiApplication::applicationDisplayName());
    box.setTextFormat(Qt::PlainText);
    box.setText(texte);
    box.setIcon(iconeQt(icone));
}

QString& dossierRetenu()
{
    static QString d;
    return d;
}

// The folder a file dialog opens in: the caller's, else the last one chosen
// while it is still there.
QString dossierDeDepart(const QString& dossier)
{
    if (!dossier.isEmpty())
        return dossier;
    return QFileInfo(dossierRetenu()).isDir() ? dossierRetenu() : QString();
}

// A chosen file: its folder is where the next file dialog opens.
QString retenir(const QString& chemin)
{
    if (!chemin.isEmpty())
        dossierRetenu() = QFileInfo(chemin).absolutePath();
    return chemin;
}
} // namespace

void setResponder(Responder r) { responder() = std::move(r); }
bool hasResponder() { return static_cast<bool>(responder()); }

QString boutonParDefaut() { return QStringLiteral("D'accord"); }
QString titreOuvrir() { return QStringLiteral("Ouvrir"); }
QString titreEnregistrer() { return QStringLiteral("Enregistrer sous"); }

void message(const Message& m, QWidget* parent)
{
    const QString bouton = m.bouton.isEmpty() ? boutonParDefaut() : m.bouton;
    if (hasResponder()) {
        Demande d{Demande::Genre::Message, m.texte, {bouton}, {}, {}, m.icone, m.explication, {}};
        responder()(d);
        return;
    }
    QMessageBox box(parent);
    preparer(box, m.texte, m.icone);
    if (!m.explication.isEmpty()) {
        box.setInformativeText(m.explication);
        if (auto* l = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            l->setTextFormat(Qt::PlainText);
    }
    QPushButton* ok = box.addButton(bouton, QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

void message(const QString& texte, QWidget* parent) { message(Message{texte, {}, Icone::Aucune, {}}, parent); }

void avertissement(const QString& texte, QWidget* parent)
{
    message(Message{texte, {}, Icone::Attention, {}}, parent);
}

int question(const QString& texte, const QStringList& boutons, QWidget* parent, Icone icone)
{
    if (boutons.isEmpty())
        return -1;
    if (hasResponder()) {
        Demande d{Demande::Genre::Question, texte, boutons, {}, {}, icone, {}, {}};
        int b = responder()(d).bouton;
        return (b >= 0 && b < boutons.size()) ? b : static_cast<int>(boutons.size()) - 1;
    }
    QMessageBox box(parent);
    preparer(box, texte, icone);
    QList<QAbstractButton*> buttons;
    for (int i = 0; i < boutons.size(); ++i) {
        QMessageBox::ButtonRole role = i == 0 ? QMessageBox::AcceptRole
                                       : (i == boutons.size() - 1 ? QMessageBox::RejectRole : QMessageBox::DestructiveRole);
        buttons << box.addButton(boutons[i], role);
    }
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.first()));
    box.setEscapeButton(buttons.last());
    box.exec();
    int idx = static_cast<int>(buttons.indexOf(box.clickedButton()));
    return idx < 0 ? static_cast<int>(boutons.size()) - 1 : idx;
}

Reponse questionOuiNonAnnuler(const QString& texte, bool sansAnnuler, QWidget* parent)
{
    QStringList b{QStringLiteral("Oui"), QStringLiteral("Non")};
    if (!sansAnnuler)
        b << QStringLiteral("Annuler");
    int r = question(texte, b, parent);
    if (r == 0)
        return Reponse::Oui;
    if (r == 1)
        return Reponse::Non;
    return Reponse::Annuler;
}

QString motifExtension(const QString& extension)
{
    // Name filters are matched with the letter case of the pattern by some
    // file dialogs (GTK's among them): each letter matches both of its cases.
    // "*" stands for every file, with or without an extension.
    if (extension == QLatin1String("*"))
        return extension;
    QString motif = QStringLiteral("*.");
    for (const QChar c : extension) {
        const QChar bas = c.toLower();
        const QChar haut = c.toUpper();
        if (bas != haut)
            motif += QLatin1Char('[') + bas + haut + QLatin1Char(']');
        else
            motif += c;
    }
    return motif;
}

QString filtre(const QList<TypeFichier>& types)
{
    QStringList parts;
    for (const auto& t : types) {
        QStringList pats;
        for (const QString& e : t.extensions)
            pats << motifExtension(e);
        pats.removeDuplicates();
        parts << QStringLiteral("%1 (%2)").arg(t.nom, pats.join(QLatin1Char(' ')));
    }
    return parts.join(QStringLiteral(";;"));
}

QString dernierDossier() { return dossierRetenu(); }
void oublierDernierDossier() { dossierRetenu().clear(); }

QString ouvrirFichier(const QString& titre, const QList<TypeFichier>& types, QWidget* parent, const QString& dossier)
{
    const QString f = filtre(types);
    const QString t = titre.isEmpty() ? titreOuvrir() : titre;
    const QString depart = dossierDeDepart(dossier);
    if (hasResponder())
        return retenir(responder()({Demande::Genre::OuvrirFichier, t, {}, f, {}, Icone::Aucune, {}, depart}).chemin);
    // The filters show their French names only: the case-blind patterns
    // would tell the user nothing.
    return retenir(
        QFileDialog::getOpenFileName(parent, t, depart, f, nullptr, QFileDialog::HideNameFilterDetails));
}

QString enregistrerFichier(const QString& titre, const QString& nomPropose, const QList<TypeFichier>& types,
                           QWidget* parent, const QString& dossier)
{
    const QString f = filtre(types);
    const QString t = titre.isEmpty() ? titreEnregistrer() : titre;
    const QString depart = dossierDeDepart(dossier);
    if (hasResponder())
        return retenir(
            responder()({Demande::Genre::EnregistrerFichier, t, {}, f, nomPropose, Icone::Aucune, {}, depart}).chemin);
    // The full path: the dialog opens in that folder with the name filled in
    // (a bare name would open in whatever folder Qt visited last).
    QString propose = depart.isEmpty() ? nomPropose : QDir(depart).filePath(nomPropose);
    // Qt's dialog would ask itself before a file of the chosen name is
    // replaced, whatever has the name: a symbolic link that another user put
    // there would get a question about the file it leads to, before the save
    // refuses it. The name is judged first, as the program's writer judges it
    // (platform::verifierCible): only a file that the save would replace is
    // asked about; anything else goes on to the save, which says why it
    // cannot write there. « Non » goes back to the dialog, as Qt's question
    // does.
    for (;;) {
        const QString choisi = QFileDialog::getSaveFileName(
            parent, t, propose, f, nullptr, QFileDialog::HideNameFilterDetails | QFileDialog::DontConfirmOverwrite);
        if (choisi.isEmpty())
            return QString();
        const QFileInfo info(choisi);
        if (!platform::verifierCible(choisi).ok() || !info.exists() ||
            question(QStringLiteral("Le fichier « %1 » existe déjà. Voulez-vous le remplacer ?").arg(info.fileName()),
                     {QStringLiteral("Oui"), QStringLiteral("Non")}, parent) == 0)
            return retenir(choisi);
        propose = choisi;
    }
}
} // namespace Dialogs

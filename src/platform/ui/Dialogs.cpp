#include "platform/ui/Dialogs.h"
#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace Dialogs {
namespace {
Responder& responder()
{
    static Responder r;
    return r;
}
} // namespace

void setResponder(Responder r) { responder() = std::move(r); }
bool hasResponder() { return static_cast<bool>(responder()); }

void message(const QString& texte, QWidget* parent)
{
    if (hasResponder()) {
        responder()({Demande::Genre::Message, texte, {}, {}, {}});
        return;
    }
    QMessageBox box(parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(texte);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

int question(const QString& texte, const QStringList& boutons, QWidget* parent)
{
    if (boutons.isEmpty())
        return -1;
    if (hasResponder()) {
        int b = responder()({Demande::Genre::Question, texte, boutons, {}, {}}).bouton;
        return (b >= 0 && b < boutons.size()) ? b : static_cast<int>(boutons.size()) - 1;
    }
    QMessageBox box(parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(texte);
    box.setIcon(QMessageBox::Question);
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

QString filtre(const QList<TypeFichier>& types)
{
    QStringList parts;
    for (const auto& t : types) {
        QStringList pats;
        for (const QString& e : t.extensions) {
            pats << QStringLiteral("*.") + e;
            if (e.toLower() != e)
                pats << QStringLiteral("*.") + e.toLower();
            if (e.toUpper() != e)
                pats << QStringLiteral("*.") + e.toUpper();
        }
        pats.removeDuplicates();
        parts << QStringLiteral("%1 (%2)").arg(t.nom, pats.join(QLatin1Char(' ')));
    }
    return parts.join(QStringLiteral(";;"));
}

QString ouvrirFichier(const QString& titre, const QList<TypeFichier>& types, QWidget* parent)
{
    const QString f = filtre(types);
    if (hasResponder())
        return responder()({Demande::Genre::OuvrirFichier, titre, {}, f, {}}).chemin;
    return QFileDialog::getOpenFileName(parent, titre, QString(), f);
}

QString enregistrerFichier(const QString& titre, const QString& nomPropose, const QList<TypeFichier>& types,
                           QWidget* parent)
{
    const QString f = filtre(types);
    if (hasResponder())
        return responder()({Demande::Genre::EnregistrerFichier, titre, {}, f, nomPropose}).chemin;
    return QFileDialog::getSaveFileName(parent, titre, nomPropose, f);
}
} // namespace Dialogs

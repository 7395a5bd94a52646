#include "app/ui/CentrerFenetre.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include "app/Services.h"
#include "app/ServicesGrille.h"

namespace Services {

void CentrerFenetreDialogue(QWidget* fenetre)
{
    if (!fenetre)
        return;
    const QSize taille = fenetre->size();
    if (DemarrageApplication) {
        const QList<QScreen*> ecrans = QGuiApplication::screens();
        const QSize ecran = ecrans.isEmpty() ? QSize() : ecrans.first()->geometry().size();
        fenetre->move(PositionCentreeEcran(ecran, taille));
        fenetre->show();
    } else {
        fenetre->move(PositionDansRectanglePartage(taille));
    }
}

}

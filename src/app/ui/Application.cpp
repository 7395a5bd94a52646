#include "app/ui/Application.h"
#include <QApplication>
#include <QTimer>

int runQuelvine(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}

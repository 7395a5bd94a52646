#pragma once
#include <QWidget>
#include "app/ui/FenetrePrincipale.h"

class QPlainTextEdit;
class QPushButton;

// "Mots fantômes": the unintended occurrences of short placed words found in
// a finished grid, one line each; "Recommencer" hides the window and places
// again. Hidden, never closed.
class FntrDebug : public QWidget, public InstanceUnique<FntrDebug> {
    Q_OBJECT
public:
    FntrDebug();
    void Open();

    QPlainTextEdit* ChampDebug = nullptr;
    QPushButton* PushButton1 = nullptr;

    void PushButton1_Action();
    // Replaces the list with these lines, each ended by a line end.
    void remplir(const QStringList& lignes);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

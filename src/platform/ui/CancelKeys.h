#pragma once
#include <QObject>

// Watches for the cancel keys (Ctrl+. and Escape) while a long composition
// runs inside one handler. While it exists, other user input is held back so
// that no command can start in the middle; poll() handles pending events and
// tells whether a cancel key was pressed since the watch began.
class CancelWatcher : public QObject {
    Q_OBJECT
public:
    CancelWatcher();
    ~CancelWatcher() override;
    bool poll();
    // For tests: pretend the keys were pressed.
    void simulateCancel() { cancelled_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool cancelled_ = false;
};

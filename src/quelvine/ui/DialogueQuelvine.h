#pragma once
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>

// Single instance of a dialog class, created on first use. Unlike the main
// windows' accessor, a dialog that closes itself is forgotten at once, so
// that the next use builds a new one even before the old one is deleted.
template <class T>
class DialogueUnique {
public:
    static T* instance()
    {
        if (instance_.isNull()) {
            T* d = new T();
            instance_ = d;
            d->Open();
        }
        return instance_.data();
    }
    static bool exists() { return !instance_.isNull(); }

protected:
    static void oublier(T* d)
    {
        if (instance_.data() == d)
            instance_.clear();
    }

private:
    static inline QPointer<T> instance_;
};

// A movable dialog without close box: neither Escape nor the window
// manager's close dismiss it; only its own buttons do.
class DialogueSansFermeture : public QDialog {
public:
    explicit DialogueSansFermeture(QWidget* parent = nullptr) : QDialog(parent)
    {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    void reject() override {}

protected:
    // Closes the dialog for good (it is deleted afterwards).
    void fermerDefinitivement()
    {
        permis_ = true;
        hide();
        deleteLater();
    }
    void closeEvent(QCloseEvent* e) override
    {
        if (!permis_) {
            e->ignore();
            return;
        }
        QDialog::closeEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape)
            return;
        QDialog::keyPressEvent(e);
    }

private:
    bool permis_ = false;
};

#pragma once
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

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
            courant_ = d;
            d->Open();
        }
        return instance_.data();
    }
    static bool exists() { return !instance_.isNull(); }

protected:
    // A dialog being destroyed is forgotten before its QDialog part hides
    // it: what the hiding sets off (the window it came from made active
    // again, which looks at its dialogs) finds no instance, rather than a
    // dialog that is no longer one of its class.
    ~DialogueUnique()
    {
        if (courant_ == this) {
            instance_.clear();
            courant_ = nullptr;
        }
    }

    static void oublier(T* d)
    {
        if (instance_.data() == d) {
            instance_.clear();
            courant_ = nullptr;
        }
    }

private:
    static inline QPointer<T> instance_;
    // The instance as this base, to know it in the destructor, where the
    // object is no longer a T.
    static inline const DialogueUnique* courant_ = nullptr;
};

// The title bar of a window whose form gives it no button there (the dialogs,
// the start and splash windows, the report of unintended words): a title and
// no close, minimise or maximise button. Most window managers follow the flags;
// those that ignore them for dialogs (openbox) still offer no minimise or
// maximise to a fixed-size window marked as having nothing to minimise to.
// Some (openbox again) always add a close box: the window then gives it the
// action of its cancel or quit button.
inline void barreDeTitreSansBoutons(QWidget* fenetre, Qt::WindowType genre = Qt::Dialog)
{
    fenetre->setWindowFlags(genre | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The window type reaches the window system only once the window exists.
    fenetre->winId();
    fenetre->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
}

// A movable dialog without close box: Escape does not dismiss it, and a close
// box that the window manager adds does what the dialog's cancel button does
// (annulerParLaBarreDeTitre); only its own buttons close it.
class DialogueSansFermeture : public QDialog {
public:
    explicit DialogueSansFermeture(QWidget* parent = nullptr) : QDialog(parent) { barreDeTitreSansBoutons(this); }
    void reject() override {}
    // What a close from the title bar does: the dialog's cancel button.
    virtual void annulerParLaBarreDeTitre() {}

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
            // Once this close is over: the cancel button may close the
            // dialog, which a close under way would not do.
            if (e->spontaneous())
                QTimer::singleShot(0, this, [this] { annulerParLaBarreDeTitre(); });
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

/*
 * Thin pass-through to the application's QClipboard, for text and images; a QGuiApplication must
 * exist before any of these calls.
 */
#include "platform/ui/Clipboard.h"
#include <QClipboard>
#include <QGuiApplication>

namespace Clipboard {
void setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
void setPicture(const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); }
QString text() { return QGuiApplication::clipboard()->text(); }
QImage picture() { return QGuiApplication::clipboard()->image(); }
}

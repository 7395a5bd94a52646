/*
 * Declares clipboard access in QString and QImage terms, without exposing QClipboard.
 */
#pragma once
#include <QImage>
#include <QString>

namespace Clipboard {
void setText(const QString& text);
void setPicture(const QImage& picture);
QString text();
QImage picture();
}

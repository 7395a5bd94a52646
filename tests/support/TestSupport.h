#pragma once
#include <QString>

namespace testsupport {
// Folder where tests write screenshots and rendered PDF pages for a person to look at.
QString outputDir();
// Path of a file in the test output folder (the folder is created).
QString outputPath(const QString& fileName);
// Resets the whole shared state to its start-up values.
void resetSharedState();
}

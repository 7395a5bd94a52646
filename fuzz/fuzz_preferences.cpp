// Fuzz target: the reader of the preference files (the binary preference
// record and the page-setup settings string).
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include "platform/PageSetup.h"
#include "preferences/FichierPreferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto contenu = Preferences::decoder(bytes)) {
        // What was accepted is written back and read again unchanged.
        const auto relu = Preferences::decoder(Preferences::encoder(*contenu));
        if (!relu || !(*relu == *contenu))
            std::abort();
    }
    PageSetup setup;
    if (setup.fromSettingsString(QString::fromUtf8(bytes))) {
        PageSetup relu;
        relu.fromSettingsString(setup.toSettingsString());
    }
    return 0;
}

// Fuzz target: the parser of localisation resource files.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include "app/Localisation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto texts = Localisation::parse(bytes);
    // The result is walked to its end and each value read, so that the returned container is
    // exercised too, not only the parser.
    for (auto it = texts.begin(); it != texts.end(); ++it)
        (void)it.value().size();
    return 0;
}

// Fuzz target: the reader of current-format documents, from bytes (no file
// is touched: the picture of a Quelvine grid is not opened). A document that
// loads must save again into bytes that the reader accepts.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "documents/LectureDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Services::NumeroVersion = 331;
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Documents::OptionsLecture options;
    options.chargerImage = false;
    const Documents::ResultatLecture r =
        Documents::LireDocumentDepuisOctets(octets, QStringLiteral("/fuzz/document.Kz2"), options);
    if (r.charge()) {
        const Documents::ResultatSerialisation s = Documents::SerialiserDocument(Documents::CapturerEtat(
            Services::TypeFichier, {r.texteChamp, r.tri.value_or(Documents::TriMots::Long)}));
        if (s.ok() && !Documents::AnalyserDocument(s.octets).ok())
            std::abort();
    }
    return 0;
}

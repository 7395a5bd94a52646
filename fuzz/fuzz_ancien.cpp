// Fuzz target: the importer of earlier documents and plain text, from bytes
// (no file is touched). An earlier document that loads must save into bytes
// of the current format that the reader accepts.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "documents/ImportAncien.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Services::NumeroVersion = 331;
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Documents::OptionsLecture options;
    options.chargerImage = false;
    const Documents::ResultatLecture r =
        Documents::ImporterAncienDepuisOctets(octets, QStringLiteral("/fuzz/ancien.Kv2"), options);
    if (r.charge() && !r.texteBrut) {
        const Documents::ResultatSerialisation s = Documents::SerialiserDocument(Documents::CapturerEtat(
            Services::TypeFichier, {r.texteChamp, r.tri.value_or(Documents::TriMots::Long)}));
        if (s.ok() && !Documents::AnalyserDocument(s.octets).ok())
            std::abort();
    }
    return 0;
}

// The JSON result document: the compact JSON text of the whole calculated tree.

#include "json_document.h"

#include "fault.h"

namespace verdane {

std::string encode_json_document(const RootNode&) {
    fault("encode_json_document is not built yet");
}

}  // namespace verdane

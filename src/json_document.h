#pragma once
// The JSON result document: the compact JSON text of the whole calculated tree.

#include <string>

#include "text_buffer.h"
#include "tree.h"

namespace verdane {

// Encodes the root with every building, record and result as one line of
// compact JSON.
std::string encode_json_document(const RootNode& root);

// The same document in memory of the malloc family, as the C entry hands it
// to its host.
TextBuffer encode_json_buffer(const RootNode& root);

}  // namespace verdane

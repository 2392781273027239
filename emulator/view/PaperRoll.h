// The paper roll split into its documents. Every document the printer
// finishes ends with its maker's line ("ONDRIXAL EMULADO ... FAB: ...") and
// the blank lines between coupons; a cheque's face has no such line, so a
// document also starts at a document's header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ondrixal::view {

struct PaperDocument {
    std::vector<std::string> lines; // UTF-8, as printed
    bool finished = false;          // false: still being printed (the roll's last)
    int64_t coo = 0;                // from its header; 0 for a cheque's face
    std::string title;              // "CUPOM FISCAL", "REDUÇÃO Z", "CHEQUE - BANCO 001"
};

std::vector<PaperDocument> documentsOf(const std::string& roll);

} // namespace ondrixal::view

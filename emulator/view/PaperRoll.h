// The paper roll split into its documents. Every document the printer
// finishes ends with its maker's line ("ONDRIXAL EMULADO ... FAB: ...") and
// the blank lines between coupons; a cheque's face has no such line, so a
// document also starts at a document's header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ondrixal::view {

struct PaperDocument {
    std::vector<std::string> lines; // UTF-8, as printed
    bool finished = false; // false: still being printed (the roll's last)
    int64_t coo = 0; // from its header; 0 for a cheque's face
    std::string title; // "CUPOM FISCAL", "REDUÇÃO Z", "CHEQUE - BANCO 001"
};

// The documents of the roll's lines; those from `closed` on (at most one)
// may still grow, and begin at the line `openFrom`.
struct PaperSplit {
    std::vector<PaperDocument> documents;
    size_t closed = 0;
    size_t openFrom = 0;
};
PaperSplit splitIntoDocuments(const std::vector<std::string>& lines);

// The whole roll's documents.
std::vector<PaperDocument> documentsOf(const std::string& roll);

// What changed on the roll: its documents from `kept` on are now `documents`
// (`kept` is 0 when the roll was read again from its start).
struct PaperUpdate {
    size_t kept = 0;
    std::vector<PaperDocument> documents;
};

// The paper roll's file followed as it grows, as bytes: each look answers
// those printed since the last; a roll cut back, rewritten or replaced (or
// gone) is answered again from its start, restarted.
class RollFile {
public:
    struct Bytes {
        std::string bytes;
        bool restarted = false;
    };
    Bytes next(const std::string& path);

private:
    std::string identity_; // the file's device and inode
    int64_t offset_ = 0; // the bytes read so far
    std::string seen_; // the last of them, to tell the roll was rewritten
};

// The paper roll file followed as it grows: each look reads only the bytes
// printed since the last and splits again only the last document, the one
// still being printed. A roll cut back, rewritten or replaced is read again
// whole.
class PaperRoll {
public:
    PaperUpdate follow(const std::string& path);
    const std::vector<PaperDocument>& documents() const { return documents_; }

private:
    void restart();

    std::vector<PaperDocument> documents_;
    size_t closed_ = 0; // the documents no later line can change
    std::vector<std::string> openLines_; // the lines after them
    std::string partial_; // the last line, until its line break
    RollFile file_;
};

} // namespace ondrixal::view

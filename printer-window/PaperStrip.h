// The paper roll as it comes out of the printer: a paper-coloured strip,
// 48 columns of a fixed-width font, one document after another with a cut
// line between them, the newest at the bottom. Updates only touch what
// changed (usually the last document), and the strip follows the newest
// line unless the reader has scrolled up. A new roll starts an empty strip:
// the documents printed whole before it are no longer shown.
#pragma once

#include "emulator/view/PaperRoll.h"

#include <QPlainTextEdit>
#include <QString>

#include <vector>

class FollowNewest;

class PaperStrip : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PaperStrip(QWidget* parent = nullptr);

    // The roll's documents from `update.kept` on are now `update.documents`.
    void update(ondrixal::view::PaperUpdate update);
    // All of the roll's documents, drawing only those that differ.
    void showDocuments(std::vector<ondrixal::view::PaperDocument> documents);
    // The documents on the strip.
    const std::vector<ondrixal::view::PaperDocument>& documents() const { return documents_; }

    // A new roll: the strip starts empty, but for a document still being printed.
    void startNewRoll();

    // The document under the cursor; -1 on a cut line or an empty roll.
    int currentDocument() const;
    // The document's text as printed, one line break after each line.
    QString documentText(int index) const;

    // Moves the selection to the next (or previous) place with `text`,
    // going round the roll's ends; false when the roll does not hold it.
    bool findText(const QString& text, bool backward);

    FollowNewest* newest() const { return newest_; }

    static const QString& cutLine();

private:
    void removeFrom(size_t index);
    void appendFrom(size_t index);

    std::vector<ondrixal::view::PaperDocument> documents_;
    std::vector<int> firstBlocks_; // the block of each document's first line
    size_t firstOnRoll_ = 0; // the roll's document shown first
    FollowNewest* newest_;
};

#include "PaperStrip.h"

#include "FollowNewest.h"
#include "emulator/model/State.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using ondrixal::kPaperColumns;
using ondrixal::view::PaperDocument;
using ondrixal::view::PaperUpdate;

namespace {

bool sameDocument(const PaperDocument& a, const PaperDocument& b)
{
    // A change of `finished` alone counts as a difference, so that documents() gives the new flag
    // as well.
    return a.finished == b.finished && a.lines == b.lines;
}

} // namespace

PaperStrip::PaperStrip(QWidget* parent) : QPlainTextEdit(parent), newest_(new FollowNewest(this))
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setStyleSheet(QStringLiteral("QPlainTextEdit { background: #fbf5dc; color: #262626; }"));
    setAccessibleName(QStringLiteral("Bobina de papel"));
    const int width = fontMetrics().horizontalAdvance(QString(kPaperColumns, QLatin1Char('M')));
    setMinimumWidth(width + 2 * frameWidth() + static_cast<int>(2 * document()->documentMargin()) +
                    verticalScrollBar()->sizeHint().width());
}

const QString& PaperStrip::cutLine()
{
    static const QString line = QString(kPaperColumns / 2 - 2, QLatin1Char('-')) + QStringLiteral(" ✂ ") +
        QString(kPaperColumns / 2 - 1, QLatin1Char('-'));
    return line;
}

void PaperStrip::update(PaperUpdate update)
{
    if (update.kept < firstOnRoll_) // the roll read again from its start: a roll of its own
        firstOnRoll_ = 0;
    const size_t kept = update.kept - firstOnRoll_;
    if (kept == documents_.size() && update.documents.empty())
        return;
    removeFrom(std::min(kept, documents_.size()));
    documents_.resize(std::min(kept, documents_.size()));
    const size_t from = documents_.size();
    for (PaperDocument& document : update.documents)
        documents_.push_back(std::move(document));
    appendFrom(from);
}

void PaperStrip::showDocuments(std::vector<PaperDocument> documents)
{
    size_t same = 0;
    while (same < documents.size() && same < documents_.size() && sameDocument(documents[same], documents_[same]))
        ++same;
    update(PaperUpdate{same + firstOnRoll_,
                       {std::make_move_iterator(documents.begin() + static_cast<std::ptrdiff_t>(same)),
                        std::make_move_iterator(documents.end())}});
}

void PaperStrip::startNewRoll()
{
    size_t finished = 0;
    while (finished < documents_.size() && documents_[finished].finished)
        ++finished;
    std::vector<PaperDocument> rest(documents_.begin() + static_cast<std::ptrdiff_t>(finished), documents_.end());
    removeFrom(0);
    documents_ = std::move(rest);
    firstOnRoll_ += finished;
    appendFrom(0);
}

void PaperStrip::removeFrom(size_t index)
{
    if (index >= firstBlocks_.size())
        return;
    QTextCursor cursor(document());
    // From the line break that ends the document before, with the cut line.
    const QTextBlock first = document()->findBlockByNumber(firstBlocks_[index]);
    // The block before `first` is the cut line, and one position before its start is the line
    // break that ends the previous document. Starting there leaves no empty line behind.
    cursor.setPosition(index == 0 ? 0 : first.previous().position() - 1);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    firstBlocks_.resize(index);
}

// The documents from `index` on, in one insertion: a document's blocks
// follow from the line counts.
void PaperStrip::appendFrom(size_t index)
{
    if (index >= documents_.size())
        return;
    QStringList lines;
    int block = document()->isEmpty() ? 0 : document()->blockCount();
    for (size_t i = index; i < documents_.size(); ++i) {
        if (i > 0) {
            lines << cutLine();
            ++block;
        }
        firstBlocks_.push_back(block);
        for (const std::string& line : documents_[i].lines)
            lines << QString::fromStdString(line);
        block += static_cast<int>(documents_[i].lines.size());
    }
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    const bool empty = document()->isEmpty();
    cursor.insertText((empty ? QString() : QStringLiteral("\n")) + lines.join(QLatin1Char('\n')));
    if (newest_->following())
        newest_->follow();
}

int PaperStrip::currentDocument() const
{
    const int block = textCursor().blockNumber();
    // The last document that starts at or before the block is the candidate; a block past its
    // final line is the cut line that follows.
    for (size_t i = firstBlocks_.size(); i-- > 0;) {
        if (block >= firstBlocks_[i])
            return block < firstBlocks_[i] + static_cast<int>(documents_[i].lines.size()) ? static_cast<int>(i) : -1;
    }
    return -1;
}

QString PaperStrip::documentText(int index) const
{
    QString text;
    // at() throws on -1, so a caller must check the result of currentDocument() first.
    for (const std::string& line : documents_.at(static_cast<size_t>(index)).lines)
        text += QString::fromStdString(line) + QLatin1Char('\n');
    return text;
}

bool PaperStrip::findText(const QString& text, bool backward)
{
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (find(text, flags))
        return true;
    // The second search starts from a copy of the cursor at the far end, so when it fails too the
    // reader's selection stays where it was.
    QTextCursor from = textCursor();
    from.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    const QTextCursor found = document()->find(text, from, flags);
    if (found.isNull())
        return false;
    setTextCursor(found);
    return true;
}

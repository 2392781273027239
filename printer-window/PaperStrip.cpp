#include "PaperStrip.h"

#include "emulator/model/State.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using ondrixal::kPaperColumns;
using ondrixal::view::PaperDocument;

namespace {

bool sameDocument(const PaperDocument& a, const PaperDocument& b)
{
    return a.finished == b.finished && a.lines == b.lines;
}

} // namespace

PaperStrip::PaperStrip(QWidget* parent) : QPlainTextEdit(parent)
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

void PaperStrip::showDocuments(std::vector<PaperDocument> documents)
{
    size_t same = 0;
    while (same < documents.size() && same < documents_.size() && sameDocument(documents[same], documents_[same]))
        ++same;
    if (same == documents.size() && same == documents_.size())
        return;
    QScrollBar* bar = verticalScrollBar();
    const bool following = bar->value() == bar->maximum();
    removeFrom(same);
    documents_ = std::move(documents);
    for (size_t i = same; i < documents_.size(); ++i)
        append(i);
    if (following)
        bar->setValue(bar->maximum());
}

void PaperStrip::removeFrom(size_t index)
{
    if (index >= firstBlocks_.size())
        return;
    QTextCursor cursor(document());
    // From the line break that ends the document before, with the cut line.
    const QTextBlock first = document()->findBlockByNumber(firstBlocks_[index]);
    cursor.setPosition(index == 0 ? 0 : first.previous().position() - 1);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    firstBlocks_.resize(index);
}

void PaperStrip::append(size_t index)
{
    QStringList lines;
    if (index > 0)
        lines << cutLine();
    for (const std::string& line : documents_[index].lines)
        lines << QString::fromStdString(line);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    const bool empty = document()->isEmpty();
    cursor.insertText((empty ? QString() : QStringLiteral("\n")) + lines.join(QLatin1Char('\n')));
    const int last = document()->blockCount() - 1;
    firstBlocks_.push_back(last - static_cast<int>(documents_[index].lines.size()) + 1);
}

int PaperStrip::currentDocument() const
{
    const int block = textCursor().blockNumber();
    for (size_t i = firstBlocks_.size(); i-- > 0;) {
        if (block >= firstBlocks_[i])
            return block < firstBlocks_[i] + static_cast<int>(documents_[i].lines.size()) ? static_cast<int>(i) : -1;
    }
    return -1;
}

QString PaperStrip::documentText(int index) const
{
    QString text;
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
    QTextCursor from = textCursor();
    from.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    const QTextCursor found = document()->find(text, from, flags);
    if (found.isNull())
        return false;
    setTextCursor(found);
    return true;
}

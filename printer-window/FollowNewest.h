// Keeps a scrolled view on its newest (last) line while the reader leaves
// it there: new lines, a scroll bar appearing, a resize or another font
// move the end, and the view goes with it. Once the reader scrolls away it
// stays where it was until follow() (or scrolling back to the end).
#pragma once

#include <QObject>

class QAbstractScrollArea;
class QScrollBar;

class FollowNewest : public QObject {
    Q_OBJECT
public:
    explicit FollowNewest(QAbstractScrollArea* area);

    bool following() const { return following_; }
    // Back to the newest line, and following it.
    void follow();

signals:
    void followingChanged(bool following);

private:
    void setFollowing(bool following);

    QScrollBar* bar_;
    bool following_ = true;
    bool moving_ = false; // the bar moved by this object, not by the reader
};

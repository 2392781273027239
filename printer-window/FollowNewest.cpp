#include "FollowNewest.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

FollowNewest::FollowNewest(QAbstractScrollArea* area) : QObject(area), bar_(area->verticalScrollBar())
{
    // The range moves with the text and the viewport; only a change of the
    // value that this object did not make is the reader's.
    connect(bar_, &QScrollBar::rangeChanged, this, [this] {
        if (following_) {
            moving_ = true;
            bar_->setValue(bar_->maximum());
            moving_ = false;
        }
    });
    connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
        if (!moving_)
            setFollowing(value == bar_->maximum());
    });
}

void FollowNewest::follow()
{
    moving_ = true;
    bar_->setValue(bar_->maximum());
    moving_ = false;
    setFollowing(true);
}

void FollowNewest::setFollowing(bool following)
{
    if (following == following_)
        return;
    following_ = following;
    emit followingChanged(following);
}

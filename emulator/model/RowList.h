// A long list of the state (a coupon's items, a table's, the menu) that the
// storage keeps a row per element. It knows which of its rows changed since
// the storage last stored it, so that saving after a command writes those
// rows alone and selling the 999th item costs what selling the first did.
//
// Reading is free; every change goes through push_back, change, erase or
// clear, which note the rows they touch. The storage stamps the list when it
// holds exactly its rows (markStored) and keeps the stamp by the list's
// owner; a list taken from elsewhere (the open coupon become the last one, a
// table become a coupon) comes with another owner's stamp, or none when it
// was copied, and is written whole.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ondrixal {

template <class T>
class RowList {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    RowList() = default;
    explicit RowList(std::vector<T> values) : values_(std::move(values)) { }

    RowList(const RowList& other) : values_(other.values_) { }
    RowList& operator=(const RowList& other)
    {
        values_ = other.values_;
        forgetStored();
        return *this;
    }
    // A move keeps the stamp and the changed rows: the list is the same.
    RowList(RowList&& other) noexcept
        : values_(std::move(other.values_)),
          stamp_(other.stamp_),
          changedFrom_(other.changedFrom_),
          changedRows_(std::move(other.changedRows_))
    {
        other.values_.clear();
        other.forgetStored();
    }
    RowList& operator=(RowList&& other) noexcept
    {
        if (this != &other) {
            values_ = std::move(other.values_);
            stamp_ = other.stamp_;
            changedFrom_ = other.changedFrom_;
            changedRows_ = std::move(other.changedRows_);
            other.values_.clear();
            other.forgetStored();
        }
        return *this;
    }

    size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    const_iterator begin() const { return values_.begin(); }
    const_iterator end() const { return values_.end(); }
    const T& operator[](size_t i) const { return values_[i]; }
    const T& back() const { return values_.back(); }

    void push_back(T value)
    {
        changedFrom_ = std::min(changedFrom_, values_.size());
        values_.push_back(std::move(value));
    }
    // The element at `i`, to be changed.
    T& change(size_t i)
    {
        if (i < changedFrom_ && std::find(changedRows_.begin(), changedRows_.end(), i) == changedRows_.end())
            changedRows_.push_back(i);
        return values_[i];
    }
    // Every element after `i` moves up a row.
    void erase(size_t i)
    {
        changedFrom_ = std::min(changedFrom_, i);
        values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    void clear()
    {
        changedFrom_ = 0;
        values_.clear();
    }

    // ---- the storage's side ----

    // 0 until the storage stamps it, and again after a copy.
    uint64_t stamp() const { return stamp_; }
    // The positions of the rows changed since the stamp, each once.
    template <class Each>
    void forEachChanged(Each each) const
    {
        for (const size_t i : changedRows_)
            if (i < changedFrom_ && i < values_.size())
                each(i);
        for (size_t i = changedFrom_; i < values_.size(); ++i)
            each(i);
    }
    // The storage holds the list's rows as they are now: a new stamp, no row
    // changed.
    uint64_t markStored()
    {
        static std::atomic<uint64_t> lastStamp{0};
        stamp_ = ++lastStamp;
        changedFrom_ = values_.size();
        changedRows_.clear();
        return stamp_;
    }

private:
    void forgetStored()
    {
        stamp_ = 0;
        changedFrom_ = 0;
        changedRows_.clear();
    }

    std::vector<T> values_;
    uint64_t stamp_ = 0;
    size_t changedFrom_ = 0; // every row from here on changed
    std::vector<size_t> changedRows_; // and these before it
};

} // namespace ondrixal

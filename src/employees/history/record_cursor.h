#pragma once

namespace rh {

// Position and count of a record page of the history viewer, with the
// four navigation rules. The position is 1-based; 0 when the set is empty.
struct RecordCursor {
    int position = 0;
    int count = 0;
    bool open = false;

    void reset(int n, bool isOpen)
    {
        count = n;
        position = n >= 1 ? 1 : 0;
        open = isOpen;
    }
    // Each answers true when the position changed.
    bool first()
    {
        if (!open || !(count >= position && position > 1))
            return false;
        position = 1;
        return true;
    }
    bool previous()
    {
        if (!open || position <= 1)
            return false;
        --position;
        return true;
    }
    bool next()
    {
        if (!open || position >= count)
            return false;
        ++position;
        return true;
    }
    bool last()
    {
        if (!open || !(count > 0 && position < count))
            return false;
        position = count;
        return true;
    }
    // The row index shown, -1 when none.
    int index() const { return open && position >= 1 && position <= count ? position - 1 : -1; }
};

}  // namespace rh

// A one-character choice text, such as "A" or "D" from a pair of radio
// buttons: a zero-filled two-byte buffer holding the character and its
// terminator, passed to the driver by its address.
#pragma once

class OneCharText {
public:
    OneCharText(bool chosen, char whenChosen, char otherwise) { text_[0] = chosen ? whenChosen : otherwise; }

    const char* Text() const { return text_; }

private:
    char text_[2] = {};
};

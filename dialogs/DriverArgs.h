// Arguments that the dialogs build from their controls for the driver.
#pragma once

// A one-character choice text, such as "I" or "F" from a pair of radio
// buttons: a two-byte zero-filled buffer holding the character and its
// terminator, passed to the driver by its address.
class ChoiceText {
public:
    ChoiceText(bool chosen, char whenChosen, char otherwise)
    {
        text_[0] = chosen ? whenChosen : otherwise;
    }

    const char* Text() const { return text_; }

private:
    char text_[2] = {};
};

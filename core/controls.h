// SPDX-License-Identifier: GPL-3.0-or-later
// What a calculator sees of the window: tiny abstract controls.
//
// Texts are UTF-8. Setting an entry's text to a different text fires the
// entry's change event before SetText returns, exactly as the real widget does;
// the recalculations that clear their own entry after a range warning rely on
// that nested run.
#pragma once

#include <string>

namespace peg {

class Entry {
public:
    virtual ~Entry() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

class Caption {
public:
    virtual ~Caption() = default;
    virtual void SetText(const std::string& text) = 0;
};

// A drop-down list or a radio group: the chosen position, -1 for none.
class Choice {
public:
    virtual ~Choice() = default;
    virtual int ItemIndex() const = 0;
};

class Bar {
public:
    virtual ~Bar() = default;
    virtual void SetWidth(int pixels) = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Modal box "Wertebereich überschritten" with the message and one OK
    // button; returns when the user has closed it.
    virtual void RangeWarning(const std::string& message) = 0;
};

}  // namespace peg

// SPDX-License-Identifier: GPL-3.0-or-later
// Fake controls for calculator tests: each write goes into one shared log, in
// order, as "Name text" (entries log their new text too, bars their width).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/controls.h"
#include "core/fault.h"
#include "core/separator.h"

namespace peg::test {

using WriteLog = std::vector<std::string>;

class FakeEntry : public Entry {
public:
    FakeEntry(std::string name, WriteLog& log, std::string text = "")
        : name_(std::move(name)), log_(log), text_(std::move(text))
    {
    }
    std::string Text() const override { return text_; }
    // Like the real widget: a different text fires the change event at once.
    void SetText(const std::string& text) override
    {
        if (text == text_)
            return;
        text_ = text;
        log_.push_back(name_ + " " + text);
        if (onChange)
            onChange();
    }
    std::function<void()> onChange;

private:
    std::string name_;
    WriteLog& log_;
    std::string text_;
};

class FakeCaption : public Caption {
public:
    FakeCaption(std::string name, WriteLog& log) : name_(std::move(name)), log_(log) {}
    void SetText(const std::string& text) override
    {
        text_ = text;
        log_.push_back(name_ + " " + text);
    }
    const std::string& Text() const { return text_; }

private:
    std::string name_;
    WriteLog& log_;
    std::string text_;
};

class FakeChoice : public Choice {
public:
    explicit FakeChoice(int index = 0) : index(index) {}
    int ItemIndex() const override { return index; }
    int index;
};

class FakeBar : public Bar {
public:
    FakeBar(std::string name, WriteLog& log) : name_(std::move(name)), log_(log) {}
    void SetWidth(int pixels) override
    {
        width = pixels;
        log_.push_back(name_ + " " + std::to_string(pixels));
    }
    int width = 0;

private:
    std::string name_;
    WriteLog& log_;
};

class FakeDialogs : public Dialogs {
public:
    explicit FakeDialogs(WriteLog& log) : log_(log) {}
    void RangeWarning(const std::string& message) override { log_.push_back("warning " + message); }

private:
    WriteLog& log_;
};

// Pins the decimal separator for one test and restores it afterwards.
class SeparatorScope {
public:
    explicit SeparatorScope(const std::string& separator) : saved_(DecimalSeparator())
    {
        SetDecimalSeparator(separator);
    }
    ~SeparatorScope() { SetDecimalSeparator(saved_); }

private:
    std::string saved_;
};

// Runs a recalculation and returns the kind of the CalcFault that ended it,
// or nothing when it ran to its end: fault cases become rows of a table.
template <class Run>
std::optional<FaultKind> FaultOf(Run&& run)
{
    try {
        run();
    } catch (const CalcFault& fault) {
        return fault.Kind();
    }
    return std::nullopt;
}

}  // namespace peg::test

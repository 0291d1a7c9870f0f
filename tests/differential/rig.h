// SPDX-License-Identifier: GPL-3.0-or-later
// A page on fake controls, for the differential run: every control by its
// form name, every input with the values worth typing into it, and the change
// events wired as the window wires them.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "support/fakes.h"

namespace peg::differential {

// An entry field, or a list or radio group, that a user can change.
struct Input {
    std::string name;
    test::FakeEntry* entry = nullptr;
    test::FakeChoice* choice = nullptr;
    int count = 0;                    // items of a choice
    std::vector<std::string> pivots;  // entry values at the page's thresholds and ladder steps, with ',' as separator
    std::function<void()> event;      // what the window runs when the input changes
};

class Rig {
public:
    virtual ~Rig() = default;

    test::WriteLog log;
    test::FakeDialogs dialogs{log};
    std::vector<Input> inputs;

    test::FakeEntry& Entry(const std::string& name, std::vector<std::string> pivots);
    // A list (pick-only, starts with no selection) or a radio group (starts at 0).
    test::FakeChoice& Choice(const std::string& name, int count, bool list);
    test::FakeCaption& Caption(const std::string& name);
    test::FakeBar& Bar(const std::string& name);

    // Each named input runs the recalculation on its change. A CalcFault ends
    // the recalculation and is logged, as the window shows it in its box;
    // nested runs (a range warning that empties its entry) catch their own.
    void Wire(std::initializer_list<const char*> names, const std::function<void()>& recalculation);

private:
    std::deque<test::FakeEntry> entries_;
    std::deque<test::FakeChoice> choices_;
    std::deque<test::FakeCaption> captions_;
    std::deque<test::FakeBar> bars_;
};

// A rig that owns its page struct of references to the rig's controls.
template <class Page>
struct PageRig : Rig {
    std::unique_ptr<Page> page;
};

struct PageDriver {
    const char* name;
    std::unique_ptr<Rig> (*make)();
};

// Every page of the window; a new page joins with one line in pages.cpp.
const std::vector<PageDriver>& Pages();

}  // namespace peg::differential

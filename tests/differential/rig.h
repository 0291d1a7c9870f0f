// SPDX-License-Identifier: GPL-3.0-or-later
// A page on fake controls, for the differential run: every control by its
// form name, every input with the values worth typing into it, and the change
// events wired from the page's table, as the window wires them.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/page_table.h"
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

class Rig final : public ControlSource {
public:
    explicit Rig(const PageTable& table);

    test::WriteLog log;
    test::FakeDialogs dialogs{log};
    std::vector<Input> inputs;

    test::FakeEntry& Entry(const std::string& name, std::vector<std::string> pivots);
    // A list (pick-only, starts with no selection) or a radio group (starts at 0).
    test::FakeChoice& Choice(const std::string& name, int count, bool list);
    test::FakeCaption& Caption(const std::string& name);
    test::FakeBar& Bar(const std::string& name);

    peg::Entry& EntryNamed(std::string_view name) override;
    peg::Choice& ChoiceNamed(std::string_view name) override;
    peg::Caption& CaptionNamed(std::string_view name) override { return Caption(std::string(name)); }
    peg::Bar& BarNamed(std::string_view name) override { return Bar(std::string(name)); }
    Dialogs& Warnings() override { return dialogs; }

private:
    // Each named input runs the recalculation on its change. A CalcFault ends
    // the recalculation and is logged, as the window shows it in its box;
    // nested runs (a range warning that empties its entry) catch their own.
    void Wire(std::span<const PageInput> names, const std::function<void()>& recalculation);

    std::deque<test::FakeEntry> entries_;
    std::deque<test::FakeChoice> choices_;
    std::deque<test::FakeCaption> captions_;
    std::deque<test::FakeBar> bars_;
    std::shared_ptr<const void> page_;  // the page struct over the fakes above
};

struct PageDriver {
    const PageTable* table;
    const char* Name() const { return table->name; }
    std::unique_ptr<Rig> Make() const { return std::make_unique<Rig>(*table); }
};

// Every page of the window, from the list of page tables.
const std::vector<PageDriver>& Pages();

}  // namespace peg::differential

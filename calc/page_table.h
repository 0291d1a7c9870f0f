// SPDX-License-Identifier: GPL-3.0-or-later
// PageTable: what a page is, written once beside its calculator: its
// controls, and which inputs run which recalculation. The window's sheets
// wire their widgets from it; the test rigs build the page on their fakes
// from it.
//
// A page's controls are one list macro in its header, PEG_NAME_CONTROLS(X),
// with X(type, name) for each member of the page struct in order. The struct
// declares its members from it (PEG_MEMBER), the sheet adapts the form's
// widget of each name (PEG_CONTROL), and BuildPage finds each control by name
// in a ControlSource (PEG_NAMED). A control missing on any side, or renamed
// on one side only, does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/controls.h"

#define PEG_MEMBER(type, name) type name;
#define PEG_NAMED(type, name) .name = source.Named(#name),
#define PEG_CONTROL_NAME(type, name) #name,

// BuildPage for a page struct from its list of controls; the members after
// the list follow as designated initialisers from `source`.
#define PEG_PAGE_BUILDER(Page, CONTROLS, ...)                                                                          \
    inline Page BuildPage(ControlSource& source, std::type_identity<Page> /*page*/)                                    \
    {                                                                                                                  \
        return {CONTROLS(PEG_NAMED) __VA_ARGS__};                                                                      \
    }
// The builder, and `names`, the control names in the struct's order.
#define PEG_PAGE_CONTROLS(Page, CONTROLS, names, ...)                                                                  \
    PEG_PAGE_BUILDER(Page, CONTROLS __VA_OPT__(, ) __VA_ARGS__)                                                        \
    inline constexpr const char* names[] = {CONTROLS(PEG_CONTROL_NAME)};

// An input of a page: its name and the control it is in a page struct, both
// from the one member token, so a name that is no member does not compile.
// clang-format off
#define PEG_INPUT(Page, name) \
    peg::PageInput{#name, [](const void* page) -> const void* { return &static_cast<const Page*>(page)->name; }}

// A recalculation, named by its function, with the inputs whose change runs it.
#define PEG_RECALCULATION(Page, function, ...) \
    peg::Recalculation{#function, [](const void* page) { function(*static_cast<const Page*>(page)); }, __VA_ARGS__}

// A control's name, from a member of the page struct: no member, no name.
#define PEG_MEMBER_NAME(Page, name) \
    (static_cast<void>(std::type_identity<decltype(std::declval<const Page&>().name)>{}), #name)

// A result with a fixed unit ("" for a pure number), and one whose unit the
// recalculation writes into a label of its own, which can show `units`.
#define PEG_RESULT(Page, label, caption, unit) peg::PageResult{PEG_MEMBER_NAME(Page, label), caption, unit, "", ""}
#define PEG_WRITTEN_RESULT(Page, label, caption, unitLabel, units) \
    peg::PageResult{PEG_MEMBER_NAME(Page, label), caption, "", PEG_MEMBER_NAME(Page, unitLabel), units}
// clang-format on

namespace peg {

// Where a page's controls come from when a page struct is built by name: the
// fakes of the tests, the command line's form.
class ControlSource {
public:
    virtual ~ControlSource() = default;
    virtual Entry& EntryNamed(std::string_view name) = 0;
    virtual Choice& ChoiceNamed(std::string_view name) = 0;
    virtual Caption& CaptionNamed(std::string_view name) = 0;
    virtual Bar& BarNamed(std::string_view name) = 0;
    virtual Dialogs& Warnings() = 0;

    // The control of that name, of the kind of the member it initialises:
    // the conversions are implicit on purpose, so that one expression serves
    // every member of a page struct.
    class Control {
    public:
        Control(ControlSource& source, std::string_view name) : source_(source), name_(name) {}
        operator Entry&() const { return source_.EntryNamed(name_); }
        operator Choice&() const { return source_.ChoiceNamed(name_); }
        operator Caption&() const { return source_.CaptionNamed(name_); }
        operator Bar&() const { return source_.BarNamed(name_); }

    private:
        ControlSource& source_;
        std::string_view name_;
    };
    Control Named(std::string_view name) { return {*this, name}; }
};

struct PageInput {
    const char* name;
    // The control behind the page struct's member, as an address: the sheet
    // finds the widget it adapted there.
    const void* (*of)(const void* page);
};

struct Recalculation {
    static constexpr std::size_t kMaxInputs = 6;

    template <class... Inputs>
    constexpr Recalculation(const char* name, void (*run)(const void* page), Inputs... inputs)
        : name(name), run(run), inputs_{inputs...}, count_(sizeof...(Inputs))
    {
        static_assert(sizeof...(Inputs) >= 1 && sizeof...(Inputs) <= kMaxInputs);
    }

    const char* name;               // the change event's name, e.g. "Edit18Change"
    void (*run)(const void* page);  // on the page struct of the table

    constexpr std::span<const PageInput> Inputs() const { return {inputs_.data(), count_}; }
    constexpr bool RunsOn(std::string_view input) const
    {
        for (const PageInput& in : Inputs())
            if (input == in.name)
                return true;
        return false;
    }

private:
    std::array<PageInput, kMaxInputs> inputs_;
    std::size_t count_;
};

// A figure a page shows: the label it stands in, what it is, and its unit.
struct PageResult {
    const char* label;
    const char* caption;    // German, as a reader of the page would name it
    const char* unit;       // the fixed unit; "" for a pure number or a written unit
    const char* unitLabel;  // the label the recalculation writes the unit into, or ""
    const char* units;      // the units unitLabel can show, for people
};

struct PageTable {
    const char* form;                       // the tab page's object name, e.g. "TabSheet1"
    const char* name;                       // a short name for reports, e.g. "voltage"
    std::span<const char* const> controls;  // the page struct's controls, in its order
    std::span<const Recalculation> recalculations;
    // The page struct over the source's controls, for `recalculations`' run.
    std::shared_ptr<const void> (*build)(ControlSource& source);
    std::span<const PageResult> results;  // in the page's reading order

    // The names of the inputs, in the struct's order.
    template <class Visit>
    void ForEachInput(Visit visit) const
    {
        for (const char* control : controls)
            for (const Recalculation& recalculation : recalculations)
                if (recalculation.RunsOn(control)) {
                    visit(control);
                    break;
                }
    }
};

// A page struct over a source's controls: `BuildPage(source,
// std::type_identity<Page>{})`, which each page header defines, found by ADL.
template <class Page>
Page Build(ControlSource& source)
{
    return BuildPage(source, std::type_identity<Page>{});
}

template <class Page>
std::shared_ptr<const void> BuildShared(ControlSource& source)
{
    return std::make_shared<const Page>(Build<Page>(source));
}

}  // namespace peg

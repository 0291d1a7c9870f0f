// SPDX-License-Identifier: GPL-3.0-or-later
#include "copy_text.h"

#include "entry.h"

namespace peg {

namespace {

std::string_view WithoutBlanks(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string CopyText(std::string_view whole, std::string_view part, std::string_view separator)
{
    std::string text(WithoutBlanks(part));
    if (!ConvertText(whole, "."))
        return text;
    for (size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at + separator.size()))
        text.replace(at, 1, separator);
    return text;
}

std::string PageText(std::string_view title, const std::vector<TextRow>& rows)
{
    std::string text(title);
    text += '\n';
    const std::string* group = nullptr;
    for (const TextRow& row : rows) {
        if (row.value.empty())
            continue;
        if (!group || *group != row.group) {
            group = &row.group;
            text += '\n';
            if (!group->empty() && *group != title)
                text += *group + '\n';
        }
        if (!row.caption.empty())
            text += row.caption + ": ";
        text += row.value;
        if (!row.unit.empty())
            text += ' ' + row.unit;
        text += '\n';
    }
    return text;
}

}  // namespace peg

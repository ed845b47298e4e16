// The markup of tables, and a short form of what the import makes of it.
#pragma once

#include "support/filter.h"

namespace kvdocx::test {

inline std::string Value(const std::string& name, int64_t value)
{
    return "<w:" + name + " w:val='" + std::to_string(value) + "'/>";
}

inline std::string Width(const std::string& name, int64_t width, const std::string& type = "dxa")
{
    return "<w:" + name + " w:w='" + std::to_string(width) + "' w:type='" + type + "'/>";
}

inline std::string CellOf(const std::string& content, const std::string& properties = {})
{
    return Element("w:tc", Element("w:tcPr", properties) + content);
}

inline std::string Cell(const std::string& text, const std::string& properties = {})
{
    return CellOf(TextParagraph(text), properties);
}

inline std::string Row(const std::string& cells, const std::string& properties = {})
{
    return Element("w:tr", Element("w:trPr", properties) + cells);
}

inline std::string Table(const std::vector<int>& grid, const std::string& rows, const std::string& properties = {})
{
    std::string columns;
    for (const int width : grid)
        columns += Width("gridCol", width);
    return Element("w:tbl", Element("w:tblPr", properties) + Element("w:tblGrid", columns) + rows);
}

// Each side is a single line of that many eighths of a point.
inline std::string Borders(const std::string& group, const std::vector<std::string>& sides, int size)
{
    std::string lines;
    for (const std::string& side : sides)
        lines += "<w:" + side + " w:val='single' w:sz='" + std::to_string(size) + "'/>";
    return Element("w:" + group, lines);
}

// What describe says of each cell, with " | " between the rows.
std::string DescribeCells(const ImportedStory& story, const auto& describe)
{
    std::string result;
    for (const ImportedRow& row : story.rows) {
        result += result.empty() ? "" : " |";
        for (const ImportedCell& cell : row)
            result += (result.empty() ? "" : " ") + describe(cell);
    }
    return result;
}

// Each cell as left+width.
inline std::string Geometry(const ImportedStory& story)
{
    return DescribeCells(
        story, [](const ImportedCell& cell) { return std::to_string(cell.left) + "+" + std::to_string(cell.width); });
}

// Each cell as its text, with "/" between the paragraphs.
inline std::string Texts(const ImportedStory& story)
{
    return DescribeCells(story, [](const ImportedCell& cell) {
        std::string text(cell.text.begin(), cell.text.end());
        std::ranges::replace(text, '\n', '/');
        return text.empty() ? "-" : text;
    });
}

// Each cell as its left, top, right and bottom border.
inline std::string BorderWidths(const ImportedStory& story)
{
    return DescribeCells(story, [](const ImportedCell& cell) {
        const auto sides = cell.format.borders;
        return std::to_string(sides.left) + "," + std::to_string(sides.top) + "," + std::to_string(sides.right) + "," +
               std::to_string(sides.bottom);
    });
}

}  // namespace kvdocx::test

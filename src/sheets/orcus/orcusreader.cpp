// SPDX-License-Identifier: GPL-3.0-or-later
// The module that holds liborcus for the spreadsheet reads (see sheets/orcusreader.h). It
// uses Qt Core and the headers of the cell types alone, so that it carries no second copy of
// the program's libraries.
#include "sheets/orcusreader.h"

#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <QDate>
#include <QTime>
#include <QXmlStreamReader>

#include <cctype>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace tabulix {

namespace {

namespace ss = orcus::spreadsheet;

// Reads .xlsx and .ods workbooks through liborcus and hands them over as plain cells. Parse gives
// a Factory to the liborcus filter, which calls back into its Sheet, Styles, SharedStrings and
// GlobalSettings objects while it reads. Shared strings and date formats are resolved only in
// Sheet::finish, after the whole stream, so the order in which the parts arrive does not matter.
// CheckXmlParts walks the archive's XML on its own, without the Factory, to refuse malformed or
// oversized input. The functions are reached through one table, which tabulix_orcus_reader returns
// to a caller of the matching version.
QString Text(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Thrown by Sheet::put to break off a read from inside the callbacks. Parse catches it by this
// type and so can tell too many rows from damage.
struct TooManyRows {};

// Number formats that show a date or a time: the built-in ones (also those of the Chinese,
// Japanese and Korean locales) and any code with day, month-with-time or year parts outside
// quotes and brackets.
bool IsDateFormat(std::size_t id, const QString& code)
{
    // These numbers are enough by themselves, because a file may use a built-in format without
    // giving its code.
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    // Collects what is left of the code outside quotes, brackets and escapes. For [Red]0.00 that
    // is 0.00, so the d of the colour does not make a date of it; for "day" 0 only the blank and
    // the 0 remain.
    QString bare;
    bool quoted = false;
    int bracket = 0;
    for (qsizetype k = 0; k < code.size(); ++k) {
        const QChar c = code.at(k);
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u'[')
            ++bracket;
        else if (!quoted && c == u']')
            bracket = std::max(bracket - 1, 0);
        else if (!quoted && c == u'\\')
            ++k;
        else if (!quoted && bracket == 0)
            bare += c.toLower();
    }
    // An m alone does not decide, since it needs an s beside it, as in mm:ss. A y, d or h decides
    // alone: yyyy-mm counts through its y.
    return bare.contains(u'y') || bare.contains(u'd') || bare.contains(u'h') ||
           (bare.contains(u'm') && bare.contains(u's'));
}

// Leaves out the part that says nothing: 5 March 2024 at midnight gives "2024-03-05", the same day
// at 14:30 gives "2024-03-05 14:30:00", and an invalid date with a valid time gives the time
// alone. Fractions of a second are cut off.
QString DateTimeText(int year, int month, int day, int hour, int minute, double second)
{
    const QDate date(year, month, day);
    QString text = date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    if (hour != 0 || minute != 0 || second != 0) {
        const QTime time(hour, minute, static_cast<int>(second));
        if (time.isValid())
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) +
                    time.toString(QStringLiteral("hh:mm:ss"));
    }
    return text;
}

// The workbook's string table. Cells refer to a string by the position returned when it was added,
// so the strings are kept in order of arrival and never removed.
class SharedStrings final : public ss::iface::import_shared_strings {
public:
    // An index past the end gives an empty text, so a bad reference in a file cannot read outside
    // the vector.
    QString at(std::size_t index) const { return index < m_strings.size() ? m_strings[index] : QString(); }

    std::size_t append(std::string_view s) override
    {
        m_strings.push_back(Text(s));
        return m_strings.size() - 1;
    }
    // Does not look for an equal string already stored; a duplicate gets a new position like any
    // other.
    std::size_t add(std::string_view s) override { return append(s); }
    void set_segment_font(std::size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                                ss::color_elem_t) override
    {
    }
    // A string with mixed formatting arrives in pieces, which are joined without their formats:
    // "H", "2" and "O" become "H2O" when commit_segments is called.
    void append_segment(std::string_view s) override { m_segments += Text(s); }
    std::size_t commit_segments() override
    {
        m_strings.push_back(std::move(m_segments));
        // A moved-from QString has no promised content, so it is cleared before the next string
        // collects its pieces.
        m_segments.clear();
        return m_strings.size() - 1;
    }

private:
    std::vector<QString> m_strings;
    QString m_segments;
};

// Only the number formats matter: they tell a date from a number in a .xlsx file.
class Styles final : public ss::iface::import_styles {
public:
    // Goes from the cell format to its number format id and from there to the code the file gave
    // for it. An unknown cell format is no date. An id without a code is judged by its number
    // alone, since the code passed on is then empty.
    bool isDateXf(std::size_t xf) const
    {
        if (xf >= m_xfNumberFormats.size())
            return false;
        const std::size_t id = m_xfNumberFormats[xf];
        const auto code = m_codes.find(id);
        return IsDateFormat(id, code == m_codes.end() ? QString() : code->second);
    }

    void set_font_count(std::size_t) override {}
    void set_font_bold(bool) override {}
    void set_font_italic(bool) override {}
    void set_font_name(std::string_view) override {}
    void set_font_size(double) override {}
    void set_font_underline(ss::underline_t) override {}
    void set_font_underline_width(ss::underline_width_t) override {}
    void set_font_underline_mode(ss::underline_mode_t) override {}
    void set_font_underline_type(ss::underline_type_t) override {}
    void set_font_underline_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                                  ss::color_elem_t) override
    {
    }
    void set_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void set_strikethrough_style(ss::strikethrough_style_t) override {}
    void set_strikethrough_type(ss::strikethrough_type_t) override {}
    void set_strikethrough_width(ss::strikethrough_width_t) override {}
    void set_strikethrough_text(ss::strikethrough_text_t) override {}
    // The font itself is dropped, but the call has to return an index. Counting up gives
    // successive commits 0, 1, 2 and so on, as if they were stored; fills, borders and protections
    // do the same.
    std::size_t commit_font() override { return m_fonts++; }
    void set_fill_count(std::size_t) override {}
    void set_fill_pattern_type(ss::fill_pattern_t) override {}
    void set_fill_fg_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void set_fill_bg_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    std::size_t commit_fill() override { return m_fills++; }
    void set_border_count(std::size_t) override {}
    void set_border_style(ss::border_direction_t, ss::border_style_t) override {}
    void set_border_color(ss::border_direction_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                          ss::color_elem_t) override
    {
    }
    void set_border_width(ss::border_direction_t, double, orcus::length_unit_t) override {}
    std::size_t commit_border() override { return m_borders++; }
    void set_cell_hidden(bool) override {}
    void set_cell_locked(bool) override {}
    void set_cell_print_content(bool) override {}
    void set_cell_formula_hidden(bool) override {}
    std::size_t commit_cell_protection() override { return m_protections++; }
    void set_number_format_count(std::size_t) override {}
    void set_number_format_identifier(std::size_t id) override { m_formatId = id; }
    void set_number_format_code(std::string_view s) override { m_formatCode = Text(s); }
    std::size_t commit_number_format() override
    {
        // Stored under the id from the file, not under a running number, because cell formats
        // refer to that id.
        m_codes[m_formatId] = m_formatCode;
        m_formatCode.clear();
        return m_formatId;
    }
    void set_cell_xf_count(std::size_t) override {}
    void set_cell_style_xf_count(std::size_t) override {}
    void set_dxf_count(std::size_t) override {}
    void set_xf_font(std::size_t) override {}
    void set_xf_fill(std::size_t) override {}
    void set_xf_border(std::size_t) override {}
    void set_xf_protection(std::size_t) override {}
    // Only remembered here. The commit that follows decides whether it belongs to a cell format, a
    // cell style or a differential format.
    void set_xf_number_format(std::size_t index) override { m_xfFormat = index; }
    void set_xf_style_xf(std::size_t) override {}
    void set_xf_apply_alignment(bool) override {}
    void set_xf_horizontal_alignment(ss::hor_alignment_t) override {}
    void set_xf_vertical_alignment(ss::ver_alignment_t) override {}
    std::size_t commit_cell_xf() override
    {
        // Pushed even when no number format was set, with 0 in its place; leaving an entry out
        // would shift the index of all later cell formats.
        m_xfNumberFormats.push_back(m_xfFormat);
        m_xfFormat = 0;
        return m_xfNumberFormats.size() - 1;
    }
    std::size_t commit_cell_style_xf() override { return clearXf(m_styleXfs); }
    std::size_t commit_dxf() override { return clearXf(m_dxfs); }
    void set_cell_style_count(std::size_t) override {}
    void set_cell_style_name(std::string_view) override {}
    void set_cell_style_xf(std::size_t) override {}
    void set_cell_style_builtin(std::size_t) override {}
    void set_cell_style_parent_name(std::string_view) override {}
    std::size_t commit_cell_style() override { return m_cellStyles++; }

private:
    // Ends a format that no cell refers to directly. The pending number format is reset all the
    // same, as it would otherwise pass into the next cell format and could turn its numbers into
    // dates.
    std::size_t clearXf(std::size_t& count)
    {
        m_xfFormat = 0;
        return count++;
    }

    // Holds the codes given by the file, by format id.
    std::map<std::size_t, QString> m_codes;
    // The number format id of each cell format; the position is the index that Sheet::set_format
    // receives.
    std::vector<std::size_t> m_xfNumberFormats;
    std::size_t m_formatId = 0;
    QString m_formatCode;
    std::size_t m_xfFormat = 0;
    std::size_t m_fonts = 0, m_fills = 0, m_borders = 0, m_protections = 0;
    std::size_t m_styleXfs = 0, m_dxfs = 0, m_cellStyles = 0;
};

// Keeps the day from which date serials are counted. The formula grammar is stored only to be
// given back when asked for.
class GlobalSettings final : public ss::iface::import_global_settings {
public:
    QDate origin() const { return m_origin; }

    void set_origin_date(int year, int month, int day) override
    {
        const QDate date(year, month, day);
        // An invalid date leaves the former origin in force, so origin() stays a valid date.
        if (date.isValid())
            m_origin = date;
    }
    void set_default_formula_grammar(ss::formula_grammar_t grammar) override { m_grammar = grammar; }
    ss::formula_grammar_t get_default_formula_grammar() const override { return m_grammar; }
    void set_character_set(orcus::character_set_t) override {}

private:
    // With this default, serial 1 is 1899-12-31 and serial 45000 is 2023-03-15.
    QDate m_origin{1899, 12, 30};
    ss::formula_grammar_t m_grammar = ss::formula_grammar_t::unknown;
};

// One sheet: the cells within A1:Z2000, and how many filled rows and columns lie beyond.
class Sheet final : public ss::iface::import_sheet {
public:
    // Keeps a reference to the string table, which therefore has to outlive the sheet. The table
    // may still be empty at this point.
    Sheet(QString name, const SharedStrings& strings) : m_strings(strings) { m_cells.name = std::move(name); }

    // Call it once, after the read: it resolves what had to wait for the styles and strings and
    // then moves the cells out of the sheet.
    SheetCells finish(const Styles& styles, const GlobalSettings& settings)
    {
        for (const auto& [place, xf] : m_formats) {
            if (!styles.isDateXf(xf))
                continue;
            CellValue& cell = at(place.first, place.second);
            // Only a cell that holds a number is rewritten. Text, truth values and dates that
            // arrived through set_date_time keep their text, whatever their format.
            if (const double* serial = std::get_if<double>(&cell))
                cell = SerialDateText(*serial, settings.origin(), styles, xf);
        }
        for (const auto& [place, index] : m_stringCells)
            at(place.first, place.second) = m_strings.at(index);
        return std::move(m_cells);
    }

    // One Formula object serves all formulas of the sheet, one after another; set_position starts
    // the next.
    ss::iface::import_formula* get_formula() override { return &m_formula; }

    void set_auto(ss::row_t row, ss::col_t col, std::string_view s) override { put(row, col, Text(s)); }
    void set_string(ss::row_t row, ss::col_t col, ss::string_id_t sindex) override
    {
        // The cell holds an empty text until finish puts the string in. The index is kept only
        // when the cell was stored, so finish does not reach outside the grid.
        if (put(row, col, QString()))
            m_stringCells[{row, col}] = sindex;
    }
    void set_value(ss::row_t row, ss::col_t col, double value) override
    {
        // An infinite or NaN value becomes an error text, so the numbers in the cells are all
        // finite.
        put(row, col, std::isfinite(value) ? CellValue(value) : CellValue(QStringLiteral("#NUM!")));
    }
    void set_bool(ss::row_t row, ss::col_t col, bool value) override
    {
        put(row, col, value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    }
    void set_date_time(ss::row_t row, ss::col_t col, int year, int month, int day, int hour, int minute,
                       double second) override
    {
        put(row, col, DateTimeText(year, month, day, hour, minute, second));
    }
    void set_format(ss::row_t row, ss::col_t col, std::size_t xf_index) override
    {
        // Kept aside and not applied at once, because the format may come before or after the
        // value and the styles may not be complete yet.
        if (inGrid(row, col))
            m_formats[{row, col}] = xf_index;
    }
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, std::size_t) override {}
    void fill_down_cells(ss::row_t src_row, ss::col_t src_col, ss::row_t range_size) override
    {
        if (!inGrid(src_row, src_col))
            return;
        // Taken as a copy and not as a reference: put may enlarge the rows, which would leave a
        // reference into them dangling.
        const CellValue value = at(src_row, src_col);
        // Starts at 1 because the source cell is already filled; a source in row 3 with a range of
        // 2 fills rows 4 and 5.
        for (ss::row_t k = 1; k <= range_size; ++k)
            put(src_row + k, src_col, value);
    }
    // Reports a full .xlsx sheet and not the smaller grid that is kept; put sorts out and counts
    // what lies beyond the grid.
    ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

private:
    // Gathers the place and the computed result of one formula and stores them on commit. The
    // formula text is dropped, so the cell gets the value saved in the file.
    class Formula final : public ss::iface::import_formula {
    public:
        explicit Formula(Sheet& sheet) : m_sheet(sheet) {}
        void set_position(ss::row_t row, ss::col_t col) override
        {
            m_row = row;
            m_col = col;
            // Without this reset, a formula that brings no result would take over that of the
            // formula before it.
            m_result = CellValue();
        }
        void set_formula(ss::formula_grammar_t, std::string_view) override {}
        void set_shared_formula_index(std::size_t) override {}
        void set_result_string(std::string_view value) override { m_result = Text(value); }
        void set_result_value(double value) override
        {
            m_result = std::isfinite(value) ? CellValue(value) : CellValue(QStringLiteral("#NUM!"));
        }
        void set_result_bool(bool value) override
        {
            m_result = value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        }
        void set_result_empty() override { m_result = CellValue(); }
        void commit() override { m_sheet.put(m_row, m_col, m_result); }

    private:
        Sheet& m_sheet;
        ss::row_t m_row = 0;
        ss::col_t m_col = 0;
        CellValue m_result;
    };

    static bool inGrid(ss::row_t row, ss::col_t col)
    {
        return row >= 0 && col >= 0 && row < MainRangeRows && col < MainRangeColumns;
    }

    // The caller has to make sure that the place lies in the grid, as a negative index would turn
    // into a huge size. Rows and cells are created as far as needed, with empty values between.
    // The reference holds only until the next call, which may move the storage.
    CellValue& at(ss::row_t row, ss::col_t col)
    {
        auto& rows = m_cells.rows;
        if (rows.size() <= static_cast<std::size_t>(row))
            rows.resize(static_cast<std::size_t>(row) + 1);
        auto& cells = rows[static_cast<std::size_t>(row)];
        if (cells.size() <= static_cast<std::size_t>(col))
            cells.resize(static_cast<std::size_t>(col) + 1);
        return cells[static_cast<std::size_t>(col)];
    }

    // Stores value at (row, col) when it lies in the grid; counts it otherwise. True: stored.
    bool put(ss::row_t row, ss::col_t col, const CellValue& value)
    {
        // Comes before all other tests, so even an empty cell this far down ends the read.
        if (row >= MaxSheetRows)
            throw TooManyRows{};
        if (row < 0 || col < 0)
            return false;
        if (!inGrid(row, col)) {
            // An empty cell beyond the grid is no loss to the user and is not counted.
            if (std::holds_alternative<std::monostate>(value))
                return false;
            // Counts a row once however many cells it has, provided that rows come in rising
            // order. With 2000 rows in the grid, cells in rows 2000, 2000 and 2005 (counted from
            // 0) give 2.
            if (row >= MainRangeRows && row > m_lastRowBeyond) {
                ++m_cells.rowsBeyond;
                m_lastRowBeyond = row;
            }
            // Measures how far the cells reach past the grid, not how many columns are filled.
            // With 26 columns, a cell in column 28 (counted from 0) gives 28 − 26 + 1 = 3, even if
            // the two columns before it are empty.
            if (col >= MainRangeColumns && col - MainRangeColumns + 1 > m_cells.columnsBeyond)
                m_cells.columnsBeyond = col - MainRangeColumns + 1;
            return false;
        }
        at(row, col) = value;
        return true;
    }

    static QString SerialDateText(double serial, const QDate& origin, const Styles&, std::size_t)
    {
        // Rounding down, not towards zero, keeps the time part from 0 to below 1 for negative
        // serials too: −1.25 is day −2 and 0.75 of a day.
        const double days = std::floor(serial);
        // The test comes before the conversion to an integer, which is undefined for a double out
        // of range.
        if (std::abs(days) > 3.0e6) // beyond any calendar a sheet shows
            return QStringLiteral("#DATE!");
        const QDate date = origin.addDays(static_cast<qint64>(days));
        const int seconds = static_cast<int>(std::lround((serial - days) * 86400.0)) % 86400;
        // A serial between 0 and 1 is a time without a day: 0.75 is 64800 seconds and gives
        // "18:00:00", not the origin date with a time.
        if (days == 0 && seconds != 0 && serial < 1)
            return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hh:mm:ss")); // a time of day
        // Serial 45000.25 leaves 21600 seconds, which split into 6, 0 and 0; with the default
        // origin the text is "2023-03-15 06:00:00".
        return DateTimeText(date.year(), date.month(), date.day(), seconds / 3600, seconds / 60 % 60,
                            seconds % 60);
    }

    const SharedStrings& m_strings;
    SheetCells m_cells;
    // Format index by cell, applied in finish.
    std::map<std::pair<ss::row_t, ss::col_t>, std::size_t> m_formats;
    // String index by cell, looked up in finish once the string table is complete.
    std::map<std::pair<ss::row_t, ss::col_t>, ss::string_id_t> m_stringCells;
    // Starts below any row, and rises with each row counted in rowsBeyond.
    ss::row_t m_lastRowBeyond = -1;
    // Refers back to this very sheet, so a Sheet must stay where it was made; Factory holds each
    // one by pointer for that reason.
    Formula m_formula{*this};
};

// "A1", "$B$12", "Sheet1!C3" in Excel's notation; what cannot be read is A1. The reader
// never evaluates a formula (each keeps the value the spreadsheet computed), so a reference
// only has to be accepted.
class ReferenceResolver final : public ss::iface::import_reference_resolver {
public:
    ss::src_address_t resolve_address(std::string_view address) override
    {
        // Drops a sheet name up to the last "!", so that its letters are not read as a column. The
        // sheet in the result stays 0.
        const std::size_t bang = address.rfind('!');
        if (bang != std::string_view::npos)
            address.remove_prefix(bang + 1);
        ss::src_address_t place{0, 0, 0};
        std::size_t k = 0;
        int column = 0;
        int row = 0;
        // Reads the letters as a number in base 26 with A as 1: AB is 1 × 26 + 2 = 28, which is
        // column 27 counted from 0. Once the value reaches 100000 further letters are passed over,
        // which keeps the int from overflowing.
        for (; k < address.size() &&
               (address[k] == '$' || std::isalpha(static_cast<unsigned char>(address[k])));
             ++k)
            if (address[k] != '$' && column < 100000)
                column = column * 26 + (std::toupper(static_cast<unsigned char>(address[k])) - 'A' + 1);
        // The limit does for digits what the one above does for letters: the largest value that
        // can arise is 99999999, which an int holds.
        for (; k < address.size() &&
               (address[k] == '$' || std::isdigit(static_cast<unsigned char>(address[k])));
             ++k)
            if (address[k] != '$' && row < 10000000)
                row = row * 10 + (address[k] - '0');
        // Without letters or digits the value is still 0, and the lower bound turns that into the
        // first column or row instead of −1.
        place.column = std::max(column - 1, 0);
        place.row = std::max(row - 1, 0);
        return place;
    }
    ss::src_range_t resolve_range(std::string_view range) override
    {
        // Without a colon, find returns npos and substr takes the whole text; the range is then a
        // single cell, with its first and last address the same.
        const std::size_t colon = range.find(':');
        const ss::src_address_t first = resolve_address(range.substr(0, colon));
        const ss::src_address_t last =
            colon == std::string_view::npos ? first : resolve_address(range.substr(colon + 1));
        return {first, last};
    }
};

// The object through which liborcus reaches everything it fills. It owns the sheets, strings,
// styles and settings of one workbook; the filter gets plain pointers to them, so the factory has
// to outlive the filter.
class Factory final : public ss::iface::import_factory {
public:
    ss::iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override
    {
        return &m_resolver;
    }
    ss::iface::import_global_settings* get_global_settings() override { return &m_settings; }
    ss::iface::import_shared_strings* get_shared_strings() override { return &m_strings; }
    ss::iface::import_styles* get_styles() override { return &m_styles; }
    ss::iface::import_sheet* append_sheet(ss::sheet_t, std::string_view name) override
    {
        // Names and sheets are added in step, so one index serves both. The sheets are held by
        // unique_ptr, which keeps the pointer returned here valid when the vector grows.
        m_names.push_back(Text(name));
        m_sheets.push_back(std::make_unique<Sheet>(m_names.back(), m_strings));
        return m_sheets.back().get();
    }
    ss::iface::import_sheet* get_sheet(std::string_view name) override
    {
        // With two sheets of the same name the first one is found.
        for (std::size_t k = 0; k < m_names.size(); ++k)
            if (m_names[k] == Text(name))
                return m_sheets[k].get();
        return nullptr;
    }
    ss::iface::import_sheet* get_sheet(ss::sheet_t index) override
    {
        // A negative index is ruled out before the cast, which would turn it into a large positive
        // one.
        return index >= 0 && static_cast<std::size_t>(index) < m_sheets.size() ? m_sheets[index].get()
                                                                               : nullptr;
    }
    void finalize() override {}

    // To be called once, after the filter has read the stream, since finish needs complete styles
    // and strings and empties each sheet.
    Workbook workbook()
    {
        Workbook book;
        for (auto& sheet : m_sheets)
            book.sheets.push_back(sheet->finish(m_styles, m_settings));
        return book;
    }

private:
    GlobalSettings m_settings;
    ReferenceResolver m_resolver;
    // Declared before m_sheets, so it is destroyed after the sheets that refer to it.
    SharedStrings m_strings;
    Styles m_styles;
    std::vector<std::unique_ptr<Sheet>> m_sheets;
    std::vector<QString> m_names;
};

// Every XML part of the archive must be well-formed before liborcus parses it: liborcus 0.17
// reads past the end of some malformed parts (found by the fuzzer), and a crash there would end
// the program. The .xlsx row count is looked at on the way, so that a sheet of a million rows
// is refused before liborcus walks it.
// The nesting of a sheet's elements as liborcus expects it, by local name. Found by the
// fuzzer: liborcus asserts (and so ends the program) on a well-formed .ods whose cell holds a
// table of its own. In an .ods content, a table inside another, a row outside a table and a
// cell outside a row are refused; in an .xlsx worksheet, a row outside "sheetData" and a cell
// ("c") outside a row. Other parts (drawings have "row" elements of their own) are not judged.
class SheetStructure {
public:
    // Decides which nesting rules apply to a part; Other has none.
    enum class Part { Other, OdsContent, XlsxWorksheet };

    // Goes by the path inside the archive: "xl/worksheets/sheet1.xml" is judged as a worksheet,
    // "xl/styles.xml" is not judged.
    explicit SheetStructure(const QString& partName)
        : m_part(partName == u"content.xml"               ? Part::OdsContent
                 : partName.startsWith(u"xl/worksheets/") ? Part::XlsxWorksheet
                                                          : Part::Other)
    {
    }

    // Counts "row" elements of .xlsx worksheets only; for other parts it stays 0.
    int rows() const { return m_rows; }

    // Call it for each start element, and close for each end element, so that the path matches the
    // open elements. False means that the nesting is refused and the part should not be read
    // further.
    bool open(QStringView name)
    {
        const QString parent = m_path.isEmpty() ? QString() : m_path.last();
        m_path.append(name.toString());
        if (m_part == Part::OdsContent) {
            // The first table finds the count at 0 and passes; a table opened inside it finds 1
            // and is refused. Tables that follow one another pass, because close lowers the count
            // again.
            if (name == u"table")
                return m_tables++ == 0;
            // Any open table around the row will do, as rows may sit inside groups or header
            // elements. A cell is held more strictly and needs a row as its direct parent.
            if (name == u"table-row")
                return m_tables > 0;
            if (name == u"table-cell" || name == u"covered-table-cell")
                return parent == u"table-row";
        } else if (m_part == Part::XlsxWorksheet) {
            if (name == u"row") {
                ++m_rows;
                return parent == u"sheetData";
            }
            if (name == u"c")
                return parent == u"row";
        }
        return true;
    }

    void close()
    {
        if (m_path.isEmpty())
            return;
        // Has to look at the last element before it is removed from the path.
        if (m_part == Part::OdsContent && m_path.last() == u"table")
            --m_tables;
        m_path.removeLast();
    }

private:
    Part m_part;
    QStringList m_path; // the open elements, outermost first
    int m_tables = 0;
    int m_rows = 0;
};

// Stops at the first part that fails. names lists the entries of the archive; those that end in
// neither .xml nor .rels, such as pictures, are passed over.
PartCheck CheckXmlParts(const QByteArray& bytes, const QStringList& names)
{
    try {
        orcus::zip_archive_stream_blob stream(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                              static_cast<std::size_t>(bytes.size()));
        orcus::zip_archive archive(&stream);
        archive.load();
        for (const QString& name : names) {
            if (!name.endsWith(u".xml") && !name.endsWith(u".rels"))
                continue;
            std::vector<unsigned char> part;
            const QByteArray entry = name.toUtf8();
            // An entry that is listed but cannot be unpacked counts as damage to the whole file.
            if (!archive.read_file_entry(
                    std::string_view(entry.constData(), static_cast<std::size_t>(entry.size())), part))
                return PartCheck::Damaged;
            // liborcus ends what it unpacks with a NUL of its own.
            const qsizetype size =
                static_cast<qsizetype>(part.size()) - (!part.empty() && part.back() == 0 ? 1 : 0);
            // fromRawData does not copy, so part has to live as long as the reader does; both
            // belong to the same turn of the loop.
            QXmlStreamReader xml(QByteArray::fromRawData(reinterpret_cast<const char*>(part.data()), size));
            // Made anew for each part, so the row limit applies to each worksheet and not to their
            // sum.
            SheetStructure structure(name);
            while (!xml.atEnd()) {
                const QXmlStreamReader::TokenType token = xml.readNext();
                if (token == QXmlStreamReader::EndElement) {
                    structure.close();
                } else if (token == QXmlStreamReader::StartElement) {
                    if (!structure.open(xml.name()))
                        return PartCheck::Damaged;
                    // Exactly MaxSheetRows rows still pass. The test runs at each start element,
                    // so a huge sheet is left at the first row too many and not read to its end.
                    if (structure.rows() > MaxSheetRows)
                        return PartCheck::TooManyRows;
                }
            }
            // An error also ends the loop through atEnd, so only this test tells a broken part
            // from a finished one.
            if (xml.hasError())
                return PartCheck::Damaged;
        }
    } catch (const std::exception&) {
        return PartCheck::Damaged;
    }
    return PartCheck::WellFormed;
}

// Searches the manifest for the text "encryption-data" without parsing the XML, so it does not
// depend on a namespace prefix. An archive without a manifest gives false.
bool HasEncryptionManifest(const QByteArray& bytes)
{
    try {
        orcus::zip_archive_stream_blob stream(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                              static_cast<std::size_t>(bytes.size()));
        orcus::zip_archive archive(&stream);
        archive.load();
        std::vector<unsigned char> manifest;
        if (!archive.read_file_entry("META-INF/manifest.xml", manifest))
            return false;
        return std::string_view(reinterpret_cast<const char*>(manifest.data()), manifest.size())
                   .find("encryption-data") != std::string_view::npos;
    } catch (const std::exception&) {
        return false;
    }
}

// One entry of the archive as liborcus unpacks it, without the NUL it ends it with.
bool ZipEntry(const QByteArray& bytes, const char* name, QByteArray& entry)
{
    // entry is assigned only when the read succeeds; on failure it keeps what the caller had in
    // it.
    try {
        orcus::zip_archive_stream_blob stream(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                              static_cast<std::size_t>(bytes.size()));
        orcus::zip_archive archive(&stream);
        archive.load();
        std::vector<unsigned char> part;
        if (!archive.read_file_entry(name, part))
            return false;
        const qsizetype size =
            static_cast<qsizetype>(part.size()) - (!part.empty() && part.back() == 0 ? 1 : 0);
        // This constructor copies the bytes, which is needed because part ends with this function.
        entry = QByteArray(reinterpret_cast<const char*>(part.data()), size);
        return true;
    } catch (...) {
        return false;
    }
}

// Fills workbook only after the filter has finished without an exception, so a failed read leaves
// it as the caller passed it. xlsx chooses the filter; the content is not examined to find the
// format.
SheetParse Parse(const QByteArray& bytes, bool xlsx, Workbook& workbook)
{
    Factory factory;
    try {
        const std::string_view stream(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        if (xlsx) {
            orcus::orcus_xlsx filter(&factory);
            filter.read_stream(stream);
        } else {
            orcus::orcus_ods filter(&factory);
            filter.read_stream(stream);
        }
        workbook = factory.workbook();
    } catch (const TooManyRows&) {
        return SheetParse::TooManyRows;
    } catch (...) {
        return SheetParse::Damaged;
    }
    return SheetParse::Parsed;
}

// CheckXmlParts catches only what derives from std::exception. This wrapper catches the rest, so
// that nothing is thrown out through the function table.
PartCheck CheckXmlPartsSafely(const QByteArray& bytes, const QStringList& names)
{
    try {
        return CheckXmlParts(bytes, names);
    } catch (...) {
        return PartCheck::Damaged;
    }
}

// Anything thrown here is answered with false, the same answer as for an archive without
// encryption data.
bool HasEncryptionManifestSafely(const QByteArray& bytes)
{
    try {
        return HasEncryptionManifest(bytes);
    } catch (...) {
        return false;
    }
}

// Filled by position, so the order has to follow the members of OrcusReader. It has static
// storage, so the pointer handed out stays valid as long as the module is loaded.
constexpr OrcusReader Reader{CheckXmlPartsSafely, HasEncryptionManifestSafely, Parse, ZipEntry};

} // namespace

} // namespace tabulix

// C linkage gives the function a plain name and the attribute keeps it visible outside the module,
// so that it can be looked up by name. A caller built for another OrcusReaderVersion gets a null
// pointer, not a table whose layout may differ.
extern "C" __attribute__((visibility("default"))) const tabulix::OrcusReader*
tabulix_orcus_reader(int version)
{
    return version == OrcusReaderVersion ? &tabulix::Reader : nullptr;
}

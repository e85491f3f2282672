// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheets/spreadsheetfile.h"

#include "sheets/zipdirectory.h"
#include "workspace/filebytes.h"
#include "workspace/textrules.h"

#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <QCoreApplication>
#include <QDataStream>
#include <QDate>
#include <QFileInfo>
#include <QTime>
#include <QXmlStreamReader>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <string_view>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tabulix {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Spreadsheet)
};

namespace ss = orcus::spreadsheet;

// More rows than this in one sheet is no table a grid of 2000 rows can show: the read stops
// there rather than walk a million rows.
constexpr int MaxSheetRows = 100000;

QString Text(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

struct TooManyRows {};

// Number formats that show a date or a time: the built-in ones (also those of the Chinese,
// Japanese and Korean locales) and any code with day, month-with-time or year parts outside
// quotes and brackets.
bool IsDateFormat(std::size_t id, const QString& code)
{
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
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
    return bare.contains(u'y') || bare.contains(u'd') || bare.contains(u'h') ||
           (bare.contains(u'm') && bare.contains(u's'));
}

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

class SharedStrings final : public ss::iface::import_shared_strings {
public:
    QString at(std::size_t index) const { return index < m_strings.size() ? m_strings[index] : QString(); }

    std::size_t append(std::string_view s) override
    {
        m_strings.push_back(Text(s));
        return m_strings.size() - 1;
    }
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
    void append_segment(std::string_view s) override { m_segments += Text(s); }
    std::size_t commit_segments() override
    {
        m_strings.push_back(std::move(m_segments));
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
    void set_xf_number_format(std::size_t index) override { m_xfFormat = index; }
    void set_xf_style_xf(std::size_t) override {}
    void set_xf_apply_alignment(bool) override {}
    void set_xf_horizontal_alignment(ss::hor_alignment_t) override {}
    void set_xf_vertical_alignment(ss::ver_alignment_t) override {}
    std::size_t commit_cell_xf() override
    {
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
    std::size_t clearXf(std::size_t& count)
    {
        m_xfFormat = 0;
        return count++;
    }

    std::map<std::size_t, QString> m_codes;
    std::vector<std::size_t> m_xfNumberFormats;
    std::size_t m_formatId = 0;
    QString m_formatCode;
    std::size_t m_xfFormat = 0;
    std::size_t m_fonts = 0, m_fills = 0, m_borders = 0, m_protections = 0;
    std::size_t m_styleXfs = 0, m_dxfs = 0, m_cellStyles = 0;
};

class GlobalSettings final : public ss::iface::import_global_settings {
public:
    QDate origin() const { return m_origin; }

    void set_origin_date(int year, int month, int day) override
    {
        const QDate date(year, month, day);
        if (date.isValid())
            m_origin = date;
    }
    void set_default_formula_grammar(ss::formula_grammar_t grammar) override { m_grammar = grammar; }
    ss::formula_grammar_t get_default_formula_grammar() const override { return m_grammar; }
    void set_character_set(orcus::character_set_t) override {}

private:
    QDate m_origin{1899, 12, 30};
    ss::formula_grammar_t m_grammar = ss::formula_grammar_t::unknown;
};

// One sheet: the cells within A1:Z2000, and how many filled rows and columns lie beyond.
class Sheet final : public ss::iface::import_sheet {
public:
    Sheet(QString name, const SharedStrings& strings) : m_strings(strings) { m_cells.name = std::move(name); }

    SheetCells finish(const Styles& styles, const GlobalSettings& settings)
    {
        for (const auto& [place, xf] : m_formats) {
            if (!styles.isDateXf(xf))
                continue;
            CellValue& cell = at(place.first, place.second);
            if (const double* serial = std::get_if<double>(&cell))
                cell = SerialDateText(*serial, settings.origin(), styles, xf);
        }
        for (const auto& [place, index] : m_stringCells)
            at(place.first, place.second) = m_strings.at(index);
        return std::move(m_cells);
    }

    ss::iface::import_formula* get_formula() override { return &m_formula; }

    void set_auto(ss::row_t row, ss::col_t col, std::string_view s) override { put(row, col, Text(s)); }
    void set_string(ss::row_t row, ss::col_t col, ss::string_id_t sindex) override
    {
        if (put(row, col, QString()))
            m_stringCells[{row, col}] = sindex;
    }
    void set_value(ss::row_t row, ss::col_t col, double value) override
    {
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
        if (inGrid(row, col))
            m_formats[{row, col}] = xf_index;
    }
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, std::size_t) override {}
    void fill_down_cells(ss::row_t src_row, ss::col_t src_col, ss::row_t range_size) override
    {
        if (!inGrid(src_row, src_col))
            return;
        const CellValue value = at(src_row, src_col);
        for (ss::row_t k = 1; k <= range_size; ++k)
            put(src_row + k, src_col, value);
    }
    ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

private:
    class Formula final : public ss::iface::import_formula {
    public:
        explicit Formula(Sheet& sheet) : m_sheet(sheet) {}
        void set_position(ss::row_t row, ss::col_t col) override
        {
            m_row = row;
            m_col = col;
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
        if (row >= MaxSheetRows)
            throw TooManyRows{};
        if (row < 0 || col < 0)
            return false;
        if (!inGrid(row, col)) {
            if (IsEmptyCell(value) && !std::holds_alternative<QString>(value))
                return false;
            if (row >= MainRangeRows && row > m_lastRowBeyond) {
                ++m_cells.rowsBeyond;
                m_lastRowBeyond = row;
            }
            if (col >= MainRangeColumns && col - MainRangeColumns + 1 > m_cells.columnsBeyond)
                m_cells.columnsBeyond = col - MainRangeColumns + 1;
            return false;
        }
        at(row, col) = value;
        return true;
    }

    static QString SerialDateText(double serial, const QDate& origin, const Styles&, std::size_t)
    {
        const double days = std::floor(serial);
        if (std::abs(days) > 3.0e6) // beyond any calendar a sheet shows
            return QStringLiteral("#DATE!");
        const QDate date = origin.addDays(static_cast<qint64>(days));
        const int seconds = static_cast<int>(std::lround((serial - days) * 86400.0)) % 86400;
        if (days == 0 && seconds != 0 && serial < 1)
            return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hh:mm:ss")); // a time of day
        return DateTimeText(date.year(), date.month(), date.day(), seconds / 3600, seconds / 60 % 60,
                            seconds % 60);
    }

    const SharedStrings& m_strings;
    SheetCells m_cells;
    std::map<std::pair<ss::row_t, ss::col_t>, std::size_t> m_formats;
    std::map<std::pair<ss::row_t, ss::col_t>, ss::string_id_t> m_stringCells;
    ss::row_t m_lastRowBeyond = -1;
    Formula m_formula{*this};
};

// "A1", "$B$12", "Sheet1!C3" in Excel's notation; what cannot be read is A1. The reader
// never evaluates a formula (each keeps the value the spreadsheet computed), so a reference
// only has to be accepted.
class ReferenceResolver final : public ss::iface::import_reference_resolver {
public:
    ss::src_address_t resolve_address(std::string_view address) override
    {
        const std::size_t bang = address.rfind('!');
        if (bang != std::string_view::npos)
            address.remove_prefix(bang + 1);
        ss::src_address_t place{0, 0, 0};
        std::size_t k = 0;
        int column = 0;
        int row = 0;
        for (; k < address.size() &&
               (address[k] == '$' || std::isalpha(static_cast<unsigned char>(address[k])));
             ++k)
            if (address[k] != '$' && column < 100000)
                column = column * 26 + (std::toupper(static_cast<unsigned char>(address[k])) - 'A' + 1);
        for (; k < address.size() &&
               (address[k] == '$' || std::isdigit(static_cast<unsigned char>(address[k])));
             ++k)
            if (address[k] != '$' && row < 10000000)
                row = row * 10 + (address[k] - '0');
        place.column = std::max(column - 1, 0);
        place.row = std::max(row - 1, 0);
        return place;
    }
    ss::src_range_t resolve_range(std::string_view range) override
    {
        const std::size_t colon = range.find(':');
        const ss::src_address_t first = resolve_address(range.substr(0, colon));
        const ss::src_address_t last =
            colon == std::string_view::npos ? first : resolve_address(range.substr(colon + 1));
        return {first, last};
    }
};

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
        m_names.push_back(Text(name));
        m_sheets.push_back(std::make_unique<Sheet>(m_names.back(), m_strings));
        return m_sheets.back().get();
    }
    ss::iface::import_sheet* get_sheet(std::string_view name) override
    {
        for (std::size_t k = 0; k < m_names.size(); ++k)
            if (m_names[k] == Text(name))
                return m_sheets[k].get();
        return nullptr;
    }
    ss::iface::import_sheet* get_sheet(ss::sheet_t index) override
    {
        return index >= 0 && static_cast<std::size_t>(index) < m_sheets.size() ? m_sheets[index].get()
                                                                               : nullptr;
    }
    void finalize() override {}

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
    SharedStrings m_strings;
    Styles m_styles;
    std::vector<std::unique_ptr<Sheet>> m_sheets;
    std::vector<QString> m_names;
};

WorkbookResult Refused(const QString& why)
{
    UserMessage message = LoadFailure();
    message.detail = why;
    return {std::nullopt, message};
}

enum class PartCheck { WellFormed, Damaged, TooManyRows };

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
    enum class Part { Other, OdsContent, XlsxWorksheet };

    explicit SheetStructure(const QString& partName)
        : m_part(partName == u"content.xml"               ? Part::OdsContent
                 : partName.startsWith(u"xl/worksheets/") ? Part::XlsxWorksheet
                                                          : Part::Other)
    {
    }

    int rows() const { return m_rows; }

    bool open(QStringView name)
    {
        const QString parent = m_path.isEmpty() ? QString() : m_path.last();
        m_path.append(name.toString());
        if (m_part == Part::OdsContent) {
            if (name == u"table")
                return m_tables++ == 0;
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
            if (!archive.read_file_entry(
                    std::string_view(entry.constData(), static_cast<std::size_t>(entry.size())), part))
                return PartCheck::Damaged;
            // liborcus ends what it unpacks with a NUL of its own.
            const qsizetype size =
                static_cast<qsizetype>(part.size()) - (!part.empty() && part.back() == 0 ? 1 : 0);
            QXmlStreamReader xml(QByteArray::fromRawData(reinterpret_cast<const char*>(part.data()), size));
            SheetStructure structure(name);
            while (!xml.atEnd()) {
                const QXmlStreamReader::TokenType token = xml.readNext();
                if (token == QXmlStreamReader::EndElement) {
                    structure.close();
                } else if (token == QXmlStreamReader::StartElement) {
                    if (!structure.open(xml.name()))
                        return PartCheck::Damaged;
                    if (structure.rows() > MaxSheetRows)
                        return PartCheck::TooManyRows;
                }
            }
            if (xml.hasError())
                return PartCheck::Damaged;
        }
    } catch (const std::exception&) {
        return PartCheck::Damaged;
    }
    return PartCheck::WellFormed;
}

QString DamagedReason()
{
    return Texts::tr("文件已损坏，无法读取。");
}

QString TooManyRowsReason()
{
    return Texts::tr("工作表超过 %1 行，远多于表格的 %2 行，没有读取。")
        .arg(QString::number(MaxSheetRows), QString::number(MainRangeRows));
}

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

// What liborcus makes of the checked bytes, in this process.
WorkbookResult ParseInProcess(const QByteArray& bytes, bool xlsx)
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
    } catch (const TooManyRows&) {
        return Refused(TooManyRowsReason());
    } catch (const std::exception&) {
        return Refused(DamagedReason());
    } catch (...) {
        return Refused(DamagedReason());
    }
    Workbook workbook = factory.workbook();
    if (workbook.sheets.empty())
        return Refused(Texts::tr("文件中没有工作表。"));
    return {std::move(workbook), std::nullopt};
}

#ifdef Q_OS_UNIX

// The result of the parse as the child hands it to the parent.
QByteArray Serialized(const WorkbookResult& result)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << result.failure.has_value() << (result.failure ? result.failure->detail : QString());
    if (!result.workbook)
        return bytes;
    out << static_cast<qint32>(result.workbook->sheets.size());
    for (const SheetCells& sheet : result.workbook->sheets) {
        out << sheet.name << static_cast<qint32>(sheet.rowsBeyond) << static_cast<qint32>(sheet.columnsBeyond)
            << static_cast<qint32>(sheet.rows.size());
        for (const auto& row : sheet.rows) {
            out << static_cast<qint32>(row.size());
            for (const CellValue& cell : row) {
                out << static_cast<quint8>(cell.index());
                if (const double* number = std::get_if<double>(&cell))
                    out << *number;
                else if (const QString* text = std::get_if<QString>(&cell))
                    out << *text;
            }
        }
    }
    return bytes;
}

std::optional<WorkbookResult> Deserialized(const QByteArray& bytes)
{
    QDataStream in(bytes);
    bool failed = false;
    QString reason;
    in >> failed >> reason;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    if (failed)
        return Refused(reason);
    Workbook workbook;
    qint32 sheets = 0;
    in >> sheets;
    for (qint32 k = 0; k < sheets && in.status() == QDataStream::Ok; ++k) {
        SheetCells sheet;
        qint32 beyondRows = 0, beyondColumns = 0, rows = 0;
        in >> sheet.name >> beyondRows >> beyondColumns >> rows;
        sheet.rowsBeyond = beyondRows;
        sheet.columnsBeyond = beyondColumns;
        for (qint32 i = 0; i < std::min(rows, MainRangeRows) && in.status() == QDataStream::Ok; ++i) {
            qint32 cells = 0;
            in >> cells;
            std::vector<CellValue>& row = sheet.rows.emplace_back();
            for (qint32 j = 0; j < std::min(cells, MainRangeColumns) && in.status() == QDataStream::Ok; ++j) {
                quint8 type = 0;
                in >> type;
                if (type == 1) {
                    double number = 0;
                    in >> number;
                    row.emplace_back(number);
                } else if (type == 2) {
                    QString text;
                    in >> text;
                    row.emplace_back(text);
                } else {
                    row.emplace_back();
                }
            }
        }
        workbook.sheets.push_back(std::move(sheet));
    }
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return WorkbookResult{std::move(workbook), std::nullopt};
}

// Reads what the child writes until it closes its end or the deadline passes.
std::optional<QByteArray> ReadChild(int fd, std::chrono::steady_clock::time_point deadline)
{
    QByteArray bytes;
    char buffer[65536];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd wait{fd, POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return bytes;
        bytes.append(buffer, got);
    }
}

#endif

// liborcus 0.17 as Debian builds it keeps its assertions, and the fuzzer found several that a
// hostile file trips (each ends the process) beside the checks above; a file that loops it
// would hold the window. So it parses in a child process: a crash there is a damaged file, and
// a parse that outlasts the deadline is stopped. (Where there is no fork, in this process.)
WorkbookResult ParseIsolated(const QByteArray& bytes, bool xlsx)
{
#ifdef Q_OS_UNIX
    constexpr auto Deadline = std::chrono::milliseconds(1500);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return ParseInProcess(bytes, xlsx);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return ParseInProcess(bytes, xlsx);
    }
    if (child == 0) {
        close(pipeEnds[0]);
        // liborcus's assertion texts are not the program's messages.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0)
            dup2(quiet, STDERR_FILENO);
        const QByteArray result = Serialized(ParseInProcess(bytes, xlsx));
        for (qsizetype done = 0; done < result.size();) {
            const ssize_t wrote =
                write(pipeEnds[1], result.constData() + done, static_cast<std::size_t>(result.size() - done));
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0)
                break;
            done += wrote;
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    const std::optional<QByteArray> result =
        ReadChild(pipeEnds[0], std::chrono::steady_clock::now() + Deadline);
    close(pipeEnds[0]);
    if (!result)
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!result)
        return Refused(Texts::tr("文件读取超过 %1 秒仍未读完，没有读取。").arg(Deadline.count() / 1000.0));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return Refused(DamagedReason());
    return Deserialized(*result).value_or(Refused(DamagedReason()));
#else
    return ParseInProcess(bytes, xlsx);
#endif
}

} // namespace

bool IsSpreadsheetFileName(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == u"xlsx" || suffix == u"ods";
}

bool LooksLikeSpreadsheetBytes(const QByteArray& bytes)
{
    return bytes.startsWith("PK\x03\x04") || bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

WorkbookResult ReadWorkbook(const QByteArray& bytes)
{
    if (bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        const bool encrypted =
            bytes.contains(QByteArray::fromRawData("E\0n\0c\0r\0y\0p\0t\0i\0o\0n\0I\0n\0f\0o", 28));
        return Refused(
            encrypted
                ? Texts::tr("文件设有密码（已加密），无法读取。请在电子表格程序中去掉密码后再提取。")
                : Texts::tr(
                      "这是旧的 .xls 格式，无法读取。请在电子表格程序中另存为 .xlsx 或 .ods 后再提取。"));
    }
    const ZipDirectory directory = ReadZipDirectory(bytes);
    if (!directory.valid)
        return Refused(Texts::tr("文件已损坏，或不是 .xlsx / .ods 文件，无法读取。"));
    const QString encrypted =
        Texts::tr("文件设有密码（已加密），无法读取。请在电子表格程序中去掉密码后再提取。");
    if (directory.encrypted)
        return Refused(encrypted);
    // Before anything is unpacked (found by the fuzzer: a manifest declaring 1.7 GB).
    if (directory.unpackedBytes > MaxDataFileBytes || directory.unsupported)
        return Refused(Texts::tr("文件解压后大于 64 MB，没有读取。"));
    if (HasEncryptionManifest(bytes))
        return Refused(encrypted);
    const bool ods = directory.names.contains(QStringLiteral("content.xml"));
    const bool xlsx = directory.names.contains(QStringLiteral("[Content_Types].xml"));
    if (!ods && !xlsx)
        return Refused(Texts::tr("这个压缩文件不是 .xlsx / .ods 电子表格，无法读取。"));
    switch (CheckXmlParts(bytes, directory.names)) {
    case PartCheck::WellFormed:
        break;
    case PartCheck::Damaged:
        return Refused(Texts::tr("文件已损坏，无法读取。"));
    case PartCheck::TooManyRows:
        return Refused(TooManyRowsReason());
    }
    return ParseIsolated(bytes, xlsx);
}

QStringList SheetNames(const QByteArray& bytes)
{
    const ZipDirectory directory = ReadZipDirectory(bytes);
    if (!directory.valid || directory.encrypted || directory.unsupported ||
        directory.unpackedBytes > MaxDataFileBytes)
        return {};
    const bool xlsx = directory.names.contains(QStringLiteral("xl/workbook.xml"));
    const char* part = xlsx ? "xl/workbook.xml" : "content.xml";
    QStringList names;
    try {
        orcus::zip_archive_stream_blob stream(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                              static_cast<std::size_t>(bytes.size()));
        orcus::zip_archive archive(&stream);
        archive.load();
        std::vector<unsigned char> xml;
        if (!archive.read_file_entry(part, xml))
            return {};
        QXmlStreamReader reader(
            QByteArray::fromRawData(reinterpret_cast<const char*>(xml.data()),
                                    static_cast<qsizetype>(xml.size()) - (xml.empty() ? 0 : 1)));
        const QString element = xlsx ? QStringLiteral("sheet") : QStringLiteral("table");
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != element)
                continue;
            for (const QXmlStreamAttribute& attribute : reader.attributes()) // "name" or "table:name"
                if (attribute.name() == u"name")
                    names.append(attribute.value().toString());
        }
    } catch (const std::exception&) {
        return {};
    }
    return names;
}

std::optional<int> FindSheet(const Workbook& workbook, const QString& selector)
{
    if (selector.isEmpty())
        return workbook.sheets.empty() ? std::nullopt : std::optional<int>(0);
    for (std::size_t k = 0; k < workbook.sheets.size(); ++k)
        if (workbook.sheets[k].name == selector)
            return static_cast<int>(k);
    bool number = false;
    const int index = selector.toInt(&number);
    if (number && index >= 1 && static_cast<std::size_t>(index) <= workbook.sheets.size())
        return index - 1;
    return std::nullopt;
}

ReadNotice PlaceSheetInGrid(SpreadsheetGrid& grid, const SheetCells& sheet, int sheetCount)
{
    ReadNotice notice;
    if (sheetCount > 1)
        notice.lines.append(
            Texts::tr("读入工作表“%1”（文件中共 %2 个工作表）").arg(sheet.name).arg(sheetCount));
    grid.clearMainRange();
    for (std::size_t i = 0; i < sheet.rows.size(); ++i)
        for (std::size_t j = 0; j < sheet.rows[i].size(); ++j)
            if (!IsEmptyCell(sheet.rows[i][j]))
                grid.setCell(static_cast<int>(i) + 1, static_cast<int>(j) + 1, sheet.rows[i][j]);
    if (sheet.rowsBeyond > 0)
        notice.lines.append(Texts::tr("表格只有 %1 行，工作表中其后的 %2 行没有放入表格")
                                .arg(QString::number(MainRangeRows), QString::number(sheet.rowsBeyond)));
    if (sheet.columnsBeyond > 0)
        notice.lines.append(
            Texts::tr("表格只有 %1 列（A～Z），第 %1 列以后的 %2 列没有放入表格")
                .arg(QString::number(MainRangeColumns), QString::number(sheet.columnsBeyond)));
    return notice;
}

} // namespace tabulix

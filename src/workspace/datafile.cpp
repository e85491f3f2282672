#include "workspace/datafile.h"

#include "core/numbertext.h"
#include "workspace/gridreader.h"
#include "workspace/rawtextreader.h"
#include "workspace/readdata.h"
#include "workspace/textrules.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace tabulix {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString PadRightToWidth(const QString& text, int width)
{
    const int missing = width - DisplayWidth(text);
    return missing > 0 ? text + QString(missing, u' ') : text;
}

QString HeaderLine(const DataMatrix& data, bool withLabels, const QString& joint)
{
    QString line;
    if (withLabels)
        line = QStringLiteral("*ID") + QString(std::max(data.LabelWidth - 3, 0), u' ') + joint;
    for (int j = 1; j <= data.MaxColumnCount; ++j) {
        if (j > 1)
            line += joint;
        line += PadRightToWidth(TrimBlanks(data.ColumnNames[j]), data.ColumnWidths[j]);
    }
    if (!line.startsWith(u'*'))
        line.prepend(u'*');
    return line;
}

QString DataLine(const DataMatrix& data, int row, bool withLabels, const QString& joint)
{
    QString line;
    if (withLabels)
        line = PadRightToWidth(TrimBlanks(data.RowLabels[row]), data.LabelWidth) + joint;
    const int valueCount = std::max(data.RowValueCount[row], 1); // an empty row still writes its 0
    for (int j = 1; j <= valueCount; ++j) {
        if (j > 1)
            line += joint;
        line += TrimBlanks(NumberText(data.V[row][j])).rightJustified(data.ColumnWidths[j]);
    }
    return line;
}

bool IsValidUtf8(const QByteArray& bytes, bool* hasNonAscii)
{
    *hasNonAscii = false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        *hasNonAscii = true;
        int length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
            least = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
            least = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        if (i + length > n)
            return false;
        for (int k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

TextFileResult Unreadable()
{
    UserMessage message = LoadFailure();
    message.detail = QStringLiteral("文件无法读取。");
    return {TextFileResult::Status::Unreadable, message, {}};
}

TextFileResult TooLarge()
{
    UserMessage message = LoadFailure();
    message.detail = QStringLiteral("文件大于 64 MB，没有读取。");
    return {TextFileResult::Status::TooLarge, message, {}};
}

QString DecodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding);
    return decoder.decode(bytes);
}

} // namespace

QString WriteDataText(const DataMatrix& data, bool withLabels, const QString& sep)
{
    const QString joint = QStringLiteral(" ") + sep + QStringLiteral(" ");
    QString text = HeaderLine(data, withLabels, joint) + CrLf;
    for (int i = 1; i <= data.RowCount; ++i)
        text += DataLine(data, i, withLabels, joint) + CrLf;
    return text;
}

QByteArray EncodeDataFile(const QString& text)
{
    QStringEncoder gbk("GBK");
    QByteArray bytes = gbk.encode(text);
    if (gbk.isValid() && !gbk.hasError()) {
        QStringDecoder back("GBK");
        if (back.decode(bytes) == text)
            return bytes;
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString DecodeDataFile(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return DecodeWith(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3));
    if (bytes.startsWith("\xFF\xFE"))
        return DecodeWith(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return DecodeWith(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));
    bool hasNonAscii = false;
    if (IsValidUtf8(bytes, &hasNonAscii)) {
        if (hasNonAscii)
            return QString::fromUtf8(bytes);
        return QString::fromLatin1(bytes); // plain ASCII reads the same in every encoding
    }
    QStringDecoder gbk("GBK");
    if (!gbk.isValid())
        return QString::fromLatin1(bytes);
    return gbk.decode(bytes);
}

QByteArray ReadUpTo(QIODevice& device, qint64 limit)
{
    QByteArray bytes;
    while (bytes.size() <= limit) {
        const QByteArray piece = device.read(limit + 1 - bytes.size());
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    return bytes;
}

QString JoinLinesCrLf(const QString& text)
{
    QString result;
    result.reserve(text.size() + text.size() / 16 + 2);
    qsizetype lineStart = 0;
    const qsizetype n = text.size();
    for (qsizetype k = 0; k < n; ++k) {
        const QChar c = text.at(k);
        if (c != u'\r' && c != u'\n')
            continue;
        result += QStringView(text).sliced(lineStart, k - lineStart);
        result += CrLf;
        if (c == u'\r' && k + 1 < n && text.at(k + 1) == u'\n')
            ++k;
        lineStart = k + 1;
    }
    if (lineStart < n) {
        result += QStringView(text).sliced(lineStart);
        result += CrLf;
    }
    return result;
}

TextFileResult ReadTextFileChecked(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {TextFileResult::Status::Missing, std::nullopt, {}};
    if (info.isDir())
        return Unreadable();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Unreadable();
    // The size is checked on what is read, not on what the file system says, so that
    // devices and pipes cannot slip past the limit.
    const QByteArray bytes = ReadUpTo(file, MaxDataFileBytes);
    if (bytes.size() > MaxDataFileBytes)
        return TooLarge();
    if (file.error() != QFileDevice::NoError)
        return Unreadable();
    return {TextFileResult::Status::Read, std::nullopt, JoinLinesCrLf(DecodeDataFile(bytes))};
}

QString ReadTextFile(const QString& path)
{
    return ReadTextFileChecked(path).text;
}

std::optional<QString> WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered: a short write must show here, not be lost in the flush inside commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

QString SaveDialogTitle()
{
    return QStringLiteral("将数据存储为---文本文件");
}
QString LoadDialogTitle()
{
    return QStringLiteral("提取文本文件中的数据");
}
QString DataFileFilter()
{
    return QStringLiteral("文本文件( .txt)|*.txt");
}
QString DataFileExtension()
{
    return QStringLiteral(".txt");
}
QString DataFileInitialFolder()
{
    return QStringLiteral("D:\\");
}
QString OverwriteQuestion()
{
    return QStringLiteral("该文本文件已经存在！是否覆盖此文件？");
}
QString OverwriteTitle()
{
    return QStringLiteral("是否覆盖？");
}

UserMessage SaveFailure()
{
    return {QStringLiteral("存储异常"), QStringLiteral("将数据存储至文件时出现异常！")};
}

UserMessage LoadFailure()
{
    return {QStringLiteral("提取异常"), QStringLiteral("提取文件中数据时出现异常！")};
}

QString PrepareSaveText(SpreadsheetGrid& grid, DataMatrix& data, SnapshotHistory* history, bool labelsFlag,
                        bool storeLabels)
{
    ReadDataFromGrid(grid, data, history, labelsFlag, storeLabels);
    return WriteDataText(data, storeLabels, QStringLiteral(","));
}

FlowOutcome SaveDataFile(const QString& fileName, const QString& text,
                         const std::function<bool()>& confirmOverwrite)
{
    if (TrimBlanks(fileName).isEmpty())
        return {};
    if (QFileInfo::exists(fileName) && !(confirmOverwrite && confirmOverwrite()))
        return {};
    if (const std::optional<QString> reason = WriteFileAtomically(fileName, EncodeDataFile(text + CrLf))) {
        UserMessage failure = SaveFailure();
        failure.detail = *reason;
        return {FlowStatus::Failed, failure};
    }
    return {FlowStatus::Done, std::nullopt};
}

FlowOutcome LoadDataFile(const QString& fileName, SpreadsheetGrid& grid, DataMatrix& data,
                         SnapshotHistory& history, bool labelsFlag, const QString& separatorItem,
                         bool storeLabels)
{
    if (TrimBlanks(fileName).isEmpty())
        return {};
    const TextFileResult file = ReadTextFileChecked(fileName);
    if (file.message)
        return {FlowStatus::Failed, file.message};
    ResetDataMatrix(data);
    ReadRawText(data, file.text, labelsFlag, separatorItem);
    WriteBackGrid(grid, data, storeLabels);
    history.rewindAfterLoad();
    return {FlowStatus::Done, std::nullopt};
}

} // namespace tabulix

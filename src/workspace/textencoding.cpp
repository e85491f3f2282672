// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/textencoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace tabulix {

namespace {

// Converts data-file text to bytes and back by trying encodings in a fixed order. Decoding goes
// from byte-order marks to a strict UTF-8 check and then to GBK, whose bytes carry no mark of
// their own. Encoding tries GBK first and runs its result through the decoder, so a change to the
// decoding order also changes which texts are written as GBK.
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
        // A sequence cut off at the end of the bytes fails here, before the loop below could read
        // past them.
        if (i + length > n)
            return false;
        for (int k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        // Refuses overlong forms, surrogates and values beyond Unicode: E0 9F BF carries 0x7FF,
        // below the least 0x800 for three bytes.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

QString DecodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding);
    return decoder.decode(bytes);
}

} // namespace

QByteArray EncodeDataFile(const QString& text)
{
    QStringEncoder gbk("GBK");
    QByteArray bytes = gbk.encode(text);
    // GBK bytes that happen to form valid UTF-8 ("瀹藉害" is the UTF-8 of "宽度") would be
    // read back as UTF-8: only bytes that the load decodes to this very text are kept.
    if (gbk.isValid() && !gbk.hasError() && DecodeDataFile(bytes) == text)
        return bytes;
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString DecodeDataFile(const QByteArray& bytes)
{
    // Marks are tested before validity because FF and FE never occur in valid UTF-8, so marked
    // UTF-16 would otherwise fall through to GBK.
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
    // Without a GBK codec each byte becomes the character of the same value, so the load still
    // returns text.
    if (!gbk.isValid())
        return QString::fromLatin1(bytes);
    return gbk.decode(bytes);
}

} // namespace tabulix

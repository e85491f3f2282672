// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// The four bytes at at as a big-endian number, as a PNG stores its sizes and resolution.
inline quint32 BigEndian32(const QByteArray& bytes, qsizetype at)
{
    quint32 value = 0;
    for (qsizetype i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<quint8>(bytes.at(at + i));
    return value;
}

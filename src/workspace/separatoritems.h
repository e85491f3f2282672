// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace tabulix {

// The items of the separator list ("数据分隔符"), in list order; the raw-text reader takes the
// chosen item as it is ("TAB" standing for the tab character).
inline const QStringList& DataSeparatorItems()
{
    static const QStringList items{QStringLiteral(","), QStringLiteral("/"), QStringLiteral("%"),
                                   QStringLiteral("$"), QStringLiteral("#"), QStringLiteral("@"),
                                   QStringLiteral("&"), QStringLiteral(";"), QStringLiteral("TAB")};
    return items;
}

} // namespace tabulix
